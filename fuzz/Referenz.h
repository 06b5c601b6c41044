// Readings of a field text that do not use the calculator's own number reader: the C library's
// strtod in the "C" locale, on a copy of the text in which everything strtod reads but a field
// must not is taken out of play.
#pragma once

#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

namespace referenz {

// d and D introduce an exponent like e; x, i and n are the letters with which strtod's
// hexadecimal numbers and its words for infinity and not-a-number begin or continue, so any of
// them becomes a character that ends every number. strtod stops at a NUL byte, as a field's
// number ends at any character that cannot continue it.
inline std::string FuerStrtod(std::string_view text) {
    std::string kopie(text);
    for (char& c : kopie) {
        switch (c) {
            case 'd':
            case 'D':
                c = 'e';
                break;
            case 'x':
            case 'X':
            case 'i':
            case 'I':
            case 'n':
            case 'N':
                c = '#';
                break;
            default:
                break;
        }
    }
    return kopie;
}

inline locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

inline double Zahl(std::string_view text) {
    const std::string kopie = FuerStrtod(text);
    return strtod_l(kopie.c_str(), nullptr, CLocale());
}

// The decimal-comma rule: every "," read as ".".
inline double FeldZahl(std::string_view text) {
    std::string kopie(text);
    for (char& c : kopie) {
        if (c == ',') c = '.';
    }
    return Zahl(kopie);
}

}  // namespace referenz
