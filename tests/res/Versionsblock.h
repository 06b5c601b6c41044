// The version block and the manifest of the compiled resources, as the tests read them: the
// program itself needs neither.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Ressourcen.h"

struct Versionsinfo {
    // VS_FIXEDFILEINFO
    std::uint32_t dateiVersionHoch = 0, dateiVersionNiedrig = 0;
    std::uint32_t produktVersionHoch = 0, produktVersionNiedrig = 0;
    std::uint32_t flagsMaske = 0, flags = 0;
    std::uint32_t betriebssystem = 0, dateityp = 0, untertyp = 0;
    std::uint32_t datumHoch = 0, datumNiedrig = 0;

    struct Wert {
        std::u16string schluessel;
        std::u16string text;
    };
    struct Tabelle {
        std::u16string schluessel;  // language and code page, e.g. u"040704b0"
        std::vector<Wert> werte;
    };
    std::vector<Tabelle> tabellen;
    // Entries of VarFileInfo\Translation: language in the low word, code page in the high word.
    std::vector<std::uint32_t> uebersetzungen;

    // The value of key in the first string table that has it.
    std::optional<std::u16string> Text(std::u16string_view schluessel) const;
};

// Decodes a VS_VERSION_INFO block; nothing when it is damaged.
std::optional<Versionsinfo> LiesVersionsinfo(std::span<const unsigned char> daten);
// The version block and the manifest of the resources (none: nothing, an empty range).
std::optional<Versionsinfo> Versionsblock(const Ressourcen& ressourcen, std::uint16_t id = 1);
std::span<const unsigned char> Manifest(const Ressourcen& ressourcen, std::uint16_t id = 1);
