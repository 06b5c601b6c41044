"""The page in Debian's Chromium under Orca, for the listening tests of the browser edition: a
desktop session with Orca and speech, Chromium in a window of its own on the session's virtual
display, its accessibility on, the page loaded and Orca's focus on "Beenden"."""
import contextlib
import os

from sitzung import Fehler, vorleser, warte, x11

HIER = os.path.dirname(os.path.abspath(__file__))
BAU = os.path.abspath(os.environ.get("FEROLANT_WEB_BUILD")
                      or os.path.join(HIER, "..", "..", "build-web"))
CHROMIUM = os.environ.get("FEROLANT_CHROMIUM", "/usr/bin/chromium")
# Orca reads a page from the top once it has loaded (say all), and keys pressed meanwhile go to
# that reading: the test types at once, as a user who knows the page does, with it switched off.
EINSTELLUNGEN = {"general": {"sayAllOnLoad": False}, "pronunciations": {}, "keybindings": {},
                 "profiles": {"default": {"profile": ["Default", "default"]}}}
# The replay tool of the same build, on the calculator without a window, and the build's facts.
REPLAY = ["node", os.path.join(HIER, "rechne.mjs")]
FAKTEN = os.path.join(BAU, "ferolant-fakten.json")


@contextlib.contextmanager
def mit_orca(ordner):
    """The session in ORDNER with Orca (its log ORDNER/orca-debug.log); gives what Orca says (a
    Vorleser) once its focus is on the page's "Beenden"."""
    with vorleser.mit_orca(ordner, EINSTELLUNGEN) as (s, v):
        _oeffne(s, v)
        yield v


def _oeffne(s, v):
    """Starts Chromium with the page in the session S and waits until Orca has its focus on
    "Beenden"."""
    hoere, taste = v.hoere, x11.taste
    # Chromium's sandbox cannot run as root; a German browser offers no translation of the
    # German page.
    kein_sandkasten = ["--no-sandbox"] if os.getuid() == 0 else []
    chromium = s.starte(
        [CHROMIUM, *kein_sandkasten, "--force-renderer-accessibility", "--lang=de",
         "--user-data-dir=" + s.pfad("chromium"), "--no-first-run",
         "--no-default-browser-check", "--disable-gpu", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--password-store=basic",
         "--disable-features=Translate", "--window-size=900,800",
         "file://" + os.path.join(BAU, "index.html")],
        "chromium", env=dict(os.environ, LANGUAGE="de"))

    # Chromium opens and closes windows of its own as it starts: the search goes on until
    # one shows.
    def fenster():
        if chromium.poll() is not None:
            raise Fehler(f"Chromium ended with status {chromium.returncode}:\n"
                         + s.lies("chromium"))
        return (x11.fenster_liste("--class", "chromium") or [None])[-1]

    x11.aktiviere(warte(fenster, "Chromium's window did not show", 60))

    # The page starts with the focus on "Beenden"; Orca tells where the focus is when asked
    # (Where Am I, the keypad's Enter), once the program has built its dialog.
    hoere("Laden von")
    for _ in range(30):
        taste("KP_Enter")
        if v.hoert("Beenden", 3):
            break
    else:
        raise Fehler('Orca found no focus on "Beenden"; what it said:\n    '
                     + "\n    ".join(v.gesprochen()))
