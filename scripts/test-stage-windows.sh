#!/usr/bin/env bash
# The Windows build: Ferolant.exe, the replay tool and their tests cross-built with MinGW-w64,
# then run under Wine in a virtual X server, with a Wine prefix of their own in the build tree.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
build=build-win

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFEROLANT_BENCH=OFF -DFEROLANT_FUZZ=OFF
cmake --build "$build" -j "$jobs"

passed=0
failed=0

# A plain Windows has no MinGW runtime DLLs: the programs may import only what the system has.
# The screen-reader interfaces (oleacc, with COM in ole32 and oleaut32) come with every Windows.
system_dlls="kernel32.dll user32.dll gdi32.dll comctl32.dll msvcrt.dll oleacc.dll ole32.dll oleaut32.dll"
for exe in "$build/Ferolant.exe" "$build/ferolant-replay.exe"; do
    foreign=""
    for dll in $(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ {print tolower($3)}'); do
        case " $system_dlls " in
            *" $dll "*) ;;
            *) foreign="$foreign $dll" ;;
        esac
    done
    if [ -z "$foreign" ]; then
        echo "imports of $(basename "$exe"): system DLLs only"
        passed=$((passed + 1))
    else
        echo "imports of $(basename "$exe"): not on every Windows:$foreign"
        failed=$((failed + 1))
    fi
done

# A new prefix every run, so that no state of an earlier run takes part. Without a window
# manager, Wine must not wait for one to manage its windows. Wine's .NET and HTML engines are
# not needed and would offer to install themselves; its menu builder would write menu entries
# and file types for the desktop.
export WINEPREFIX="$PWD/$build/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
# Whatever Wine and the programs it starts keep for the user stays in the build tree too.
export HOME="$PWD/$build/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
unset XDG_RUNTIME_DIR

# The wineserver's socket folder lies outside the prefix: Debian's wineserver makes
# ${TMPDIR:-/tmp}/wine-XXXXXX and names it in the prefix, Wine's own build uses
# /tmp/.wine-UID/server-DEV-INODE. Both go with the prefix.
remove_server_dir() {
    [ -d "$WINEPREFIX" ] || return 0
    if [ -f "$WINEPREFIX/wineserver" ]; then
        rm -rf "${TMPDIR:-/tmp}/$(cat "$WINEPREFIX/wineserver")"
    fi
    rm -rf "/tmp/.wine-$(id -u)/server-$(stat -c '%d-%i' "$WINEPREFIX" | awk -F- '{printf "%x-%x", $1, $2}')"
    rmdir "/tmp/.wine-$(id -u)" 2>/dev/null || true
}
remove_server_dir
rm -rf "$WINEPREFIX" "$HOME"
mkdir -p "$HOME"
trap remove_server_dir EXIT

# Every Wine process that finds no running wineserver starts a new session, and the first
# process of a session boots it (wineboot) while the others wait; Debian's wineserver ends a
# session as soon as its last process has ended. So the prefix is made in a session of its
# own, and the tests then run in one persistent session that has finished booting before the
# first test starts, instead of many tests racing into new sessions.
log="$build/windows-tests.log"
set +e
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    wineboot --init >/dev/null 2>&1
    wineserver -w
    wineserver -p
    # The first process of the session: it returns once the session has booted.
    wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d N /f >/dev/null 2>&1
    ctest --test-dir "$1" --output-on-failure -j "$2" --timeout 120
    status=$?
    wineserver -k
    wineserver -w
    exit $status
' windows-tests "$build" "$jobs" 2>&1 | tee "$log"
set -e

# "NN% tests passed, M tests failed out of T"
summary=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
if [ -z "$summary" ]; then
    echo "the Windows tests did not run"
    failed=$((failed + 1))
else
    ctest_failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$summary")
    ctest_total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$summary")
    passed=$((passed + ctest_total - ctest_failed))
    failed=$((failed + ctest_failed))
fi
echo "Windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
