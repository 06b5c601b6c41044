"""The tests of the Windows build (a build folder made with the MinGW-w64 toolchain file), run
by CTest under Wine on a virtual X server, in a Wine prefix made new for the run inside the
build folder and one Wine session for all of them. CTest's own status is the result; its
report is also written as JUnit XML to BUILD/windows-tests.xml.

    PYTHONPATH=tests python3 -m sitzung.windows BUILD JOBS
"""
import os
import subprocess
import sys

from sitzung import Fehler, Sitzung, lauf


def haupt(build, jobs):
    build = os.path.abspath(build)
    with Sitzung(os.path.join(build, "sitzung")) as s:
        s.x()
        s.wine(os.path.join(build, "wine"))
        r = subprocess.run(["ctest", "--test-dir", build, "--output-on-failure", "-j", jobs,
                            "--timeout", "120", "--output-junit",
                            os.path.join(build, "windows-tests.xml")])
        if r.returncode != 0:
            raise Fehler(f"the Windows tests failed (CTest status {r.returncode}, report "
                         f"{build}/windows-tests.xml)")


if __name__ == "__main__":
    lauf(haupt, *sys.argv[1:])
