"""What a blind user hears: Orca runs with speech-dispatcher and espeak-ng (sound into a file),
a calculation is typed with the keyboard, and Orca's own log must show that it spoke both result
amounts after "=", the text of a message box when the box opened, the context menu as it opened
and the About box. The expected results and message come from the replay tool, which plays the
same steps on the calculator; the About texts from the facts of the resource script.

    orca.py PROGRAM REPLAY-TOOL FOLDER      (Orca's log stays in FOLDER/orca-debug.log)
"""
import os
import re
import subprocess
import sys
import tempfile

from sitzung import Sitzung, fakten, lauf, warte, x11

RECHNUNG = """type Grundkapital 1000
type Zinssatz 5
type Laufzeit 2
key =
show
type Laufzeit 101
key =
"""
# The names Orca gives the keys of Shift+F10 themselves.
TASTENNAMEN = {"Umschalt links", "F10", "Shift_L", "Shift", "F 10"}


def erwartung(replay):
    """What the calculator shows for 1000, 5 % and 2 years, and what it says of a term of 101
    years (the box's text as one line: what a speech synthesiser gets of its blanks and line
    ends)."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as skript:
        skript.write(RECHNUNG)
        skript.flush()
        aus = subprocess.run([replay, skript.name], capture_output=True, text=True,
                             check=True).stdout
    felder = dict(z.split("=", 1) for z in aus.splitlines() if "=" in z and "[" not in z)
    meldung = next(z for z in aus.splitlines() if z.startswith("message ["))
    meldung = re.sub(" +", " ", meldung.split("] ", 1)[1].replace("\\n", " ")).strip()
    return felder["Ergebnis"], felder["ZinsenNach"], meldung


def haupt(programm, replay, ordner):
    ergebnis, zinsen, meldung = erwartung(replay)
    f = fakten.lade()
    eintrag = f["strings"]["IDS_ABOUTBOX"].replace("&", "")
    info = fakten.titel(f, "IDD_ABOUTBOX")
    log = os.path.join(ordner, "orca-debug.log")
    with Sitzung(ordner) as s:
        s.bus()
        s.x()
        s.barrierefreiheit()
        s.openbox()
        s.sprache()
        if os.path.exists(log):
            os.remove(log)
        s.orca(log)

        def sprache():
            """What Orca said, one utterance an entry, its blanks and line ends single blanks."""
            return [re.sub(r"\s+", " ", m).strip() for m in
                    re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{'established", s.lies_datei(log), re.S)]

        gesagt = [0]  # utterances already looked at

        def gesprochen():
            return sprache()[gesagt[0]:]

        def hoere(text):
            """Waits until Orca has said TEXT since the last mark, then sets the mark."""
            warte(lambda: any(text in z for z in gesprochen()),
                  lambda: f"Orca did not say: {text}\nwhat it said:\n    "
                          + "\n    ".join(gesprochen()), 30)
            gesagt[0] = len(sprache())

        def zeige(was, ab):
            print(f"{was} Orca said:")
            for z in sprache()[ab:]:
                print("    " + z)

        def taste(*tasten):
            x11.taste(*tasten)

        def orcas_fokus():
            """Where Orca's focus is, as its log says after each event it handled."""
            orte = re.findall(r"locusOfFocus: (\[[^]]*\])", s.lies_datei(log))
            return orte[-1] if orte else None

        def tabs(n, t):
            """Moves the focus N times, each time after Orca has followed the last move, as a
            user who listens does: a burst of moves makes Orca drop focus events it has fallen
            behind on, the last one too."""
            for _ in range(n):
                vorher = orcas_fokus()
                taste(t)
                warte(lambda: orcas_fokus() != vorher,
                      f"Orca's focus stays on {vorher} after {t}", 30)

        lauf_ = s.programm([programm], zugaenglich=True)
        x11.aktiviere(x11.fenster("the program's window", "--pid", str(lauf_.pid), "--class",
                                  os.path.basename(programm), prozess=lauf_))
        hoere("Beenden")
        tabs(1, "Tab")
        hoere("Grundkapital")
        x11.tippe("1000", 60)
        tabs(1, "Tab")
        hoere("Zinssatz")
        x11.tippe("5", 60)
        tabs(1, "Tab")
        hoere("Laufzeit")
        x11.tippe("2", 60)
        # On to "=": the years field, the result, the twelve keys of the pad and the interest
        # field.
        tabs(16, "Tab")
        hoere("Berechnen")
        taste("space")
        marke = gesagt[0]
        hoere(ergebnis)
        gesagt[0] = marke
        hoere(zinsen)
        zeige('after "="', marke)

        tabs(16, "shift+Tab")
        hoere("Laufzeit")
        taste("ctrl+a")
        x11.tippe("101", 60)
        tabs(16, "Tab")
        hoere("Berechnen")
        taste("space")
        marke = gesagt[0]
        hoere(meldung)
        zeige("when the box opened", marke)
        taste("Return")
        hoere("Berechnen")

        # The context menu is heard as it opens, on its first entry; its last entry, the
        # program's own, opens the About box, which is heard with its caption and texts.
        marke = gesagt[0]
        taste("shift+F10")
        warte(lambda: [z for z in gesprochen() if z not in TASTENNAMEN],
              lambda: "Orca said nothing of the menu as it opened:\n    "
                      + "\n    ".join(gesprochen()), 30)
        zeige("when the context menu opened", marke)
        gesagt[0] = len(sprache())
        taste("Up")  # round to the last entry
        hoere(eintrag)
        marke = gesagt[0]
        taste("Return")
        hoere(info)
        gesagt[0] = marke
        hoere("OK")
        zeige("when the About box opened", marke)
        taste("Return")
        hoere("Berechnen")
        s.lebt(lauf_, "while Orca listened")
        print("Orca spoke the results, the message, the menu and the About box.")


if __name__ == "__main__":
    lauf(haupt, *sys.argv[1:])
