"""What Orca said, read from its debug log, and the keys a listening user presses: a test waits
for a text Orca has said since a mark, and moves the focus only after Orca has followed the last
move."""
import re
import subprocess
import tempfile

from . import x11
from .lauf import Fehler
from .warten import versuche, warte


class Vorleser:
    """Orca's log LOG as heard: hoere(TEXT) waits until Orca has said TEXT since the mark and
    sets the mark after it."""

    def __init__(self, sitzung, log):
        self.sitzung = sitzung
        self.log = log
        self.marke = 0  # utterances already looked at

    def sprache(self):
        """What Orca said, one utterance an entry, its blanks and line ends single blanks."""
        return [re.sub(r"\s+", " ", m).strip() for m in
                re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{'established",
                           self.sitzung.lies_datei(self.log), re.S)]

    def gesprochen(self):
        return self.sprache()[self.marke:]

    def seit(self, ab):
        return self.sprache()[ab:]

    def hat_gesagt(self, text):
        return any(text in z for z in self.gesprochen())

    def _was_gesagt(self, text):
        return lambda: (f"Orca did not say: {text}\nwhat it said:\n    "
                        + "\n    ".join(self.gesprochen()))

    def hoere(self, text, sekunden=30):
        """Waits until Orca has said TEXT since the mark, then sets the mark."""
        warte(lambda: self.hat_gesagt(text), self._was_gesagt(text), sekunden)
        self.marke = len(self.sprache())

    def hoere_fokus(self, text, sekunden=30):
        """As hoere, for what Orca says of a new focus. Under load Orca now and then takes a
        new focus in silence or leaves out its description (Chromium's caret event came
        first); a listening user then asks where the focus is (Where Am I, the keypad's
        Enter), and so does the test."""
        if self.hoert(text, min(10, sekunden)):
            return
        x11.taste("KP_Enter")
        self.hoere(text, sekunden)

    def hoert(self, text, sekunden):
        """As hoere, but answers False instead of failing when Orca has not said it."""
        if not versuche(lambda: self.hat_gesagt(text), sekunden):
            return False
        self.marke = len(self.sprache())
        return True

    def zeige(self, was, ab):
        print(f"{was} Orca said:")
        for z in self.seit(ab):
            print("    " + z)

    def fokus(self):
        """Where Orca's focus is, as its log says after each event it handled."""
        orte = re.findall(r"locusOfFocus: (\[[^]]*\])", self.sitzung.lies_datei(self.log))
        return orte[-1] if orte else None

    def tabs(self, n, taste):
        """Moves the focus N times, each time after Orca has followed the last move, as a user
        who listens does: a burst of moves makes Orca drop focus events it has fallen behind
        on, the last one too."""
        for _ in range(n):
            vorher = self.fokus()
            gesehen = self.tasten()
            x11.taste(taste)
            if versuche(lambda: self.fokus() != vorher, 10):
                continue
            # Under load a key can be lost on its way through the accessibility bus, before
            # Orca or the program has seen it; a user who hears nothing presses it again. A key
            # Orca has seen is never pressed twice.
            if self.tasten() == gesehen:
                x11.taste(taste)
            warte(lambda: self.fokus() != vorher, f"Orca's focus stays on {vorher} after {taste}",
                  30)

    def tasten(self):
        """How many keys other than modifiers Orca has seen pressed."""
        return len(re.findall(
            r"type=ATSPI_KEY_PRESSED_EVENT(?:\n\s+\w+=[^\n]*){0,4}?\n\s+keyval_name="
            r"\((?!Shift|Control|Alt|Meta|Super|ISO_Level3)", self.sitzung.lies_datei(self.log)))


# 1000, 5 % and 2 years, then a term of 101 years: the calculation the listening tests type.
RECHNUNG = """type Grundkapital 1000
type Zinssatz 5
type Laufzeit 2
key =
show
type Laufzeit 101
key =
"""


def erwartung(replay):
    """What the replay tool (the command REPLAY, given the script's file) shows for RECHNUNG:
    the result, the interest, the message box's text as one line (what a speech synthesiser
    gets of its blanks and line ends) and its caption."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as skript:
        skript.write(RECHNUNG)
        skript.flush()
        aus = subprocess.run([*replay, skript.name], capture_output=True, text=True,
                             check=True).stdout
    felder = dict(z.split("=", 1) for z in aus.splitlines() if "=" in z and "[" not in z)
    zeile = next((z for z in aus.splitlines() if z.startswith("message [")), None)
    if zeile is None or not felder.get("Ergebnis") or not felder.get("ZinsenNach"):
        raise Fehler(f"the replay gave no expectations:\n{aus}")
    titel, text = zeile[len("message ["):].split("] ", 1)
    meldung = re.sub(" +", " ", text.replace("\\n", " ")).strip()
    return felder["Ergebnis"], felder["ZinsenNach"], meldung, titel
