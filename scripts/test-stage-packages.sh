#!/usr/bin/env bash
# The packages of scripts/package.sh, checked the way their users meet them
# (packaging/pruefen/pakete.py): the .deb with lintian, installed with apt-get, started and
# ended through "Beenden", purged without a trace; the MSI installed, played and uninstalled
# with msiexec under Wine; the zip's contents; and a second build in other folders that must
# give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
PYTHONPATH=tests exec /usr/bin/python3 packaging/pruefen/pakete.py
