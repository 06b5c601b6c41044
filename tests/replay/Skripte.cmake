# The replay scripts with their expected output, one list for every way of playing them.
# Each entry NAME (relative to the source tree) stands for NAME.txt, the script; NAME.erwartet,
# standard output byte for byte; and, for a script that must fail, NAME.fehler, a regular
# expression that standard error must match (the run must then end with status 2).
set(FEROLANT_REPLAY_SKRIPTE
    tools/replay/beispiel
    tests/replay/zinsen
    tests/replay/tastenfeld
    tests/replay/einfach
    tests/replay/laufzeit
    tests/replay/tippen
    tests/replay/ueberlauf
    tests/replay/kaputt
)
# The window "Zinsentwicklung" (the actions table and save), played in memory, on Qt and on
# Win32 (ferolant_replay_entwicklungstests), and in the page (tests/web/Pruefung.mjs) but for
# speichern: the page's save is a download, which the tool saves where it is told.
set(FEROLANT_REPLAY_SKRIPTE_ENTWICKLUNG
    tests/replay/entwicklung
    tests/replay/speichern
)

# Adds one CTest per script that runs COMMAND... SCRIPT and compares. praefix names the tests.
function(ferolant_replay_skripttests praefix)
    ferolant_replay_liste(${praefix} FEROLANT_REPLAY_SKRIPTE ${ARGN})
endfunction()
function(ferolant_replay_entwicklungstests praefix)
    ferolant_replay_liste(${praefix} FEROLANT_REPLAY_SKRIPTE_ENTWICKLUNG ${ARGN})
endfunction()
function(ferolant_replay_liste praefix liste)
    foreach(skript IN LISTS ${liste})
        get_filename_component(name ${skript} NAME)
        set(fehler "")
        if(EXISTS ${PROJECT_SOURCE_DIR}/${skript}.fehler)
            set(fehler ${PROJECT_SOURCE_DIR}/${skript}.fehler)
        endif()
        string(REPLACE ";" "|" befehl "${ARGN}")
        add_test(NAME ${praefix}.${name}
                 COMMAND ${CMAKE_COMMAND}
                     "-DBEFEHL=${befehl}"
                     -DSKRIPT=${PROJECT_SOURCE_DIR}/${skript}.txt
                     -DERWARTET=${PROJECT_SOURCE_DIR}/${skript}.erwartet
                     "-DFEHLER=${fehler}"
                     -P ${FEROLANT_REPLAY_VERGLEICH})
    endforeach()
endfunction()

set(FEROLANT_REPLAY_VERGLEICH ${CMAKE_CURRENT_LIST_DIR}/Vergleich.cmake)
