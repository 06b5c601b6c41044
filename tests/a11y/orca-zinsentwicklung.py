"""What a blind user hears of the window "Zinsentwicklung": Orca runs with speech-dispatcher and
espeak-ng (sound into a file), 1000, 5 % and 3 years are typed and "=" pressed with the keyboard,
the window is opened from the context menu, and Orca's log must show its title and top line, the
table as a table with its rows and, moving along a row, each cell with its column header, the
chart's name in Orca's review of the window, the buttons, and the focus back on "=" after Escape
and after "Schließen". The expected texts come from the replay tool (its action table) and the
build's facts file.

    orca-zinsentwicklung.py PROGRAM REPLAY-TOOL FOLDER  (Orca's log stays in FOLDER/orca-debug.log)
"""
import sys

from sitzung import fakten, lauf
from sitzung.vorleser import entwicklung, hoere_zinsentwicklung, mit_orca, rechne, starte_programm


def haupt(programm, replay, ordner):
    kopf, zeilen = entwicklung([replay])
    f = fakten.lade()
    with mit_orca(ordner) as (s, v):
        lauf_ = starte_programm(s, v, programm)
        rechne(v, ("1000", "5", "3"))
        v.hoere(zeilen[-1][-1])

        hoere_zinsentwicklung(v, f, kopf, zeilen, "Berechnen")
        s.lebt(lauf_, "while Orca listened")
        print('Orca spoke the window "Zinsentwicklung", its table, chart and buttons.')


if __name__ == "__main__":
    lauf(haupt, *sys.argv[1:])
