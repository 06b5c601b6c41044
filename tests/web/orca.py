"""What a blind user hears of the page: Orca on Debian's Chromium (a window of its own on a
virtual display, its accessibility on), driven with the keyboard only. Orca's log must show
Tab and Shift+Tab going round the end of the dialog, the results after each "=" (also when they
read as before), a message box as an alert with its text and no old result when it closes, the
focus back on the key, the About box with its text, and the end of the program. The expected
results and message come from the replay tool of the same build (rechne.mjs), the About texts
from the build's facts file.

    PYTHONPATH=tests /usr/bin/python3 tests/web/orca.py [FOLDER]

The page is in build-web/ (or $FEROLANT_WEB_BUILD); Orca's log and the session's logs stay in
FOLDER (build-web/orca unless given).
"""
import os
import sys

import seite
from sitzung import Fehler, fakten, lauf, x11
from sitzung.vorleser import WERTE, erwartung, neue_laufzeit, rechne


def haupt(ordner=os.path.join(seite.BAU, "orca")):
    ergebnis, zinsen, meldung, titel = erwartung(seite.REPLAY)
    f = fakten.lade(seite.FAKTEN)
    eintrag = f["strings"]["IDS_ABOUTBOX"].replace("&", "")
    info = fakten.titel(f, "IDD_ABOUTBOX")
    version = next((e["titel"] for e in f["dialoge"]["IDD_ABOUTBOX"]["elemente"]
                    if "Version" in e["titel"]), None)
    if not version:
        raise Fehler("the facts give the About box no line with its version")
    with seite.mit_orca(ordner) as v:
        hoere, fokus, zeige, tabs, taste = v.hoere, v.hoere_fokus, v.zeige, v.tabs, x11.taste

        # Round the dialog: Shift+Tab from the first stop to the last, "C ALL", and Tab back;
        # the focus stays in the page.
        v.um_das_ende("Beenden", "Alle Felder löschen")

        zeige('after "="', rechne(v, WERTE, (ergebnis, zinsen)))

        # "C ALL", the same inputs and "=" again: the same results, announced again.
        tabs(2, "Tab")
        fokus("Alle Felder löschen")
        taste("space")
        # Back from "C ALL" over the check box, "=", the interest field, the keypad, the result
        # and the four fields to "Beenden".
        tabs(21, "shift+Tab")
        fokus("Beenden")
        zeige('after "C ALL", the same inputs and "="', rechne(v, WERTE, (ergebnis, zinsen)))

        # A term of 101 years: the message box, read as an alert with its text.
        neue_laufzeit(v, "101")
        taste("space")
        zeige("when the box opened", v.hoere_alle(["Alarm " + titel, meldung]))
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
        taste("Return")
        zeige("when the About box opened", v.hoere_alle([info, version]))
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
