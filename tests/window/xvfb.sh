#!/usr/bin/env bash
# The real program in a real X server: starts ferolant under Xvfb, checks a screenshot of the
# fresh window (size, position, colours), clicks "Beenden" and expects the program to end on
# its own, with status 0, within a few seconds.
#
#   xvfb.sh FEROLANT BILDPRUEFUNG FOLDER     (the screenshot stays in FOLDER/ferolant.png)
set -euo pipefail
source "$(dirname "$0")/../../scripts/fenster.sh"
im_xvfb "$0" "$@"

programm=$1
pruefung=$2
ordner=$3
mkdir -p "$ordner"
bild=$ordner/ferolant.png
befund=$ordner/befund.txt

fuer_x11
"$programm" &
pid=$!
beende_bei_ausgang pid

# The caption from the template.
titel=$("$pruefung" --caption)
if ! suche_fenster --name "$(titelmuster "$titel")" >/dev/null; then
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
erwarte_ende "$pid" "the click on \"Beenden\" at $x,$y"
echo "window checked ($bild), ended through \"Beenden\""
