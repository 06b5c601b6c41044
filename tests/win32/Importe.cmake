# A plain Windows has no MinGW runtime DLLs: PROGRAMM may import only what the system itself
# brings. Run with OBJDUMP (MinGW-w64's objdump) by the Windows build's tests and the check of
# the packages:
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DPROGRAMM=Ferolant.exe -P Importe.cmake
cmake_minimum_required(VERSION 3.25)
# Windows itself, and the screen-reader interfaces (oleacc, with COM in ole32 and oleaut32), which
# come with every Windows.
set(systemdlls kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll msvcrt.dll oleacc.dll ole32.dll
    oleaut32.dll)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAMM} OUTPUT_VARIABLE kopf RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${PROGRAMM}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" zeilen "${kopf}")
set(fremd "")
foreach(zeile IN LISTS zeilen)
    string(REGEX REPLACE "DLL Name: +" "" dll "${zeile}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST systemdlls)
        list(APPEND fremd ${dll})
    endif()
endforeach()
get_filename_component(name ${PROGRAMM} NAME)
if(NOT zeilen)
    message(FATAL_ERROR "${name} imports no DLL at all: not a program for Windows")
elseif(fremd)
    message(FATAL_ERROR "imports of ${name}: not on every Windows: ${fremd}")
endif()
message("imports of ${name}: system DLLs only")
