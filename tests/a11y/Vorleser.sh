# Orca in the session of Sitzung.sh, speaking through speech-dispatcher and espeak-ng into a file,
# with its log written line by line, and what the tests use to wait for what it said and to type
# as a user does. Sourced after Sitzung.sh; vorleser_start runs after sitzung_start.

vorleser_start() {
    local befehl
    for befehl in orca speech-dispatcher spd-say; do
        command -v "$befehl" >/dev/null || { echo "$befehl is missing (Debian package orca, speech-dispatcher)" >&2; exit 1; }
    done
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

    LOG=$SITZUNG/orca.log
    mkdir -p "$SITZUNG/orca"
    # Orca itself, for this session alone (another Orca of the same user elsewhere on the machine,
    # or one left behind, does not stop it), with its log written line by line, so that the test
    # can wait for what it said: the session harness's own start of it.
    LANG=de_DE.UTF-8 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../sitzung/orca_start.py" \
        "$LOG" --debug-file "$LOG" -u "$SITZUNG/orca" >"$SITZUNG/orca.out" 2>&1 &
    SITZUNG_PIDS+=($!)
    # Orca tells that it runs once it is ready.
    warte 60 grep -q "SPEECH OUTPUT:" "$LOG" 2>/dev/null ||
        { echo "Orca did not start"; tail -20 "$LOG"; exit 1; } >&2
}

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
