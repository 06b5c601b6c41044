# Runs BEFEHL (a "|"-separated command line) on SKRIPT and compares standard output with the
# file ERWARTET byte for byte. With FEHLER set, the run must end with status STATUS (2 unless
# given) and standard error must match the regular expression in that file; otherwise it must
# end with status 0.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" befehl "${BEFEHL}")
execute_process(COMMAND ${befehl} ${SKRIPT}
                OUTPUT_VARIABLE ausgabe
                ERROR_VARIABLE fehlerausgabe
                RESULT_VARIABLE status)
file(READ ${ERWARTET} erwartet)

set(probleme "")
if(FEHLER)
    file(READ ${FEHLER} muster)
    string(STRIP "${muster}" muster)
    if(NOT DEFINED STATUS)
        set(STATUS 2)
    endif()
    if(NOT status EQUAL STATUS)
        string(APPEND probleme "exit status ${status}, expected ${STATUS}\n")
    endif()
    if(NOT fehlerausgabe MATCHES "${muster}")
        string(APPEND probleme "standard error does not match \"${muster}\":\n${fehlerausgabe}\n")
    endif()
else()
    if(NOT status EQUAL 0)
        string(APPEND probleme "exit status ${status}, expected 0\n${fehlerausgabe}\n")
    endif()
endif()
string(COMPARE EQUAL "${ausgabe}" "${erwartet}" gleich)
if(NOT gleich)
    string(APPEND probleme
           "standard output differs.\n--- expected\n${erwartet}--- got\n${ausgabe}---\n")
endif()
if(probleme)
    message(FATAL_ERROR "${SKRIPT}:\n${probleme}")
endif()
