"""The one harness of the tests that need a desktop session: a virtual X server, a Wayland
compositor, the session and accessibility buses, a window manager, speech, a screen reader,
Wine. Everything a test starts runs in a scratch folder of its own and ends with the session;
every wait is for a condition, polled until a deadline (warte), never for a time alone.

    from sitzung import Sitzung, lauf, warte
"""
from . import fakten, x11
from .lauf import Fehler, Fehlt, Pruefungen, lauf
from .sitzung import BILDSCHIRM, Sitzung
from .warten import Zeitueberschreitung, warte

__all__ = ["BILDSCHIRM", "Fehler", "Fehlt", "Pruefungen", "Sitzung", "Zeitueberschreitung",
           "fakten", "lauf", "warte", "x11"]
