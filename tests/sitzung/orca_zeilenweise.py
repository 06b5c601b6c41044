"""Runs Orca with its debug log (the file named first) written line by line, so that a test can
wait for what it said:  orca_zeilenweise.py LOG ORCA-ARGUMENTS..."""
import builtins
import runpy
import sys

LOG = sys.argv.pop(1)
_oeffne = builtins.open


def _zeilenweise(datei, modus="r", puffer=-1, *rest, **benannt):
    if datei == LOG and "w" in modus:
        puffer = 1
    return _oeffne(datei, modus, puffer, *rest, **benannt)


builtins.open = _zeilenweise
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
