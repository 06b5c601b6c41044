# Runs the accessibility tree dump WERKZEUG with the arguments in ARGUMENTE ("|"-separated)
# and compares its standard output with the file ERWARTET byte for byte.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" argumente "${ARGUMENTE}")
execute_process(COMMAND ${WERKZEUG} ${argumente}
                OUTPUT_VARIABLE ausgabe
                ERROR_VARIABLE fehlerausgabe
                RESULT_VARIABLE status)
file(READ ${ERWARTET} erwartet)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}\n${fehlerausgabe}")
endif()
if(NOT ausgabe STREQUAL erwartet)
    message(FATAL_ERROR "the tree differs.\n--- expected\n${erwartet}--- got\n${ausgabe}---")
endif()
