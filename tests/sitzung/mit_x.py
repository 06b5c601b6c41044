"""Runs a command on a virtual X server of the session harness, in the caller's environment but
for the display, and exits with the command's status:

    PYTHONPATH=tests python3 -m sitzung.mit_x COMMAND ARGS...
"""
import os
import subprocess
import sys

from sitzung import Sitzung, lauf


def haupt(*befehl):
    with Sitzung() as s:
        s.x()
        umgebung = dict(s._umgebung, DISPLAY=os.environ["DISPLAY"])
        status = subprocess.run(befehl, env=umgebung).returncode
    sys.exit(status)


if __name__ == "__main__":
    lauf(haupt, *sys.argv[1:])
