"""The real program as an independent AT-SPI client (pyatspi) meets it, in a desktop session of
its own: label relations, actions and what they do, read-only result fields, focus events, the
context menu and the About box as they open, and a long result shown from its first character.
Every step waits for what it is to see: the field showing the typed text, the results the
replay tool predicts, the focus where it must go.

    atspi.py PROGRAM REPLAY-TOOL FOLDER
"""
import os
import subprocess
import sys
import tempfile

from sitzung import Pruefungen, lauf, x11
from sitzung.zugang import mit_zugang

PROGRAMM, REPLAY, ORDNER = sys.argv[1:4]
pruefe = Pruefungen()


def haupt():
    with mit_zugang(ORDNER) as (s, zugang):
        pruefungen(s, zugang)
    return pruefe


def pruefungen(s, zugang):
    pyatspi = zugang.pyatspi
    bis, muss = zugang.bis, zugang.muss

    taste = x11.taste
    tippe = x11.tippe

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

    LAUF = s.programm([PROGRAMM], zugaenglich=True)
    PID = LAUF.pid

    def anwendung():
        return zugang.anwendung(PID)

    muss(lambda: anwendung() is not None and anwendung().childCount > 0,
         "the program is not on the accessibility bus")
    APP = anwendung()
    x11.aktiviere(x11.fenster("the program's window", "--pid", str(PID), "--class",
                              os.path.basename(PROGRAMM), prozess=LAUF))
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
                pruefe(sichtbar(label),
                       f"{wann}: {feld.name!r} labelled by the hidden {label.name!r}")
                pruefe(feld in bezogen(label, pyatspi.RELATION_LABEL_FOR),
                       f"{wann}: {label.name!r} is not a label for {feld.name!r}")
            worte = " ".join(label.name for label in labels)
            pruefe(feld.name == worte,
                   f"{wann}: field named {feld.name!r}, its labels say {worte!r}")
        for label in LABELS:
            fuer = bezogen(label, pyatspi.RELATION_LABEL_FOR)
            if not sichtbar(label):
                pruefe(not fuer,
                       f"{wann}: the hidden {label.name!r} labels {[f.name for f in fuer]}")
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
    BEENDEN = nach_name("Beenden", pyatspi.ROLE_PUSH_BUTTON)
    pruefe(bis(lambda: zustand(BEENDEN, pyatspi.STATE_FOCUSED)),
           "the focus is on \"Beenden\" at start")
    pruefe(bis(lambda: ("Beenden", pyatspi.ROLE_PUSH_BUTTON) in fokusse(0)),
           f"the first focus was not reported: {fokusse(0)}")
    reihe = [k for k in KINDER if zustand(k, pyatspi.STATE_FOCUSABLE) and sichtbar(k)
             and zustand(k, pyatspi.STATE_SENSITIVE)]
    start = reihe.index(BEENDEN)
    reihe = reihe[start + 1:] + reihe[:start + 1]
    marke = len(EREIGNISSE)
    for ziel in reihe:
        taste("Tab")
        if not pruefe(bis(lambda: zustand(ziel, pyatspi.STATE_FOCUSED)),
                      f"Tab did not reach {ziel.name!r}"):
            break
    bis(lambda: len(fokusse(marke)) >= len(reihe))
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
    pruefe(bis(lambda: not zustand(HAKEN, pyatspi.STATE_CHECKED)), "Toggle left the box ticked")
    pruefe(bis(lambda: sichtbar(PRO_JAHR) and not sichtbar(ZINSEN_NACH)),
           "after Toggle the query row still shows its compound-interest labels")
    pruefe_relationen("simple interest")

    def eingeben(feld, eingabe):
        """Focuses the field through AT-SPI, replaces its text by typing, and waits until the
        field shows what was typed."""
        tu(feld, "SetFocus")
        muss(lambda: zustand(feld, pyatspi.STATE_FOCUSED), f"SetFocus did not focus {feld.name!r}")
        taste("ctrl+a")
        tippe(eingabe)
        muss(lambda: text(feld) == eingabe,
             lambda: f"{feld.name!r} shows {text(feld)!r} after typing {eingabe!r}")

    for feld, eingabe in zip(EINGABEN[:3], ["1000", "5", "3"]):
        eingeben(feld, eingabe)
    tu(taste_im_feld("1"), "Press")
    pruefe(bis(lambda: text(EINGABEN[2]) == "31"), "Press on \"1\" did not append to the term")
    tu(taste_im_feld("="), "Press")
    soll = erwartet("type Grundkapital 1000\ntype Zinssatz 5\ntype Laufzeit 3\ncheck\n"
                    "focus Laufzeit\nkey 1\nkey =\nshow\n")
    ergebnis, zinsen = ERGEBNISSE
    pruefe(bis(lambda: text(ergebnis) == soll["Ergebnis"] and text(zinsen) == soll["ZinsenNach"]),
           f"after Toggle and \"=\" the fields show {text(ergebnis)!r}, {text(zinsen)!r}, "
           f"the calculator says {soll['Ergebnis']!r}, {soll['ZinsenNach']!r}")
    tu(HAKEN, "Toggle")
    pruefe(bis(lambda: sichtbar(ZINSEN_NACH) and not sichtbar(PRO_JAHR)),
           "the second Toggle did not bring the compound-interest labels back")
    pruefe_relationen("compound interest again")

    # 5. A long result that the program writes shows from its first character; the user's own
    # typing scrolls as usual.
    for feld, eingabe in zip(EINGABEN, ["1000000000", "10", "100", "100"]):
        eingeben(feld, eingabe)
    tu(taste_im_feld("="), "Press")
    soll = erwartet("type Grundkapital 1000000000\ntype Zinssatz 10\ntype Laufzeit 100\n"
                    "type ZinsJahre 100\nkey =\nshow\n")
    pruefe(bis(lambda: text(ergebnis) == soll["Ergebnis"] and text(zinsen) == soll["ZinsenNach"]),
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
    muss(lambda: zustand(kapital, pyatspi.STATE_FOCUSED), "SetFocus did not focus the principal")
    taste("End")
    tippe("123456789012")
    muss(lambda: text(kapital) == "1000000000123456789012",
         lambda: f"the principal shows {text(kapital)!r} after typing at its end")
    pruefe(bis(lambda: kapital.queryText().caretOffset == len(text(kapital))),
           "the caret does not follow the user's typing")
    pruefe(bis(lambda: erstes_sichtbares(kapital) > 0),
           "typing past the field's end does not scroll it")

    # 6. The context menu announces itself as it opens: its first entry has the focus. The About box
    # is announced as it opens, and the focus is on its OK button.
    tu(BEENDEN, "SetFocus")
    muss(lambda: zustand(BEENDEN, pyatspi.STATE_FOCUSED), "SetFocus did not focus \"Beenden\"")
    marke = len(EREIGNISSE)
    taste("shift+F10")
    pruefe(bis(lambda: any(r == pyatspi.ROLE_MENU_ITEM for _, r in fokusse(marke))),
           f"the context menu opened without a focus event: {fokusse(marke)}")
    # Down to the About entry, the one after the separator.
    for _ in range(8):
        fokus = fokusse(marke)
        if fokus and fokus[-1][0].startswith("Info"):
            break
        vorher = len(fokus)
        taste("Down")
        bis(lambda: len(fokusse(marke)) > vorher, 10)
    marke = len(EREIGNISSE)
    taste("Return")
    pruefe(bis(lambda: any(t == "window:activate" and r == pyatspi.ROLE_DIALOG and n != DIALOG.name
                             for t, _, n, r, _ in EREIGNISSE[marke:])),
           "the About box was not announced as it opened")
    pruefe(bis(lambda: ("OK", pyatspi.ROLE_PUSH_BUTTON) in fokusse(marke)),
           f"the About box's OK button got no focus event: {fokusse(marke)}")
    taste("Return")
    pruefe(bis(lambda: zustand(BEENDEN, pyatspi.STATE_FOCUSED)),
           "the focus did not come back to the dialog")

    taste("Return")  # "Beenden"
    if pruefe(bis(lambda: LAUF.poll() is not None, 10),
              "Enter on \"Beenden\" did not end the program"):
        pruefe(LAUF.returncode == 0, f"the program ended with status {LAUF.returncode}")
    print("AT-SPI: relations, actions, result fields, focus events, menu, About box and the long "
          "result as they should be")


if __name__ == "__main__":
    lauf(haupt)
