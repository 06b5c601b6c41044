#!/usr/bin/env bash
# Under Wine (WINEPREFIX names a folder for a new prefix; a display is open): msiexec /i
# installs MSI, the installed Ferolant.exe plays SCRIPT with the replay tool put beside it and
# prints EXPECTED, the Start-menu shortcut starts it with the program's icon, the uninstall entry
# names publisher and version, and msiexec /x leaves no file and no entry behind.
#   msi.sh MSI REPLAY_EXE ICON SCRIPT EXPECTED
set -uo pipefail
msi=$1
replay=$2
icon=$3
skript=$4
erwartet=$5
hier=$(cd "$(dirname "$0")" && pwd)
pruefe() {
    local text=$1
    shift
    if "$@"; then echo "ok: $text"; else echo "FAILED: $text"; fi
}
winpfad() { winepath -w "$1" 2>/dev/null; }

wineboot --init >/dev/null 2>&1
# Without a window manager Wine must not wait for one to manage its windows.
wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d N /f >/dev/null 2>&1
wineserver -w

c=$WINEPREFIX/drive_c
ordner="$c/Program Files/Ferolant"
# Windows puts the shortcut of a machine-wide install into the common Start menu; Wine keeps the
# user's Start menu for it.
verknuepfungen=("$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Ferolant.lnk"
    "$c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Ferolant.lnk")
produkt=$(msiinfo export "$msi" Property | awk -F'\t' '$1 == "ProductCode" {print $2}' | tr -d '\r')
uninstall="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$produkt"

pruefe "msiexec /i installs the MSI" wine msiexec /i "$(winpfad "$msi")" /qn
wineserver -w
pruefe "Ferolant.exe is in Program Files\\Ferolant" test -f "$ordner/Ferolant.exe"

# The tool starts the Ferolant.exe beside it; it is no part of the package and goes again
# before the uninstall.
cp "$replay" "$ordner/"
ausgabe=$(mktemp)
wine "C:\\Program Files\\Ferolant\\$(basename "$replay")" --window "$(winpfad "$skript")" \
    >"$ausgabe" 2>&1
status=$?
pruefe "the installed Ferolant.exe plays $(basename "$skript") with the model's output (status $status)" \
    cmp -s "$ausgabe" "$erwartet"
[ "$status" -eq 0 ] || cat "$ausgabe"
rm -f "$ausgabe" "$ordner/$(basename "$replay")"

verknuepfung=""
for v in "${verknuepfungen[@]}"; do
    [ -f "$v" ] && verknuepfung=$v
done
if [ -n "$verknuepfung" ]; then
    felder=$(python3 "$hier/verknuepfung.py" "$verknuepfung")
    ziel=$(sed -n 's/^target=//p' <<<"$felder")
    symbol=$(sed -n 's/^icon=//p' <<<"$felder")
    pruefe "the Start-menu shortcut starts C:\\Program Files\\Ferolant\\Ferolant.exe (it names $ziel)" \
        test "$ziel" = 'C:\Program Files\Ferolant\Ferolant.exe'
    pruefe "the shortcut's icon is the program's" cmp -s "$(winepath -u "$symbol" 2>/dev/null)" "$icon"
else
    echo "FAILED: no Start-menu shortcut (${verknuepfungen[*]})"
fi

eintrag=$(wine reg query "$uninstall" 2>/dev/null | tr -d '\r')
wert() { awk -v n="$1" '$1 == n {sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print}' <<<"$eintrag"; }
pruefe "the entry under installed programs is Ferolant by Brellmoor, version $(wert DisplayVersion)" \
    test "$(wert DisplayName)" = Ferolant -a "$(wert Publisher)" = Brellmoor \
    -a -n "$(wert DisplayVersion)"

pruefe "msiexec /x uninstalls it" wine msiexec /x "$(winpfad "$msi")" /qn
wineserver -w
pruefe "no Program Files\\Ferolant after the uninstall" test ! -e "$ordner"
pruefe "no Start-menu shortcut after the uninstall" \
    test ! -e "${verknuepfungen[0]}" -a ! -e "${verknuepfungen[1]}"
pruefe "no uninstall entry after the uninstall" bash -c '! wine reg query "$1" >/dev/null 2>&1' _ "$uninstall"
pruefe "no registry key of Brellmoor after the uninstall" \
    bash -c '! wine reg query "HKLM\\Software\\Brellmoor" >/dev/null 2>&1'
reste=$(find "$c" -iname '*ferolant*' 2>/dev/null)
pruefe "no file named after Ferolant left in the prefix${reste:+: $reste}" test -z "$reste"
wineserver -k
echo "msi.sh: done"
