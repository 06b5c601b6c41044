# Lookups of what the build needs from the system. A missing piece stops the configure step
# with the Debian package that brings it, instead of leaving a part out or failing later.

# ferolant_find_package(<Name> DEBIAN <package> [COMPONENTS ...]): find_package, required.
# A macro, so that the package's variables reach the caller as find_package's do.
macro(ferolant_find_package name)
    cmake_parse_arguments(_ferolant_paket "" "DEBIAN" "" ${ARGN})
    find_package(${name} ${_ferolant_paket_UNPARSED_ARGUMENTS} QUIET)
    if(NOT ${name}_FOUND)
        string(REPLACE ";" " " _ferolant_paket_teile "${_ferolant_paket_UNPARSED_ARGUMENTS}")
        message(FATAL_ERROR
                "${name} ${_ferolant_paket_teile} not found: install the Debian package "
                "${_ferolant_paket_DEBIAN} (apt-get install ${_ferolant_paket_DEBIAN})")
    endif()
endmacro()

# ferolant_find_program(<VAR> <program> DEBIAN <package> [NAMES <other names>...]): the
# program's path in the cache variable VAR.
function(ferolant_find_program variable programm)
    cmake_parse_arguments(PARSE_ARGV 2 suche "" "DEBIAN" "NAMES")
    find_program(${variable} NAMES ${programm} ${suche_NAMES})
    if(NOT ${variable})
        message(FATAL_ERROR "${programm} not found: install the Debian package ${suche_DEBIAN} "
                            "(apt-get install ${suche_DEBIAN})")
    endif()
endfunction()

# ferolant_find_path(<VAR> <file> DEBIAN <package> PATHS <folder>...): the one of the folders
# that holds the file, in the cache variable VAR. Only those folders are searched, the same in
# a cross build as in a native one.
function(ferolant_find_path variable datei)
    cmake_parse_arguments(PARSE_ARGV 2 suche "" "DEBIAN" "PATHS")
    find_path(${variable} NAMES ${datei} PATHS ${suche_PATHS} NO_DEFAULT_PATH
              NO_CMAKE_FIND_ROOT_PATH)
    if(NOT ${variable})
        message(FATAL_ERROR "${datei} not found in ${suche_PATHS}: install the Debian package "
                            "${suche_DEBIAN} (apt-get install ${suche_DEBIAN})")
    endif()
endfunction()

# ferolant_werkzeuge(<VAR> <test> <program>:<Debian package>...): VAR is true when every program
# is found. A test that needs a desktop session's tools is left out where they are missing, with
# a message naming them, so that a build without X, Wayland or a screen reader configures and
# runs everything else.
function(ferolant_werkzeuge variable test)
    set(fehlt "")
    foreach(paar IN LISTS ARGN)
        string(REPLACE ":" ";" teile ${paar})
        list(GET teile 0 programm)
        list(GET teile 1 paket)
        string(MAKE_C_IDENTIFIER "FEROLANT_WERKZEUG_${programm}" pfad)
        find_program(${pfad} NAMES ${programm} PATHS /usr/libexec)
        if(NOT ${pfad})
            list(APPEND fehlt "${programm} (Debian package ${paket})")
        endif()
    endforeach()
    if(fehlt)
        list(JOIN fehlt ", " fehlt)
        message(STATUS "${test} left out: not found: ${fehlt}")
        set(${variable} FALSE PARENT_SCOPE)
    else()
        set(${variable} TRUE PARENT_SCOPE)
    endif()
endfunction()
