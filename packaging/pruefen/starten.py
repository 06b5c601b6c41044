"""Starts PROGRAM on a virtual X server of its own, waits for its window and presses Enter,
which presses "Beenden", where the focus rests at start; passes when the program then ends with
status 0.

    PYTHONPATH=tests python3 packaging/pruefen/starten.py PROGRAM
"""
import sys

from sitzung import Sitzung, lauf, x11


def haupt(programm):
    with Sitzung() as s:
        s.x()
        lauf_ = s.programm([programm])
        fenster = x11.fenster(f"{programm}'s window", "--pid", str(lauf_.pid), prozess=lauf_)
        x11.xdotool("windowfocus", "--sync", fenster, "key", "Return")
        s.ende_von(lauf_, 'Enter on "Beenden"')


if __name__ == "__main__":
    lauf(haupt, *sys.argv[1:])
