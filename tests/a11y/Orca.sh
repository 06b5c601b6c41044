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

for befehl in orca speech-dispatcher spd-say; do
    command -v "$befehl" >/dev/null || { echo "$befehl is missing (Debian package orca, speech-dispatcher)" >&2; exit 1; }
done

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

# Speech goes to a file: ALSA's file plugin stands in for a sound card.
export ALSA_CONFIG_PATH=/usr/share/alsa/alsa.conf
cat >"$HOME/.asoundrc" <<A
pcm.!default { type file slave.pcm "null" file "$SITZUNG/sprache.raw" format "raw" }
A
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<C
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "de"
AudioOutputMethod "alsa"
C
speech-dispatcher -d -t 0 -C "$XDG_CONFIG_HOME/speech-dispatcher" -P "$SITZUNG/spd.pid" \
    >"$SITZUNG/spd.log" 2>&1
warte 20 test -s "$SITZUNG/spd.pid" || { echo "speech-dispatcher did not start" >&2; exit 1; }
SITZUNG_PIDS+=($(cat "$SITZUNG/spd.pid"))
timeout 30 spd-say -w "Test" || { echo "speech-dispatcher does not speak" >&2; exit 1; }

# Orca refuses to start while any other Orca of the same user runs on the machine, whatever
# its session: one run at a time, and a screen reader someone else runs must end first.
exec {sperre}>"${TMPDIR:-/tmp}/ferolant-orca-$(id -u).lock"
flock -w 300 "$sperre" || { echo "another Orca test holds the lock" >&2; exit 1; }
warte 120 bash -c '! pgrep -u "$(id -u)" -x orca >/dev/null' ||
    { echo "another Orca of this user is running; it must end first" >&2; exit 1; }

LOG=$SITZUNG/orca.log
mkdir -p "$SITZUNG/orca"
# Orca itself, with its log written line by line, so that the test can wait for what it said.
LANG=de_DE.UTF-8 /usr/bin/python3 -c '
import builtins, runpy, sys
oeffne = builtins.open
def zeilenweise(datei, modus="r", puffer=-1, *rest, **benannt):
    if datei == sys.argv[2] and "w" in modus:
        puffer = 1
    return oeffne(datei, modus, puffer, *rest, **benannt)
builtins.open = zeilenweise
runpy.run_path("/usr/bin/orca", run_name="__main__")
' --debug-file "$LOG" -u "$SITZUNG/orca" >"$SITZUNG/orca.out" 2>&1 &
SITZUNG_PIDS+=($!)
# Orca tells that it runs once it is ready.
warte 60 grep -q "SPEECH OUTPUT:" "$LOG" 2>/dev/null ||
    { echo "Orca did not start"; tail -20 "$LOG"; exit 1; } >&2

# What Orca said, one utterance a line with its blanks and line ends made single blanks.
sprache() {
    awk '/SPEECH OUTPUT: \x27/ { sub(/.*SPEECH OUTPUT: \x27/, ""); offen = 1; text = "" }
         offen { text = text " " $0
                 if (text ~ /\x27 ?\{\x27established/) {
                     sub(/\x27 ?\{\x27established.*/, "", text); gsub(/[ \t]+/, " ", text)
                     sub(/^ /, "", text); sub(/ $/, "", text); print text; offen = 0 } }' "$LOG"
}
GESAGT=0  # utterances already looked at
gesprochen() { sprache | tail -n +"$((GESAGT + 1))"; }
hat_gesagt() { gesprochen | grep -qF -- "$1"; }
# Waits until Orca has said $1 since the last mark, then sets the mark.
hoere() {
    if ! warte 20 hat_gesagt "$1"; then
        echo "Orca did not say: $1" >&2
        echo "what it said:" >&2
        gesprochen | sed 's/^/    /' >&2
        exit 1
    fi
    GESAGT=$(sprache | wc -l)
}
taste() { xdotool key --clearmodifiers "$@"; }
tippe() { xdotool type --delay 60 "$1"; }
tabs() { local i; for ((i = 0; i < $1; i++)); do taste "$2"; done; }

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
