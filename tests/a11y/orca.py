"""What a blind user hears: Orca runs with speech-dispatcher and espeak-ng (sound into a file),
a calculation is typed with the keyboard, and Orca's own log must show that it followed Tab and
Shift+Tab round the end of the dialog, spoke both result amounts after "=", the text of a message
box when the box opened, the context menu as it opened and the About box. The expected
results and message come from the replay tool, which plays the same steps on the calculator;
the About texts from the facts of the resource script.

    orca.py PROGRAM REPLAY-TOOL FOLDER      (Orca's log stays in FOLDER/orca-debug.log)
"""
import sys

from sitzung import fakten, lauf, x11
from sitzung.vorleser import (WERTE, erwartung, mit_orca, neue_laufzeit, oeffne_menue,
                              rechne, starte_programm)


def haupt(programm, replay, ordner):
    ergebnis, zinsen, meldung, _ = erwartung([replay])
    f = fakten.lade()
    eintrag = f["strings"]["IDS_ABOUTBOX"].replace("&", "")
    info = fakten.titel(f, "IDD_ABOUTBOX")
    with mit_orca(ordner) as (s, v):
        hoere, zeige, taste = v.hoere, v.zeige, x11.taste
        lauf_ = starte_programm(s, v, programm)
        # Round the end of the dialog: Shift+Tab from the first stop to the last, "C ALL", and
        # Tab back.
        v.um_das_ende("Beenden", "Alle Felder löschen")
        zeige('after "="', rechne(v, WERTE, (ergebnis, zinsen)))

        neue_laufzeit(v, "101")
        taste("space")
        marke = v.marke
        hoere(meldung)
        zeige("when the box opened", marke)
        taste("Return")
        hoere("Berechnen")

        # The context menu is heard as it opens, on its first entry; its last entry, the
        # program's own, opens the About box, which is heard with its caption and texts.
        zeige("when the context menu opened", oeffne_menue(v))
        taste("Up")  # round to the last entry
        hoere(eintrag)
        taste("Return")
        zeige("when the About box opened", v.hoere_alle([info, "OK"]))
        taste("Return")
        hoere("Berechnen")
        s.lebt(lauf_, "while Orca listened")
        print("Orca spoke the results, the message, the menu and the About box.")


if __name__ == "__main__":
    lauf(haupt, *sys.argv[1:])
