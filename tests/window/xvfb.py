"""The real program in a real X server: ferolant on Xvfb, a screenshot of the fresh window
checked (size, position, colours), a click on "Beenden", and the program must end on its own
with status 0.

    xvfb.py FEROLANT BILDPRUEFUNG FOLDER     (the screenshot stays in FOLDER/ferolant.png)
"""
import os
import subprocess
import sys

from sitzung import Sitzung, fakten, lauf, warte, x11


def haupt(programm, pruefung, ordner):
    with Sitzung(ordner) as s:
        s.x()
        lauf_ = s.programm([programm])
        titel = fakten.titel(fakten.lade(), "IDD_FEROLANT_DIALOG")
        x11.fenster(titel, "--name", x11.titelmuster(titel), prozess=lauf_)
        bild = os.path.join(ordner, "ferolant.png")
        befund = {"text": ""}

        # The first picture may come before the window has painted; a fault that stays fails.
        def gemalt():
            x11.bildschirmfoto(bild)
            r = subprocess.run([pruefung, bild], capture_output=True, text=True)
            befund["text"] = r.stderr
            return r.returncode == 0 and r.stdout.split()

        x, y = warte(gemalt, lambda: f"screenshot {bild}:\n{befund['text']}", 20)
        x11.xdotool("mousemove", x, y, "click", "1")
        s.ende_von(lauf_, f'the click on "Beenden" at {x},{y}')
        print(f'window checked ({bild}), ended through "Beenden"')


if __name__ == "__main__":
    lauf(haupt, *sys.argv[1:])
