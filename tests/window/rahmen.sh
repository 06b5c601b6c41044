#!/usr/bin/env bash
# The window's frame under a real window manager (openbox on Xvfb): the Motif hints of the main
# window, the About box and a message box allow neither resizing nor maximising, only the main
# window may be iconified, openbox offers no resize or maximise action, and iconifying the About
# box or the message box (which openbox does with their owner) leaves both on screen. Ends the
# program through "Beenden".
#
#   rahmen.sh FEROLANT FOLDER
set -euo pipefail
source "$(dirname "$0")/../../scripts/fenster.sh"
im_xvfb "$0" "$@"

programm=$1
ordner=$2
mkdir -p "$ordner"
fuer_x11
starte_openbox "$ordner/openbox.log"
pid=""
spion=""
beende_bei_ausgang pid spion

fehler=0
falsch() {
    echo "$*"
    fehler=1
}

# Motif hint bits: functions RESIZE 2, MINIMIZE 8, MAXIMIZE 16; decorations RESIZEH 4,
# MINIMIZE 32, MAXIMIZE 64.
pruefe_hinweise() {
    local fenster=$1 name=$2 minimieren=$3
    local wert flags funktionen rahmen
    wert=$(xprop -id "$fenster" _MOTIF_WM_HINTS)
    echo "$name: $wert"
    read -r flags funktionen rahmen < <(echo "${wert#*= }" | tr -d ',' | awk '{print $1, $2, $3}')
    ((flags & 3)) || falsch "$name: the hints name no functions and decorations ($wert)"
    ((funktionen & 2)) && falsch "$name: the hints allow resizing ($wert)"
    ((funktionen & 16)) && falsch "$name: the hints allow maximising ($wert)"
    ((rahmen & 4)) && falsch "$name: the hints ask for a resize handle ($wert)"
    ((rahmen & 64)) && falsch "$name: the hints ask for a maximise button ($wert)"
    if [ "$minimieren" = ja ]; then
        ((funktionen & 8)) || falsch "$name: the hints do not allow iconifying ($wert)"
    else
        ((funktionen & 8)) && falsch "$name: the hints allow iconifying ($wert)"
        ((rahmen & 32)) && falsch "$name: the hints ask for a minimise button ($wert)"
    fi
    # What the window manager made of them.
    local aktionen
    aktionen=$(xprop -id "$fenster" _NET_WM_ALLOWED_ACTIONS)
    echo "$name: $aktionen"
    case $aktionen in
        *_NET_WM_ACTION_RESIZE* | *_NET_WM_ACTION_MAXIMIZE*)
            falsch "$name: openbox allows resizing or maximising" ;;
    esac
    return 0
}

# Iconifies WINDOW through the window manager, which takes its owner along: expects the window's
# unmapping, seen as the server's event that no quick return can hide, and then both it and the
# main window back on screen. The listener is ready once it reports a property set for the
# purpose.
#   pruefe_ikonifizieren WINDOW NAME
pruefe_ikonifizieren() {
    local fenster=$1 name=$2 zurueck=0
    : >"$ordner/ereignisse.log"
    stdbuf -oL xev -id "$fenster" -event structure -event property >"$ordner/ereignisse.log" &
    spion=$!
    for _ in $(seq 50); do
        xprop -id "$fenster" -f FEROLANT_BEREIT 8s -set FEROLANT_BEREIT 1
        grep -q FEROLANT_BEREIT "$ordner/ereignisse.log" && break
        sleep 0.1
    done
    xdotool windowminimize "$fenster"
    for _ in $(seq 50); do
        if grep -q UnmapNotify "$ordner/ereignisse.log" && sichtbar "$fenster" && sichtbar "$haupt"
        then
            zurueck=1
            break
        fi
        sleep 0.1
    done
    kill "$spion" 2>/dev/null || true
    grep -q UnmapNotify "$ordner/ereignisse.log" || falsch "openbox did not iconify the $name"
    [ "$zurueck" = 1 ] || falsch "after iconifying the $name not both windows are on screen"
}

# A box the main window owns, just asked for: found by its caption PATTERN (MISSING the fault
# when it does not show), its hints as a window that may not be iconified, then iconified with
# its owner. Sets box to its id.
#   pruefe_box PATTERN NAME MISSING
pruefe_box() {
    box=$(suche_fenster --name "$1") || {
        echo "$3"
        exit 1
    }
    pruefe_hinweise "$box" "$2" nein
    pruefe_ikonifizieren "$box" "$2"
}

"$programm" &
pid=$!
haupt=$(suche_fenster --name "$(titelmuster "$(vorlagentitel IDD_FEROLANT_DIALOG)")")
pruefe_hinweise "$haupt" "main window" ja

# The About box from the context menu: Shift+F10, the last entry, Enter.
xdotool windowactivate --sync "$haupt"
oeffne_menue
xdotool key Up Return
# Iconified by the window manager, the About box goes with its owner; both come back.
pruefe_box "$(titelmuster "$(vorlagentitel IDD_ABOUTBOX)")" "About box" \
    "the About box does not open from the context menu"
info=$box
import -window root "$ordner/rahmen.png"

# OK ends the About box, then Enter presses "Beenden" in the main window.
xdotool key Return
verschwunden "$info" || true
# A message box, owned by the main window, the same way: a term of 101 years and "=" ask for
# "Laufzeit". Tab runs Beenden, Grundkapital, Zinssatz, Laufzeit; back from Laufzeit Zinssatz,
# Grundkapital, Beenden, "C ALL", the check box, "=".
xdotool windowactivate --sync "$haupt"
xdotool key Tab Tab Tab 1 0 1 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
pruefe_box '^Laufzeit$' "message box" \
    "no message box \"Laufzeit\" after \"=\" with a term of 101 years"
meldung=$box
xdotool windowactivate --sync "$meldung" key Return
verschwunden "$meldung" || true

# The keyboard is back on "="; after the check box and "C ALL" comes "Beenden".
xdotool windowactivate --sync "$haupt" key Tab Tab Tab Return
if ! beendet "$pid"; then
    import -window root "$ordner/ende.png"
    falsch "ferolant still runs 5 seconds after Enter on \"Beenden\" (screen: $ordner/ende.png)"
else
    [ "$ende_status" -eq 0 ] || falsch "ferolant ended with status $ende_status"
fi
exit "$fehler"
