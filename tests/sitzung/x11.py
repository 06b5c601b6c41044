"""The X server as the tests see it from outside: windows found by xdotool, their properties
by xprop, keys and clicks through the XTEST extension (xdotool), screenshots by ImageMagick."""
import re
import subprocess

from .lauf import Fehler, braucht
from .warten import versuche, warte


def xdotool(*argumente, sekunden=60):
    """Runs xdotool; a --sync that never comes true fails after sekunden instead of hanging."""
    braucht("xdotool")
    try:
        r = subprocess.run(["xdotool", *argumente], capture_output=True, text=True,
                           timeout=sekunden)
    except subprocess.TimeoutExpired:
        raise Fehler(f"xdotool {' '.join(argumente)} did not return in {sekunden} s")
    if r.returncode != 0:
        raise Fehler(f"xdotool {' '.join(argumente)}: {r.stderr.strip()} (status {r.returncode})")
    return r.stdout


def taste(*tasten):
    xdotool("key", "--clearmodifiers", *tasten)


def tippe(text, verzoegerung=20):
    xdotool("type", "--delay", str(verzoegerung), text)


def fenster_liste(*suche):
    """The ids of the visible windows that `xdotool search` finds with these arguments."""
    r = subprocess.run(["xdotool", "search", "--onlyvisible", *suche], capture_output=True,
                       text=True)
    return r.stdout.split()


def fenster(was, *suche, sekunden=30, prozess=None):
    """The first visible window that `xdotool search` finds with these arguments; with
    prozess, the wait ends as soon as that program has ended."""
    def gefunden():
        if prozess is not None and prozess.poll() is not None:
            raise Fehler(f"the program ended (status {prozess.returncode}) before its window "
                         f"showed: {was}")
        return (fenster_liste(*suche) or [None])[0]

    return warte(gefunden, f"no window shows: {was}", sekunden)


def titelmuster(text):
    """A regular expression for xdotool's --name that matches the caption TEXT exactly, its
    blanks as one or more."""
    geschuetzt = re.sub(r"([][\\.*^$()+?{}|])", r"\\\1", text)
    return "^" + re.sub(" +", " +", geschuetzt) + "$"


def aktiviere(fenster_id):
    xdotool("windowactivate", "--sync", fenster_id)


def sichtbar(fenster_id):
    r = subprocess.run(["xwininfo", "-id", fenster_id], capture_output=True, text=True)
    return "Map State: IsViewable" in r.stdout


def verschwindet(fenster_id, sekunden=10):
    """True once the window is off the screen or gone."""
    return versuche(lambda: not sichtbar(fenster_id), sekunden)


def eigenschaft(fenster_id, *atome):
    """What xprop says of the atoms of the window (or of "root")."""
    ort = ["-root"] if fenster_id == "root" else ["-id", fenster_id]
    return subprocess.run(["xprop", *ort, *atome], capture_output=True, text=True).stdout


def bildschirmfoto(pfad, fenster_id="root"):
    braucht("import:imagemagick")
    subprocess.run(["import", "-window", fenster_id, pfad], check=True, capture_output=True)


def oeffne_menue(klasse="ferolant"):
    """Opens the context menu of the active window with Shift+F10 and waits until it shows:
    one more visible window of the program's class."""
    vorher = len(fenster_liste("--classname", f"^{klasse}$"))
    taste("shift+F10")
    warte(lambda: len(fenster_liste("--classname", f"^{klasse}$")) > vorher,
          "the context menu does not open on Shift+F10")
