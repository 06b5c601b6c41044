#!/usr/bin/env bash
# The real program under an independent AT-SPI client (AtSpi.py, pyatspi), in a desktop
# session of its own.
#
#   AtSpi.sh PROGRAM REPLAY-TOOL
if [ -z "${FEROLANT_SITZUNG:-}" ]; then
    FEROLANT_SITZUNG=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/Sitzung.sh"
/usr/bin/python3 -c "import pyatspi" ||
    { echo "pyatspi is missing (Debian package python3-pyatspi)" >&2; exit 77; }
sitzung_start
# The client listens before the program starts, so that it hears the first focus too.
PROGRAMM_LOG=$SITZUNG/programm.log
/usr/bin/python3 "$(dirname "$0")/AtSpi.py" "$1" "$2" "$PROGRAMM_LOG"
