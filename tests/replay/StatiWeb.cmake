# cmake -DBEFEHL=scripts/web-replay.sh -P tests/replay/StatiWeb.cmake: the rows of Stati.cmake
# against the browser edition's replay tool, one after the other; names every row that fails.
cmake_minimum_required(VERSION 3.25)

set(fehlgeschlagen "")
function(ferolant_replay_status name status muster argumente)
    set(ausgabe "")
    if(ARGC GREATER 4)
        set(ausgabe ${ARGV4})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -DBEFEHL=${BEFEHL} "-DARGUMENTE=${argumente}"
                            -DSTATUS=${status} "-DMUSTER=${muster}" "-DAUSGABE=${ausgabe}"
                            -P ${CMAKE_CURRENT_LIST_DIR}/Status.cmake
                    RESULT_VARIABLE ergebnis)
    if(ergebnis EQUAL 0)
        message(STATUS "replay.status.${name}: passed")
    else()
        message(STATUS "replay.status.${name}: FAILED")
        set(fehlgeschlagen "${fehlgeschlagen} ${name}" PARENT_SCOPE)
    endif()
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/Stati.cmake)
if(fehlgeschlagen)
    message(FATAL_ERROR "the browser edition's replay tool fails:${fehlgeschlagen}")
endif()
