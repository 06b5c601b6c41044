# The real program as an independent AT-SPI client (pyatspi) meets it: label relations, actions
# and what they do, read-only result fields, focus events, the context menu and the About box
# as they open, and a long result shown from its first character. AtSpi.sh runs it inside a
# desktop session of its own; it starts the program itself once it listens.
#
#   AtSpi.py PROGRAM REPLAY-TOOL PROGRAM-LOG
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402

import pyatspi  # noqa: E402

PROGRAMM = sys.argv[1]
REPLAY = sys.argv[2]
FEHLER = []


def pruefe(bedingung, text):
    if not bedingung:
        FEHLER.append(text)
        print("FAILED: " + text, flush=True)
    return bedingung


def pumpe(sekunden=0.05):
    ende = time.monotonic() + sekunden
    kontext = GLib.MainContext.default()
    while time.monotonic() < ende:
        while kontext.pending():
            kontext.iteration(False)
        time.sleep(0.005)


def warte(bedingung, sekunden=20.0):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        pumpe(0.02)
        if bedingung():
            return True
    return False


def taste(*tasten):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *tasten], check=True)


def tippe(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


# --- events, recorded from before anything is done

EREIGNISSE = []


def merke(ereignis):
    try:
        name = ereignis.source.name
        rolle = ereignis.source.getRole()
    except Exception:  # the object may be gone already
        name, rolle = None, None
    EREIGNISSE.append((ereignis.type, ereignis.detail1, name, rolle, ereignis.source))


for art in ["object:state-changed:focused", "object:state-changed:showing", "window:activate",
            "object:text-changed", "object:state-changed:checked"]:
    pyatspi.Registry.registerEventListener(merke, art)


def fokusse(ab):
    return [(n, r) for t, d, n, r, _ in EREIGNISSE[ab:]
            if t == "object:state-changed:focused" and d == 1]


# --- the program on the bus

UMGEBUNG = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
with open(sys.argv[3], "w") as protokoll:
    LAUF = subprocess.Popen([PROGRAMM], env=UMGEBUNG, stdout=protokoll, stderr=subprocess.STDOUT)
PID = LAUF.pid


def anwendung():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == PID:
                return app
        except Exception:
            pass
    return None


warte(lambda: anwendung() is not None and anwendung().childCount > 0, 20)
APP = anwendung()
if APP is None:
    print("the program is not on the accessibility bus")
    sys.exit(1)
subprocess.run(["timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--pid", str(PID),
                "--class", os.path.basename(PROGRAMM), "windowactivate", "--sync"],
               check=True, stdout=subprocess.DEVNULL)
DIALOG = APP.getChildAtIndex(0)
KINDER = [DIALOG.getChildAtIndex(i) for i in range(DIALOG.childCount)]


def zustand(objekt, z):
    return objekt.getState().contains(z)


def sichtbar(objekt):
    return zustand(objekt, pyatspi.STATE_SHOWING)


def nach_name(name, rolle=None):
    for k in KINDER:
        if k.name == name and (rolle is None or k.getRole() == rolle):
            return k
    raise LookupError(name)


def taste_im_feld(label):
    return nach_name(label, pyatspi.ROLE_PUSH_BUTTON)


def text(objekt):
    t = objekt.queryText()
    return t.getText(0, t.characterCount)


def bezogen(objekt, art):
    ziele = []
    for r in objekt.getRelationSet():
        if r.getRelationType() == art:
            ziele += [r.getTarget(i) for i in range(r.getNTargets())]
    return ziele


def aktionen(objekt):
    try:
        a = objekt.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def tu(objekt, name):
    a = objekt.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == name:
            return a.doAction(i)
    raise LookupError(name)


FELDER = [k for k in KINDER if k.getRole() == pyatspi.ROLE_TEXT]
EINGABEN = [k for k in FELDER if not zustand(k, pyatspi.STATE_READ_ONLY)]
ERGEBNISSE = [k for k in FELDER if zustand(k, pyatspi.STATE_READ_ONLY)]
HAKEN = next(k for k in KINDER if k.getRole() == pyatspi.ROLE_CHECK_BOX)
LABELS = [k for k in KINDER if k.getRole() == pyatspi.ROLE_LABEL]
pruefe(len(EINGABEN) == 4 and len(ERGEBNISSE) == 2, "four input and two result fields")


def pruefe_relationen(wann):
    """Each field that shows is labelled by labels that show, and each of them is a label for
    it; a hidden label is nobody's label; a field's name is what its labels say."""
    for feld in FELDER:
        labels = bezogen(feld, pyatspi.RELATION_LABELLED_BY)
        if not sichtbar(feld):
            continue
        pruefe(labels, f"{wann}: field {feld.name!r} has no label relation")
        for label in labels:
            pruefe(sichtbar(label), f"{wann}: {feld.name!r} labelled by the hidden {label.name!r}")
            pruefe(feld in bezogen(label, pyatspi.RELATION_LABEL_FOR),
                   f"{wann}: {label.name!r} is not a label for {feld.name!r}")
        worte = " ".join(label.name for label in labels)
        pruefe(feld.name == worte, f"{wann}: field named {feld.name!r}, its labels say {worte!r}")
    for label in LABELS:
        fuer = bezogen(label, pyatspi.RELATION_LABEL_FOR)
        if not sichtbar(label):
            pruefe(not fuer, f"{wann}: the hidden {label.name!r} labels {[f.name for f in fuer]}")
        for feld in fuer:
            pruefe(label in bezogen(feld, pyatspi.RELATION_LABELLED_BY),
                   f"{wann}: {label.name!r} labels {feld.name!r}, which does not say so")


def erwartet(skript):
    """What the calculator shows after the script, from the replay tool."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as datei:
        datei.write(skript)
    try:
        aus = subprocess.run([REPLAY, datei.name], capture_output=True, text=True,
                             check=True).stdout
    finally:
        os.unlink(datei.name)
    zeilen = [z for z in aus.splitlines() if "=" in z]
    return dict(z.split("=", 1) for z in zeilen[-8:])


# 1. The first focus, on "Beenden", was reported as a focus event; Tab moves the focus through
# the template order and every move is reported.
pumpe(0.5)
BEENDEN = nach_name("Beenden", pyatspi.ROLE_PUSH_BUTTON)
pruefe(zustand(BEENDEN, pyatspi.STATE_FOCUSED), "the focus is on \"Beenden\" at start")
pruefe(("Beenden", pyatspi.ROLE_PUSH_BUTTON) in fokusse(0),
       f"the first focus was not reported: {fokusse(0)}")
reihe = [k for k in KINDER if zustand(k, pyatspi.STATE_FOCUSABLE) and sichtbar(k)
         and zustand(k, pyatspi.STATE_SENSITIVE)]
start = reihe.index(BEENDEN)
reihe = reihe[start + 1:] + reihe[:start + 1]
marke = len(EREIGNISSE)
for ziel in reihe:
    taste("Tab")
    if not pruefe(warte(lambda: zustand(ziel, pyatspi.STATE_FOCUSED), 15),
                  f"Tab did not reach {ziel.name!r}"):
        break
warte(lambda: len(fokusse(marke)) >= len(reihe), 15)
pruefe([n for n, _ in fokusse(marke)] == [k.name for k in reihe],
       f"focus events {[n for n, _ in fokusse(marke)]} for the moves {[k.name for k in reihe]}")

# 2. Label relations, with compound interest.
pruefe_relationen("compound interest")

# 3. No action that does nothing: the result fields are read-only text without a value to step
# or a text to write; no object offers Increase or Decrease.
for objekt in KINDER:
    for name in aktionen(objekt):
        pruefe(name.lower() not in ("increase", "decrease"),
               f"{objekt.name!r} offers the action {name!r}")
for feld in ERGEBNISSE:
    pruefe(not zustand(feld, pyatspi.STATE_EDITABLE), f"{feld.name!r} is editable")
    try:
        feld.queryValue()
        pruefe(False, f"{feld.name!r} has a value interface")
    except NotImplementedError:
        pass
    try:
        feld.queryEditableText()
        pruefe(False, f"{feld.name!r} can be written through AT-SPI")
    except NotImplementedError:
        pass

# 4. The check box's Toggle runs the dialog's handler, as a click does: the query row follows,
# and the next "=" computes what the option display says. The keys' Press runs their handlers.
ZINSEN_NACH = nach_name("Zinsen nach", pyatspi.ROLE_LABEL)
PRO_JAHR = nach_name("Zinsen pro Jahr", pyatspi.ROLE_LABEL)
tu(HAKEN, "Toggle")
pruefe(warte(lambda: not zustand(HAKEN, pyatspi.STATE_CHECKED)), "Toggle left the box ticked")
pruefe(warte(lambda: sichtbar(PRO_JAHR) and not sichtbar(ZINSEN_NACH)),
       "after Toggle the query row still shows its compound-interest labels")
pruefe_relationen("simple interest")

for feld, eingabe in zip(EINGABEN[:3], ["1000", "5", "3"]):
    tu(feld, "SetFocus")
    warte(lambda: zustand(feld, pyatspi.STATE_FOCUSED), 15)
    taste("ctrl+a")
    tippe(eingabe)
tu(taste_im_feld("1"), "Press")
pruefe(warte(lambda: text(EINGABEN[2]) == "31"), "Press on \"1\" did not append to the term")
tu(taste_im_feld("="), "Press")
soll = erwartet("type Grundkapital 1000\ntype Zinssatz 5\ntype Laufzeit 3\ncheck\n"
                "focus Laufzeit\nkey 1\nkey =\nshow\n")
ergebnis, zinsen = ERGEBNISSE
pruefe(warte(lambda: text(ergebnis) == soll["Ergebnis"] and text(zinsen) == soll["ZinsenNach"]),
       f"after Toggle and \"=\" the fields show {text(ergebnis)!r}, {text(zinsen)!r}, "
       f"the calculator says {soll['Ergebnis']!r}, {soll['ZinsenNach']!r}")
tu(HAKEN, "Toggle")
pruefe(warte(lambda: sichtbar(ZINSEN_NACH) and not sichtbar(PRO_JAHR)),
       "the second Toggle did not bring the compound-interest labels back")
pruefe_relationen("compound interest again")

# 5. A long result that the program writes shows from its first character; the user's own
# typing scrolls as usual.
for feld, eingabe in zip(EINGABEN, ["1000000000", "10", "100", "100"]):
    tu(feld, "SetFocus")
    warte(lambda: zustand(feld, pyatspi.STATE_FOCUSED), 15)
    taste("ctrl+a")
    tippe(eingabe)
tu(taste_im_feld("="), "Press")
soll = erwartet("type Grundkapital 1000000000\ntype Zinssatz 10\ntype Laufzeit 100\n"
                "type ZinsJahre 100\nkey =\nshow\n")
pruefe(warte(lambda: text(ergebnis) == soll["Ergebnis"] and text(zinsen) == soll["ZinsenNach"]),
       f"the results read {text(ergebnis)!r}, {text(zinsen)!r}, the calculator says "
       f"{soll['Ergebnis']!r}, {soll['ZinsenNach']!r}")


def sichtbar_von_bis(feld):
    """The offsets of the characters at the field's left and right inner edges."""
    x, y, b, h = feld.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    t = feld.queryText()
    links = rechts = -1
    for dx in range(4, b // 2):
        links = t.getOffsetAtPoint(x + dx, y + h // 2, pyatspi.DESKTOP_COORDS)
        if links >= 0:
            break
    for dx in range(4, b // 2):
        rechts = t.getOffsetAtPoint(x + b - dx, y + h // 2, pyatspi.DESKTOP_COORDS)
        if rechts >= 0:
            break
    return links, rechts


def erstes_sichtbares(feld):
    return sichtbar_von_bis(feld)[0]


# The interest is longer than its field: it shows from its first character, its end cut off.
for feld in (ergebnis, zinsen):
    pruefe(feld.queryText().caretOffset == 0,
           f"caret of the result {text(feld)!r} at {feld.queryText().caretOffset}")
    pruefe(erstes_sichtbares(feld) == 0,
           f"the result {text(feld)!r} shows from its character {erstes_sichtbares(feld)}")
pruefe(sichtbar_von_bis(zinsen)[1] < len(text(zinsen)) - 1,
       f"{text(zinsen)!r} shows its last character too: it fits its field, or shows its end")
kapital = EINGABEN[0]
tu(kapital, "SetFocus")
warte(lambda: zustand(kapital, pyatspi.STATE_FOCUSED), 15)
taste("End")
tippe("123456789012")
pumpe(0.3)
pruefe(kapital.queryText().caretOffset == len(text(kapital)),
       "the caret does not follow the user's typing")
pruefe(erstes_sichtbares(kapital) > 0, "typing past the field's end does not scroll it")

# 6. The context menu announces itself as it opens: its first entry has the focus. The About box
# is announced as it opens, and the focus is on its OK button.
tu(BEENDEN, "SetFocus")
warte(lambda: zustand(BEENDEN, pyatspi.STATE_FOCUSED), 15)
marke = len(EREIGNISSE)
taste("shift+F10")
pruefe(warte(lambda: any(r == pyatspi.ROLE_MENU_ITEM for _, r in fokusse(marke))),
       f"the context menu opened without a focus event: {fokusse(marke)}")
# Down to the About entry, the one after the separator.
for _ in range(8):
    fokus = fokusse(marke)
    if fokus and fokus[-1][0].startswith("Info"):
        break
    vorher = len(fokus)
    taste("Down")
    warte(lambda: len(fokusse(marke)) > vorher, 3)
marke = len(EREIGNISSE)
taste("Return")
pruefe(warte(lambda: any(t == "window:activate" and r == pyatspi.ROLE_DIALOG and n != DIALOG.name
                         for t, _, n, r, _ in EREIGNISSE[marke:])),
       "the About box was not announced as it opened")
pruefe(warte(lambda: ("OK", pyatspi.ROLE_PUSH_BUTTON) in fokusse(marke)),
       f"the About box's OK button got no focus event: {fokusse(marke)}")
taste("Return")
pruefe(warte(lambda: zustand(BEENDEN, pyatspi.STATE_FOCUSED)),
       "the focus did not come back to the dialog")

taste("Return")  # "Beenden"
pruefe(warte(lambda: LAUF.poll() is not None, 10), "Enter on \"Beenden\" did not end the program")
if LAUF.poll() is None:
    LAUF.kill()
else:
    pruefe(LAUF.returncode == 0, f"the program ended with status {LAUF.returncode}")
if FEHLER:
    print(f"{len(FEHLER)} checks failed")
    sys.exit(1)
print("AT-SPI: relations, actions, result fields, focus events, menu, About box and the long "
      "result as they should be")
