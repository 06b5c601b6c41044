"""The window's frame under a real window manager (openbox on Xvfb): the Motif hints of the
main window, the About box and a message box allow neither resizing nor maximising, only the
main window may be iconified, openbox offers no resize or maximise action, and iconifying the
About box or the message box (which openbox does with their owner) leaves both on screen. Ends
the program through "Beenden".

    rahmen.py FEROLANT FOLDER
"""
import os
import subprocess
import sys

from sitzung import Pruefungen, Sitzung, fakten, lauf, warte, x11
from sitzung.warten import versuche

# Motif hint bits: functions RESIZE 2, MINIMIZE 8, MAXIMIZE 16; decorations RESIZEH 4,
# MINIMIZE 32, MAXIMIZE 64.
F_GROESSE, F_MINIMIEREN, F_MAXIMIEREN = 2, 8, 16
D_GRIFF, D_MINIMIEREN, D_MAXIMIEREN = 4, 32, 64


def haupt(programm, ordner):
    pruefe = Pruefungen()
    f = fakten.lade()
    with Sitzung(ordner) as s:
        s.x()
        s.openbox()

        def hinweise(fenster, name, minimieren):
            wert = x11.eigenschaft(fenster, "_MOTIF_WM_HINTS").strip()
            print(f"{name}: {wert}")
            zahlen = [int(z, 0) for z in wert.split("=", 1)[1].replace(",", " ").split()
                      ] if "=" in wert else []
            if not pruefe(len(zahlen) >= 3, f"{name}: no Motif hints ({wert})"):
                return
            flags, funktionen, rahmen = zahlen[:3]
            pruefe(flags & 3, f"{name}: the hints name no functions and decorations ({wert})")
            pruefe(not funktionen & F_GROESSE, f"{name}: the hints allow resizing ({wert})")
            pruefe(not funktionen & F_MAXIMIEREN, f"{name}: the hints allow maximising ({wert})")
            pruefe(not rahmen & D_GRIFF, f"{name}: the hints ask for a resize handle ({wert})")
            pruefe(not rahmen & D_MAXIMIEREN,
                   f"{name}: the hints ask for a maximise button ({wert})")
            if minimieren:
                pruefe(funktionen & F_MINIMIEREN,
                       f"{name}: the hints do not allow iconifying ({wert})")
            else:
                pruefe(not funktionen & F_MINIMIEREN,
                       f"{name}: the hints allow iconifying ({wert})")
                pruefe(not rahmen & D_MINIMIEREN,
                       f"{name}: the hints ask for a minimise button ({wert})")
            # What the window manager made of them.
            aktionen = x11.eigenschaft(fenster, "_NET_WM_ALLOWED_ACTIONS").strip()
            print(f"{name}: {aktionen}")
            pruefe("_NET_WM_ACTION_RESIZE" not in aktionen
                   and "_NET_WM_ACTION_MAXIMIZE" not in aktionen,
                   f"{name}: openbox allows resizing or maximising")

        def ikonifizieren(fenster, name):
            """Iconifies the window through the window manager, which takes its owner along:
            expects its unmapping, seen as the server's event that no quick return can hide,
            and then both it and the main window back on screen. The listener is ready once it
            reports a property set for the purpose."""
            protokoll = "ereignisse-" + name.replace(" ", "-")
            spion = s.starte(["stdbuf", "-oL", "xev", "-id", fenster, "-event", "structure",
                              "-event", "property"], protokoll)

            def hoert():
                subprocess.run(["xprop", "-id", fenster, "-f", "FEROLANT_BEREIT", "8s", "-set",
                                "FEROLANT_BEREIT", "1"], capture_output=True)
                return "FEROLANT_BEREIT" in s.lies(protokoll)

            warte(hoert, f"xev does not report the events of the {name}")
            # The window manager takes the request once it manages the window in normal state.
            warte(lambda: "Normal" in x11.eigenschaft(fenster, "WM_STATE"),
                  f"openbox does not manage the {name}")
            x11.xdotool("windowminimize", fenster)
            zurueck = versuche(lambda: "UnmapNotify" in s.lies(protokoll)
                               and x11.sichtbar(fenster) and x11.sichtbar(haupt_), 30)
            spion.terminate()
            pruefe("UnmapNotify" in s.lies(protokoll), f"openbox did not iconify the {name}")
            pruefe(zurueck, f"after iconifying the {name} not both windows are on screen")

        def box(muster, name, fehlt):
            """A box the main window owns, just asked for: found by its caption, its hints as a
            window that may not be iconified, then iconified with its owner."""
            fenster = x11.fenster(fehlt, "--name", muster)
            hinweise(fenster, name, minimieren=False)
            ikonifizieren(fenster, name)
            return fenster

        lauf_ = s.programm([programm])
        titel = fakten.titel(f, "IDD_FEROLANT_DIALOG")
        haupt_ = x11.fenster(titel, "--name", x11.titelmuster(titel), prozess=lauf_)
        hinweise(haupt_, "main window", minimieren=True)

        # The About box from the context menu: Shift+F10, the last entry, Enter.
        x11.aktiviere(haupt_)
        x11.oeffne_menue()
        x11.taste("Up", "Return")
        info = box(x11.titelmuster(fakten.titel(f, "IDD_ABOUTBOX")), "About box",
                   "the About box from the context menu")
        x11.bildschirmfoto(os.path.join(ordner, "rahmen.png"))

        # OK ends the About box, then a message box, owned by the main window, the same way: a
        # term of 101 years and "=" ask for "Laufzeit". Tab runs Beenden, Grundkapital,
        # Zinssatz, Laufzeit; back from Laufzeit Zinssatz, Grundkapital, Beenden, "C ALL", the
        # check box, "=".
        x11.taste("Return")
        x11.verschwindet(info)
        x11.aktiviere(haupt_)
        x11.taste("Tab", "Tab", "Tab", "1", "0", "1", *["shift+Tab"] * 6, "space")
        meldung = box("^Laufzeit$", "message box",
                      'a message box "Laufzeit" after "=" with a term of 101 years')
        x11.aktiviere(meldung)
        x11.taste("Return")
        x11.verschwindet(meldung)

        # The keyboard is back on "="; after the check box and "C ALL" comes "Beenden".
        x11.aktiviere(haupt_)
        x11.taste("Tab", "Tab", "Tab", "Return")
        if not versuche(lambda: lauf_.poll() is not None, 10):
            x11.bildschirmfoto(os.path.join(ordner, "ende.png"))
            pruefe(False, f'ferolant still runs 10 s after Enter on "Beenden" '
                          f'(screen: {ordner}/ende.png)')
        else:
            pruefe(lauf_.returncode == 0, f"ferolant ended with status {lauf_.returncode}")
    return pruefe


if __name__ == "__main__":
    lauf(haupt, *sys.argv[1:])
