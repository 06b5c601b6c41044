"""The packages of scripts/package.sh, checked the way their users meet them: the .deb with
lintian, installed with apt-get, started and ended through "Beenden", purged without a trace;
the MSI installed, played and uninstalled with msiexec under Wine; the zip's contents; and a
second build in other folders that must give the same bytes. Run from the source tree:

    PYTHONPATH=tests python3 packaging/pruefen/pakete.py
"""
import filecmp
import gzip
import os
import re
import shutil
import subprocess
import sys
import zipfile

from sitzung import Pruefungen, Sitzung, lauf
from sitzung.lauf import Fehler

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HIER)
import verknuepfung  # noqa: E402


def lauf_(*befehl, **optionen):
    return subprocess.run(befehl, capture_output=True, text=True, **optionen)


def gelingt(*befehl, **optionen):
    return lauf_(*befehl, **optionen).returncode == 0


def haupt():
    quelle = os.getcwd()
    pruefe = Pruefungen(laut=True)
    if subprocess.run(["scripts/package.sh"]).returncode != 0:
        raise Fehler("scripts/package.sh failed")
    with open("build-release/CMakeCache.txt") as f:
        version = re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.*)$", f.read(), re.M).group(1)
    arch = lauf_("dpkg", "--print-architecture").stdout.strip()
    deb = f"dist/ferolant_{version}_{arch}.deb"
    msi = f"dist/Ferolant-{version}-win64.msi"
    zipdatei = f"dist/Ferolant-{version}-win64.zip"
    arbeit = "build-release/paketpruefung"
    shutil.rmtree(arbeit, ignore_errors=True)
    os.makedirs(os.path.join(arbeit, "tmp"))

    # --- the files, as built
    pruefe(gelingt("sha256sum", "--quiet", "-c", "SHA256SUMS", cwd="dist"),
           "SHA256SUMS matches the three packages")
    print(f"-- lintian {deb}")
    # lintian leaves a cache file in the temporary folder; it goes with the work folder.
    r = lauf_("lintian", "--fail-on", "error,warning", deb,
              env=dict(os.environ, TMPDIR=os.path.abspath(os.path.join(arbeit, "tmp"))))
    print(r.stdout + r.stderr, end="")
    pruefe(r.returncode == 0, "lintian finds no error or warning")
    inhalt = os.path.join(arbeit, "deb")
    subprocess.run(["dpkg-deb", "-x", deb, inhalt], check=True)
    # The tree's check also looks for the menu entry that the metainfo launches.
    pruefe(gelingt("appstreamcli", "validate-tree", "--no-net", inhalt),
           "appstreamcli validates the metainfo and finds the entry it launches")
    pruefe(gelingt("desktop-file-validate",
                   os.path.join(inhalt, "usr/share/applications/ferolant.desktop")),
           "desktop-file-validate accepts the menu entry")
    with gzip.open(os.path.join(inhalt, "usr/share/man/de/man1/ferolant.1.gz"), "rt") as f:
        pruefe(re.search(r"^\.SH BESCHREIBUNG", f.read(), re.M),
               "the German manual page ferolant(1) is packaged")
    abschnitte = lauf_("readelf", "-S", os.path.join(inhalt, "usr/bin/ferolant")).stdout
    pruefe(abschnitte and not re.search(r"\.(symtab|debug_)", abschnitte),
           "/usr/bin/ferolant is stripped")
    abhaengig = lauf_("dpkg-deb", "-f", deb, "Depends").stdout
    pruefe(all(p in abhaengig for p in ("fonts-liberation", "qt6-translations-l10n",
                                          "libqt6widgets6")),
           "the .deb depends on the dialog font and the toolkit's German texts")

    # No build folder is named in what is shipped.
    ausgepackt = os.path.join(arbeit, "zip")
    with zipfile.ZipFile(zipdatei) as z:
        namen = z.namelist()
        z.extractall(ausgepackt)
    gefunden = [p for p in dateien(inhalt, ausgepackt, msi) if quelle.encode() in lies(p)]
    pruefe(not gefunden, f"no build path inside the packages{': ' if gefunden else ''}"
                         f"{' '.join(gefunden)}")

    # --- the zip: two files, an executable that runs on any Windows
    pruefe(namen == ["Ferolant.exe", "LIESMICH.txt"],
           "the zip holds exactly Ferolant.exe and LIESMICH.txt")
    exe = os.path.join(ausgepackt, "Ferolant.exe")
    r = lauf_("cmake", "-DOBJDUMP=x86_64-w64-mingw32-objdump", f"-DPROGRAMM={exe}", "-P",
              "tests/win32/Importe.cmake")
    pruefe(r.returncode == 0, "Ferolant.exe imports only system DLLs" +
           ("" if r.returncode == 0 else f" ({r.stderr.strip()})"))
    symbole = lauf_("x86_64-w64-mingw32-objdump", "-h", "-t", exe).stdout
    pruefe(re.search(r"^no symbols", symbole, re.M) and ".debug_" not in symbole,
           "Ferolant.exe is stripped")

    # --- built twice, in other folders: the same bytes
    print("-- second build in build-release-b/ and build-win-release-b/")
    for ordner in ("build-release-b", "build-win-release-b"):
        shutil.rmtree(ordner, ignore_errors=True)
    with open(os.path.join(arbeit, "zweiter-bau.log"), "w") as log:
        zweiter = subprocess.run(["scripts/package.sh"], stdout=log, stderr=subprocess.STDOUT,
                                 env=dict(os.environ, FEROLANT_RELEASE_DIR="build-release-b",
                                          FEROLANT_WIN_RELEASE_DIR="build-win-release-b",
                                          FEROLANT_DIST="build-release-b/dist"))
    pruefe(zweiter.returncode == 0, f"the second build (log: {arbeit}/zweiter-bau.log)")
    for datei in (deb, zipdatei, msi):
        zweite = os.path.join("build-release-b/dist", os.path.basename(datei))
        pruefe(os.path.exists(zweite) and filecmp.cmp(datei, zweite, shallow=False),
               f"{os.path.basename(datei)} is the same when built again")

    installiert(pruefe, deb, arbeit)
    msi_unter_wine(pruefe, msi)
    print(f"Packages: {pruefe.bestanden} passed, {len(pruefe.fehler)} failed")
    return pruefe


def dateien(*orte):
    for ort in orte:
        if os.path.isfile(ort):
            yield ort
        for wurzel, _, namen in os.walk(ort):
            for name in namen:
                yield os.path.join(wurzel, name)


def lies(pfad):
    with open(pfad, "rb") as f:
        return f.read()


def installiert(pruefe, deb, arbeit):
    """The .deb on this machine: installed, started, ended through "Beenden", purged. It stays
    installed for the time of the check only, and a ferolant installed already is left alone."""
    als_root = [] if os.getuid() == 0 else ["sudo"]
    status = lauf_("dpkg-query", "-W", "-f=${Status}", "ferolant").stdout
    if "ok installed" in status:
        pruefe(False, "ferolant is installed on this machine already; remove it to test the "
                      "package")
        return
    print(f"-- apt-get install ./{deb}")
    try:
        with open(os.path.join(arbeit, "apt.log"), "w") as log:
            apt = subprocess.run([*als_root, "env", "DEBIAN_FRONTEND=noninteractive", "apt-get",
                                  "install", "-y", "-qq", "-o", "DPkg::Lock::Timeout=900",
                                  "./" + deb], stdout=log, stderr=subprocess.STDOUT)
        if not pruefe(apt.returncode == 0, f"apt-get installs the .deb (log: {arbeit}/apt.log)"):
            return
        liste = lauf_("dpkg", "-L", "ferolant").stdout.splitlines()
        pruefe("/usr/bin/ferolant" in liste, "dpkg lists /usr/bin/ferolant as the package's")
        start = subprocess.run([sys.executable, os.path.join(HIER, "starten.py"),
                                "/usr/bin/ferolant"])
        pruefe(start.returncode == 0,
               'the installed program starts and ends through "Beenden" with status 0')
        with open(os.path.join(arbeit, "purge.log"), "w") as log:
            subprocess.run([*als_root, "dpkg", "--purge", "ferolant"], stdout=log,
                           stderr=subprocess.STDOUT)
        # Folders shared with other packages stay; everything of ferolant's own must go.
        uebrig = [p for p in liste if p != "/." and os.path.lexists(p)
                  and not (os.path.isdir(p) and gelingt("dpkg", "-S", p))]
        pruefe(not uebrig, "dpkg --purge leaves nothing of the package"
                           + (f" (left: {' '.join(uebrig)})" if uebrig else ""))
        pruefe("installed" not in lauf_("dpkg-query", "-W", "-f=${Status}", "ferolant").stdout,
               "dpkg knows the package no more")
    finally:
        subprocess.run([*als_root, "dpkg", "--purge", "ferolant"], capture_output=True)


def msi_unter_wine(pruefe, msi):
    """The MSI in a new Wine prefix (build-win-release/msi-test/): msiexec /i installs it, the
    installed Ferolant.exe plays the example script with the replay tool put beside it and
    prints the model's output, the Start-menu shortcut starts it with the program's icon, the
    uninstall entry names publisher and version, and msiexec /x leaves no file and no entry
    behind."""
    print("-- msiexec under Wine")
    ort = os.path.abspath("build-win-release/msi-test")
    shutil.rmtree(ort, ignore_errors=True)
    replay = "build-win-release/ferolant-replay.exe"
    symbol = "build-win-release/res/ferolant.ico"
    skript, erwartet = "tools/replay/beispiel.txt", "tools/replay/beispiel.erwartet"
    with Sitzung(ort) as s:
        s.x()
        s.wine(os.path.join(ort, "prefix"), bleibend=False)
        c = os.path.join(ort, "prefix", "drive_c")
        ordner = os.path.join(c, "Program Files", "Ferolant")
        # Windows puts the shortcut of a machine-wide install into the common Start menu; Wine
        # keeps the user's Start menu for it.
        menue = "Microsoft/Windows/Start Menu/Programs/Ferolant.lnk"
        verknuepfungen = [os.path.join(c, "ProgramData", menue),
                          os.path.join(c, "users", os.environ.get("USER") or lauf_(
                              "id", "-un").stdout.strip(), "AppData/Roaming", menue)]
        eigenschaften = lauf_("msiinfo", "export", msi, "Property").stdout
        produkt = next((z.split("\t")[1].strip() for z in eigenschaften.splitlines()
                        if z.startswith("ProductCode\t")), "")
        eintrag = f"HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{produkt}"

        def winpfad(pfad):
            return lauf_("winepath", "-w", pfad).stdout.strip()

        def wine(*befehl):
            r = lauf_("wine", *befehl)
            subprocess.run(["wineserver", "-w"], capture_output=True)
            return r

        pruefe(wine("msiexec", "/i", winpfad(msi), "/qn").returncode == 0,
               "msiexec /i installs the MSI")
        pruefe(os.path.isfile(os.path.join(ordner, "Ferolant.exe")),
               "Ferolant.exe is in Program Files\\Ferolant")

        # The tool starts the Ferolant.exe beside it; it is no part of the package and goes
        # again before the uninstall.
        if os.path.isdir(ordner):
            shutil.copy(replay, ordner)
            r = lauf_("wine", "C:\\Program Files\\Ferolant\\" + os.path.basename(replay),
                      "--window", winpfad(skript))
            pruefe(r.stdout == open(erwartet, encoding="utf-8").read(),
                   f"the installed Ferolant.exe plays {os.path.basename(skript)} with the "
                   f"model's output (status {r.returncode})")
            if r.returncode != 0:
                print(r.stdout + r.stderr)
            os.remove(os.path.join(ordner, os.path.basename(replay)))

        vorhanden = [v for v in verknuepfungen if os.path.isfile(v)]
        if pruefe(vorhanden, "the MSI puts a shortcut into the Start menu" + (
                "" if vorhanden else f" (none of {', '.join(verknuepfungen)})")):
            felder = verknuepfung.lesen(lies(vorhanden[-1]))
            ziel = felder.get("target", "")
            pruefe(ziel == "C:\\Program Files\\Ferolant\\Ferolant.exe",
                   f"the Start-menu shortcut starts C:\\Program Files\\Ferolant\\Ferolant.exe "
                   f"(it names {ziel})")
            bild = lauf_("winepath", "-u", felder.get("icon", "")).stdout.strip()
            pruefe(bild and os.path.isfile(bild) and filecmp.cmp(bild, symbol, shallow=False),
                   "the shortcut's icon is the program's")

        werte = {}
        for zeile in lauf_("wine", "reg", "query", eintrag).stdout.replace("\r", "").splitlines():
            teile = zeile.split(None, 2)
            if len(teile) == 3:
                werte[teile[0]] = teile[2]
        pruefe(werte.get("DisplayName") == "Ferolant" and werte.get("Publisher") == "Brellmoor"
               and werte.get("DisplayVersion"),
               f"the entry under installed programs is Ferolant by Brellmoor, version "
               f"{werte.get('DisplayVersion')}")

        pruefe(wine("msiexec", "/x", winpfad(msi), "/qn").returncode == 0,
               "msiexec /x uninstalls it")
        pruefe(not os.path.exists(ordner), "no Program Files\\Ferolant after the uninstall")
        pruefe(not any(os.path.exists(v) for v in verknuepfungen),
               "no Start-menu shortcut after the uninstall")
        pruefe(not gelingt("wine", "reg", "query", eintrag),
               "no uninstall entry after the uninstall")
        pruefe(not gelingt("wine", "reg", "query", "HKLM\\Software\\Brellmoor"),
               "no registry key of Brellmoor after the uninstall")
        reste = [p for p in dateien(c) if "ferolant" in os.path.basename(p).lower()]
        pruefe(not reste, "no file named after Ferolant left in the prefix"
                          + (f": {' '.join(reste)}" if reste else ""))


if __name__ == "__main__":
    lauf(haupt)
