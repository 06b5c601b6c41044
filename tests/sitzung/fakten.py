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
