# A test that needs a desktop session (an X or Wayland server, a window manager, the session and
# accessibility buses, Wine), run by the session harness (tests/sitzung, Python): labelled
# "session" and the finer LABELS (screenreader, openbox, wayland, wine, browser), so that
# "ctest -LE session" runs what a build without a desktop can. A program it needs that is not
# installed makes it skip (status 77); without Python it is left out. The facts file is handed
# on where the project has one (FEROLANT_FAKTEN).
#   ferolant_sitzungstest(NAME LABELS ... TIMEOUT SECONDS COMMAND SCRIPT.py ARGS...)
# Debian's own interpreter, for whose modules (pyatspi) the Debian packages are.
find_program(FEROLANT_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
get_filename_component(FEROLANT_SITZUNG_PYTHONPATH ${CMAKE_CURRENT_LIST_DIR}/../tests ABSOLUTE)
function(ferolant_sitzungstest name)
    cmake_parse_arguments(PARSE_ARGV 1 test "" "TIMEOUT" "LABELS;COMMAND")
    if(NOT FEROLANT_PYTHON3)
        message(STATUS "${name} left out: no /usr/bin/python3 (Debian package python3)")
        return()
    endif()
    add_test(NAME ${name} COMMAND ${FEROLANT_PYTHON3} ${test_COMMAND})
    set(umgebung "PYTHONPATH=${FEROLANT_SITZUNG_PYTHONPATH}")
    if(FEROLANT_FAKTEN)
        list(APPEND umgebung "FEROLANT_FAKTEN=${FEROLANT_FAKTEN}")
    endif()
    set(labels session ${test_LABELS})
    set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT ${test_TIMEOUT}
        SKIP_RETURN_CODE 77 ENVIRONMENT "${umgebung}")
endfunction()
