"""Runs Orca for a session of the harness:  orca_start.py LOG ORCA-ARGUMENTS...

Its debug log (the file named first, which the arguments name too) is written line by line, so
that a test can wait for what it said. Orca refuses to start while any other Orca of the same
user runs anywhere on the machine; this one has a session of its own (display, buses, home,
settings), so only that session counts, and one left behind elsewhere does not stop it."""
import builtins
import runpy
import sys

LOG = sys.argv.pop(1)
ORCA = "/usr/bin/orca"
_oeffne = builtins.open


def _zeilenweise(datei, modus="r", puffer=-1, *rest, **benannt):
    if datei == LOG and "w" in modus:
        puffer = 1
    return _oeffne(datei, modus, puffer, *rest, **benannt)


builtins.open = _zeilenweise
sys.argv[0] = ORCA
# Loaded under another name, the script defines its functions without starting.
haupt = runpy.run_path(ORCA, run_name="orca_start")["main"]
haupt.__globals__["otherOrcas"] = lambda: []
sys.exit(haupt())
