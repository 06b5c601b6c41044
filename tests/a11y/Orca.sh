#!/usr/bin/env bash
# What a blind user hears: Orca runs with speech-dispatcher and espeak-ng (sound into a file),
# a calculation is typed with the keyboard, and Orca's own log must show that it spoke both
# result amounts after "=", the text of a message box when the box opened, the context menu as it
# opened and the About box. The expected results and message come from the replay tool, which
# plays the same steps on the calculator.
#
#   Orca.sh PROGRAM REPLAY-TOOL
#
# Set SITZUNG_BEHALTEN=1 to keep the session's files (Orca's log among them).
if [ -z "${FEROLANT_SITZUNG:-}" ]; then
    FEROLANT_SITZUNG=1 exec dbus-run-session -- "$0" "$@"
fi
PROGRAMM=$1
REPLAY=$2
source "$(dirname "$0")/Sitzung.sh"
source "$(dirname "$0")/Vorleser.sh"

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
"$REPLAY" "$SITZUNG/rechnung.txt" >"$SITZUNG/rechnung.erwartet"
ERGEBNIS=$(sed -n 's/^Ergebnis=//p' "$SITZUNG/rechnung.erwartet")
ZINSEN=$(sed -n 's/^ZinsenNach=//p' "$SITZUNG/rechnung.erwartet")
# The box's text as one line: what a speech synthesiser gets of its blanks and line ends.
MELDUNG=$(sed -n 's/^message \[[^]]*\] //p' "$SITZUNG/rechnung.erwartet" | sed 's/\\n/ /g; s/  */ /g; s/ *$//')
[ -n "$ERGEBNIS" ] && [ -n "$ZINSEN" ] && [ -n "$MELDUNG" ] || { echo "the replay gave no expectations" >&2; exit 1; }

sitzung_start

vorleser_start

sitzung_programm "$PROGRAMM"
hoere "Beenden"
taste Tab; hoere "Grundkapital"; tippe 1000
taste Tab; hoere "Zinssatz"; tippe 5
taste Tab; hoere "Laufzeit"; tippe 2
# On to "=": the years field, the result, the twelve keys of the pad and the interest field.
tabs 16 Tab
hoere "Berechnen"
taste space
MARKE=$GESAGT
hoere "$ERGEBNIS"
GESAGT=$MARKE
hoere "$ZINSEN"
echo "after \"=\" Orca said:"
sprache | tail -n +"$((MARKE + 1))" | sed 's/^/    /'

tabs 16 shift+Tab
hoere "Laufzeit"
taste ctrl+a; tippe 101
tabs 16 Tab
hoere "Berechnen"
taste space
MARKE=$GESAGT
hoere "$MELDUNG"
echo "when the box opened Orca said:"
sprache | tail -n +"$((MARKE + 1))" | sed 's/^/    /'
taste Return
hoere "Berechnen"

# The context menu is heard as it opens, on its first entry; its last entry, the program's own,
# opens the About box, which is heard with its caption and texts. The texts come from the
# resource script.
RC=$(dirname "$0")/../../res/Ferolant.rc
EINTRAG=$(sed -n 's/^ *IDS_ABOUTBOX *"\(.*\)"/\1/p' "$RC" | tr -d '&')
INFO=$(sed -n '/^IDD_ABOUTBOX /,/^END/ s/^CAPTION "\(.*\)"/\1/p' "$RC")
[ -n "$EINTRAG" ] && [ -n "$INFO" ] || { echo "no About texts in $RC" >&2; exit 1; }
MARKE=$GESAGT
taste shift+F10
# Anything but the keys' own names: the entry that has the focus.
hat_eintrag() { gesprochen | grep -vx "Umschalt links\|F10\|Shift_L\|Shift\|F 10" | grep -q .; }
warte 20 hat_eintrag || { echo "Orca said nothing of the menu as it opened" >&2; gesprochen >&2; exit 1; }
echo "when the context menu opened Orca said:"
sprache | tail -n +"$((MARKE + 1))" | sed 's/^/    /'
GESAGT=$(sprache | wc -l)
taste Up  # round to the last entry
hoere "$EINTRAG"
MARKE=$GESAGT
taste Return
hoere "$INFO"
GESAGT=$MARKE
hoere "OK"
echo "when the About box opened Orca said:"
sprache | tail -n +"$((MARKE + 1))" | sed 's/^/    /'
taste Return
hoere "Berechnen"
echo "Orca spoke the results, the message, the menu and the About box."
