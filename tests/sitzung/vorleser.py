"""What Orca said, read from its debug log, and the keys a listening user presses: a test waits
for a text Orca has said since a mark, and moves the focus only after Orca has followed the last
move."""
import contextlib
import os
import re
import subprocess
import tempfile
import time

from . import fakten, x11
from .lauf import Fehler
from .sitzung import Sitzung
from .warten import versuche, warte


@contextlib.contextmanager
def mit_orca(ordner, einstellungen=None):
    """A desktop session in ORDNER with speech and Orca (its log ORDNER/orca-debug.log, its
    user settings EINSTELLUNGEN); gives the session and what Orca says in it."""
    os.makedirs(ordner, exist_ok=True)
    log = os.path.join(ordner, "orca-debug.log")
    if os.path.exists(log):
        os.remove(log)
    with Sitzung(ordner) as s:
        s.schreibtisch()
        s.sprache()
        s.orca(log, einstellungen)
        yield s, Vorleser(s, log)


def starte_programm(s, v, programm):
    """Starts PROGRAM in the session S for the screen reader, activates its window and waits
    until Orca has said where its focus is ("Beenden"); gives its process."""
    lauf = s.programm([programm], zugaenglich=True)
    x11.aktiviere(x11.fenster("the program's window", "--pid", str(lauf.pid), "--class",
                              os.path.basename(programm), prozess=lauf))
    v.hoere("Beenden")
    return lauf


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
                re.findall(r"SPEECH OUTPUT: '(.*?)' ?\[?\{'established",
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

    def hoere_alle(self, texte, sekunden=30):
        """Waits until Orca has said each of TEXTE since the mark, in whichever order it says
        them (a box's caption and text, two results); gives that mark, for zeige."""
        marke = self.marke
        for text in texte:
            self.marke = marke
            self.hoere(text, sekunden)
        return marke

    def hoere_folge(self, texte, sekunden=30, zusammen=False):
        """Waits until Orca has said the TEXTE in this order since the mark, each in an
        utterance of its own or several in one (with zusammen: all in one utterance), then
        sets the mark after the utterance with the last."""
        def ende():
            """The mark after the utterance that completes TEXTE, or None."""
            gesagt = self.gesprochen()
            for ab in range(len(gesagt)):
                z, stelle = ab, 0
                for t in texte:
                    while z < len(gesagt) and gesagt[z].find(t, stelle) < 0:
                        z, stelle = (len(gesagt) if zusammen else z + 1), 0
                    if z == len(gesagt):
                        break
                    stelle = gesagt[z].find(t, stelle) + len(t)
                else:
                    return self.marke + z + 1
            return None

        self.marke = warte(ende, self._was_gesagt(" ... ".join(texte)), sekunden)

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

    def verstummt(self, sekunden=0.5):
        """Waits until Orca has said nothing new for SEKUNDEN, then sets the mark."""
        stand = [len(self.sprache()), time.monotonic()]

        def still():
            n = len(self.sprache())
            if n != stand[0]:
                stand[:] = [n, time.monotonic()]
            return time.monotonic() - stand[1] >= sekunden

        warte(still, "Orca does not stop speaking", 30)
        self.marke = len(self.sprache())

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

    def um_das_ende(self, erster, letzter):
        """Shift+Tab from the dialog's first tab stop, where Orca must say LETZTER (the last
        stop), and Tab back, where it must say ERSTER; prints what it said."""
        marke = self.marke
        self.tabs(1, "shift+Tab")
        self.hoere_fokus(letzter)
        self.tabs(1, "Tab")
        self.hoere_fokus(erster)
        self.zeige("round the end of the dialog", marke)


# The names Orca gives the keys of Shift+F10 themselves.
TASTENNAMEN = {"Umschalt links", "F10", "Shift_L", "Shift", "F 10"}


def oeffne_menue(v):
    """Opens the context menu with Shift+F10 and waits until Orca has said more of it than the
    names of the keys; answers the mark before."""
    marke = v.marke
    x11.taste("shift+F10")
    warte(lambda: [z for z in v.gesprochen() if z not in TASTENNAMEN],
          lambda: "Orca said nothing of the menu as it opened:\n    "
                  + "\n    ".join(v.gesprochen()), 30)
    v.marke = len(v.sprache())
    return marke


# 1000, 5 % and 2 years, then a term of 101 years: the calculation the listening tests type.
WERTE = ("1000", "5", "2")
RECHNUNG = f"""type Grundkapital {WERTE[0]}
type Zinssatz {WERTE[1]}
type Laufzeit {WERTE[2]}
key =
show
type Laufzeit 101
key =
"""


def _spiele(replay, text):
    """What the replay tool (the command REPLAY, given the script's file) prints for TEXT."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as skript:
        skript.write(text)
        skript.flush()
        return subprocess.run([*replay, skript.name], capture_output=True, text=True,
                              check=True).stdout


def erwartung(replay):
    """What the replay tool shows for RECHNUNG: the result, the interest, the message box's
    text as one line (what a speech synthesiser gets of its blanks and line ends) and its
    caption."""
    aus = _spiele(replay, RECHNUNG)
    felder = dict(z.split("=", 1) for z in aus.splitlines() if "=" in z and "[" not in z)
    zeile = next((z for z in aus.splitlines() if z.startswith("message [")), None)
    if zeile is None or not felder.get("Ergebnis") or not felder.get("ZinsenNach"):
        raise Fehler(f"the replay gave no expectations:\n{aus}")
    titel, text = zeile[len("message ["):].split("] ", 1)
    meldung = re.sub(" +", " ", text.replace("\\n", " ")).strip()
    return felder["Ergebnis"], felder["ZinsenNach"], meldung, titel


# 1000, 5 % and 3 years, and the window "Zinsentwicklung" read: what the listening tests of that
# window type.
ENTWICKLUNG = """type Grundkapital 1000
type Zinssatz 5
type Laufzeit 3
key =
table
"""


def entwicklung(replay):
    """What the replay tool shows of the window "Zinsentwicklung" after ENTWICKLUNG: its top
    line, and its rows, each the list of its cells."""
    zeilen = _spiele(replay, ENTWICKLUNG).splitlines()
    if not zeilen or not zeilen[0].startswith("table ") or len(zeilen) < 2:
        raise Fehler("the replay gave no table:\n" + "\n".join(zeilen))
    return zeilen[0][len("table "):], [z.split("\t") for z in zeilen[1:]]


# The keys of Orca's review of the window (desktop layout, the number pad without Num Lock): the
# next line, and review off.
NAECHSTE_ZEILE, UEBERSICHT_AUS = "KP_Prior", "KP_Subtract"


def rechne(v, werte, ergebnisse=()):
    """Types WERTE (principal, rate, term) into the fields from the focus on "Beenden" on,
    moves on to "=" and presses it, then waits until Orca has said each of ERGEBNISSE, in any
    order; answers the mark before "=" was pressed."""
    for feld, wert in zip(("Grundkapital", "Zinssatz", "Laufzeit"), werte):
        v.tabs(1, "Tab")
        v.hoere_fokus(feld)
        x11.tippe(wert, 60)
    # On to "=": the years field, the result, the twelve keys of the pad and the interest field.
    v.tabs(16, "Tab")
    v.hoere_fokus("Berechnen")
    x11.taste("space")
    return v.hoere_alle(ergebnisse)


def neue_laufzeit(v, text):
    """From "=" back to the term field, its text replaced by TEXT, and on to "=" again."""
    v.tabs(16, "shift+Tab")
    v.hoere_fokus("Laufzeit")
    x11.taste("ctrl+a")
    x11.tippe(text, 60)
    v.tabs(16, "Tab")
    v.hoere_fokus("Berechnen")


def hoere_zinsentwicklung(v, f, kopf, zeilen, zurueck, diagramm_beim_oeffnen=False):
    """Opens "Zinsentwicklung" from the context menu of the control with the focus, as a user of
    Orca does, twice, and listens: its title and top line KOPF, the table as a table with the
    first row ZEILEN[0] where the focus is, the next row's year on Down, each cell with its
    column header on Right, the chart's name (with diagramm_beim_oeffnen as the window opens,
    else in Orca's review of the window), the three buttons, and ZURUECK, the control the focus
    was on, after Escape and after "Schliessen". F: the facts."""
    eintrag = f["strings"]["IDS_ZINSENTWICKLUNG"].replace("&", "")
    titel = fakten.titel(f, "IDD_ZINSENTWICKLUNG")
    spalten = [f["strings"][n] for n in ("IDS_SPALTE_JAHR", "IDS_SPALTE_ANFANG",
                                         "IDS_SPALTE_ZINSEN", "IDS_SPALTE_SEIT_BEGINN",
                                         "IDS_SPALTE_ENDE")]
    diagramm = fakten.text(f, "IDS_DIAGRAMM_NAME", zeilen[0][1], zeilen[-1][-1],
                           str(len(zeilen)))
    knoepfe = fakten.knoepfe(f, "IDD_ZINSENTWICKLUNG")

    def oeffne():
        """Opens the window and hears its title, top line and table; answers the mark before."""
        marke = oeffne_menue(v)
        # The entry just before the last one, the About box's.
        x11.taste("Up")
        v.hoere(f["strings"]["IDS_ABOUTBOX"].replace("&", ""))
        x11.taste("Up")
        v.hoere(eintrag)
        x11.taste("Return")
        v.hoere_folge([titel, kopf, diagramm] if diagramm_beim_oeffnen else [titel, kopf])
        v.hoere_folge(["Tabelle", *zeilen[0]])
        return marke

    marke = oeffne()
    v.zeige('when "Zinsentwicklung" opened', marke)
    # Each move once Orca has followed the last one, heard from where it said the last word.
    v.verstummt()
    marke = v.marke
    v.tabs(1, "Down")
    v.hoere(zeilen[1][0])
    for spalte in (1, 2):
        v.verstummt()
        v.tabs(1, "Right")
        v.hoere_folge([spalten[spalte], zeilen[1][spalte]], zusammen=True)
    v.zeige("on Down and Right, Right", marke)

    if not diagramm_beim_oeffnen:
        # The chart is no control: the user reviews the window line by line, below the table.
        marke = v.marke
        for _ in range(len(zeilen) + 3):
            x11.taste(NAECHSTE_ZEILE)
            if v.hoert(diagramm, 5):
                break
        else:
            raise Fehler("Orca's review of the window did not say: " + diagramm
                         + "\nwhat it said:\n    " + "\n    ".join(v.seit(marke)))
        x11.taste(UEBERSICHT_AUS)
        v.zeige("reviewing the window", marke)

    marke = v.marke
    for knopf in knoepfe:
        v.tabs(1, "Tab")
        v.hoere_fokus(knopf)
    x11.taste("Escape")
    v.hoere_fokus(zurueck)
    v.zeige("on Tab, Tab, Tab and Escape", marke)

    oeffne()
    marke = v.marke
    v.tabs(len(knoepfe), "Tab")
    v.hoere_fokus(knoepfe[-1])
    x11.taste("Return")
    v.hoere_fokus(zurueck)
    v.zeige('on "' + knoepfe[-1] + '"', marke)
