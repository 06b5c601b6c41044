"""The MSI under Wine, each run on a virtual X server in a Wine prefix made new in ARBEIT/wine
(the session harness's Wine set-up), checked with msiexec and the registry as Windows users
meet it:

    PYTHONPATH=tests python3 packaging/pruefen/msi.py installation ARBEIT MSI REPLAY_EXE ICON \
        SCRIPT EXPECTED
    PYTHONPATH=tests python3 packaging/pruefen/msi.py aktualisierung ARBEIT MSI:EXE...

installation: msiexec /i installs MSI, the installed Ferolant.exe plays SCRIPT with the replay
tool put beside it and prints EXPECTED, the Start-menu shortcut starts it with the program's
icon, the entry under installed programs names publisher and version, and msiexec /x leaves no
file and no entry behind.

aktualisierung: each MSI (oldest first; EXE is the Ferolant.exe it holds) installed over the
one before leaves exactly one entry under installed programs and one Ferolant.exe, its own, with
the folder and the size in the entry; the one before the last is then refused over the last with
the installer's message, and msiexec /x leaves nothing.
"""
import contextlib
import os
import pwd
import re
import shutil
import subprocess
import sys

from pakete import msi_tabelle
from verknuepfung import lesen as verknuepfung_lesen

from sitzung import Fehler, Pruefungen, Sitzung, lauf

UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
ORDNER = r"C:\Program Files\Ferolant"
# msiexec's "fatal error during installation", as an exit status of eight bits.
FATALER_FEHLER = 1603 % 256


def wine(*befehl, umgebung=None):
    """Runs a Windows program of the prefix's session to its end."""
    return subprocess.run(["wine", *befehl], capture_output=True, timeout=600,
                          env=dict(os.environ, **(umgebung or {})))


def winepath(art, pfad):
    """PFAD as Wine names it: ART -w the Windows path of a Unix one, -u the other way."""
    return subprocess.run(["winepath", art, pfad], capture_output=True, text=True,
                          check=True).stdout.strip()


def msiexec(art, msi, umgebung=None):
    """msiexec /i or /x without a user interface; its exit status and error output."""
    r = wine("msiexec", art, winepath("-w", msi), "/qn", umgebung=umgebung)
    return r.returncode, r.stderr.decode(errors="replace")


def registry(schluessel):
    """The keys at and below SCHLUESSEL with their values ({key: {name: data}}); None where it
    does not exist."""
    r = wine("reg", "query", schluessel, "/s")
    if r.returncode != 0:
        return None
    schluessel_ = {}
    werte = None
    for zeile in r.stdout.decode(errors="replace").replace("\r", "").splitlines():
        if zeile.startswith("HKEY_"):
            werte = schluessel_.setdefault(zeile, {})
        elif werte is not None and (wert := re.match(r" +(\S+) +REG_\w+ *(.*)$", zeile)):
            werte[wert[1]] = wert[2]
    return schluessel_


def msi_wert(msi, tabelle, schluessel):
    """The second field of the row of TABELLE whose first is SCHLUESSEL ("" if none)."""
    return next((z[1] for z in msi_tabelle(msi, tabelle) if z[0] == schluessel), "")


class Prefix:
    """The prefix's drive C: and what the checks read there."""

    def __init__(self, praefix):
        self.c = os.path.join(praefix, "drive_c")
        self.ordner = os.path.join(self.c, "Program Files", "Ferolant")
        benutzer = pwd.getpwuid(os.getuid()).pw_name
        # Windows puts the shortcut of a machine-wide install into the common Start menu; Wine
        # keeps the user's Start menu for it.
        self.verknuepfungen = [
            os.path.join(self.c, "ProgramData", "Microsoft", "Windows", "Start Menu",
                         "Programs", "Ferolant.lnk"),
            os.path.join(self.c, "users", benutzer, "AppData", "Roaming", "Microsoft",
                         "Windows", "Start Menu", "Programs", "Ferolant.lnk")]

    def dateien(self, muster):
        """The files and folders under drive C: whose name matches MUSTER, case ignored."""
        return [os.path.join(w, n) for w, ordner, namen in os.walk(self.c)
                for n in ordner + namen if re.fullmatch(muster, n, re.IGNORECASE)]

    def eintraege(self):
        """The entries under installed programs named Ferolant: key, version, folder,
        EstimatedSize, Size. Windows Installer computes EstimatedSize from its costing (Wine
        writes 0); Size is the package's own figure (ARPSIZE), in KB."""
        return [(k, w.get("DisplayVersion"), w.get("InstallLocation"), w.get("EstimatedSize"),
                 w.get("Size")) for k, w in (registry(UNINSTALL) or {}).items()
                if w.get("DisplayName") == "Ferolant"]

    def gleich(self, exe):
        installiert = os.path.join(self.ordner, "Ferolant.exe")
        return os.path.isfile(installiert) and _roh(installiert) == _roh(exe)


def _zahl(wert):
    """A registry value as reg shows it: a DWORD in hex, a string in decimal; 0 if none."""
    if not wert:
        return 0
    return int(wert, 16) if wert.startswith("0x") else int(wert)


def _roh(pfad):
    with open(pfad, "rb") as f:
        return f.read()


@contextlib.contextmanager
def _wine(arbeit):
    """A session with a virtual X server and a Wine prefix made new in ARBEIT/wine."""
    with Sitzung(os.path.join(arbeit, "sitzung")) as s:
        s.x()
        s.wine(os.path.join(arbeit, "wine"))
        yield Prefix(os.path.join(arbeit, "wine"))


def installation(arbeit, msi, replay, icon, skript, erwartet):
    p = Pruefungen()
    with _wine(arbeit) as c:
        status, fehler = msiexec("/i", msi)
        p(status == 0, f"msiexec /i installs the MSI (status {status}) {fehler}")
        p(os.path.isfile(os.path.join(c.ordner, "Ferolant.exe")),
          rf"Ferolant.exe is in {ORDNER}")

        # The tool starts the Ferolant.exe beside it; it is no part of the package and goes
        # again before the uninstall.
        werkzeug = os.path.basename(replay)
        shutil.copy(replay, c.ordner)
        r = wine(rf"{ORDNER}\{werkzeug}", "--window", winepath("-w", skript))
        os.remove(os.path.join(c.ordner, werkzeug))
        ausgabe = r.stdout + r.stderr
        p(r.returncode == 0 and ausgabe == _roh(erwartet),
          f"the installed Ferolant.exe plays {os.path.basename(skript)} with the model's output "
          f"(status {r.returncode}):\n{ausgabe.decode(errors='replace')}")

        da = [v for v in c.verknuepfungen if os.path.isfile(v)]
        if p(da, f"a Start-menu shortcut in {' or '.join(c.verknuepfungen)}"):
            felder = verknuepfung_lesen(_roh(da[0]))
            print(f"the shortcut {da[0]}: {felder}")
            p(felder.get("target") == rf"{ORDNER}\Ferolant.exe",
              rf"the Start-menu shortcut starts {ORDNER}\Ferolant.exe (it names "
              f"{felder.get('target')})")
            symbol = felder.get("icon", "")
            p(symbol and _roh(winepath("-u", symbol)) == _roh(icon),
              f"the shortcut's icon ({symbol}) is the program's")

        produkt = msi_wert(msi, "Property", "ProductCode")
        # The key itself comes first, before any below it.
        eintrag = next(iter((registry(rf"{UNINSTALL}\{produkt}") or {}).values()), {})
        print(f"the entry under installed programs: {eintrag}")
        p((eintrag.get("DisplayName"), eintrag.get("Publisher")) == ("Ferolant", "Brellmoor")
          and eintrag.get("DisplayVersion"),
          "the entry under installed programs is Ferolant by Brellmoor, with its version")

        status, fehler = msiexec("/x", msi)
        p(status == 0, f"msiexec /x uninstalls it (status {status}) {fehler}")
        p(not os.path.exists(c.ordner), rf"no {ORDNER} after the uninstall")
        p(not any(os.path.exists(v) for v in c.verknuepfungen),
          "no Start-menu shortcut after the uninstall")
        p(registry(rf"{UNINSTALL}\{produkt}") is None, "no uninstall entry after the uninstall")
        p(registry(r"HKLM\Software\Brellmoor") is None,
          "no registry key of Brellmoor after the uninstall")
        reste = c.dateien(".*ferolant.*")
        p(not reste, f"no file named after Ferolant left in the prefix: {reste}")
    return p


def aktualisierung(arbeit, *reihe):
    p = Pruefungen()
    paare = [paar.split(":", 1) for paar in reihe]
    with _wine(arbeit) as c:
        vorige = ""
        for msi, exe in paare:
            name = os.path.basename(msi)
            status, fehler = msiexec("/i", msi)
            p(status == 0, f"msiexec /i {name}{vorige} ends with status 0 (status {status}) "
                           f"{fehler}")
            liste = c.eintraege()
            print(f"after {name}: entries {liste}")
            p(len(liste) == 1, f"after {name}: one entry under installed programs")
            kopien = c.dateien("ferolant\\.exe")
            p(len(kopien) == 1, f"after {name}: one Ferolant.exe in the prefix: {kopien}")
            p(c.gleich(exe), f"after {name}: the installed Ferolant.exe is the one of {name}")
            if liste:
                _, _, ort, geschaetzt, groesse = liste[0]
                p(ort == ORDNER + "\\" and geschaetzt and _zahl(groesse) > 0,
                  f"after {name}: the entry names the folder ({ort}) and the size "
                  f"(EstimatedSize {geschaetzt}, Size {groesse} KB)")
            vorige = f" over {name}"

        if len(paare) < 2:
            return p
        # The one before the last over the last: refused, with the message, and nothing changed.
        (aelter, _), (neuer, neue_exe) = paare[-2:]
        vorher = c.eintraege()
        # Wine's msiexec leaves the message of a failed launch condition out of its log; its
        # own error output names the action that stopped, and the package holds the message.
        status, fehler = msiexec("/i", aelter, umgebung={"WINEDEBUG": "err+msi"})
        p(status == FATALER_FEHLER,
          f"msiexec /i {os.path.basename(aelter)} over the newer one is refused (status {status})")
        p('action L"LaunchConditions" returned 1603' in fehler,
          f"the launch condition refuses it:\n{fehler[-2000:]}")
        meldung = msi_wert(aelter, "LaunchCondition", "NOT NEUEREVERSION")
        print(f"the message it shows: {meldung}")
        p(meldung.startswith("Eine neuere Version von Ferolant ist bereits installiert"),
          f"the message it shows: \"{meldung}\"")
        p(c.eintraege() == vorher, "the entry of the newer one stays")
        p(c.gleich(neue_exe), "... and so does its Ferolant.exe")

        status, fehler = msiexec("/x", neuer)
        p(status == 0, f"msiexec /x {os.path.basename(neuer)} (status {status}) {fehler}")
        p(not c.eintraege() and not c.dateien("ferolant\\.exe"),
          "msiexec /x leaves no entry and no Ferolant.exe")
    return p


if __name__ == "__main__":
    szenarien = {"installation": installation, "aktualisierung": aktualisierung}
    if len(sys.argv) < 3 or sys.argv[1] not in szenarien:
        raise Fehler(f"usage: msi.py {'|'.join(szenarien)} ARBEIT ...")
    lauf(szenarien[sys.argv[1]], *sys.argv[2:])
