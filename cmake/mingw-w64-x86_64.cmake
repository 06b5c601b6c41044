# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers:
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ferolant_mingw x86_64-w64-mingw32)
# The win32 thread model: the program starts no threads, and this variant needs no
# winpthread library at run time.
set(CMAKE_C_COMPILER ${ferolant_mingw}-gcc-win32)
set(CMAKE_CXX_COMPILER ${ferolant_mingw}-g++-win32)
set(CMAKE_RC_COMPILER ${ferolant_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ferolant_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything static, so that the executables import only what every Windows has
# (no libstdc++, libgcc or winpthread DLLs next to them).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
