"""An independent AT-SPI client (pyatspi) in the test's own session: waits that go on handling
the client's own events, and the program found on the accessibility bus by its process."""
import contextlib
import time

from .lauf import Fehlt
from .sitzung import Sitzung
from .warten import versuche, warte


@contextlib.contextmanager
def mit_zugang(ordner):
    """A desktop session in ORDNER and the AT-SPI client on its accessibility bus."""
    with Sitzung(ordner) as s:
        s.schreibtisch()
        yield s, Zugang()


class Zugang:
    def __init__(self):
        try:
            import gi

            gi.require_version("Atspi", "2.0")
            from gi.repository import GLib
            import pyatspi
        except (ImportError, ValueError):
            raise Fehlt("pyatspi is missing (Debian package python3-pyatspi)")
        self.pyatspi = pyatspi
        self._kontext = GLib.MainContext.default()

    def pumpe(self, sekunden):
        """The client's own events, handled while the test waits between two looks."""
        ende = time.monotonic() + sekunden
        while True:
            while self._kontext.pending():
                self._kontext.iteration(False)
            if time.monotonic() >= ende:
                return
            time.sleep(0.005)

    def bis(self, bedingung, sekunden=30.0):
        return versuche(bedingung, sekunden, self.pumpe)

    def muss(self, bedingung, was, sekunden=30.0):
        return warte(bedingung, was, sekunden, self.pumpe)

    def anwendung(self, pid):
        """The application of process pid on the bus, or None."""
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that is going away
                pass
        return None
