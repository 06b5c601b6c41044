"""The calculator's window on a virtual X server, for a machine without a display
(scripts/run.sh): starts the program, saves a picture of its window once it has painted, and
ends it by pressing Enter, which presses "Beenden", where the focus rests at start.

    PYTHONPATH=tests python3 -m sitzung.vorschau PROGRAM PICTURE FACTS
"""
import subprocess
import sys

from sitzung import Sitzung, fakten, lauf, warte, x11


def haupt(programm, bild, faktendatei):
    f = fakten.lade(faktendatei)
    flaeche = bytes(f["farben"]["hintergrund"])
    with Sitzung() as s:
        s.x()
        lauf_ = s.programm([programm])
        titel = fakten.titel(f, "IDD_FEROLANT_DIALOG")
        fenster = x11.fenster(titel, "--name", x11.titelmuster(titel), prozess=lauf_)

        # Painted once the dialog's corner shows the surface colour.
        def gemalt():
            x11.bildschirmfoto(bild, fenster)
            ecke = subprocess.run(["convert", bild, "-crop", "1x1+2+2", "-depth", "8", "rgb:-"],
                                  capture_output=True).stdout
            return ecke == flaeche

        warte(gemalt, "the window did not paint")
        print(f"The calculator's window is running; screenshot: {bild}")
        x11.taste("Return")
        s.ende_von(lauf_, '"Beenden"')
        print('Ended through "Beenden". With a display, scripts/run.sh opens the window to work '
              "with.")


if __name__ == "__main__":
    lauf(haupt, *sys.argv[1:])
