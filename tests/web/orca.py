"""What a blind user hears of the page: Orca on Debian's Chromium (a window of its own on a
virtual display, its accessibility on), driven with the keyboard only. Orca's log must show the
results after each "=" (also when they read as before), a message box as an alert with its text
and no old result when it closes, the focus back on the key, the About box with its text, and
the end of the program. The expected results and message come from the replay tool of the same
build (rechne.mjs), the About texts from the build's facts file.

    PYTHONPATH=tests /usr/bin/python3 tests/web/orca.py [FOLDER]

The page is in build-web/ (or $FEROLANT_WEB_BUILD); Orca's log and the session's logs stay in
FOLDER (build-web/orca unless given).
"""
import os
import sys

from sitzung import Fehler, Sitzung, fakten, lauf, warte, x11
from sitzung.vorleser import Vorleser, erwartung

HIER = os.path.dirname(os.path.abspath(__file__))
BAU = os.path.abspath(os.environ.get("FEROLANT_WEB_BUILD")
                      or os.path.join(HIER, "..", "..", "build-web"))
CHROMIUM = os.environ.get("FEROLANT_CHROMIUM", "/usr/bin/chromium")
# Orca reads a page from the top once it has loaded (say all), and keys pressed meanwhile go to
# that reading: the test types at once, as a user who knows the page does, with it switched off.
EINSTELLUNGEN = {"general": {"sayAllOnLoad": False}, "pronunciations": {}, "keybindings": {},
                 "profiles": {"default": {"profile": ["Default", "default"]}}}


def haupt(ordner=os.path.join(BAU, "orca")):
    ergebnis, zinsen, meldung, titel = erwartung(["node", os.path.join(HIER, "rechne.mjs")])
    f = fakten.lade(os.path.join(BAU, "ferolant-fakten.json"))
    eintrag = f["strings"]["IDS_ABOUTBOX"].replace("&", "")
    info = fakten.titel(f, "IDD_ABOUTBOX")
    version = next((e["titel"] for e in f["dialoge"]["IDD_ABOUTBOX"]["elemente"]
                    if "Version" in e["titel"]), None)
    if not version:
        raise Fehler("the facts give the About box no line with its version")
    os.makedirs(ordner, exist_ok=True)
    log = os.path.join(ordner, "orca-debug.log")
    if os.path.exists(log):
        os.remove(log)
    with Sitzung(ordner) as s:
        s.bus()
        s.x()
        s.barrierefreiheit()
        s.openbox()
        s.sprache()
        s.orca(log, EINSTELLUNGEN)
        v = Vorleser(s, log)
        hoere, fokus, zeige, tabs, taste = v.hoere, v.hoere_fokus, v.zeige, v.tabs, x11.taste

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

        def rechne():
            """Types the calculation from the principal field on and presses "=" from the
            keyboard; answers the mark before "="."""
            fokus("Grundkapital")
            x11.tippe("1000", 60)
            tabs(1, "Tab")
            fokus("Zinssatz")
            x11.tippe("5", 60)
            tabs(1, "Tab")
            fokus("Laufzeit")
            x11.tippe("2", 60)
            # On to "=": the years field, the result, the twelve keys of the pad and the
            # interest field.
            tabs(16, "Tab")
            fokus("Berechnen")
            marke = v.marke
            taste("space")
            hoere(ergebnis)
            v.marke = marke
            hoere(zinsen)
            return marke

        tabs(1, "Tab")
        zeige('after "="', rechne())

        # "C ALL", the same inputs and "=" again: the same results, announced again.
        tabs(2, "Tab")
        fokus("Alle Felder löschen")
        taste("space")
        # Back from "C ALL" over the check box, "=", the interest field, the keypad, the result
        # and the three fields below the principal.
        tabs(20, "shift+Tab")
        zeige('after "C ALL", the same inputs and "="', rechne())

        # A term of 101 years: the message box, read as an alert with its text.
        tabs(16, "shift+Tab")
        fokus("Laufzeit")
        taste("ctrl+a")
        x11.tippe("101", 60)
        tabs(16, "Tab")
        fokus("Berechnen")
        marke = v.marke
        taste("space")
        hoere("Alarm " + titel)
        v.marke = marke
        hoere(meldung)
        zeige("when the box opened", marke)
        # OK: the focus is back on "=", and nothing of the old results is read again.
        marke = v.marke
        taste("Return")
        fokus("Berechnen")
        tabs(1, "Tab")
        fokus("Berechnung mit")
        zeige("when the box closed", marke)
        if any(ergebnis in z or zinsen in z for z in v.seit(marke)):
            raise Fehler("Orca read an old result when the box closed")
        tabs(1, "shift+Tab")
        fokus("Berechnen")

        # The About box through the context menu, with its caption and text.
        taste("shift+F10")
        hoere("Schließen")
        taste("Up")
        hoere(eintrag)
        marke = v.marke
        taste("Return")
        hoere(info)
        v.marke = marke
        hoere(version)
        zeige("when the About box opened", marke)
        marke = v.marke
        taste("Return")
        fokus("Berechnen")

        # Enter in a field ends the program; the page says so.
        tabs(16, "shift+Tab")
        fokus("Laufzeit")
        marke = v.marke
        taste("Return")
        hoere("Ferolant wurde beendet.")
        zeige('after "Beenden"', marke)
        print("Orca spoke the results, the repeated results, the message, the About box and "
              "the end on the page.")


if __name__ == "__main__":
    lauf(haupt, *sys.argv[1:])
