#include <string>
#include <vector>

#include "Aufzeichnung.h"
#include "Rechner.h"

namespace {

constexpr const char* kFruehererErgebnistext = "alt: Ergebnis";
constexpr const char* kFruehererZinstext = "alt: Zinsen";

struct Gleichfall {
    // inputs
    const char* kapital;
    const char* zinssatz;
    const char* laufzeit;
    const char* jahre;
    int zinseszins;  // 1 compound, 0 simple
    int meldung;     // 0 none, 1 term above 100, 2 query above term
    // outputs; nullptr: the field keeps its earlier text
    const char* ergebnis;
    const char* zinsenNach;
    // input fields afterwards
    const char* kapitalDanach;
    const char* zinssatzDanach;
    const char* laufzeitDanach;
    const char* jahreDanach;
};

void PrintTo(const Gleichfall& f, std::ostream* os) {
    *os << f.kapital << " | " << f.zinssatz << " | " << f.laufzeit << " | " << f.jahre
        << " | zinseszins " << f.zinseszins;
}

class GleichFall : public Rechnertest, public ::testing::WithParamInterface<Gleichfall> {};

TEST_P(GleichFall, RechnetWieAngegeben) {
    const Gleichfall& f = GetParam();
    form.m_Grundkapital = T(f.kapital);
    form.m_Zinssatz = T(f.zinssatz);
    form.m_Laufzeit = T(f.laufzeit);
    form.m_ZinsJahre = T(f.jahre);
    form.m_Ergebnis = kFruehererErgebnistext;
    form.m_ZinsenNach = kFruehererZinstext;
    form.m_bZinseszins = f.zinseszins;

    Gleich(form, meldungen);

    std::vector<Meldungstext> erwartet;
    if (f.meldung == 1) erwartet.push_back(meldung::LaufzeitUeber100());
    if (f.meldung == 2) erwartet.push_back(meldung::JahreUeberLaufzeit());
    ASSERT_EQ(meldungen.boxen.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(meldungen.boxen[i].text, erwartet[i].text);
        EXPECT_EQ(meldungen.boxen[i].caption, erwartet[i].caption);
    }
    EXPECT_EQ(U(form.m_Ergebnis), f.ergebnis ? f.ergebnis : kFruehererErgebnistext);
    EXPECT_EQ(U(form.m_ZinsenNach), f.zinsenNach ? f.zinsenNach : kFruehererZinstext);
    EXPECT_EQ(U(form.m_Grundkapital), f.kapitalDanach);
    EXPECT_EQ(U(form.m_Zinssatz), f.zinssatzDanach);
    EXPECT_EQ(U(form.m_Laufzeit), f.laufzeitDanach);
    EXPECT_EQ(U(form.m_ZinsJahre), f.jahreDanach);
    EXPECT_EQ(form.m_bZinseszins, f.zinseszins);
    EXPECT_FALSE(g_bJahreFehler);
}

constexpr int Z = 1;  // compound interest
constexpr int E = 0;  // simple interest

const std::string kUeberlaufZinsen = "1" + std::string(308, '0') + ".00 €";

INSTANTIATE_TEST_SUITE_P(
    Rechenfaelle, GleichFall,
    ::testing::Values(
        Gleichfall{"1000", "5", "2", "", Z, 0, "1102.50 €", "102.50 €", "1000", "5", "2", "2"},
        Gleichfall{"1000", "5", "2", "", E, 0, "1100.00 €", "50.00 €", "1000", "5", "2", "2"},
        Gleichfall{"1000", "5", "3", "", Z, 0, "1157.63 €", "157.63 €", "1000", "5", "3", "3"},
        Gleichfall{"1000", "5", "3", "2", Z, 0, "1157.63 €", "102.50 €", "1000", "5", "3", "2"},
        Gleichfall{"100", "10", "3", "1", Z, 0, "133.10 €", "10.00 €", "100", "10", "3", "1"},
        Gleichfall{"100", "10", "3", "2", Z, 0, "133.10 €", "21.00 €", "100", "10", "3", "2"},
        Gleichfall{"100", "10", "3", "3", Z, 0, "133.10 €", "33.10 €", "100", "10", "3", "3"},
        Gleichfall{"1000,50", "3,5", "10", "4", Z, 0, "1411.30 €", "147.60 €", "1000.50", "3.5",
                   "10", "4"},
        Gleichfall{"1000", "5", "2,5", "", Z, 0, "1157.63 €", "157.63 €", "1000", "5", "2.5",
                   "2.5"},
        Gleichfall{"1000", "5", "3", "2,5", Z, 0, "1157.63 €", "157.63 €", "1000", "5", "3", "2.5"},
        Gleichfall{"1000", "5", "3", "0", Z, 0, "1157.63 €", "157.63 €", "1000", "5", "3", "3"},
        Gleichfall{"1000", "5", "2", "3", Z, 2, "1102.50 €", "Eingabe-Fehler", "1000", "5", "2",
                   "3"},
        Gleichfall{"1000", "5", "2", "3", E, 2, "1100.00 €", "50.00 €", "1000", "5", "2", "3"},
        Gleichfall{"1000", "5", "101", "7", Z, 1, "", "", "1000", "5", "100", "7"},
        Gleichfall{"1000", "5", "101", "7", E, 1, "", "", "1000", "5", "100", "7"},
        Gleichfall{"", "", "", "", Z, 0, nullptr, nullptr, "", "", "", ""},
        Gleichfall{"", "", "", "", E, 0, nullptr, nullptr, "", "", "", ""},
        Gleichfall{"1000", "5", "0", "1", Z, 2, nullptr, "Eingabe-Fehler", "1000", "5", "0", "1"},
        Gleichfall{"1000", "5", "-3", "", Z, 2, nullptr, "Eingabe-Fehler", "1000", "5", "-3", "-3"},
        Gleichfall{"1,9", "5", "1", "", E, 0, "1.99 €", "0.09 €", "1.9", "5", "1", "1"},
        Gleichfall{"2,5", "5", "1", "", Z, 0, "2.63 €", "0.13 €", "2.5", "5", "1", "1"},
        Gleichfall{"1.000,50", "5", "1", "", Z, 0, "1.05 €", "0.05 €", "1.000.50", "5", "1", "1"},
        Gleichfall{"1000", "5", "100", "100", Z, 0, "131501.26 €", "130501.26 €", "1000", "5",
                   "100", "100"},
        Gleichfall{"1000", "5", "100", "", E, 0, "6000.00 €", "50.00 €", "1000", "5", "100", "100"},
        Gleichfall{"1000", "-5", "2", "", Z, 0, "902.50 €", "-97.50 €", "1000", "-5", "2", "2"},
        Gleichfall{"1000", "", "2", "", Z, 0, "1000.00 €", "0.00 €", "1000", "", "2", "2"},
        // 100 is the last accepted term; after message 1 the query is not defaulted
        Gleichfall{"1000", "5", "100,5", "", Z, 1, "", "", "1000", "5", "100", ""},
        Gleichfall{"1000", "5", "100,5", "", E, 1, "", "", "1000", "5", "100", ""},
        // the same principal in compound mode also shows 0.09 after one year
        Gleichfall{"1,9", "5", "1", "", Z, 0, "1.99 €", "0.09 €", "1.9", "5", "1", "1"},
        // "00" and " 0" are not defaulted; they read as 0, which no year matches
        Gleichfall{"1000", "5", "2", "00", Z, 0, "1102.50 €", "102.50 €", "1000", "5", "2", "00"},
        Gleichfall{"1000", "5", "2", " 0", Z, 0, "1102.50 €", "102.50 €", "1000", "5", "2", " 0"},
        // a capital beyond the range of a double has no amount
        Gleichfall{"1e300", "1e10", "100", "", Z, 0, "Überlauf", "Überlauf", "1e300", "1e10", "100",
                   "100"},
        Gleichfall{"1e300", "1e10", "100", "", E, 0, "Überlauf", kUeberlaufZinsen.c_str(), "1e300",
                   "1e10", "100", "100"},
        Gleichfall{"1e300", "1e10", "100", "1", Z, 0, "Überlauf", kUeberlaufZinsen.c_str(), "1e300",
                   "1e10", "100", "1"}));

class Gleich_ : public Rechnertest {
protected:
    void Rechne(const char* kapital, const char* zinssatz, const char* laufzeit, int zinseszins) {
        form.m_Grundkapital = kapital;
        form.m_Zinssatz = zinssatz;
        form.m_Laufzeit = laufzeit;
        form.m_ZinsJahre = "";
        form.m_bZinseszins = zinseszins;
        Gleich(form, meldungen);
    }
};

TEST_F(Gleich_, JahrestabelleHaeltDieAufgelaufenenZinsen) {
    for (double& z : g_JahresZinsen) z = -1.0;
    Rechne("100", "10", "3", 1);
    EXPECT_EQ(g_Startkapital, 100.0);
    EXPECT_DOUBLE_EQ(g_JahresZinsen[0], 10.0);
    EXPECT_DOUBLE_EQ(g_JahresZinsen[1], 21.0);
    EXPECT_DOUBLE_EQ(g_JahresZinsen[2], 33.1);
    EXPECT_EQ(g_JahresZinsen[3], -1.0);  // beyond the last pass: left alone

    // A shorter computation overwrites only its own years.
    Rechne("1000", "5", "1", 1);
    EXPECT_DOUBLE_EQ(g_JahresZinsen[0], 50.0);
    EXPECT_DOUBLE_EQ(g_JahresZinsen[1], 21.0);
}

TEST_F(Gleich_, EinfacheZinsenSchreibenKeineTabelle) {
    g_JahresZinsen[0] = 7.0;
    Rechne("1,9", "5", "3", 0);
    EXPECT_EQ(g_JahresZinsen[0], 7.0);
    // the yearly interest is the difference of two capitals, not (1.9 / 100) * 5 itself
    const double zinsen = (1.9 / 100.0) * 5.0;
    EXPECT_EQ(g_Startkapital, (1.9 + zinsen) - 1.9);
    EXPECT_NE(g_Startkapital, zinsen);
}

TEST_F(Gleich_, ZuLangeLaufzeitRechnetNichts) {
    g_Startkapital = 3.0;
    g_JahresZinsen[0] = 4.0;
    Rechne("1000", "5", "1e3", 1);
    EXPECT_EQ(g_Startkapital, 3.0);
    EXPECT_EQ(g_JahresZinsen[0], 4.0);
    EXPECT_EQ(form.m_Laufzeit, "100");
}

TEST_F(Gleich_, ZweimalGleichIstStabil) {
    Rechne("1000,5", "2,25", "7", 1);
    const FerolantFormular erstes = form;
    Gleich(form, meldungen);
    EXPECT_EQ(form.m_Ergebnis, erstes.m_Ergebnis);
    EXPECT_EQ(form.m_ZinsenNach, erstes.m_ZinsenNach);
    EXPECT_EQ(form.m_Grundkapital, "1000.5");
    EXPECT_EQ(form.m_ZinsJahre, "7");
    EXPECT_TRUE(meldungen.boxen.empty());
}

}  // namespace
