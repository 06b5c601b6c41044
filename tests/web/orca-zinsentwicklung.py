"""What a blind user hears of the window "Zinsentwicklung" in the page: Orca on Debian's
Chromium, driven with the keyboard only. 1000, 5 % and 3 years are typed and "=" pressed, the
window is opened from the context menu, and Orca's log must show its title and top line, the
table as a table with its rows and, moving along a row, each cell with its column header, the
chart's name, the buttons, and the focus back on "=" after Escape and after "Schließen". The
expected texts come from the replay tool of the same build (rechne.mjs, its action table) and
the build's facts file.

    PYTHONPATH=tests /usr/bin/python3 tests/web/orca-zinsentwicklung.py [FOLDER]

The page is in build-web/ (or $FEROLANT_WEB_BUILD); Orca's log and the session's logs stay in
FOLDER (build-web/orca-zinsentwicklung unless given).
"""
import os
import sys

import seite
from sitzung import fakten, lauf
from sitzung.vorleser import entwicklung, hoere_zinsentwicklung, rechne


def haupt(ordner=os.path.join(seite.BAU, "orca-zinsentwicklung")):
    kopf, zeilen = entwicklung(seite.REPLAY)
    f = fakten.lade(seite.FAKTEN)
    with seite.mit_orca(ordner) as v:
        rechne(v, ("1000", "5", "3"))
        v.hoere(zeilen[-1][-1])
        # The page's dialog is read with its content as it opens, the chart's name with it.
        hoere_zinsentwicklung(v, f, kopf, zeilen, "Berechnen", diagramm_beim_oeffnen=True)
        print('Orca spoke the window "Zinsentwicklung" in the page, its table, chart and '
              "buttons.")


if __name__ == "__main__":
    lauf(haupt, *sys.argv[1:])
