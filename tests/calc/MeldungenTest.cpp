#include <gtest/gtest.h>

#include <string>

#include "Meldungen.h"

namespace {

struct Meldungsfall {
    const Meldungstext& (*meldung)();
    const char* text;  // UTF-8
    const char* caption;
};

class MeldungFall : public ::testing::TestWithParam<Meldungsfall> {};

TEST_P(MeldungFall, TextUndTitelByteGenau) {
    const Meldungstext& m = GetParam().meldung();
    EXPECT_EQ(m.text.ToUtf8(), GetParam().text);
    EXPECT_EQ(m.caption.ToUtf8(), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(
    AlleMeldungen, MeldungFall,
    ::testing::Values(
        Meldungsfall{meldung::LaufzeitUeber100,
                     "Es können maximal 100 Jahre Laufzeit \neingegeben werden.", "Laufzeit"},
        Meldungsfall{meldung::JahreUeberLaufzeit,
                     "Die eingegebenen Jahre sind      \nmehr, als die Laufzeit!          \n     "
                     "                            \nGeben Sie höchstens die Anzahl   \nder Lau"
                     "fzeit ein.                \n",
                     "Zinsen pro Jahr..."},
        Meldungsfall{meldung::LaufzeitZuHoch, "Höchste Laufzeit sind  \n100 Jahre.             \n",
                     "Wert zu hoch..."},
        Meldungsfall{meldung::NurGanzeJahre,
                     "Es können nur ganze Jahre \neingegeben werden.        \n",
                     "Falsche Eingabe..."}));

// The texts are held in Windows-1252: one byte per character, "ö" as 0xF6.
TEST(Meldungen, EinByteJeZeichen) {
    const std::string& jahre = meldung::JahreUeberLaufzeit().text.Bytes();
    std::size_t anfang = 0;
    int zeilen = 0;
    for (std::size_t nl; (nl = jahre.find('\n', anfang)) != std::string::npos; anfang = nl + 1) {
        EXPECT_EQ(nl - anfang, 33u) << "line " << zeilen;
        ++zeilen;
    }
    EXPECT_EQ(zeilen, 5);
    EXPECT_EQ(anfang, jahre.size());
    EXPECT_NE(meldung::LaufzeitZuHoch().text.Bytes().find('\xF6'), std::string::npos);
    EXPECT_EQ(feldtext::EingabeFehler().Bytes(), "Eingabe-Fehler");
    EXPECT_EQ(feldtext::Ueberlauf().Bytes(),
              "\xDC"
              "berlauf");
}

}  // namespace
