# Sourced by the scripts that start the program's window on a virtual display (the window tests,
# the installed package's check, scripts/run.sh): the display, the window manager, waiting for
# the window and for the program's end, and ending what the script started.

# Runs the calling script again inside a fresh Xvfb, unless it runs in one already.
#   im_xvfb SCRIPT ARGS...   (from the top of the script: im_xvfb "$0" "$@")
im_xvfb() {
    if [ -z "${FEROLANT_RUN_XVFB:-}" ]; then
        # Without a session bus of the caller's, none is started for the virtual display (which
        # would leave its address in $HOME/.dbus).
        exec env FEROLANT_RUN_XVFB=1 DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}" \
            xvfb-run -a -s "-screen 0 1280x1024x24" bash "$@"
    fi
}

# The real X server, whatever platform the caller asked Qt for. Under AddressSanitizer: the
# toolkit's keyboard library strndup()s names that are not NUL-terminated, as strndup allows;
# the strict string check would count that as an overflow.
fuer_x11() {
    export QT_QPA_PLATFORM=xcb
    if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0; fi
}

# Processes, named by the variables that hold their ids when the script exits, are ended then,
# the last one named first (the program before its window manager); folders are removed.
_ende_prozesse=()
_ende_ordner=()
_aufraeumen() {
    local _i _id
    for ((_i = ${#_ende_prozesse[@]} - 1; _i >= 0; _i--)); do
        _id=${!_ende_prozesse[_i]:-}
        if [ -n "$_id" ] && kill -0 "$_id" 2>/dev/null; then kill "$_id"; fi
    done
    if [ "${#_ende_ordner[@]}" -gt 0 ]; then rm -rf "${_ende_ordner[@]}"; fi
}
beende_bei_ausgang() {
    _ende_prozesse+=("$@")
    trap _aufraeumen EXIT
}
entferne_bei_ausgang() {
    _ende_ordner+=("$@")
    trap _aufraeumen EXIT
}

# Starts openbox with its log in LOG, sets wm to its id and waits until it manages the screen.
starte_openbox() {
    # Its cache and settings go to a scratch home that goes with the shell, not to $HOME.
    local heim
    heim=$(mktemp -d)
    entferne_bei_ausgang "$heim"
    HOME=$heim XDG_CACHE_HOME=$heim/cache XDG_CONFIG_HOME=$heim/config \
        openbox --sm-disable >"$1" 2>&1 &
    wm=$!
    beende_bei_ausgang wm
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
}

# The id of the first visible window that `xdotool search` finds with ARGS within 10 seconds;
# fails when none shows.
#   fenster=$(suche_fenster --name '^Titel$')
suche_fenster() {
    local fenster
    fenster=$(timeout 10 xdotool search --sync --onlyvisible "$@" 2>/dev/null | head -n 1) || true
    [ -n "$fenster" ] || return 1
    echo "$fenster"
}

# The caption of the dialog template NAME, as the resource script gives it (its one source).
vorlagentitel() {
    awk -v name="$1" '$1 == name && $2 ~ /^DIALOG/ { drin = 1 }
        drin && $1 == "CAPTION" { sub(/^CAPTION[ \t]+"/, ""); sub(/"[ \t\r]*$/, ""); print; exit }' \
        "$(dirname "${BASH_SOURCE[0]}")/../res/Ferolant.rc"
}

# A regular expression for xdotool that matches the caption TEXT, its blanks as one or more.
titelmuster() {
    echo "^$(sed -E 's/[][\\.*^$()+?{}|]/\\&/g; s/ +/ +/g' <<<"$1")\$"
}

sichtbar() {
    xwininfo -id "$1" | grep -q 'Map State: IsViewable'
}

# Waits up to 5 seconds until WINDOW is off the screen or gone; fails while it still shows.
verschwunden() {
    for _ in $(seq 50); do
        sichtbar "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# Opens the context menu of the active window with Shift+F10 and waits until it shows.
oeffne_menue() {
    local vorher
    vorher=$(xdotool search --onlyvisible --classname '^ferolant$' | wc -l)
    xdotool key shift+F10
    for _ in $(seq 50); do
        [ "$(xdotool search --onlyvisible --classname '^ferolant$' | wc -l)" -gt "$vorher" ] && return 0
        sleep 0.1
    done
    echo "the context menu does not open on Shift+F10"
    exit 1
}

# Waits up to SECONDS (5 unless given) for the process PID to end. Succeeds once it has, with
# its exit status in ende_status; fails while it still runs.
#   beendet PID [SECONDS]
beendet() {
    local pid=$1 zehntel=$((${2:-5} * 10))
    for _ in $(seq "$zehntel"); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then return 1; fi
    ende_status=0
    wait "$pid" || ende_status=$?
}

# Expects ferolant, process PID, to end within 5 seconds after WHAT with status 0; says what
# went wrong otherwise.
#   erwarte_ende PID WHAT
erwarte_ende() {
    if ! beendet "$1"; then
        echo "ferolant still runs 5 seconds after $2"
        return 1
    fi
    if [ "$ende_status" -ne 0 ]; then
        echo "ferolant ended with status $ende_status"
        return 1
    fi
}
