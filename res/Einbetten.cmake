# Writes the bytes of EINGABE as a C++ array behind FerolantRessourcen() into AUSGABE.
file(READ ${EINGABE} hex HEX)
string(LENGTH "${hex}" laenge)
math(EXPR anzahl "${laenge} / 2")
# 32 bytes a line.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n    " bytes "${bytes}")
file(WRITE ${AUSGABE}.tmp
"// Generated from the compiled resource script; do not edit.
#include \"EingebetteteRessourcen.h\"

namespace {
alignas(4) const unsigned char kRessourcen[${anzahl}] = {
    ${bytes}
};
}  // namespace

std::span<const unsigned char> FerolantRessourcen() { return kRessourcen; }
")
file(COPY_FILE ${AUSGABE}.tmp ${AUSGABE} ONLY_IF_DIFFERENT)
file(REMOVE ${AUSGABE}.tmp)
