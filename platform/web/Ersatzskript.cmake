cmake_minimum_required(VERSION 3.25)
# Writes the script AUSGABE that holds the WebAssembly WASM as base64 text (ferolantWasm), for
# pages opened from the file system, which may not fetch the .wasm file.
execute_process(COMMAND base64 -w0 ${WASM} OUTPUT_VARIABLE b64 COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${AUSGABE} "var ferolantWasm = '${b64}';\n")
