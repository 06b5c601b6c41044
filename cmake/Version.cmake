# The program's version, ferolant_version: the version block of the resource script is its one
# source; its "FileVersion" string and its FILEVERSION numbers must agree.
set(_ferolant_rc ${CMAKE_CURRENT_LIST_DIR}/../res/Ferolant.rc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_ferolant_rc})
file(STRINGS ${_ferolant_rc} ferolant_versionszeilen
     REGEX "^[ \t]*(FILEVERSION|VALUE[ \t]+\"FileVersion\")")
string(REGEX MATCH "\"FileVersion\",[ \t]*\"([0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+)\""
       _ "${ferolant_versionszeilen}")
set(ferolant_version "${CMAKE_MATCH_1}")
string(REGEX MATCH "FILEVERSION[ \t]+([0-9]+),([0-9]+),([0-9]+),([0-9]+)"
       _ "${ferolant_versionszeilen}")
set(ferolant_dateiversion "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}.${CMAKE_MATCH_4}")
if(NOT ferolant_version OR NOT ferolant_version STREQUAL ferolant_dateiversion)
    message(FATAL_ERROR "res/Ferolant.rc: the version block's FILEVERSION "
                        "(${ferolant_dateiversion}) and \"FileVersion\" (${ferolant_version}) "
                        "must both be given and agree")
endif()
