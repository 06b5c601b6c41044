"""The checks of the packages that need more than one command, one check a call; CTest runs each
as a test of its own (packaging/pruefen/CMakeLists.txt), and the exit status is the result:

    PYTHONPATH=tests python3 packaging/pruefen/pakete.py CHECK ARGS...

Each check prints what it found, so that a failure says what was there instead.
"""
import gzip
import hashlib
import os
import re
import shutil
import stat
import subprocess
import sys
import zipfile

from sitzung import Fehler, Fehlt, lauf


def _text(befehl, **optionen):
    """The standard output of befehl, which must succeed."""
    r = subprocess.run(befehl, capture_output=True, text=True, **optionen)
    if r.returncode != 0:
        raise Fehler(f"{' '.join(befehl)} ended with status {r.returncode}:\n{r.stderr}")
    return r.stdout


def _roh(pfad):
    with open(pfad, "rb") as f:
        return f.read()


def _lesen(pfad):
    """A file's bytes; a .gz unpacked."""
    with (gzip.open if pfad.endswith(".gz") else open)(pfad, "rb") as f:
        return f.read()


# --- the files as built


def pruefsummen(dist):
    """SHA256SUMS holds the three packages, each with its checksum."""
    with open(os.path.join(dist, "SHA256SUMS")) as f:
        zeilen = [z.split(None, 1) for z in f.read().splitlines()]
    for summe, name in zeilen:
        echt = hashlib.sha256(_roh(os.path.join(dist, name.lstrip("*")))).hexdigest()
        print(f"{name}: {echt}")
        if echt != summe:
            raise Fehler(f"SHA256SUMS gives {name} as {summe}, it is {echt}")
    if len(zeilen) != 3:
        raise Fehler(f"SHA256SUMS names {len(zeilen)} files, not the three packages")


def groesse(readme, datei):
    """The README gives the package's size; it must stay within a tenth of the real one."""
    name = os.path.basename(datei)
    with open(readme, encoding="utf-8") as f:
        angabe = re.search(rf"`{re.escape(name)}` \(about (\d+) KB\)", f.read())
    echt = os.path.getsize(datei) // 1024
    print(f"README gives {name} as about {angabe[1] if angabe else '?'} KB; it is {echt} KB")
    if not angabe:
        raise Fehler(f"the README gives no size for {name}")
    if not 9 * int(angabe[1]) <= 10 * echt <= 11 * int(angabe[1]):
        raise Fehler(f"{name} is {echt} KB, more than a tenth off the README's {angabe[1]} KB")


def enthaelt(datei, *muster):
    """Every regular expression matches a line of the file (a .gz unpacked)."""
    text = _lesen(datei).decode("utf-8")
    fehlt = [m for m in muster if not re.search(m, text, re.MULTILINE)]
    if fehlt:
        raise Fehler(f"{datei} has no line that matches {', '.join(fehlt)}")


def gestrippt(art, programm):
    """The program carries no symbol table and no debugging sections: ART elf (readelf) or pe
    (MinGW-w64's objdump, which says "no symbols")."""
    if art == "elf":
        abschnitte = _text(["readelf", "-S", programm])
        symbole = re.findall(r"\.symtab|\.debug_\w+", abschnitte)
    else:
        kopf = _text(["x86_64-w64-mingw32-objdump", "-h", "-t", programm])
        symbole = re.findall(r"\.debug_\w+", kopf) + ([] if "no symbols" in kopf else ["symbols"])
    if symbole:
        raise Fehler(f"{programm} is not stripped: {', '.join(sorted(set(symbole)))}")


def abhaengigkeiten(deb):
    """The .deb depends on Qt and the dialog font and only recommends the toolkit's German
    texts."""
    felder = {f: _text(["dpkg-deb", "-f", deb, f]).strip() for f in ("Depends", "Recommends")}
    print("\n".join(f"{f}: {w}" for f, w in felder.items()))
    fehlt = [f"{feld} {paket}" for feld, paket in (("Depends", "fonts-liberation"),
                                                    ("Depends", "libqt6widgets6"),
                                                    ("Recommends", "qt6-translations-l10n"))
             if not re.search(rf"\b{paket}\b", felder[feld])]
    if fehlt:
        raise Fehler("missing: " + ", ".join(fehlt))
    if "qt6-translations-l10n" in felder["Depends"]:
        raise Fehler("the .deb depends on qt6-translations-l10n, which it should only recommend")


def ohne_baupfad(quelle, *orte):
    """No file of the packages names the source folder (and with it no build folder in it)."""
    gesucht = os.path.abspath(quelle).encode()
    dateien = []
    for ort in orte:
        if os.path.isfile(ort):
            dateien.append(ort)
        for wurzel, _, namen in os.walk(ort):
            dateien += [os.path.join(wurzel, n) for n in namen]
    treffer = [d for d in dateien if not os.path.islink(d) and gesucht in _roh(d)]
    print(f"{len(dateien)} files searched for {gesucht.decode()}")
    if treffer:
        raise Fehler("the source folder is named in " + ", ".join(treffer))


# --- the Windows packages

ZIP = [("Ferolant.exe", 0o755), ("LIESMICH.txt", 0o644), ("LICENSE.txt", 0o644),
       ("THIRD-PARTY-NOTICES.txt", 0o644)]


def zip_inhalt(zip_):
    """The zip holds the program with its German notes and the licences, in that order, each
    readable by everyone and the program executable."""
    with zipfile.ZipFile(zip_) as z:
        da = [(e.filename, stat.S_IMODE(e.external_attr >> 16)) for e in z.infolist()]
    print("\n".join(f"{oct(modus)} {name}" for name, modus in da))
    if [n for n, _ in da] != [n for n, _ in ZIP]:
        raise Fehler(f"the zip holds {[n for n, _ in da]}, not {[n for n, _ in ZIP]}")
    if da != ZIP:
        raise Fehler("the zip's file modes are not " + ", ".join(oct(m) for _, m in ZIP))


def windows_text(datei, quelle):
    """A text beside Ferolant.exe is the source's for Notepad: a UTF-8 byte order mark and CR LF
    at every line end."""
    if _roh(datei) != b"\xef\xbb\xbf" + _roh(quelle).replace(b"\n", b"\r\n"):
        raise Fehler(f"{datei} is not {quelle} with a byte order mark and CR LF line ends")


def msi_tabelle(msi, name):
    """The rows of a table of the MSI, each a list of its fields (msiinfo's export: the column
    names, their types and the table's key come first)."""
    zeilen = _text(["msiinfo", "export", msi, name]).replace("\r", "").splitlines()
    return [z.split("\t") for z in zeilen[3:]]


def msi_dateien(msi, *namen):
    """The MSI's File table installs these files (beside Ferolant.exe, in its one folder)."""
    da = [zeile[2] for zeile in msi_tabelle(msi, "File")]
    print("the MSI installs: " + ", ".join(da))
    fehlt = [n for n in namen if n not in da]
    if fehlt:
        raise Fehler("the MSI does not install " + ", ".join(fehlt))


# What the linker took of other authors, by the archive's name (the first pattern that fits),
# and the section of the notices that covers it. Import libraries of Windows DLLs bring only
# stubs, whose code is the MinGW-w64 runtime's.
HINWEISE = [
    (r"libpthread\.a", "winpthreads (MinGW-w64)"),
    (r"crt2\.o|libmingw32\.a|libmingwex\.a|libmoldname\.a|libmsvcrt\.a", "The MinGW-w64 runtime"),
    (r"libstdc\+\+\.a|libgcc\.a|libgcc_eh\.a|crtbegin\.o|crtend\.o", "The GCC runtime libraries"),
    (r"lib.*32\.a|libole.*\.a|libuuid\.a|libwinspool\.a|liboleacc\.a", "The MinGW-w64 runtime"),
]


def fremde_teile(karte, hinweise):
    """THIRD-PARTY-NOTICES.txt names, by the link map, every library of other authors that went
    into Ferolant.exe."""
    with open(karte, encoding="utf-8", errors="replace") as f:
        text = f.read()
    mitglieder = re.search(r"^Archive member included.*?^Discarded input sections", text,
                           re.MULTILINE | re.DOTALL)
    zeilen = (mitglieder[0].splitlines() if mitglieder else []) + \
        [z[len("LOAD "):] for z in text.splitlines() if z.startswith("LOAD ")]
    teile = sorted({os.path.basename(m[0]) for z in zeilen
                    if (m := re.match(r"/usr/[^ (]*", z))})
    with open(hinweise, encoding="utf-8") as f:
        abschnitte = re.findall(r"^[0-9]\. (.+)$", f.read(), re.MULTILINE)

    def genannt(teil):
        abschnitt = next((a for muster, a in HINWEISE if re.fullmatch(muster, teil)), None)
        return abschnitt is not None and any(a.startswith(abschnitt) for a in abschnitte)

    print(f"{len(teile)} parts linked from /usr: {' '.join(teile)}")
    if not teile:
        raise Fehler(f"{karte} shows nothing linked from /usr")
    ungenannt = [t for t in teile if not genannt(t)]
    if ungenannt:
        raise Fehler("THIRD-PARTY-NOTICES.txt does not cover " + " ".join(ungenannt))


# --- built again


def klonen(quelle, klon, log):
    """Builds every package again from a clone of the last commit, made under umask 077 in
    KLON (whose folder name has a blank and a non-ASCII letter); its log in LOG."""
    if _text(["git", "-C", quelle, "status", "--porcelain", "--untracked-files=no"]):
        print("note: the checkout has changes that are not committed; "
              "the clone has only the last commit")
    shutil.rmtree(os.path.dirname(klon), ignore_errors=True)
    os.makedirs(os.path.dirname(klon))
    commit = _text(["git", "-C", quelle, "rev-parse", "HEAD"]).strip()
    umgebung = dict(os.environ, DEB_BUILD_OPTIONS="nocheck")
    alt = os.umask(0o077)
    try:
        with open(log, "wb") as f:
            for befehl in (["git", "clone", "-q", "--no-hardlinks", quelle, klon],
                           ["git", "-C", klon, "checkout", "-q", "--detach", commit],
                           [os.path.join(klon, "scripts", "package.sh")]):
                if subprocess.run(befehl, stdout=f, stderr=subprocess.STDOUT,
                                  cwd=os.path.dirname(klon), env=umgebung).returncode:
                    raise Fehler(f"{' '.join(befehl)} failed; its log {log} ends:\n"
                                 + _roh(log).decode(errors="replace")[-4000:])
    finally:
        os.umask(alt)


def privat(datei):
    """A file of the clone is readable by its owner alone, as umask 077 makes it."""
    modus = stat.S_IMODE(os.stat(datei).st_mode)
    print(f"{datei}: {oct(modus)}")
    if modus != 0o600:
        raise Fehler(f"{datei} has mode {oct(modus)}, not 0o600 as umask 077 gives")


def versionen(quelle, ziel, version, *neue):
    """Builds the MSI of each version NEUE, one after the other in one copy of the sources in
    ZIEL/quelle with the resource script's version block changed (so that the later builds
    compile only the resources anew): ZIEL/VERSION/ then holds the MSI and its Ferolant.exe."""
    shutil.rmtree(ziel, ignore_errors=True)
    kopie = os.path.join(ziel, "quelle")
    _text([os.path.join(quelle, "scripts", "quellen-kopieren.sh"), kopie])
    zeit = _text(["git", "-C", quelle, "log", "-1", "--format=%ct"]).strip()
    rc = os.path.join(kopie, "res", "Ferolant.rc")
    for neu in neue:
        with open(rc, encoding="utf-8", newline="") as f:
            text = f.read()
        text, zahlen = re.subn(rf"^( *(?:FILE|PRODUCT)VERSION ){version.replace('.', ',')}\b",
                               rf"\g<1>{neu.replace('.', ',')}", text, flags=re.MULTILINE)
        text, texte = re.subn(rf'(VALUE "(?:File|Product)Version", "){re.escape(version)}"',
                              rf'\g<1>{neu}"', text)
        if zahlen != 2 or texte != 2:
            raise Fehler(f"{rc}: the version block does not name {version} four times")
        with open(rc, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        log = os.path.join(ziel, f"bau-{neu}.log")
        with open(log, "wb") as f:
            bau = subprocess.run([os.path.join("scripts", "package.sh"), "msi"], cwd=kopie,
                                 stdout=f, stderr=subprocess.STDOUT,
                                 env=dict(os.environ, SOURCE_DATE_EPOCH=zeit,
                                          FEROLANT_DIST=os.path.join("..", neu)))
        if bau.returncode:
            raise Fehler(f"the MSI of version {neu} was not built (log: {log})")
        shutil.copy(os.path.join(kopie, "build-win-release", "zip", "Ferolant.exe"),
                    os.path.join(ziel, neu))
        print(f"built {os.path.join(ziel, neu, f'Ferolant-{neu}-win64.msi')}")
        version = neu


# --- the .deb installed on this machine

ALS_ROOT = [] if os.getuid() == 0 else ["sudo"]


def _installiert():
    r = subprocess.run(["dpkg-query", "-W", "-f=${Status}", "ferolant"], capture_output=True,
                       text=True)
    return r.returncode == 0 and "installed" in r.stdout.split()


def installieren(deb, arbeit):
    """apt-get installs the .deb, unless ferolant is installed already (then nothing is
    touched); the files dpkg lists for it go to ARBEIT/dateien for the purge's check."""
    if _installiert():
        raise Fehler("ferolant is installed on this machine already; remove it to test the "
                     "package")
    # From here on the package is this test's: the purge removes it, whatever happens.
    with open(os.path.join(arbeit, "von-hier"), "w"):
        pass
    with open(os.path.join(arbeit, "apt.log"), "wb") as log:
        r = subprocess.run(ALS_ROOT + ["env", "DEBIAN_FRONTEND=noninteractive", "apt-get",
                                       "install", "-y", "-qq", "-o", "DPkg::Lock::Timeout=900",
                                       os.path.abspath(deb)],
                           stdout=log, stderr=subprocess.STDOUT)
    if r.returncode:
        raise Fehler(f"apt-get install {deb} failed (status {r.returncode}):\n"
                     + _roh(os.path.join(arbeit, "apt.log")).decode(errors="replace")[-3000:])
    with open(os.path.join(arbeit, "dateien"), "w") as f:
        f.write(_text(["dpkg", "-L", "ferolant"]))


def man(sprache, erwartet):
    """man finds the page of ferolant(1) for the locale SPRACHE where it is expected."""
    umgebung = {n: w for n, w in os.environ.items() if n not in ("LANGUAGE", "MANPATH")}
    r = subprocess.run(["man", "-w", "ferolant"], capture_output=True, text=True,
                       env=dict(umgebung, LC_ALL=sprache))
    seite = r.stdout.strip()
    print(f"man -w ferolant in {sprache}: {seite or 'nothing'}")
    if seite != erwartet:
        raise Fehler(f"man ferolant in {sprache} finds {seite or 'nothing'}, not {erwartet}")


def entfernen(arbeit):
    """dpkg --purge removes the package this run installed, leaving nothing of its own: the
    folders it shares with other packages stay."""
    if not os.path.exists(os.path.join(arbeit, "von-hier")):
        raise Fehlt("the package was not installed by these tests; it is left as it is")
    os.remove(os.path.join(arbeit, "von-hier"))
    with open(os.path.join(arbeit, "purge.log"), "wb") as log:
        subprocess.run(ALS_ROOT + ["dpkg", "--purge", "ferolant"], stdout=log,
                       stderr=subprocess.STDOUT)
    if _installiert():
        raise Fehler("dpkg still knows ferolant as installed after dpkg --purge")
    try:
        with open(os.path.join(arbeit, "dateien")) as f:
            dateien = f.read().splitlines()
    except FileNotFoundError:
        return  # the install did not get as far as listing its files

    def geteilt(pfad):
        return os.path.isdir(pfad) and subprocess.run(
            ["dpkg", "-S", pfad], capture_output=True).returncode == 0

    uebrig = [p for p in dateien if p != "/." and os.path.lexists(p) and not geteilt(p)]
    if uebrig:
        raise Fehler("dpkg --purge leaves " + " ".join(uebrig))


PRUEFUNGEN = {f.__name__.replace("_", "-"): f for f in (
    pruefsummen, groesse, enthaelt, gestrippt, abhaengigkeiten, ohne_baupfad, zip_inhalt,
    windows_text, msi_dateien, fremde_teile, klonen, privat, versionen, installieren, man,
    entfernen)}

if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] not in PRUEFUNGEN:
        sys.exit(f"usage: pakete.py {'|'.join(PRUEFUNGEN)} ARGS...")
    lauf(PRUEFUNGEN[sys.argv[1]], *sys.argv[2:])
