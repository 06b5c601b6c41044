# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers:
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ferolant_mingw x86_64-w64-mingw32)
# The posix thread model: with GCC 12 only it has std::mutex and std::condition_variable (the
# tests' GoogleTest needs them). Its winpthread library is linked statically, below.
# A missing one is named with its Debian package here, before CMake tries to run it.
foreach(werkzeug "C;gcc-posix;gcc-mingw-w64-x86-64-posix" "CXX;g++-posix;g++-mingw-w64-x86-64-posix"
                 "RC;windres;binutils-mingw-w64-x86-64")
    list(GET werkzeug 0 sprache)
    list(GET werkzeug 1 name)
    list(GET werkzeug 2 paket)
    find_program(FEROLANT_MINGW_${sprache} ${ferolant_mingw}-${name})
    if(NOT FEROLANT_MINGW_${sprache})
        message(FATAL_ERROR "${ferolant_mingw}-${name} not found: install the Debian package "
                            "${paket} (apt-get install ${paket})")
    endif()
    set(CMAKE_${sprache}_COMPILER ${FEROLANT_MINGW_${sprache}})
endforeach()

set(CMAKE_FIND_ROOT_PATH /usr/${ferolant_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything static, so that the executables import only what every Windows has
# (no libstdc++, libgcc or winpthread DLLs next to them).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
