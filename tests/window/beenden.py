#!/usr/bin/env python3
"""Presses "Beenden" of the running ferolant through its accessibility interface, as an
assistive technology does: finds the application on the AT-SPI bus, its push button
"Beenden", and runs the button's press action.

    beenden.py [SECONDS]   (how long to wait for the button; 20 unless given)
"""
import sys
import time

import pyatspi


def knopf_finden():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != "ferolant":
            continue
        treffer = pyatspi.findDescendant(
            app, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Beenden")
        if treffer is not None:
            return treffer
    return None


def main():
    geduld = float(sys.argv[1]) if len(sys.argv) > 1 else 20.0
    ende = time.monotonic() + geduld
    knopf = None
    while knopf is None and time.monotonic() < ende:
        knopf = knopf_finden()
        if knopf is None:
            time.sleep(0.1)
    if knopf is None:
        print('no push button "Beenden" of ferolant on the accessibility bus')
        return 1
    aktionen = knopf.queryAction()
    namen = [aktionen.getName(i) for i in range(aktionen.nActions)]
    for i, name in enumerate(namen):
        if name.lower() in ("press", "click"):
            aktionen.doAction(i)
            print(f'pressed "Beenden" through its action "{name}"')
            return 0
    print(f'"Beenden" has no press action, only {namen}')
    return 1


if __name__ == "__main__":
    sys.exit(main())
