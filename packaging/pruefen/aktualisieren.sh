#!/usr/bin/env bash
# Under Wine (WINEPREFIX names a folder for a new prefix): each MSI installed over the one before
# leaves exactly one entry under installed programs and one Ferolant.exe, the one of its own
# version, with the folder and the size in the entry; then the older one before the last is
# refused with the installer's message, and msiexec /x leaves nothing.
#   aktualisieren.sh MSI:EXE... (oldest first; EXE is the Ferolant.exe that MSI holds)
set -uo pipefail
pruefe() {
    local text=$1
    shift
    if "$@"; then echo "ok: $text"; else echo "FAILED: $text"; fi
}
winpfad() { winepath -w "$1" 2>/dev/null; }

wineboot --init >/dev/null 2>&1
wineserver -w
c=$WINEPREFIX/drive_c
schluessel='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The entries under installed programs named Ferolant, one line each: key, version, folder,
# EstimatedSize, Size. Windows Installer computes EstimatedSize from its costing (Wine writes 0);
# Size is the package's own figure (ARPSIZE), in KB.
eintraege() {
    wine reg query "$schluessel" /s 2>/dev/null | tr -d '\r' | awk '
        function aus() { if (name == "Ferolant") print key "|" version "|" ort "|" geschaetzt "|" groesse }
        /^HKEY_/ { aus(); key = $0; name = version = ort = geschaetzt = groesse = ""; next }
        $1 == "DisplayName" { name = substr($0, index($0, $3)) }
        $1 == "DisplayVersion" { version = $3 }
        $1 == "InstallLocation" { ort = substr($0, index($0, $3)) }
        $1 == "EstimatedSize" { geschaetzt = $3 }
        $1 == "Size" { groesse = $3 }
        END { aus() }'
}
kopien() { find "$c" -iname ferolant.exe | wc -l; }

vorige=""
for paar in "$@"; do
    msi=${paar%%:*}
    exe=${paar#*:}
    name=$(basename "$msi")
    wine msiexec /i "$(winpfad "$msi")" /qn >/dev/null 2>&1
    status=$?
    wineserver -w
    pruefe "msiexec /i $name${vorige:+ over $vorige} ends with status 0 (status $status)" test "$status" -eq 0
    liste=$(eintraege)
    echo "   entries: ${liste:-none}"
    pruefe "after $name: one entry under installed programs" test "$(grep -c . <<<"$liste")" -eq 1
    pruefe "after $name: one Ferolant.exe in the prefix ($(kopien))" test "$(kopien)" -eq 1
    pruefe "after $name: the installed Ferolant.exe is the one of $name" \
        cmp -s "$c/Program Files/Ferolant/Ferolant.exe" "$exe"
    IFS='|' read -r _ _ ort geschaetzt groesse <<<"$liste"
    pruefe "after $name: the entry names the folder ($ort) and the size (EstimatedSize ${geschaetzt:-none}, Size ${groesse:-none} KB)" \
        test "$ort" = 'C:\Program Files\Ferolant\' -a -n "$geschaetzt" -a "${groesse:-0}" -gt 0
    vorige=$name
done

# The one before the last over the last: refused, with the message, and nothing changed.
if [ $# -ge 2 ]; then
    aelter=${*: -2:1}
    aelter=${aelter%%:*}
    neuer=${*: -1}
    vorher=$(eintraege)
    # Wine's msiexec leaves the message of a failed launch condition out of its log; its own
    # error output names the action that stopped, and the package holds the message shown.
    fehler=$(WINEDEBUG=err+msi wine msiexec /i "$(winpfad "$aelter")" /qn 2>&1 >/dev/null)
    status=$?
    wineserver -w
    # 1603, "fatal error during installation", as an exit status of eight bits.
    pruefe "msiexec /i $(basename "$aelter") over the newer one is refused (status $status)" \
        test "$status" -eq $((1603 % 256))
    pruefe "the launch condition refuses it" \
        grep -q 'action L"LaunchConditions" returned 1603' <<<"$fehler"
    meldung=$(msiinfo export "$aelter" LaunchCondition | tr -d '\r' |
        awk -F'\t' '$1 == "NOT NEUEREVERSION" {print $2}')
    pruefe "the message it shows: \"$meldung\"" \
        grep -q '^Eine neuere Version von Ferolant ist bereits installiert' <<<"$meldung"
    pruefe "the entry and the program of the newer one stay" test "$(eintraege)" = "$vorher"
    pruefe "... and so does its Ferolant.exe" \
        cmp -s "$c/Program Files/Ferolant/Ferolant.exe" "${neuer#*:}"
    wine msiexec /x "$(winpfad "${neuer%%:*}")" /qn >/dev/null 2>&1
    wineserver -w
    pruefe "msiexec /x leaves no entry and no Ferolant.exe" \
        test -z "$(eintraege)" -a "$(kopien)" -eq 0
fi
wineserver -k
echo "aktualisieren.sh: done"
