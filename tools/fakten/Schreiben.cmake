# Runs BEFEHL ("|"-separated) and writes its standard output to AUSGABE, only when the command
# succeeds, so that a failed run leaves no half-written file behind.
cmake_policy(SET CMP0007 NEW)
string(REPLACE "|" ";" befehl "${BEFEHL}")
list(FILTER befehl EXCLUDE REGEX "^$")
execute_process(COMMAND ${befehl} OUTPUT_VARIABLE text RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${BEFEHL} failed: ${status}")
endif()
file(WRITE ${AUSGABE}.neu "${text}")
file(RENAME ${AUSGABE}.neu ${AUSGABE})
