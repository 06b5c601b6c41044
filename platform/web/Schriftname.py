"""Gives the cut-down dialog font a name of its own: the font's licence asks that a changed
copy no longer goes by the maker's trademark. Copyright and version stay.

    Schriftname.py FONT   (rewritten in place)
"""
import sys

from fontTools.ttLib import TTFont

NAME = "Ferolant Dialog"
# Family, unique identifier, full name, PostScript name.
NEUE_NAMEN = {1: NAME, 3: NAME + " Regular", 4: NAME, 6: NAME.replace(" ", "")}

schrift = TTFont(sys.argv[1])
namen = schrift["name"]
for eintrag in list(namen.names):
    if eintrag.nameID in NEUE_NAMEN:
        namen.setName(NEUE_NAMEN[eintrag.nameID], eintrag.nameID, eintrag.platformID,
                      eintrag.platEncID, eintrag.langID)
    elif eintrag.nameID in (16, 17, 18, 21, 22):
        namen.removeNames(nameID=eintrag.nameID)
schrift.save(sys.argv[1])
