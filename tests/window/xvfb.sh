#!/usr/bin/env bash
# The real program in a real X server: starts ferolant under Xvfb, checks a screenshot of the
# fresh window (size, position, colours), clicks "Beenden" and expects the program to end on
# its own, with status 0, within a few seconds.
#
#   xvfb.sh FEROLANT BILDPRUEFUNG FOLDER     (the screenshot stays in FOLDER/ferolant.png)
set -euo pipefail

if [ -z "${FEROLANT_RUN_XVFB:-}" ]; then
    exec env FEROLANT_RUN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

programm=$1
pruefung=$2
ordner=$3
mkdir -p "$ordner"
bild=$ordner/ferolant.png
befund=$ordner/befund.txt

# The real X server, whatever platform the caller asked Qt for.
export QT_QPA_PLATFORM=xcb
# Under AddressSanitizer: the toolkit's keyboard library strndup()s names that are not
# NUL-terminated, as strndup allows; the strict string check would count that as an overflow.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0; fi
"$programm" &
pid=$!
ende() {
    if kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
}
trap ende EXIT

# xdotool takes a regular expression: the caption from the template, its blanks as one or more.
titel=$("$pruefung" --caption)
muster="^$(sed -E 's/[][\\.*^$()+?{}|]/\\&/g; s/ +/ +/g' <<<"$titel")\$"
if ! timeout 10 xdotool search --sync --onlyvisible --name "$muster" >/dev/null; then
    echo "no window \"$titel\" within 10 seconds"
    exit 1
fi

# The first picture may come before the window has painted; a fault that stays fails.
stelle=""
for _ in $(seq 25); do
    import -window root "$bild"
    if stelle=$("$pruefung" "$bild" 2>"$befund"); then break; fi
    stelle=""
    sleep 0.2
done
if [ -z "$stelle" ]; then
    echo "screenshot $bild:"
    cat "$befund"
    exit 1
fi

read -r x y <<<"$stelle"
xdotool mousemove "$x" "$y" click 1
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "ferolant still runs 5 seconds after the click on \"Beenden\" at $x,$y"
    exit 1
fi
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
    echo "ferolant ended with status $status"
    exit 1
fi
echo "window checked ($bild), ended through \"Beenden\""
