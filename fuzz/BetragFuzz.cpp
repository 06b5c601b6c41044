// The amount format against a reference built from the exact decimal value of the double: its
// 17 leading significant digits, correctly rounded (an exact tie to the even digit), every later
// place 0, then cut after the second decimal with a dropped 5 or more raising the last kept
// place. The same text for every double; "Überlauf" where the double is not finite.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Zahlen.h"

namespace {

// The exact value |x| as decimal digits, most significant first, with the number of digits
// that stand before the decimal point.
struct Dezimal {
    std::vector<std::uint8_t> ziffern;
    std::size_t vorKomma = 0;
};

// n (digits least significant first) times f, with f at most 2^32.
void Mal(std::vector<std::uint8_t>& n, std::uint64_t f) {
    std::uint64_t uebertrag = 0;
    for (auto& z : n) {
        const std::uint64_t p = z * f + uebertrag;
        z = static_cast<std::uint8_t>(p % 10);
        uebertrag = p / 10;
    }
    while (uebertrag > 0) {
        n.push_back(static_cast<std::uint8_t>(uebertrag % 10));
        uebertrag /= 10;
    }
}

Dezimal Exakt(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof x);
    std::uint64_t mantisse = bits & ((std::uint64_t{1} << 52) - 1);
    const auto feld = static_cast<int>((bits >> 52) & 0x7FF);
    int exp2 = -1074;
    if (feld != 0) {
        mantisse |= std::uint64_t{1} << 52;
        exp2 = feld - 1075;
    }
    // |x| = mantisse * 2^exp2; for exp2 < 0 that is mantisse * 5^-exp2 / 10^-exp2.
    std::vector<std::uint8_t> n;
    do {
        n.push_back(static_cast<std::uint8_t>(mantisse % 10));
        mantisse /= 10;
    } while (mantisse > 0);
    std::size_t nachKomma = 0;
    if (exp2 >= 0) {
        for (int k = exp2; k > 0; k -= 30) Mal(n, std::uint64_t{1} << (k < 30 ? k : 30));
    } else {
        nachKomma = static_cast<std::size_t>(-exp2);
        for (int k = -exp2; k > 0; k -= 13) {
            std::uint64_t f = 1;
            for (int j = 0; j < (k < 13 ? k : 13); ++j) f *= 5;
            Mal(n, f);
        }
    }
    while (n.size() <= nachKomma) n.push_back(0);  // at least one digit before the point
    Dezimal d;
    d.ziffern.assign(n.rbegin(), n.rend());
    d.vorKomma = n.size() - nachKomma;
    return d;
}

// Adds one at digit position pos; a carry out of the first digit adds a digit in front.
void PlusEins(Dezimal& d, std::size_t pos) {
    for (std::size_t k = pos + 1; k-- > 0;) {
        if (d.ziffern[k] < 9) {
            ++d.ziffern[k];
            return;
        }
        d.ziffern[k] = 0;
    }
    d.ziffern.insert(d.ziffern.begin(), 1);
    ++d.vorKomma;
}

std::string Referenz(double x) {
    if (!std::isfinite(x))
        return "\xDC"
               "berlauf";
    Dezimal d = Exakt(x);

    // 17 significant digits, round half to even on the exact value.
    std::size_t erste = 0;
    while (erste < d.ziffern.size() && d.ziffern[erste] == 0) ++erste;
    const std::size_t letzte = erste + 16;  // the 17th significant digit
    if (erste < d.ziffern.size() && letzte + 1 < d.ziffern.size()) {
        const std::uint8_t naechste = d.ziffern[letzte + 1];
        bool rest = false;
        for (std::size_t k = letzte + 2; k < d.ziffern.size(); ++k) rest = rest || d.ziffern[k];
        const bool auf = naechste > 5 || (naechste == 5 && (rest || d.ziffern[letzte] % 2 == 1));
        std::fill(d.ziffern.begin() + static_cast<std::ptrdiff_t>(letzte + 1), d.ziffern.end(), 0);
        if (auf) PlusEins(d, letzte);
    }

    // Cut after two decimals; the first dropped digit, 5 or more, raises the last kept place.
    while (d.ziffern.size() < d.vorKomma + 3) d.ziffern.push_back(0);
    const std::uint8_t gefallen = d.ziffern[d.vorKomma + 2];
    d.ziffern.resize(d.vorKomma + 2);
    if (gefallen >= 5) PlusEins(d, d.vorKomma + 1);

    std::size_t start = 0;
    while (start + 1 < d.vorKomma && d.ziffern[start] == 0) ++start;
    std::string text = std::signbit(x) ? "-" : "";
    for (std::size_t k = start; k < d.vorKomma; ++k) text += static_cast<char>('0' + d.ziffern[k]);
    text += '.';
    text += static_cast<char>('0' + d.ziffern[d.vorKomma]);
    text += static_cast<char>('0' + d.ziffern[d.vorKomma + 1]);
    text += " \x80";
    return text;
}

void Vergleiche(double x) {
    const std::string ist = Betrag(x).Bytes();
    const std::string soll = Referenz(x);
    if (ist != soll) {
        std::fprintf(stderr, "value %.17g (%a): Betrag \"%s\", reference \"%s\"\n", x, x,
                     ist.c_str(), soll.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first eight bytes are the double's bit pattern; missing ones count as zero.
    unsigned char bytes[sizeof(double)] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    double x = 0.0;
    std::memcpy(&x, bytes, sizeof x);
    Vergleiche(x);

    // The same bytes as a whole number below 2^53 over a small power of two: values with short
    // exact expansions, where both rounding steps meet exact ties.
    std::uint64_t ganz = 0;
    for (int k = 0; k < 7; ++k) ganz |= std::uint64_t{bytes[k]} << (8 * k);
    ganz &= (std::uint64_t{1} << 53) - 1;
    const double bruch = std::ldexp(static_cast<double>(ganz), -(bytes[7] % 64));
    Vergleiche(bytes[7] & 0x80 ? -bruch : bruch);
    return 0;
}
