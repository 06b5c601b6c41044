cmake_minimum_required(VERSION 3.25)
# Writes the page AUSGABE from VORLAGE with the font SCHRIFT inside it as a data address, so
# that the page loads it from the file system too.
execute_process(COMMAND base64 -w0 ${SCHRIFT} OUTPUT_VARIABLE b64 COMMAND_ERROR_IS_FATAL ANY)
file(READ ${VORLAGE} seite)
string(REPLACE "@SCHRIFT@" "data:font/woff2;base64,${b64}" seite "${seite}")
file(WRITE ${AUSGABE} "${seite}")
