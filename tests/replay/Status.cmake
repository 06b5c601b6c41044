# Runs BEFEHL (a "|"-separated command line) with the arguments ARGUMENTE ("|"-separated) and
# checks its exit status against STATUS and its standard error against the regular expression
# MUSTER. With AUSGABE set, standard output goes to that file (/dev/full, say); AUSGABE=pipe
# sends it into a pipe whose reader ends at once, and the script played is then one that prints
# far more than a pipe holds; AUSGABE=endlos plays an endless script from a pipe (/dev/stdin)
# into a reader that ends after a few lines.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" befehl "${BEFEHL}")
string(REPLACE "|" ";" argumente "${ARGUMENTE}")
if(AUSGABE STREQUAL "pipe")
    string(REPEAT "show\n" 4000 viel)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/viel.txt "${viel}")
    execute_process(COMMAND ${befehl} ${argumente} ${CMAKE_CURRENT_BINARY_DIR}/viel.txt
                    COMMAND ${CMAKE_COMMAND} -E true
                    ERROR_VARIABLE fehlerausgabe
                    RESULTS_VARIABLE stati)
    list(GET stati 0 status)
elseif(AUSGABE STREQUAL "endlos")
    execute_process(COMMAND yes show
                    COMMAND ${befehl} ${argumente} /dev/stdin
                    COMMAND head -c 1000
                    OUTPUT_QUIET
                    ERROR_VARIABLE fehlerausgabe
                    RESULTS_VARIABLE stati)
    list(GET stati 1 status)
elseif(AUSGABE)
    execute_process(COMMAND ${befehl} ${argumente}
                    OUTPUT_FILE ${AUSGABE}
                    ERROR_VARIABLE fehlerausgabe
                    RESULT_VARIABLE status)
else()
    execute_process(COMMAND ${befehl} ${argumente}
                    OUTPUT_QUIET
                    ERROR_VARIABLE fehlerausgabe
                    RESULT_VARIABLE status)
endif()

set(probleme "")
if(NOT status STREQUAL STATUS)
    string(APPEND probleme "exit status ${status}, expected ${STATUS}\n")
endif()
if(NOT fehlerausgabe MATCHES "${MUSTER}")
    string(APPEND probleme "standard error does not match \"${MUSTER}\":\n${fehlerausgabe}\n")
endif()
if(probleme)
    message(FATAL_ERROR "${ARGUMENTE}:\n${probleme}")
endif()
