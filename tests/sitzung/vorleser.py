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
            x11.taste(taste)
            warte(lambda: self.fokus() != vorher, f"Orca's focus stays on {vorher} after {taste}",
                  30)

    def um_das_ende(self, erster, letzter):
        """Shift+Tab from the dialog's first tab stop, where Orca must say LETZTER (the last
        stop), and Tab back, where it must say ERSTER; prints what it said."""
        marke = self.marke
        self.tabs(1, "shift+Tab")
        self.hoere(letzter)
        self.tabs(1, "Tab")
        self.hoere(erster)
        self.zeige("round the end of the dialog", marke)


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
