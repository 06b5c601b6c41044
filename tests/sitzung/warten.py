"""The one way the tests wait: a condition polled until it holds or a deadline passes."""
import time


class Zeitueberschreitung(AssertionError):
    """The condition did not hold in time; the text says what was waited for."""


def warte(bedingung, was, sekunden=30.0, zwischendurch=None):
    """Polls bedingung() until it returns something true and returns that. After sekunden
    raises Zeitueberschreitung naming was (a text, or a function giving one, for what the
    condition saw last). zwischendurch(seconds) runs between two polls, in place of sleeping:
    a client's event loop, say."""
    ende = time.monotonic() + sekunden
    pause = 0.01
    while True:
        wert = bedingung()
        if wert:
            return wert
        if time.monotonic() >= ende:
            raise Zeitueberschreitung(f"{was() if callable(was) else was} "
                                      f"(waited {sekunden:g} s)")
        (zwischendurch or time.sleep)(pause)
        pause = min(pause * 2, 0.1)


def versuche(bedingung, sekunden, zwischendurch=None):
    """As warte, but answers False instead of raising: for a check that reports itself."""
    try:
        return warte(bedingung, "", sekunden, zwischendurch)
    except Zeitueberschreitung:
        return False
