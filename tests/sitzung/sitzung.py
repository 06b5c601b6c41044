"""A desktop session of a test's own. Each part is started on request and is ready when the
call returns: the condition that says so has been seen (Xvfb's display number, openbox's
_NET_SUPPORTED, the registry's answer on the accessibility bus, the compositor's socket, the
speech server's first utterance, Orca's first words). Everything ends with the session, the last
started first; its scratch folder goes too, unless SITZUNG_BEHALTEN is set.

The session's environment is the process's own (os.environ), so that the test's own clients
(pyatspi) and every program it starts see the same display and buses.
"""
import json
import os
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile

from .lauf import Fehler, Fehlt, braucht
from .warten import versuche, warte

# The virtual screen of every session: Xvfb's, weston's and Wine's.
BILDSCHIRM = (1280, 1024)

HIER = os.path.dirname(os.path.abspath(__file__))


def _mit(umgebung, name, zusatz):
    """Adds zusatz (":"-separated options) to the sanitizer options named, if any are set."""
    if umgebung.get(name):
        umgebung[name] += ":" + zusatz


class Sitzung:
    """with Sitzung(FOLDER) as s: s.x(); s.openbox(); p = s.programm([...])

    FOLDER (made if missing) keeps the logs of what was started, for a look after a failure;
    without one they go with the scratch folder."""

    def __init__(self, ordner=None):
        self.arbeit = tempfile.mkdtemp(prefix="ferolant-sitzung-")
        self.ordner = ordner or self.arbeit
        os.makedirs(self.ordner, exist_ok=True)
        self.prozesse = []  # (name, Popen), in the order started
        self.programme = []  # the logs of the programs under test, shown when the test fails
        self._umgebung = dict(os.environ)
        u = os.environ
        for name in ("home", "config", "run", "data", "cache", "tmp"):
            os.makedirs(os.path.join(self.arbeit, name))
        os.chmod(os.path.join(self.arbeit, "run"), 0o700)
        u.update(HOME=self.pfad("home"), XDG_CONFIG_HOME=self.pfad("config"),
                 XDG_RUNTIME_DIR=self.pfad("run"), XDG_DATA_HOME=self.pfad("data"),
                 XDG_CACHE_HOME=self.pfad("cache"), TMPDIR=self.pfad("tmp"))
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY"):
            u.pop(name, None)
        # No bus of the caller's, and none started on demand (which would leave its address in
        # $HOME/.dbus), until the session starts its own.
        u["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"
        # Under AddressSanitizer: the X keyboard library hands strndup a buffer that is not
        # NUL-terminated, as strndup allows; the strict string check would count that.
        _mit(u, "ASAN_OPTIONS", "strict_string_checks=0")

    def pfad(self, *teile):
        return os.path.join(self.arbeit, *teile)

    def log(self, name):
        return os.path.join(self.ordner, name + ".log")

    # --- processes

    def starte(self, befehl, name, **optionen):
        """Starts befehl in a process group of its own, its output in the log NAME.log."""
        braucht(befehl[0])
        with open(self.log(name), "wb") as log:
            prozess = subprocess.Popen(befehl, stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT, start_new_session=True,
                                       **optionen)
        self.prozesse.append((name, prozess))
        return prozess

    def programm(self, befehl, name="programm", zugaenglich=False):
        """Starts the program under test; with zugaenglich its toolkit talks AT-SPI although
        no desktop asked it to."""
        umgebung = dict(os.environ)
        if zugaenglich:
            umgebung["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        prozess = self.starte(befehl, name, env=umgebung)
        self.programme.append((name, prozess))
        return prozess

    def ende_von(self, prozess, was, sekunden=10):
        """Waits for the program to end after WAS and expects status 0."""
        if not versuche(lambda: prozess.poll() is not None, sekunden):
            raise Fehler(f"the program still runs {sekunden} s after {was}")
        if prozess.returncode != 0:
            raise Fehler(f"the program ended with status {prozess.returncode} after {was}")

    def lebt(self, prozess, was):
        if prozess.poll() is not None:
            raise Fehler(f"the program ended (status {prozess.returncode}) {was}")

    # --- the parts of a session

    def x(self):
        """A virtual X server; DISPLAY names it once it serves clients. It does not reset when
        its last client goes (-noreset): a server that resets refuses the client that comes in
        that moment, such as the window manager right after the check that it serves."""
        braucht("Xvfb:xvfb", "xprop:x11-utils")
        lesen, schreiben = os.pipe()
        breite, hoehe = BILDSCHIRM
        xvfb = self.starte(["Xvfb", "-displayfd", str(schreiben), "-screen", "0",
                            f"{breite}x{hoehe}x24", "-nolisten", "tcp", "-noreset"], "xvfb",
                           pass_fds=(schreiben,))
        os.close(schreiben)
        try:
            warte(lambda: select.select([lesen], [], [], 0)[0],
                  lambda: "Xvfb did not start:\n" + self.lies("xvfb"))
            nummer = os.read(lesen, 64).decode().strip()
        finally:
            os.close(lesen)
        if not nummer.isdigit():
            raise Fehler(f"Xvfb gave no display number ({nummer!r}):\n" + self.lies("xvfb"))
        anzeige = ":" + nummer
        gesehen = {"text": ""}

        def bedient():
            if xvfb.poll() is not None:
                raise Fehler(f"Xvfb ended with status {xvfb.returncode}:\n" + self.lies("xvfb"))
            r = subprocess.run(["xprop", "-display", anzeige, "-root", "_XKB_RULES_NAMES"],
                               capture_output=True, text=True)
            gesehen["text"] = r.stderr
            return r.returncode == 0

        warte(bedient, lambda: f"Xvfb on {anzeige} serves no client: {gesehen['text']}")
        os.environ["DISPLAY"] = anzeige
        os.environ["QT_QPA_PLATFORM"] = "xcb"

    def bus(self):
        """A session bus of the session's own. The services it starts on demand get the
        session's environment."""
        braucht("dbus-daemon:dbus-daemon")
        pfad = self.pfad("run", "bus")
        adresse = "unix:path=" + pfad
        self.starte(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                     "--address=" + adresse], "dbus")

        def offen():
            with socket.socket(socket.AF_UNIX) as s:
                try:
                    s.connect(pfad)
                    return True
                except OSError:
                    return False

        warte(offen, "the session bus did not open its socket")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = adresse

    def barrierefreiheit(self, ohne_lecksuche=True):
        """The accessibility bus with screen reading switched on, and its registry answering,
        so that a program started now registers at once. The toolkit's AT-SPI bridge now and
        then keeps a small object of a late bus reply (a leak report from inside the toolkit
        alone): under AddressSanitizer only memory errors count here."""
        braucht("gdbus:libglib2.0-bin")
        starter = "/usr/libexec/at-spi-bus-launcher"
        if not os.path.exists(starter):
            raise Fehlt("at-spi-bus-launcher is missing (Debian package at-spi2-core)")
        self.starte([starter, "--launch-immediately"], "atspi")
        for wert in ("IsEnabled", "ScreenReaderEnabled"):
            warte(lambda: self._gdbus("--session", "--dest", "org.a11y.Bus", "--object-path",
                                      "/org/a11y/bus", "--method",
                                      "org.freedesktop.DBus.Properties.Set", "org.a11y.Status",
                                      wert, "<true>") is not None,
                  "no accessibility bus")
        antwort = self._gdbus("--session", "--dest", "org.a11y.Bus", "--object-path",
                              "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress")
        adresse = (antwort or "").strip().strip("(),'")
        warte(lambda: self._gdbus("--address", adresse, "--dest", "org.a11y.atspi.Registry",
                                  "--object-path", "/org/a11y/atspi/registry", "--method",
                                  "org.freedesktop.DBus.Peer.Ping") is not None,
              "the accessibility registry does not answer")
        if ohne_lecksuche:
            _mit(os.environ, "ASAN_OPTIONS", "detect_leaks=0")

    @staticmethod
    def _gdbus(*argumente):
        r = subprocess.run(["gdbus", "call", *argumente], capture_output=True, text=True,
                           timeout=60)
        return r.stdout if r.returncode == 0 else None

    def openbox(self):
        """The window manager, ready once it says on the root window that it manages the
        screen and activates windows."""
        braucht("openbox", "xprop:x11-utils")
        openbox = self.starte(["openbox", "--sm-disable"], "openbox")
        gesehen = {"xprop": ""}

        def bereit():
            if openbox.poll() is not None:
                raise Fehler(f"openbox ended with status {openbox.returncode}:\n"
                             + self.lies("openbox"))
            pruef = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                    "_NET_SUPPORTED"], capture_output=True, text=True)
            gesehen["xprop"] = pruef.stdout + pruef.stderr
            return "window id" in pruef.stdout and "_NET_ACTIVE_WINDOW" in pruef.stdout

        warte(bereit, lambda: "openbox does not announce _NET_ACTIVE_WINDOW in _NET_SUPPORTED; "
                              f"the root window shows:\n{gesehen['xprop'][:2000]}\n"
                              f"openbox said:\n{self.lies('openbox')}")

    def schreibtisch(self):
        """The desktop a screen reader's user has: the session bus, the X server, the
        accessibility bus and the window manager, each ready before the next starts."""
        self.bus()
        self.x()
        self.barrierefreiheit()
        self.openbox()

    def weston(self):
        """A headless Wayland compositor (software renderer; its screenshooter is part of its
        debugging interface); WAYLAND_DISPLAY names it once its socket is there."""
        braucht("weston")
        name = "ferolant-test"
        breite, hoehe = BILDSCHIRM
        self.starte(["weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
                     "--no-config", "--idle-time=0", "--socket=" + name, f"--width={breite}",
                     f"--height={hoehe}"], "weston")
        warte(lambda: os.path.exists(self.pfad("run", name)),
              lambda: "weston did not open its socket: " + self.lies("weston"))
        os.environ["WAYLAND_DISPLAY"] = name
        os.environ["QT_QPA_PLATFORM"] = "wayland"
        os.environ.pop("DISPLAY", None)
        # The Wayland plugin's libraries are unloaded at exit, and a leak report cannot name
        # them for a suppression; memory errors still end the run.
        _mit(os.environ, "ASAN_OPTIONS", "detect_leaks=0")

    def sprache(self):
        """speech-dispatcher with espeak-ng in German, its sound into a file (ALSA's file
        plugin stands in for a sound card); ready once it has spoken."""
        braucht("speech-dispatcher", "spd-say:speech-dispatcher", "espeak-ng")
        with open(os.path.join(os.environ["HOME"], ".asoundrc"), "w") as f:
            f.write(f'pcm.!default {{ type file slave.pcm "null" '
                    f'file "{self.pfad("sprache.raw")}" format "raw" }}\n')
        os.environ["ALSA_CONFIG_PATH"] = "/usr/share/alsa/alsa.conf"
        konfiguration = self.pfad("config", "speech-dispatcher")
        os.makedirs(konfiguration)
        with open(os.path.join(konfiguration, "speechd.conf"), "w") as f:
            f.write('AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\nDefaultLanguage "de"\nAudioOutputMethod "alsa"\n')
        self.starte(["speech-dispatcher", "-s", "-t", "0", "-C", konfiguration], "sprache")
        # spd-say -w returns once the text has been spoken: only a working server does that.
        warte(lambda: subprocess.run(["spd-say", "-w", "Test"], capture_output=True,
                                     timeout=60).returncode == 0,
              "speech-dispatcher does not speak")

    def orca(self, log, einstellungen=None):
        """Orca with its debug log written line by line to LOG, ready once it has spoken. It
        is this session's own (orca_start.py), beside any other Orca on the machine; with
        einstellungen (a dict) its user settings are those from the start."""
        braucht("orca")
        os.makedirs(self.pfad("orca"))
        if einstellungen is not None:
            with open(self.pfad("orca", "user-settings.conf"), "w") as f:
                json.dump(einstellungen, f)
        umgebung = dict(os.environ, LANG="de_DE.UTF-8")
        orca = self.starte([sys.executable, os.path.join(HIER, "orca_start.py"), log,
                            "--debug-file", log, "-u", self.pfad("orca")], "orca", env=umgebung)

        def bereit():
            if orca.poll() is not None:
                raise Fehler(f"Orca ended with status {orca.returncode}:\n" + self.lies("orca"))
            return "SPEECH OUTPUT:" in self.lies_datei(log)

        warte(bereit, "Orca did not start", 60)

    def wine(self, praefix):
        """A Wine prefix made new in PRAEFIX, and one Wine session that stays until the session
        ends, booted before this returns. Every Wine process that finds no running wineserver
        starts a session of its own, the first process of a session boots it while the others
        wait, and Debian's wineserver ends a session as soon as its last process has ended: so
        the prefix is made in a session of its own, and the tests then run in one persistent
        session instead of racing into new ones. Without a window manager Wine must not wait
        for one; Wine's .NET and HTML engines would offer to install themselves, its menu
        builder would write menu entries for the desktop."""
        braucht("wine", "wineboot:wine", "wineserver:wine")
        u = os.environ
        u.update(WINEPREFIX=praefix, WINEDEBUG="-all",
                 WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=")
        u.pop("XDG_RUNTIME_DIR", None)
        self._wine_aufraeumen(praefix)
        shutil.rmtree(praefix, ignore_errors=True)
        self.wineprefix = praefix
        befehle = [["wineboot", "--init"], ["wineserver", "-w"], ["wineserver", "-p"],
                   # The first process of the persistent session: it returns once the session
                   # has booted.
                   ["wine", "reg", "add", "HKCU\\Software\\Wine\\X11 Driver", "/v",
                    "Managed", "/d", "N", "/f"]]
        for befehl in befehle:
            subprocess.run(befehl, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           check=True, timeout=600)

    @staticmethod
    def _wine_aufraeumen(praefix):
        """The wineserver's socket folder lies outside the prefix: Debian's wineserver makes
        $TMPDIR/wine-XXXXXX and names it in the prefix, Wine's own build uses
        /tmp/.wine-UID/server-DEV-INODE. Both go with the prefix."""
        if not os.path.isdir(praefix):
            return
        try:
            with open(os.path.join(praefix, "wineserver")) as f:
                shutil.rmtree(os.path.join(tempfile.gettempdir(), f.read().strip()),
                              ignore_errors=True)
        except FileNotFoundError:
            pass
        st = os.stat(praefix)
        benutzer = f"/tmp/.wine-{os.getuid()}"
        shutil.rmtree(f"{benutzer}/server-{st.st_dev:x}-{st.st_ino:x}", ignore_errors=True)
        try:
            os.rmdir(benutzer)
        except OSError:
            pass

    # --- reading what was written

    @staticmethod
    def lies_datei(pfad):
        try:
            with open(pfad, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def lies(self, name):
        return self.lies_datei(self.log(name))

    # --- the end

    def __enter__(self):
        return self

    def __exit__(self, art, fehler, spur):
        if art is not None and not issubclass(art, Fehlt):
            for name, _ in self.programme:
                zeilen = [z for z in self.lies(name).splitlines() if "keyEventError" not in z]
                if zeilen:
                    print(f"the output of {name} (end):")
                    print("\n".join(zeilen[-60:]), flush=True)
        self.beende()
        return False

    def beende(self):
        if getattr(self, "wineprefix", None):
            subprocess.run(["wineserver", "-k"], capture_output=True)
            subprocess.run(["wineserver", "-w"], capture_output=True, timeout=120)
            self._wine_aufraeumen(self.wineprefix)
        for _, prozess in reversed(self.prozesse):
            if prozess.poll() is None:
                try:
                    os.killpg(prozess.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for _, prozess in reversed(self.prozesse):
            try:
                prozess.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(prozess.pid, signal.SIGKILL)
                prozess.wait()
        os.environ.clear()
        os.environ.update(self._umgebung)
        if os.environ.get("SITZUNG_BEHALTEN"):
            print(f"session files kept in {self.arbeit}", flush=True)
        else:
            shutil.rmtree(self.arbeit, ignore_errors=True)
