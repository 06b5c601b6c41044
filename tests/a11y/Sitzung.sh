# A desktop session of its own for the tests that talk to the real program over AT-SPI: a
# session bus (the caller runs inside dbus-run-session), a virtual X server, the accessibility
# bus with screen reading switched on, and a window manager, so that windows are activated and
# focus events flow. Sourced; everything it starts ends with the shell.

set -euo pipefail

SITZUNG=$(mktemp -d)
export HOME=$SITZUNG/home XDG_CONFIG_HOME=$SITZUNG/config XDG_RUNTIME_DIR=$SITZUNG/run
export XDG_DATA_HOME=$SITZUNG/data XDG_CACHE_HOME=$SITZUNG/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# Services the session bus starts on demand (the settings store, say) live in it too.
dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR XDG_DATA_HOME \
    XDG_CACHE_HOME
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# The X keyboard library hands strndup a buffer that is not NUL-terminated, as strndup allows;
# the strict string check would count that as an overflow.
# The toolkit's AT-SPI bridge now and then keeps a small object of a bus reply that came late
# (a leak report from inside the toolkit alone); the program's own leaks are looked for in every
# other sanitizer test, so here only memory errors count.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0:detect_leaks=0
fi
SITZUNG_PIDS=()

sitzung_ende() {
    local status=$? pid
    if [ "$status" -ne 0 ] && [ -s "$SITZUNG/programm.log" ]; then
        echo "the program's output (end):" >&2
        grep -v keyEventError "$SITZUNG/programm.log" | tail -n 60 >&2
    fi
    for pid in "${SITZUNG_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${SITZUNG_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    if [ -n "${SITZUNG_BEHALTEN:-}" ]; then
        echo "session files kept in $SITZUNG" >&2
    else
        rm -rf "$SITZUNG"
    fi
}
trap sitzung_ende EXIT

# Waits up to $1 seconds for the command after it to succeed.
warte() {
    local bis=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$bis" ] || return 1
        sleep 0.1
    done
}

sitzung_start() {
    exec {anzeige}>"$SITZUNG/anzeige"
    Xvfb -displayfd "$anzeige" -screen 0 1280x1024x24 -nolisten tcp >"$SITZUNG/xvfb.log" 2>&1 &
    SITZUNG_PIDS+=($!)
    warte 20 test -s "$SITZUNG/anzeige" || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$(head -n1 "$SITZUNG/anzeige")

    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$SITZUNG/atspi.log" 2>&1 &
    SITZUNG_PIDS+=($!)
    local wert
    for wert in IsEnabled ScreenReaderEnabled; do
        warte 20 gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
            --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$wert" "<true>" \
            >/dev/null || { echo "no accessibility bus" >&2; exit 1; }
    done
    openbox --sm-disable >"$SITZUNG/openbox.log" 2>&1 &
    SITZUNG_PIDS+=($!)
}

# Starts the program ($1) with its accessibility on and waits for its window to be active.
sitzung_programm() {
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" >"$SITZUNG/programm.log" 2>&1 &
    PROGRAMM_PID=$!
    SITZUNG_PIDS+=($PROGRAMM_PID)
    timeout 30 xdotool search --sync --onlyvisible --pid "$PROGRAMM_PID" --class "$(basename "$1")" windowactivate --sync \
        >/dev/null || { echo "the program's window did not show" >&2; exit 1; }
}
