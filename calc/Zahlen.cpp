#include "Zahlen.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "Meldungen.h"

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// White space as isspace() sees it in the "C" locale.
bool IstLeerraum(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Enough significant digits to decide the rounding of any decimal text: every halfway point
// between two doubles, and the edges of the range, have fewer than 770 significant digits.
// Beyond that only "are further digits non-zero" matters, kept as one sticky digit.
constexpr std::size_t kGenaueZiffern = 800;

// An exponent this large already decides overflow or underflow for any text that fits in
// memory; reading stops growing it there so that it cannot overflow.
constexpr std::int64_t kExponentGrenze = 1'000'000'000'000'000;

}  // namespace

double LiesZahl(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && IstLeerraum(text[i])) ++i;

    bool negativ = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }

    const std::size_t ganzAnfang = i;
    while (i < n && IstZiffer(text[i])) ++i;
    const std::size_t ganzEnde = i;
    std::size_t bruchAnfang = i;
    std::size_t bruchEnde = i;
    if (i < n && text[i] == '.') {
        bruchAnfang = ++i;
        while (i < n && IstZiffer(text[i])) ++i;
        bruchEnde = i;
    }
    if (ganzEnde == ganzAnfang && bruchEnde == bruchAnfang) return 0.0;  // no number at all

    // The exponent counts only when a digit follows its letter (and optional sign).
    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        bool expNegativ = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            expNegativ = text[j] == '-';
            ++j;
        }
        if (j < n && IstZiffer(text[j])) {
            for (; j < n && IstZiffer(text[j]); ++j) {
                if (exponent < kExponentGrenze) exponent = exponent * 10 + (text[j] - '0');
            }
            if (expNegativ) exponent = -exponent;
        }
    }

    // Canonical form d.ddd...e<dezExp>: significant digits from the first non-zero one.
    std::string kanon;
    kanon.reserve(kGenaueZiffern + 32);
    if (negativ) kanon += '-';
    std::int64_t dezExp = 0;
    bool gefunden = false;
    bool klebend = false;
    std::size_t ziffern = 0;
    auto nimm = [&](char c, std::int64_t stelle) {
        if (!gefunden) {
            if (c == '0') return;
            gefunden = true;
            dezExp = stelle;
        }
        if (ziffern < kGenaueZiffern) {
            kanon += c;
            if (ziffern == 0) kanon += '.';
            ++ziffern;
        } else if (c != '0') {
            klebend = true;
        }
    };
    const auto ganzLaenge = static_cast<std::int64_t>(ganzEnde - ganzAnfang);
    for (std::size_t k = ganzAnfang; k < ganzEnde; ++k) {
        nimm(text[k], ganzLaenge - 1 - static_cast<std::int64_t>(k - ganzAnfang));
    }
    for (std::size_t k = bruchAnfang; k < bruchEnde; ++k) {
        nimm(text[k], -1 - static_cast<std::int64_t>(k - bruchAnfang));
    }
    if (!gefunden) return negativ ? -0.0 : 0.0;
    if (klebend) kanon += '1';

    const std::int64_t gesamtExp = dezExp + exponent;
    constexpr double kUnendlich = std::numeric_limits<double>::infinity();
    if (gesamtExp > 400) return negativ ? -kUnendlich : kUnendlich;
    if (gesamtExp < -400) return negativ ? -0.0 : 0.0;

    kanon += 'e';
    kanon += std::to_string(gesamtExp);
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(kanon.data(), kanon.data() + kanon.size(), wert);
    (void)ende;
    if (fehler == std::errc::result_out_of_range) {
        // Beyond the largest double the C library gives infinity; below the smallest
        // subnormal, zero.
        if (gesamtExp > 0) return negativ ? -kUnendlich : kUnendlich;
        return negativ ? -0.0 : 0.0;
    }
    return wert;
}

bool KommaZuPunkt(CString& text) { return text.Replace(',', '.') > 0; }

double FeldZahl(const CString& text) {
    CString kopie = text;
    KommaZuPunkt(kopie);
    return LiesZahl(kopie.Bytes());
}

CString Betrag(double value) {
    if (!std::isfinite(value)) return feldtext::Ueberlauf();

    // 17 significant digits, correctly rounded: d.dddddddddddddddde±x.
    char puffer[40];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, value, std::chars_format::scientific, 16);
    (void)fehler;  // 40 characters always suffice
    const char* p = puffer;
    const bool negativ = *p == '-';
    if (negativ) ++p;
    char ziffern[17];
    ziffern[0] = p[0];
    for (int k = 1; k < 17; ++k) ziffern[k] = p[k + 1];
    // The exponent follows "d." + 16 digits + "e"; from_chars takes no "+".
    const char* e = p + 19;
    const bool expNegativ = *e == '-';
    int exp10 = 0;
    std::from_chars(e + 1, ende, exp10);
    if (expNegativ) exp10 = -exp10;

    // The digit of place 10^stelle; every place beyond the 17th significant digit shows 0.
    auto ziffer = [&](int stelle) {
        const int k = exp10 - stelle;
        return (k >= 0 && k < 17) ? ziffern[k] : '0';
    };

    // Hundredths from the highest place down to 10^-2, then the dropped digit of 10^-3.
    const int oben = exp10 > 0 ? exp10 : 0;
    std::string stellen;
    stellen.reserve(static_cast<std::size_t>(oben) + 4);
    for (int stelle = oben; stelle >= -2; --stelle) stellen += ziffer(stelle);
    if (ziffer(-3) >= '5') {
        std::size_t k = stellen.size();
        while (k > 0 && stellen[k - 1] == '9') stellen[--k] = '0';
        if (k == 0) {
            stellen.insert(stellen.begin(), '1');
        } else {
            ++stellen[k - 1];
        }
    }

    std::string text;
    text.reserve(stellen.size() + 5);
    if (negativ) text += '-';
    text.append(stellen, 0, stellen.size() - 2);
    text += '.';
    text.append(stellen, stellen.size() - 2, 2);
    text += ' ';
    text += static_cast<char>(0x80);  // the euro sign in Windows-1252
    return CString(std::move(text));
}
