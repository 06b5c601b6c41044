#!/usr/bin/env bash
# The window "Zinsentwicklung" under an independent AT-SPI client (Zinsentwicklung.py,
# pyatspi), in a desktop session of its own.
#
#   Zinsentwicklung.sh PROGRAM
if [ -z "${FEROLANT_SITZUNG:-}" ]; then
    FEROLANT_SITZUNG=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/Sitzung.sh"
/usr/bin/python3 -c "import pyatspi" ||
    { echo "pyatspi is missing (Debian package python3-pyatspi)" >&2; exit 77; }
sitzung_start
/usr/bin/python3 "$(dirname "$0")/Zinsentwicklung.py" "$1" "$SITZUNG/programm.log"
