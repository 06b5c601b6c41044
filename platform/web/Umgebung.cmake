# Settings that the browser build needs in every folder, included by the top CMakeLists.txt
# before the parts when FEROLANT_BACKEND is web.
if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "The web backend is built with emscripten: "
                        "emcmake cmake -DFEROLANT_BACKEND=web ... (Debian's emscripten)")
endif()
add_compile_options(-include ${CMAKE_CURRENT_LIST_DIR}/kompat/Standardbibliothek.h)
# C++ exceptions are caught: a failed allocation (std::bad_alloc) ends the command, not the
# program.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The page loads and compiles every byte of the WebAssembly before its first frame: the code is
# optimised for size.
add_compile_options(-Os)
