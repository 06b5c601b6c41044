#!/usr/bin/env bash
# What a blind user hears of the page: Orca on Debian's Chromium (a window of its own on a
# virtual display, its accessibility on), driven with the keyboard only. Orca's log must show
# the results after each "=" (also when they read as before), a message box as an alert with its
# text and no old result when it closes, the focus back on the key, the About box with its text,
# and the end of the program. The expected results and message come from the replay tool.
#
#   tests/web/Orca.sh            (the page in build-web/, or in $FEROLANT_WEB_BUILD)
#
# Set SITZUNG_BEHALTEN=1 to keep the session's files (Orca's log among them).
if [ -z "${FEROLANT_SITZUNG:-}" ]; then
    FEROLANT_SITZUNG=1 exec dbus-run-session -- "$0" "$@"
fi
HIER=$(cd "$(dirname "$0")" && pwd)
WURZEL=$(cd "$HIER/../.." && pwd)
BAU=$(cd "${FEROLANT_WEB_BUILD:-$WURZEL/build-web}" && pwd)
CHROMIUM=${FEROLANT_CHROMIUM:-/usr/bin/chromium}
source "$WURZEL/tests/a11y/Sitzung.sh"
source "$WURZEL/tests/a11y/Vorleser.sh"

# What the calculator shows for 1000, 5 % and 2 years, and what it says of a term of 101 years.
cat >"$SITZUNG/rechnung.txt" <<'S'
type Grundkapital 1000
type Zinssatz 5
type Laufzeit 2
key =
show
type Laufzeit 101
key =
S
node "$HIER/rechne.mjs" "$SITZUNG/rechnung.txt" >"$SITZUNG/rechnung.erwartet"
ERGEBNIS=$(sed -n 's/^Ergebnis=//p' "$SITZUNG/rechnung.erwartet")
ZINSEN=$(sed -n 's/^ZinsenNach=//p' "$SITZUNG/rechnung.erwartet")
# The box's text as one line: what a speech synthesiser gets of its blanks and line ends.
MELDUNG=$(sed -n 's/^message \[[^]]*\] //p' "$SITZUNG/rechnung.erwartet" | sed 's/\\n/ /g; s/  */ /g; s/ *$//')
TITEL=$(sed -n 's/^message \[\([^]]*\)\] .*/\1/p' "$SITZUNG/rechnung.erwartet")
[ -n "$ERGEBNIS" ] && [ -n "$ZINSEN" ] && [ -n "$MELDUNG" ] && [ -n "$TITEL" ] || { echo "the replay gave no expectations" >&2; exit 1; }
# The About box's caption and first line, and the menu entry, from the resource script.
RC=$WURZEL/res/Ferolant.rc
EINTRAG=$(sed -n 's/^ *IDS_ABOUTBOX *"\(.*\)"/\1/p' "$RC" | tr -d '&')
INFO=$(sed -n '/^IDD_ABOUTBOX /,/^END/ s/^CAPTION "\(.*\)"/\1/p' "$RC")
VERSION=$(sed -n '/^IDD_ABOUTBOX /,/^END/ s/^ *LTEXT *"\([^"]*Version[^"]*\)".*/\1/p' "$RC")
[ -n "$EINTRAG" ] && [ -n "$INFO" ] && [ -n "$VERSION" ] || { echo "no About texts in $RC" >&2; exit 1; }

sitzung_start
# Orca reads a page from the top once it has loaded (say all), and keys pressed meanwhile go to
# that reading: the test types at once, as a user who knows the page does, with it switched off.
mkdir -p "$SITZUNG/orca"
cat >"$SITZUNG/orca/user-settings.conf" <<'J'
{"general": {"sayAllOnLoad": false}, "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"]}}}
J
vorleser_start

# Chromium's sandbox cannot run as root.
kein_sandkasten=()
[ "$(id -u)" -ne 0 ] || kein_sandkasten=(--no-sandbox)
# A German browser offers no translation of the German page.
LANGUAGE=de "$CHROMIUM" "${kein_sandkasten[@]}" --force-renderer-accessibility --lang=de \
    --user-data-dir="$SITZUNG/chromium" --no-first-run --no-default-browser-check --disable-gpu \
    --disable-background-networking --disable-component-update --disable-sync \
    --password-store=basic --disable-features=Translate --window-size=900,800 "file://$BAU/index.html" \
    >"$SITZUNG/chromium.log" 2>&1 &
SITZUNG_PIDS+=($!)
# Chromium opens and closes windows of its own as it starts: the search goes on until one shows.
fenster() { xdotool search --onlyvisible --class chromium 2>/dev/null | tail -n 1 | grep .; }
warte 60 fenster >/dev/null || { echo "Chromium's window did not show" >&2; exit 1; }
xdotool windowactivate --sync "$(fenster)" >/dev/null

# Speech since a mark, for the checks that something was not said.
seit() { sprache | tail -n +"$(($1 + 1))"; }
zeige() { echo "$1"; seit "$2" | sed 's/^/    /'; }

# The page starts with the focus on "Beenden"; Orca tells where the focus is when asked (Where
# Am I, the keypad's Enter), once the program has built its dialog.
hoere "Laden von"
bereit=0
for _ in $(seq 30); do
    taste KP_Enter
    if warte 3 hat_gesagt "Beenden"; then bereit=1; break; fi
done
[ "$bereit" -eq 1 ] || { echo "Orca found no focus on \"Beenden\""; gesprochen; exit 1; } >&2
GESAGT=$(sprache | wc -l)
# Types the calculation from the principal field on and presses "=" from the keyboard.
rechne() {
    hoere "Grundkapital"; tippe 1000
    taste Tab; hoere "Zinssatz"; tippe 5
    taste Tab; hoere "Laufzeit"; tippe 2
    # On to "=": the years field, the result, the twelve keys of the pad and the interest field.
    tabs 16 Tab
    hoere "Berechnen"
    MARKE=$GESAGT
    taste space
    hoere "$ERGEBNIS"
    GESAGT=$MARKE
    hoere "$ZINSEN"
}
taste Tab
rechne
zeige "after \"=\" Orca said:" "$MARKE"

# "C ALL", the same inputs and "=" again: the same results, announced again.
taste Tab Tab
hoere "Alle Felder löschen"
taste space
# Back from "C ALL" over the check box, "=", the interest field, the keypad, the result and the
# three fields below the principal.
tabs 20 shift+Tab
rechne
zeige "after \"C ALL\", the same inputs and \"=\" Orca said:" "$MARKE"

# A term of 101 years: the message box, read as an alert with its text.
tabs 16 shift+Tab
hoere "Laufzeit"
taste ctrl+a; tippe 101
tabs 16 Tab
hoere "Berechnen"
MARKE=$GESAGT
taste space
hoere "Alarm $TITEL"
GESAGT=$MARKE
hoere "$MELDUNG"
zeige "when the box opened Orca said:" "$MARKE"
# OK: the focus is back on "=", and nothing of the old results is read again.
MARKE=$GESAGT
taste Return
hoere "Berechnen"
taste Tab
hoere "Berechnung mit"
zeige "when the box closed Orca said:" "$MARKE"
if seit "$MARKE" | grep -qF -e "$ERGEBNIS" -e "$ZINSEN"; then
    echo "Orca read an old result when the box closed" >&2
    exit 1
fi
taste shift+Tab
hoere "Berechnen"

# The About box through the context menu, with its caption and text.
taste shift+F10
hoere "Schließen"
taste Up
hoere "$EINTRAG"
MARKE=$GESAGT
taste Return
hoere "$INFO"
GESAGT=$MARKE
hoere "$VERSION"
zeige "when the About box opened Orca said:" "$MARKE"
MARKE=$GESAGT
taste Return
hoere "Berechnen"

# Enter in a field ends the program; the page says so.
tabs 16 shift+Tab
hoere "Laufzeit"
MARKE=$GESAGT
taste Return
hoere "Ferolant wurde beendet."
zeige "after \"Beenden\" Orca said:" "$MARKE"
echo "Orca spoke the results, the repeated results, the message, the About box and the end on the page."
