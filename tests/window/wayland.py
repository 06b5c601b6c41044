"""The real program on a Wayland compositor: weston headless (its own software renderer, a
socket in the session's runtime folder), ferolant on it natively, the compositor's own
screenshot of its output checked (client area of template 102's size, the surface, white input
and green result fields), then "Beenden" pressed through the accessibility bus as an assistive
technology does (the headless compositor has no input devices), and the program must end on its
own with status 0.

    wayland.py FEROLANT BILDPRUEFUNG FOLDER     (the screenshot stays in FOLDER/ferolant.png)
"""
import glob
import os
import subprocess
import sys

from sitzung import Fehler, Fehlt, Sitzung, lauf, warte
from sitzung.lauf import braucht


def haupt(programm, pruefung, ordner):
    braucht("weston-screenshooter:weston")
    os.makedirs(ordner, exist_ok=True)
    for alt in glob.glob(os.path.join(ordner, "wayland-screenshot-*.png")):
        os.remove(alt)
    bild = os.path.join(ordner, "ferolant.png")
    with Sitzung(ordner) as s:
        s.bus()
        s.barrierefreiheit()
        s.weston()
        try:
            import pyatspi
        except ImportError:
            raise Fehlt("pyatspi is missing (Debian package python3-pyatspi)")
        lauf_ = s.programm([programm], zugaenglich=True)
        befund = {"text": "no screenshot"}

        # The compositor's picture of its output; the first may come before the window has
        # painted.
        def gemalt():
            s.lebt(lauf_, "before its window was seen")
            subprocess.run(["weston-screenshooter"], cwd=ordner, capture_output=True)
            neu = sorted(glob.glob(os.path.join(ordner, "wayland-screenshot-*.png")),
                         key=os.path.getmtime)
            if not neu:
                return False
            os.replace(neu[-1], bild)
            r = subprocess.run([pruefung, "--any-position", bild], capture_output=True,
                               text=True)
            befund["text"] = r.stderr
            return r.returncode == 0

        warte(gemalt, lambda: f"screenshot {bild}:\n{befund['text']}", 30)

        def knopf():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is None or app.name != os.path.basename(programm):
                    continue
                treffer = pyatspi.findDescendant(
                    app, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Beenden")
                if treffer is not None:
                    return treffer
            return None

        beenden = warte(knopf, 'no push button "Beenden" of ferolant on the accessibility bus')
        aktionen = beenden.queryAction()
        namen = [aktionen.getName(i) for i in range(aktionen.nActions)]
        druecken = [i for i, n in enumerate(namen) if n.lower() in ("press", "click")]
        if not druecken:
            raise Fehler(f'"Beenden" has no press action, only {namen}')
        aktionen.doAction(druecken[0])
        s.ende_von(lauf_, '"Beenden" was pressed through its action')
        print(f'window drawn by weston checked ({bild}), ended through "Beenden"')


if __name__ == "__main__":
    lauf(haupt, *sys.argv[1:])
