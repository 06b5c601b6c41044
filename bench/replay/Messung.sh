#!/usr/bin/env bash
# bench/replay/Messung.sh [MB ...]: time and peak memory of the replay tool, natively
# (build/ferolant-replay, with and without --window) and in the browser edition
# (scripts/web-replay.sh), on scripts of short lines from a pipe: 10, 100 and 1,000 MB unless
# sizes are given. Memory must stay flat and time grow linearly with the script's length.
#   check lines ("check", 6 bytes): a click on the check box each, played natively (with
#   --window on a hundredth of each size);
#   comment lines ("# Zeile", 8 bytes): read and skipped, by both tools (in the browser edition
#   every action is a round trip to the page, so it plays the 2,000 clicks of its own row).
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/../.." && pwd)
cd "$wurzel"
groessen=("$@")
[ ${#groessen[@]} -gt 0 ] || groessen=(10 100 1000)
[ -x build/ferolant-replay ] || { echo "build/ferolant-replay is missing: build first" >&2; exit 1; }

# One run: the tool's command line and the lines to feed it; prints seconds and MiB.
miss() {
    local zeile=$1 anzahl=$2
    shift 2
    local bericht
    bericht=$(mktemp)
    yes "$zeile" | head -n "$anzahl" | /usr/bin/time -o "$bericht" -f '%e %M' "$@" /dev/stdin >/dev/null
    awk '{ printf "%8.2f s %8.1f MiB", $1, $2 / 1024 }' "$bericht"
    rm -f "$bericht"
}

printf '%-34s %6s %22s\n' "tool, lines" "MB" "time, peak memory"
for mb in "${groessen[@]}"; do
    printf '%-34s %6s %s\n' "native, check" "$mb" "$(miss check $((mb * 1000000 / 6)) build/ferolant-replay)"
done
# The window takes some 0.1 ms a click: a hundredth of each size.
if [ -x build/ferolant-replay-window ]; then
    for mb in "${groessen[@]}"; do
        printf '%-34s %6s %s\n' "native --window (offscreen), check" "$(awk "BEGIN { print $mb / 100 }")" \
            "$(QT_QPA_PLATFORM=offscreen miss check $((mb * 10000 / 6)) build/ferolant-replay --window 2>/dev/null)"
    done
fi
for mb in "${groessen[@]}"; do
    printf '%-34s %6s %s\n' "native, comments" "$mb" "$(miss '# Zeile' $((mb * 1000000 / 8)) build/ferolant-replay)"
done
for mb in "${groessen[@]}"; do
    printf '%-34s %6s %s\n' "browser edition, comments" "$mb" "$(miss '# Zeile' $((mb * 1000000 / 8)) scripts/web-replay.sh)"
done
printf '%-34s %6s %s\n' "browser edition, 2,000 check" "0.012" "$(miss check 2000 scripts/web-replay.sh)"
printf '%-34s %6s %s\n' "native, 2,000 check" "0.012" "$(miss check 2000 build/ferolant-replay)"
