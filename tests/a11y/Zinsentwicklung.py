# The window "Zinsentwicklung" as an independent AT-SPI client (pyatspi) meets it: opened from
# the context menu after "=", its table with five column headers and one row per year, each
# cell named by what it shows, the chart a picture named after what it shows, and "Schließen"
# by its action. Zinsentwicklung.sh runs it in a desktop session of its own.
#
#   Zinsentwicklung.py PROGRAM PROGRAM-LOG
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402

import pyatspi  # noqa: E402

PROGRAMM = sys.argv[1]
FEHLER = []


def pruefe(bedingung, text):
    if not bedingung:
        FEHLER.append(text)
        print("FAILED: " + text, flush=True)
    return bedingung


def warte(bedingung, sekunden=20.0):
    ende = time.monotonic() + sekunden
    kontext = GLib.MainContext.default()
    while time.monotonic() < ende:
        while kontext.pending():
            kontext.iteration(False)
        if bedingung():
            return True
        time.sleep(0.02)
    return False


def taste(*tasten):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *tasten], check=True)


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
    return None


def tu(objekt, name):
    a = objekt.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == name:
            return a.doAction(i)
    raise LookupError(name)


UMGEBUNG = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
with open(sys.argv[2], "w") as protokoll:
    LAUF = subprocess.Popen([PROGRAMM], env=UMGEBUNG, stdout=protokoll, stderr=subprocess.STDOUT)


def anwendung():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == LAUF.pid:
                return app
        except Exception:
            pass
    return None


warte(lambda: anwendung() is not None and anwendung().childCount > 0)
APP = anwendung()
if APP is None:
    print("the program is not on the accessibility bus")
    sys.exit(1)
subprocess.run(["timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--pid",
                str(LAUF.pid), "--class", os.path.basename(PROGRAMM), "windowactivate", "--sync"],
               check=True, stdout=subprocess.DEVNULL)
DIALOG = APP.getChildAtIndex(0)

# 1000, 5 and 3 typed, "=" pressed by its action.
for name, wert in [("Grundkapital", "1000"), ("Zinssatz in %", "5"), ("Laufzeit ( Jahre )", "3")]:
    feld = finde(DIALOG, pyatspi.ROLE_TEXT, name)
    pruefe(feld is not None, "no field " + name)
    feld.queryComponent().grabFocus()
    warte(lambda: feld.getState().contains(pyatspi.STATE_FOCUSED), 5)
    subprocess.run(["xdotool", "type", "--delay", "20", wert], check=True)
tu(finde(DIALOG, pyatspi.ROLE_PUSH_BUTTON, "="), "Press")
ergebnis = finde(DIALOG, pyatspi.ROLE_TEXT, "Ergebnis")
pruefe(warte(lambda: ergebnis.queryText().getText(0, -1) == "1157.63 €", 10),
       "\"=\" shows " + ergebnis.queryText().getText(0, -1))

# The dialog's context menu (an edit with the focus has its own), and its entry.
BEENDEN = finde(DIALOG, pyatspi.ROLE_PUSH_BUTTON, "Beenden")
tu(BEENDEN, "SetFocus")
warte(lambda: BEENDEN.getState().contains(pyatspi.STATE_FOCUSED), 10)
taste("shift+F10")
time.sleep(0.5)
# Its mnemonic, as a keyboard user chooses it.
taste("z")

fenster = None


def fenster_offen():
    global fenster
    for i in range(APP.childCount):
        k = APP.getChildAtIndex(i)
        if k is not None and k.name == "Zinsentwicklung":
            fenster = k
            return True
    return False


if not pruefe(warte(fenster_offen, 10), "the window \"Zinsentwicklung\" does not open"):
    sys.exit(1)
tabelle = finde(fenster, pyatspi.ROLE_TABLE)
if pruefe(tabelle is not None, "the window has no table"):
    t = tabelle.queryTable()
    koepfe = [t.getColumnHeader(s).name for s in range(t.nColumns)]
    print("column headers: " + " | ".join(koepfe))
    pruefe(koepfe == ["Jahr", "Kapital am Jahresanfang", "Zinsen im Jahr", "Zinsen seit Beginn",
                      "Kapital am Jahresende"], "column headers " + repr(koepfe))
    zeilen = []
    for z in range(t.nRows):
        zeilen.append([t.getAccessibleAt(z, s).name for s in range(t.nColumns)])
        print("row %d: %s" % (z + 1, ", ".join(k + " " + c for k, c in zip(koepfe, zeilen[-1]))))
    pruefe(len(zeilen) == 3, "%d rows" % len(zeilen))
    pruefe(zeilen and zeilen[-1] == ["3", "1102.50 €", "55.13 €", "157.63 €", "1157.63 €"],
           "last row " + repr(zeilen[-1:]))
# The pictures: the program's icon, and the chart, named after what it shows.
bilder = [o.name for o in alle(fenster) if o.getRole() == pyatspi.ROLE_IMAGE]
print("pictures: " + repr(bilder))
pruefe("Kapital von 1000.00 € auf 1157.63 € in 3 Jahren" in bilder, "no picture of the chart")

tu(finde(fenster, pyatspi.ROLE_PUSH_BUTTON, "Schließen"), "Press")
pruefe(warte(lambda: not fenster_offen(), 10), "\"Schließen\" does not close the window")
tu(BEENDEN, "Press")
try:
    LAUF.wait(10)
except subprocess.TimeoutExpired:
    LAUF.kill()
    pruefe(False, "\"Beenden\" does not end the program")
sys.exit(1 if FEHLER else 0)
