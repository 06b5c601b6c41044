// Writing a file whole or not at all. The order of the steps is the same everywhere; the steps
// themselves are each system's own calls: POSIX on Linux and in the page (DateiPosix.cpp),
// Win32 on Windows (DateiWin32.cpp), so that no program carries a second file library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace datei {

// A file's path as the system spells it: bytes on POSIX, UTF-16 on Windows, so that every name
// the system allows can be written to.
#ifdef _WIN32
using Pfad = std::wstring;
#else
using Pfad = std::string;
#endif

// Writes inhalt to ziel through a new file beside it that then replaces ziel, so that a
// failure leaves neither a half-written ziel nor the helper file. Errors the reasons of a
// message can name come as std::errc; others as the system's own number.
std::error_code SchreibeGanz(const Pfad& ziel, std::string_view inhalt);

// The path's last part, the file's name, in UTF-8.
std::string NameUtf8(const Pfad& pfad);

// --- The steps, each system's own

// An open file: a descriptor or a handle.
using Offen = std::intptr_t;

// Whether the path names an existing folder.
bool IstOrdner(const Pfad& pfad);
// Creates the file for writing, only if nothing of that name exists (std::errc::file_exists).
std::error_code ErzeugeNeu(const Pfad& pfad, Offen& datei);
// Writes all of inhalt, puts it on the medium and closes the file; the first failure counts.
std::error_code FuelleUndSchliesse(Offen datei, std::string_view inhalt);
// Renames von to nach in one step, replacing a file nach.
std::error_code Ersetze(const Pfad& von, const Pfad& nach);
void Entferne(const Pfad& pfad);

}  // namespace datei
