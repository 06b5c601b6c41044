"""What a blind user hears of the window "Zinsentwicklung": Orca runs with speech-dispatcher and
espeak-ng (sound into a file), 1000, 5 % and 3 years are typed and "=" pressed with the keyboard,
the window is opened from the context menu, and Orca's log must show its title and top line, the
table as a table with its rows and, moving along a row, each cell with its column header, the
chart's name in Orca's review of the window, the buttons, and the focus back on "=" after Escape
and after "Schließen". The expected texts come from the replay tool (its action table) and the
build's facts file.

    orca-zinsentwicklung.py PROGRAM REPLAY-TOOL FOLDER  (Orca's log stays in FOLDER/orca-debug.log)
"""
import os
import sys

from sitzung import Sitzung, fakten, lauf, x11
from sitzung.vorleser import Vorleser, entwicklung, hoere_zinsentwicklung, rechne


def haupt(programm, replay, ordner):
    kopf, zeilen = entwicklung([replay])
    f = fakten.lade()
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

        v = Vorleser(s, log)

        lauf_ = s.programm([programm], zugaenglich=True)
        x11.aktiviere(x11.fenster("the program's window", "--pid", str(lauf_.pid), "--class",
                                  os.path.basename(programm), prozess=lauf_))
        v.hoere("Beenden")
        rechne(v, ("1000", "5", "3"))
        v.hoere(zeilen[-1][-1])

        hoere_zinsentwicklung(v, f, kopf, zeilen, "Berechnen")
        s.lebt(lauf_, "while Orca listened")
        print('Orca spoke the window "Zinsentwicklung", its table, chart and buttons.')


if __name__ == "__main__":
    lauf(haupt, *sys.argv[1:])
