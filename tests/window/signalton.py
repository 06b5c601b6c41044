"""The warning beep as a user hears it: ferolant under openbox on Xvfb refuses Escape, the
window manager's close (Alt+F4) and the context menu's "Schließen" with one bell of the X server
each, counted by ferolant-glocke; "Beenden" then ends it without a bell.

    signalton.py FEROLANT GLOCKE FOLDER
"""
import sys

from sitzung import Sitzung, fakten, lauf, warte, x11
from sitzung.lauf import Fehler


def haupt(programm, glocke, ordner):
    with Sitzung(ordner) as s:
        s.x()
        s.openbox()
        s.starte([glocke], "glocken")
        warte(lambda: "bereit" in s.lies("glocken"), "ferolant-glocke does not listen")

        def glocken():
            return s.lies("glocken").count("glocke")

        def erwarte(n, was):
            """Waits until n bells have rung; fails when they do not come or more come."""
            warte(lambda: glocken() >= n, lambda: f"after {was}: {glocken()} bells, expected {n}",
                  15)
            if glocken() != n:
                raise Fehler(f"after {was}: {glocken()} bells, expected {n}")

        lauf_ = s.programm([programm])
        titel = fakten.titel(fakten.lade(), "IDD_FEROLANT_DIALOG")
        haupt_ = x11.fenster(titel, "--name", x11.titelmuster(titel), prozess=lauf_)
        x11.aktiviere(haupt_)
        erwarte(0, "the start")
        x11.taste("Escape")
        erwarte(1, "Escape")
        x11.taste("alt+F4")
        erwarte(2, "Alt+F4 (the window manager's close)")
        # The context menu: Minimieren, Schließen, a separator, the About entry.
        x11.oeffne_menue()
        x11.taste("Down", "Return")  # opened from the keyboard, it starts on its first entry
        erwarte(3, "the context menu's \"Schließen\"")
        s.lebt(lauf_, "on a refused close")

        x11.aktiviere(haupt_)
        x11.taste("Return")
        s.ende_von(lauf_, 'Enter on "Beenden"')
        erwarte(3, '"Beenden"')
        print('three refusals, three bells; "Beenden" ended the program without one')


if __name__ == "__main__":
    lauf(haupt, *sys.argv[1:])
