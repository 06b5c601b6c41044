// Pieces of C++20's standard library that the libc++ of Debian's emscripten does not have yet:
// the three-way comparison of strings, and from_chars and to_chars for double. Every source of the
// browser build sees this header first (Umgebung.cmake), so the program's code stays as it is.
#pragma once

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {

inline strong_ordering operator<=>(const string& a, const string& b) noexcept {
    const int c = a.compare(b);
    return c < 0   ? strong_ordering::less
           : c > 0 ? strong_ordering::greater
                   : strong_ordering::equal;
}

// As the standard's: no leading blanks or "+", the value untouched when out of range. The
// C library's strtod rounds correctly, and the program never changes the locale.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    if (first == last || *first == '+' || isspace(static_cast<unsigned char>(*first)) ||
        (last - first > 1 && (first[1] == 'x' || first[1] == 'X')))
        return {first, errc::invalid_argument};
    const string kopie(first, last);
    char* ende = nullptr;
    errno = 0;
    const double wert = strtod(kopie.c_str(), &ende);
    if (ende == kopie.c_str()) return {first, errc::invalid_argument};
    const char* stelle = first + (ende - kopie.c_str());
    if (errno == ERANGE && (wert == 0.0 || isinf(wert))) return {stelle, errc::result_out_of_range};
    value = wert;
    return {stelle, errc{}};
}

// As the standard's with a precision: the same text as printf's %.*e, %.*f and %.*g, which
// the C library rounds correctly.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    const char* muster = format == chars_format::scientific ? "%.*e"
                         : format == chars_format::fixed    ? "%.*f"
                                                            : "%.*g";
    const int n = snprintf(nullptr, 0, muster, precision, value);
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    string text(static_cast<size_t>(n) + 1, '\0');
    snprintf(text.data(), text.size(), muster, precision, value);
    for (int i = 0; i < n; ++i) first[i] = text[static_cast<size_t>(i)];
    return {first + n, errc{}};
}

}  // namespace std
