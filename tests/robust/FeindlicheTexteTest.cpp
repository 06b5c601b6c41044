// "=" and the keys on texts no one should type, but anyone may: exponents beyond the range of a
// double, d and D exponents, numbers with a thousand digits, control characters and every byte.
#include <string>
#include <vector>

#include "Aufzeichnung.h"
#include "Rechner.h"

namespace {

constexpr const char* kFrueher = "alt";  // a result text from before the command

struct Eingaben {
    std::string kapital, zinssatz, laufzeit, jahre;
    int zinseszins;                    // 1 compound, 0 simple
    int meldung;                       // 0 none, 1 term above 100, 2 query above term
    std::string ergebnis, zinsenNach;  // UTF-8; kFrueher: unchanged
    std::string laufzeitDanach, jahreDanach;
};

void PrintTo(const Eingaben& f, std::ostream* os) {
    auto kurz = [](const std::string& s) {
        return s.size() > 40 ? s.substr(0, 40) + "...(" + std::to_string(s.size()) + ")" : s;
    };
    *os << kurz(f.kapital) << " | " << kurz(f.zinssatz) << " | " << kurz(f.laufzeit) << " | "
        << kurz(f.jahre) << " | zinseszins " << f.zinseszins;
}

class Feindlich : public Rechnertest, public ::testing::WithParamInterface<Eingaben> {};

std::string Punkte(std::string s) {
    for (char& c : s) {
        if (c == ',') c = '.';
    }
    return s;
}

TEST_P(Feindlich, GleichRechnetUndLaesstDieTexte) {
    const Eingaben& f = GetParam();
    form.m_Grundkapital = CString(f.kapital);
    form.m_Zinssatz = CString(f.zinssatz);
    form.m_Laufzeit = CString(f.laufzeit);
    form.m_ZinsJahre = CString(f.jahre);
    form.m_Ergebnis = kFrueher;
    form.m_ZinsenNach = kFrueher;
    form.m_bZinseszins = f.zinseszins;

    Gleich(form, meldungen);

    std::vector<const Meldungstext*> erwartet;
    if (f.meldung == 1) erwartet.push_back(&meldung::LaufzeitUeber100());
    if (f.meldung == 2) erwartet.push_back(&meldung::JahreUeberLaufzeit());
    ASSERT_EQ(meldungen.boxen.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(meldungen.boxen[i].caption, erwartet[i]->caption);
    }
    EXPECT_EQ(U(form.m_Ergebnis), f.ergebnis);
    EXPECT_EQ(U(form.m_ZinsenNach), f.zinsenNach);
    // Byte for byte what the user typed, with "." for ","; only the term and the query years
    // may take the values the command gives them.
    EXPECT_EQ(form.m_Grundkapital.Bytes(), Punkte(f.kapital));
    EXPECT_EQ(form.m_Zinssatz.Bytes(), Punkte(f.zinssatz));
    EXPECT_EQ(form.m_Laufzeit.Bytes(), f.laufzeitDanach);
    EXPECT_EQ(form.m_ZinsJahre.Bytes(), f.jahreDanach);
    EXPECT_FALSE(g_bJahreFehler);
}

constexpr int Z = 1;
constexpr int E = 0;
const std::string kUeberlauf = "Überlauf";

std::string AlleBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
    return s;
}

const std::string kTausendZiffernTausend = "1000." + std::string(996, '0');  // 1000 digits
const std::string kZahlMitNullen = "0." + std::string(999, '0') + "1e1003";  // 1000 exactly

INSTANTIATE_TEST_SUITE_P(
    Exponenten, Feindlich,
    ::testing::Values(
        // beyond the range of a double: infinity has no amount, and neither has inf - inf
        Eingaben{"1e400", "5", "2", "", Z, 0, kUeberlauf, kUeberlauf, "2", "2"},
        Eingaben{"1e400", "5", "2", "", E, 0, kUeberlauf, kUeberlauf, "2", "2"},
        Eingaben{"-1E400", "5", "2", "1", Z, 0, kUeberlauf, kUeberlauf, "2", "1"},
        Eingaben{"1e-400", "5", "2", "", Z, 0, "0.00 €", "0.00 €", "2", "2"},
        Eingaben{"1000", "1d308", "1", "", Z, 0, kUeberlauf, kUeberlauf, "1", "1"},
        Eingaben{"1000", "-1e400", "1", "", E, 0, kUeberlauf, kUeberlauf, "1", "1"},
        Eingaben{"1d308", "100", "1", "", Z, 0, kUeberlauf, kUeberlauf, "1", "1"},
        Eingaben{"1d308", "5", "1", "", Z, 0, "10500000000000001" + std::string(292, '0') + ".00 €",
                 "5000000000000008" + std::string(291, '0') + ".00 €", "1", "1"},
        // a term beyond range is above 100, or no term at all
        Eingaben{"1000", "5", "1e400", "", Z, 1, "", "", "100", ""},
        Eingaben{"1000", "5", "1D400", "3", E, 1, "", "", "100", "3"},
        Eingaben{"1000", "5", "1e-400", "", Z, 0, kFrueher, kFrueher, "1e-400", "1e-400"},
        Eingaben{"1000", "5", "-1e400", "", Z, 2, kFrueher, "Eingabe-Fehler", "-1e400", "-1e400"},
        Eingaben{"1000", "5", "2", "1e400", Z, 2, "1102.50 €", "Eingabe-Fehler", "2", "1e400"},
        // d and D are exponents like e
        Eingaben{"1d3", "5", "2D0", "1d0", Z, 0, "1102.50 €", "50.00 €", "2D0", "1d0"},
        Eingaben{"1000", "5", "1d2", "", Z, 0, "131501.26 €", "130501.26 €", "1d2", "1d2"},
        Eingaben{"1000", "5", "1,01d2", "", Z, 1, "", "", "100", ""}));

INSTANTIATE_TEST_SUITE_P(
    TausendZiffern, Feindlich,
    ::testing::Values(
        Eingaben{kTausendZiffernTausend, "5." + std::string(998, '0'), std::string(999, '0') + "3",
                 "2." + std::string(998, '0'), Z, 0, "1157.63 €", "102.50 €",
                 std::string(999, '0') + "3", "2." + std::string(998, '0')},
        Eingaben{kZahlMitNullen, "5", "3", "", Z, 0, "1157.63 €", "157.63 €", "3", "3"},
        Eingaben{std::string(1000, '9'), "5", "3", "", Z, 0, kUeberlauf, kUeberlauf, "3", "3"},
        Eingaben{"0," + std::string(998, '0') + "1", "5", "3", "", E, 0, "0.00 €", "0.00 €", "3",
                 "3"},
        // a hundred with a thousand-digit tail is no more than 100 once read as a double
        Eingaben{"1000", "5", "100," + std::string(996, '0') + "1", "", Z, 0, "131501.26 €",
                 "130501.26 €", "100." + std::string(996, '0') + "1",
                 "100." + std::string(996, '0') + "1"}));

INSTANTIATE_TEST_SUITE_P(
    Steuerzeichen, Feindlich,
    ::testing::Values(
        // every byte after the number ends it, and stays in the field
        Eingaben{"1000" + AlleBytes(), "5" + AlleBytes(), "3" + AlleBytes(), AlleBytes(), Z, 0,
                 "1157.63 €", "157.63 €", Punkte("3" + AlleBytes()), Punkte(AlleBytes())},
        Eingaben{"1000" + AlleBytes(), "5" + AlleBytes(), "3" + AlleBytes(), AlleBytes(), E, 0,
                 "1150.00 €", "50.00 €", Punkte("3" + AlleBytes()), Punkte(AlleBytes())},
        // the white space of the "C" locale may lead; no other byte may
        Eingaben{"\t\n\v\f\r 1000", "5", "2", "", Z, 0, "1102.50 €", "102.50 €", "2", "2"},
        Eingaben{"\x01"
                 "1000",
                 "5", "2", "", Z, 0, "0.00 €", "0.00 €", "2", "2"},
        Eingaben{"1000",
                 "\x85"
                 "5",
                 "2", "", Z, 0, "1000.00 €", "0.00 €", "2", "2"},
        Eingaben{"1000", "5",
                 "\xA0"
                 "2",
                 "", Z, 0, kFrueher, kFrueher,
                 "\xA0"
                 "2",
                 "\xA0"
                 "2"},
        // a NUL byte ends the number like any other character, and the text goes on after it
        Eingaben{std::string("1000\0"
                             "9",
                             6),
                 "5", "2", std::string("\0", 1), Z, 0, "1102.50 €", "102.50 €", "2",
                 std::string("\0", 1)}));

// The keys on hostile texts: the term check reads exponents as "=" does, and a digit joins the
// active field after whatever bytes it holds.
struct Tastenfall {
    std::string laufzeit;
    bool warnt;
};

class TermCheck : public Rechnertest, public ::testing::WithParamInterface<Tastenfall> {};

TEST_P(TermCheck, ZifferWarntNurUeber100) {
    form.m_Laufzeit = CString(GetParam().laufzeit);
    form.m_Grundkapital = CString(std::string("\x00\x01\x80\xFF", 4));
    AktiviereGrundkapital();
    Ziffer(form, '7', meldungen);
    EXPECT_EQ(form.m_Grundkapital.Bytes(), std::string("\x00\x01\x80\xFF"
                                                       "7",
                                                       5));
    EXPECT_EQ(form.m_Laufzeit.Bytes(), GetParam().laufzeit);
    ASSERT_EQ(meldungen.boxen.size(), GetParam().warnt ? 1u : 0u);
    if (GetParam().warnt) {
        EXPECT_EQ(meldungen.boxen[0].caption, meldung::LaufzeitZuHoch().caption);
    }
}

INSTANTIATE_TEST_SUITE_P(Exponenten, TermCheck,
                         ::testing::Values(Tastenfall{"1e400", true}, Tastenfall{"1e-400", false},
                                           Tastenfall{"-1e400", false}, Tastenfall{"1d3", true},
                                           Tastenfall{"1D2", false}, Tastenfall{"1,01d2", true},
                                           Tastenfall{"100," + std::string(996, '0') + "1", false},
                                           Tastenfall{std::string(1000, '9'), true},
                                           Tastenfall{"\x01"
                                                      "500",
                                                      false},
                                           Tastenfall{" 500\x01", true}));

TEST_F(Rechnertest, KommaEntferntJedesKommaZwischenFremdenBytes) {
    const std::string bytes = AlleBytes() + ",,," + AlleBytes();
    form.m_ZinsJahre = CString(bytes);
    AktiviereZinsJahre();
    Komma(form, meldungen);
    std::string ohne;
    for (char c : bytes) {
        if (c != ',') ohne += c;
    }
    EXPECT_EQ(form.m_ZinsJahre.Bytes(), ohne);
    ASSERT_EQ(meldungen.boxen.size(), 1u);

    // principal: a comma among other bytes is a comma
    form.m_Grundkapital = CString(AlleBytes());
    AktiviereGrundkapital();
    Komma(form, meldungen);
    EXPECT_EQ(form.m_Grundkapital.Bytes(), AlleBytes());
}

}  // namespace
