"""How a session test runs and reports: its checks, its exit status (0 passed, 1 failed, 77
skipped because a program it needs is missing, as CTest's SKIP_RETURN_CODE), and what it leaves
for a look when it failed."""
import shutil
import sys
import traceback

from .warten import Zeitueberschreitung

UEBERSPRUNGEN = 77


class Fehlt(Exception):
    """A program or module the test needs is not installed."""


def braucht(*programme):
    """Raises Fehlt unless every program (name or "name:Debian package") is on the PATH."""
    for eintrag in programme:
        name, _, paket = eintrag.partition(":")
        if shutil.which(name) is None:
            raise Fehlt(f"{name} is missing (Debian package {paket or name})")


class Fehler(AssertionError):
    """A check failed in a way that ends the test at once."""


class Pruefungen:
    """Checks that are counted and reported; the test goes on after a failed one."""

    def __init__(self):
        self.fehler = []
        self.bestanden = 0

    def __call__(self, bedingung, text):
        if not bedingung:
            self.fehler.append(text)
            print("FAILED: " + text, flush=True)
        else:
            self.bestanden += 1
        return bedingung


def lauf(haupt, *argumente):
    """Runs haupt(*argumente), which returns a Pruefungen or nothing, and exits with the test's
    status."""
    try:
        pruefungen = haupt(*argumente)
    except Fehlt as e:
        print(f"skipped: {e}", flush=True)
        sys.exit(UEBERSPRUNGEN)
    except (Fehler, Zeitueberschreitung) as e:
        print(f"FAILED: {e}", flush=True)
        sys.exit(1)
    except Exception:  # a fault of the test itself: its trace is what helps
        traceback.print_exc()
        sys.exit(1)
    if pruefungen is not None and pruefungen.fehler:
        print(f"{pruefungen.bestanden} checks passed, {len(pruefungen.fehler)} failed",
              flush=True)
        sys.exit(1)
    sys.exit(0)
