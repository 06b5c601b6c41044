// The program's compiled resources (the binary .res of Ferolant.rc), linked into the program.
#pragma once

#include <span>

std::span<const unsigned char> FerolantRessourcen();
