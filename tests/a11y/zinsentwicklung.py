"""The window "Zinsentwicklung" as an independent AT-SPI client (pyatspi) meets it, in a desktop
session of its own: opened from the context menu after "=", its table with five column headers
and one row per year, each cell named by what it shows, the chart a picture named after what it
shows, and "Schließen" by its action. Every step waits for what it is to see.

    zinsentwicklung.py PROGRAM FOLDER
"""
import os
import sys

from sitzung import Fehler, Pruefungen, lauf, x11
from sitzung.zugang import mit_zugang

PROGRAMM, ORDNER = sys.argv[1:3]
pruefe = Pruefungen()


def haupt():
    with mit_zugang(ORDNER) as (s, zugang):
        pruefungen(s, zugang)
    return pruefe


def pruefungen(s, zugang):
    pyatspi = zugang.pyatspi
    bis, muss = zugang.bis, zugang.muss

    def alle(objekt):
        yield objekt
        for i in range(objekt.childCount):
            kind = objekt.getChildAtIndex(i)
            if kind is not None:
                yield from alle(kind)

    def finde(wurzel, rolle, name=None):
        for o in alle(wurzel):
            if o.getRole() == rolle and (name is None or o.name == name):
                return o
        raise Fehler(f"no object of role {rolle} named {name!r}")

    def tu(objekt, name):
        a = objekt.queryAction()
        for i in range(a.nActions):
            if a.getName(i) == name:
                return a.doAction(i)
        raise Fehler(f"{objekt.name} has no action {name}")

    def fokussiert(objekt):
        return objekt.getState().contains(pyatspi.STATE_FOCUSED)

    # Focus events, recorded from before anything is done: the context menu shows itself by one.
    fokusrollen = []

    def merke(ereignis):
        if ereignis.detail1 == 1:
            try:
                fokusrollen.append(ereignis.source.getRole())
            except Exception:  # the object may be gone already
                pass

    pyatspi.Registry.registerEventListener(merke, "object:state-changed:focused")

    LAUF = s.programm([PROGRAMM], zugaenglich=True)

    def anwendung():
        return zugang.anwendung(LAUF.pid)

    muss(lambda: anwendung() is not None and anwendung().childCount > 0,
         "the program is not on the accessibility bus")
    APP = anwendung()
    x11.aktiviere(x11.fenster("the program's window", "--pid", str(LAUF.pid), "--class",
                              os.path.basename(PROGRAMM), prozess=LAUF))
    DIALOG = APP.getChildAtIndex(0)

    # 1000, 5 and 3 typed, "=" pressed by its action.
    for name, wert in [("Grundkapital", "1000"), ("Zinssatz in %", "5"),
                       ("Laufzeit ( Jahre )", "3")]:
        feld = finde(DIALOG, pyatspi.ROLE_TEXT, name)
        feld.queryComponent().grabFocus()
        muss(lambda: fokussiert(feld), f"{name} does not take the focus")
        x11.tippe(wert)
        muss(lambda: feld.queryText().getText(0, -1) == wert, f"{name} does not show {wert}")
    tu(finde(DIALOG, pyatspi.ROLE_PUSH_BUTTON, "="), "Press")
    ergebnis = finde(DIALOG, pyatspi.ROLE_TEXT, "Ergebnis")
    pruefe(bis(lambda: ergebnis.queryText().getText(0, -1) == "1157.63 €"),
           "\"=\" shows " + ergebnis.queryText().getText(0, -1))

    # The dialog's context menu (an edit with the focus has its own), and its entry chosen by
    # its mnemonic, as a keyboard user does.
    beenden = finde(DIALOG, pyatspi.ROLE_PUSH_BUTTON, "Beenden")
    tu(beenden, "SetFocus")
    muss(lambda: fokussiert(beenden), "\"Beenden\" does not take the focus")
    marke = len(fokusrollen)
    x11.taste("shift+F10")
    muss(lambda: pyatspi.ROLE_MENU_ITEM in fokusrollen[marke:], "the context menu does not open")
    x11.taste("z")

    def fenster():
        for i in range(APP.childCount):
            k = APP.getChildAtIndex(i)
            if k is not None and k.name == "Zinsentwicklung":
                return k
        return None

    muss(lambda: fenster() is not None, "the window \"Zinsentwicklung\" does not open")
    f = fenster()
    t = finde(f, pyatspi.ROLE_TABLE).queryTable()
    koepfe = [t.getColumnHeader(sp).name for sp in range(t.nColumns)]
    print("column headers: " + " | ".join(koepfe))
    pruefe(koepfe == ["Jahr", "Kapital am Jahresanfang", "Zinsen im Jahr", "Zinsen seit Beginn",
                      "Kapital am Jahresende"], "column headers " + repr(koepfe))
    zeilen = []
    for z in range(t.nRows):
        zeilen.append([t.getAccessibleAt(z, sp).name for sp in range(t.nColumns)])
        print("row %d: %s" % (z + 1, ", ".join(k + " " + c for k, c in zip(koepfe, zeilen[-1]))))
    pruefe(len(zeilen) == 3, "%d rows" % len(zeilen))
    pruefe(zeilen[-1:] == [["3", "1102.50 €", "55.13 €", "157.63 €", "1157.63 €"]],
           "last row " + repr(zeilen[-1:]))
    # The pictures: the program's icon, and the chart, named after what it shows.
    bilder = [o.name for o in alle(f) if o.getRole() == pyatspi.ROLE_IMAGE]
    print("pictures: " + repr(bilder))
    pruefe("Kapital von 1000.00 € auf 1157.63 € in 3 Jahren" in bilder, "no picture of the chart")

    tu(finde(f, pyatspi.ROLE_PUSH_BUTTON, "Schließen"), "Press")
    pruefe(bis(lambda: fenster() is None), "\"Schließen\" does not close the window")
    tu(beenden, "Press")
    s.ende_von(LAUF, "\"Beenden\"")


if __name__ == "__main__":
    lauf(haupt)
