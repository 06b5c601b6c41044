"""The facts the build wrote (ferolant-fakten.json, tools/fakten): the templates with their
captions and controls, the strings, the colours, the ids. FEROLANT_FAKTEN names the file."""
import json
import os


def lade(pfad=None):
    pfad = pfad or os.environ.get("FEROLANT_FAKTEN")
    if not pfad:
        raise RuntimeError("FEROLANT_FAKTEN does not name the facts file")
    with open(pfad, encoding="utf-8") as f:
        return json.load(f)


def titel(fakten, vorlage):
    return fakten["dialoge"][vorlage]["titel"]


def text(fakten, name, *teile):
    """The string NAME of the string table, its %1, %2, ... replaced by TEILE."""
    t = fakten["strings"][name]
    for i, teil in enumerate(teile, 1):
        t = t.replace(f"%{i}", teil)
    return t


def knoepfe(fakten, vorlage):
    """The captions of the template's buttons, in the order of the template."""
    return [e["titel"] for e in fakten["dialoge"][vorlage]["elemente"] if e["art"] == "Knopf"]
