#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "Zahlen.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The C library's own reading, with d and D as exponent letters; the tests run in the "C"
// locale unless they say otherwise.
double Strtod(std::string text) {
    for (char& c : text) {
        if (c == 'd') c = 'e';
        if (c == 'D') c = 'E';
    }
    return std::strtod(text.c_str(), nullptr);
}

#define EXPECT_BITGLEICH(ist, soll, text)                                            \
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ist), std::bit_cast<std::uint64_t>(soll)) \
        << "text \"" << (text) << "\": " << (ist) << " statt " << (soll)

struct Lesefall {
    const char* text;
    double wert;
};

class LiesZahlFall : public ::testing::TestWithParam<Lesefall> {};

TEST_P(LiesZahlFall, LiestDenFuehrendenWert) {
    EXPECT_BITGLEICH(LiesZahl(GetParam().text), GetParam().wert, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Praefixregeln, LiesZahlFall,
    ::testing::Values(
        Lesefall{"12.5", 12.5}, Lesefall{"", 0.0}, Lesefall{"Zinsen", 0.0}, Lesefall{" 7", 7.0},
        Lesefall{"7 Euro", 7.0}, Lesefall{"1.000.50", 1.0}, Lesefall{"12,5", 12.0},
        Lesefall{" \t\n\v\f\r3", 3.0}, Lesefall{"+4", 4.0}, Lesefall{"-4.25", -4.25},
        Lesefall{".5", 0.5}, Lesefall{"5.", 5.0}, Lesefall{".", 0.0}, Lesefall{"-.", 0.0},
        Lesefall{"+", 0.0}, Lesefall{"- 5", 0.0}, Lesefall{"--5", 0.0},
        Lesefall{"\xA0"
                 "5",
                 0.0},
        Lesefall{"-0", -0.0}, Lesefall{"-0.000e5", -0.0}, Lesefall{"0.1", 0.1},
        // exponents: e, E, d, D, only when a digit follows
        Lesefall{"1e3", 1000.0}, Lesefall{"1E3", 1000.0}, Lesefall{"1d3", 1000.0},
        Lesefall{"2D-2", 0.02}, Lesefall{"1.5e+2x", 150.0}, Lesefall{"1e", 1.0},
        Lesefall{"1e+", 1.0}, Lesefall{"1d-x", 1.0}, Lesefall{"1e 5", 1.0}, Lesefall{".e5", 0.0},
        Lesefall{"1e5.5", 1e5},
        // no hexadecimal, no words
        Lesefall{"0x1A", 0.0}, Lesefall{"0X1p3", 0.0}, Lesefall{"inf", 0.0},
        Lesefall{"-infinity", 0.0}, Lesefall{"nan", 0.0}, Lesefall{"NAN(1)", 0.0},
        // range: overflow to infinity, underflow to zero or a subnormal
        Lesefall{"1e400", kInf}, Lesefall{"-1e400", -kInf}, Lesefall{"1e-400", 0.0},
        Lesefall{"-1e-400", -0.0}, Lesefall{"1e99999999999999999999", kInf},
        Lesefall{"-1d-99999999999999999999", -0.0}, Lesefall{"0e99999999999999999999", 0.0},
        Lesefall{"1.7976931348623158e308", std::numeric_limits<double>::max()},
        Lesefall{"1.7976931348623159e308", kInf},
        Lesefall{"4.9e-324", std::numeric_limits<double>::denorm_min()},
        Lesefall{"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min()},
        Lesefall{"2.4703282292062327e-324", 0.0},
        Lesefall{"2.2250738585072011e-308", 2.2250738585072009e-308}));

// Halfway between 1 and the next double, 1 + 2^-53: exactly halfway rounds to even, anything
// above it, however far out the deciding digit lies, rounds up.
TEST(LiesZahl, EntscheidendeZiffernWeitHintenZaehlen) {
    const std::string mitte = "1.00000000000000011102230246251565404236316680908203125";
    const double oben = std::nextafter(1.0, 2.0);
    EXPECT_BITGLEICH(LiesZahl(mitte), 1.0, mitte);
    const std::string weit = mitte + std::string(5000, '0') + "1";
    EXPECT_BITGLEICH(LiesZahl(weit), oben, "1.000...0001");
    EXPECT_BITGLEICH(LiesZahl(weit + "e0"), oben, "1.000...0001e0");
    EXPECT_BITGLEICH(LiesZahl(mitte + std::string(5000, '0')), 1.0, "1.000...000");
}

TEST(LiesZahl, MillionenZiffern) {
    // 0.000...0001e1000005 with a million zeros is 1e5; a million threes is 3.33...e999999
    const std::string klein = "0." + std::string(999'999, '0') + "1e1000005";
    EXPECT_BITGLEICH(LiesZahl(klein), 1e5, "0.000...1e1000005");
    const std::string dreien = std::string(1'000'000, '3') + "e-999990";
    EXPECT_BITGLEICH(LiesZahl(dreien), Strtod(dreien), "333...e-999990");
    const std::string nullen = "-" + std::string(1'000'000, '0') + ".";
    EXPECT_BITGLEICH(LiesZahl(nullen), -0.0, "-000...0.");
}

// Random texts, numbers and near-numbers, bit for bit against the C library.
TEST(LiesZahl, GleichtDerCBibliothek) {
    std::mt19937_64 zufall(20240611);
    auto wuerfel = [&](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    const std::string zeichen = "0123456789.+-eEdD z,\t";
    for (int fall = 0; fall < 50'000; ++fall) {
        std::string text;
        if (fall % 2 == 0) {
            const int laenge = wuerfel(0, 12);
            for (int i = 0; i < laenge; ++i) {
                text += zeichen[static_cast<std::size_t>(wuerfel(0, int(zeichen.size()) - 1))];
            }
        } else {
            if (wuerfel(0, 3) == 0) text += ' ';
            if (wuerfel(0, 2) == 0) text += wuerfel(0, 1) ? '-' : '+';
            text.append(static_cast<std::size_t>(wuerfel(0, 3)), '0');
            const int ziffern = wuerfel(1, fall % 101 == 1 ? 900 : 25);
            const int punkt = wuerfel(-1, ziffern);
            for (int i = 0; i < ziffern; ++i) {
                if (i == punkt) text += '.';
                text += static_cast<char>('0' + wuerfel(0, 9));
            }
            if (wuerfel(0, 1)) {
                text += "eEdD"[wuerfel(0, 3)];
                if (wuerfel(0, 1)) text += wuerfel(0, 1) ? '-' : '+';
                text += std::to_string(wuerfel(0, 1) ? wuerfel(0, 30) : wuerfel(280, 360));
            }
        }
        EXPECT_BITGLEICH(LiesZahl(text), Strtod(text), text);
    }
}

TEST(FeldZahl, KommaIstDezimaltrennzeichen) {
    EXPECT_EQ(FeldZahl("12,5"), 12.5);
    EXPECT_EQ(FeldZahl("12.5"), 12.5);
    EXPECT_EQ(FeldZahl("1.000,50"), 1.0);
    EXPECT_EQ(FeldZahl("100,5"), 100.5);
    CString feld = "1,000,50";
    EXPECT_TRUE(KommaZuPunkt(feld));
    EXPECT_EQ(feld, "1.000.50");
    EXPECT_FALSE(KommaZuPunkt(feld));
}

// A German locale makes the C library read "," as the decimal point; the calculator's reading
// and writing must not follow it.
TEST(Zahlen, UnabhaengigVomGebietsschema) {
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    EXPECT_EQ(std::strtod("0,5", nullptr), 0.5);  // the locale is really in force
    EXPECT_EQ(LiesZahl("12.5"), 12.5);
    EXPECT_EQ(LiesZahl("12,5"), 12.0);
    EXPECT_EQ(FeldZahl("1000,50"), 1000.5);
    EXPECT_EQ(LiesZahl("1.5e3"), 1500.0);
    EXPECT_EQ(Betrag(1234.5).ToUtf8(), "1234.50 €");
    std::setlocale(LC_ALL, "C");
}

}  // namespace
