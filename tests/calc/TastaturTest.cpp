#include <array>
#include <string>

#include "Aufzeichnung.h"
#include "Rechner.h"

namespace {

enum class Aktiv { Keins, Kapital, Zinssatz, Laufzeit, Jahre };

struct Tastenfall {
    const char* name;
    Aktiv aktiv;
    std::array<const char*, 4> vorher;  // principal, rate, term, query years
    const char* tasten;                 // '0'-'9', ',', 'C' for "C", 'A' for "C ALL"
    std::array<const char*, 4> nachher;
    const char* boxen;  // 'H' term too high, 'K' whole years only
};

void PrintTo(const Tastenfall& f, std::ostream* os) { *os << f.name; }

class TastenFall : public Rechnertest, public ::testing::WithParamInterface<Tastenfall> {
protected:
    std::array<CString*, 4> Felder() {
        return {&form.m_Grundkapital, &form.m_Zinssatz, &form.m_Laufzeit, &form.m_ZinsJahre};
    }
};

TEST_P(TastenFall, BearbeitetDieFelder) {
    const Tastenfall& f = GetParam();
    switch (f.aktiv) {
        case Aktiv::Keins:
            break;
        case Aktiv::Kapital:
            AktiviereGrundkapital();
            break;
        case Aktiv::Zinssatz:
            AktiviereZinssatz();
            break;
        case Aktiv::Laufzeit:
            AktiviereLaufzeit();
            break;
        case Aktiv::Jahre:
            AktiviereZinsJahre();
            break;
    }
    for (std::size_t i = 0; i < 4; ++i) *Felder()[i] = f.vorher[i];
    form.m_Ergebnis = "E";
    form.m_ZinsenNach = "Z";

    for (const char* t = f.tasten; *t; ++t) {
        if (*t == ',') {
            Komma(form, meldungen);
        } else if (*t == 'C') {
            LoescheFeld(form);
        } else if (*t == 'A') {
            LoescheAlles(form);
        } else {
            Ziffer(form, *t, meldungen);
        }
    }

    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(*Felder()[i], f.nachher[i]) << "field " << i;
    std::string boxen;
    for (const auto& box : meldungen.boxen) {
        if (box.text == meldung::LaufzeitZuHoch().text &&
            box.caption == meldung::LaufzeitZuHoch().caption) {
            boxen += 'H';
        } else if (box.text == meldung::NurGanzeJahre().text &&
                   box.caption == meldung::NurGanzeJahre().caption) {
            boxen += 'K';
        } else {
            boxen += '?';
        }
    }
    EXPECT_EQ(boxen, f.boxen);
    const bool allesLeer = std::string(f.tasten).find('A') != std::string::npos;
    EXPECT_EQ(form.m_Ergebnis, allesLeer ? "" : "E");
    EXPECT_EQ(form.m_ZinsenNach, allesLeer ? "" : "Z");
}

using A = Aktiv;

INSTANTIATE_TEST_SUITE_P(
    Tastenfolgen, TastenFall,
    ::testing::Values(
        Tastenfall{
            "NichtsAktivNichtsGeht", A::Keins, {"", "", "", ""}, "5,C", {"", "", "", ""}, ""},
        Tastenfall{
            "KapitalMitKomma", A::Kapital, {"", "", "", ""}, "1000,5,", {"1000,5", "", "", ""}, ""},
        Tastenfall{"ZweitesKommaImZinssatz",
                   A::Zinssatz,
                   {"", "3,", "", ""},
                   ",5,",
                   {"", "3,5", "", ""},
                   ""},
        Tastenfall{
            "KommaHinterPunkt", A::Zinssatz, {"", "4.5", "", ""}, ",", {"", "4.5,", "", ""}, ""},
        Tastenfall{
            "KeineZweiteFuehrendeNull", A::Kapital, {"0", "", "", ""}, "0", {"0", "", "", ""}, ""},
        Tastenfall{"NullDannFuenf", A::Kapital, {"0", "", "", ""}, "05", {"05", "", "", ""}, ""},
        Tastenfall{"NullLeertAndereNullFelder",
                   A::Kapital,
                   {"12", "0", "0", "0"},
                   "0",
                   {"120", "", "", ""},
                   ""},
        Tastenfall{"NullOhneAktivesFeld", A::Keins, {"", "", "0", ""}, "0", {"", "", "", ""}, ""},
        Tastenfall{"NurDieEinzelneNull",
                   A::Jahre,
                   {"00", "0,5", " 0", ""},
                   "0",
                   {"00", "0,5", " 0", "0"},
                   ""},
        Tastenfall{"AndereZiffernLassenNullen",
                   A::Zinssatz,
                   {"0", "", "", ""},
                   "7",
                   {"0", "7", "", ""},
                   ""},
        Tastenfall{"LaufzeitWirdZuHoch",
                   A::Laufzeit,
                   {"", "", "10", ""},
                   "50",
                   {"", "", "1050", ""},
                   "HH"},
        Tastenfall{
            "Laufzeit100IstErlaubt", A::Laufzeit, {"", "", "10", ""}, "0", {"", "", "100", ""}, ""},
        Tastenfall{"GetippteLaufzeitPruefenAlleFelder",
                   A::Kapital,
                   {"", "", "150", ""},
                   "12",
                   {"12", "", "150", ""},
                   "HH"},
        Tastenfall{"LaufzeitMitKommaUeber100",
                   A::Keins,
                   {"", "", "100,5", ""},
                   "3",
                   {"", "", "100,5", ""},
                   "H"},
        Tastenfall{"KommaPrueftLaufzeitNicht",
                   A::Kapital,
                   {"", "", "150", ""},
                   ",",
                   {",", "", "150", ""},
                   ""},
        Tastenfall{
            "KommaInLaufzeit", A::Laufzeit, {"", "", "15", ""}, ",", {"", "", "15", ""}, "K"},
        Tastenfall{"GetippteKommasInLaufzeit",
                   A::Laufzeit,
                   {"", "", "1,5,", ""},
                   ",",
                   {"", "", "15", ""},
                   "K"},
        Tastenfall{"KommaInLeerenJahren", A::Jahre, {"", "", "", ""}, ",", {"", "", "", ""}, "K"},
        Tastenfall{
            "KommaInJahren", A::Jahre, {"1,2", "", "", "3,"}, ",", {"1,2", "", "", "3"}, "K"},
        Tastenfall{"CLeertNurDasAktiveFeld",
                   A::Zinssatz,
                   {"1", "2", "3", "4"},
                   "C",
                   {"1", "", "3", "4"},
                   ""},
        Tastenfall{"CAllLeertAllesAktivBleibt",
                   A::Jahre,
                   {"1", "2", "3", "4"},
                   "A7",
                   {"", "", "", "7"},
                   ""}),
    [](const ::testing::TestParamInfo<Tastenfall>& fall) { return std::string(fall.param.name); });

TEST_F(Rechnertest, FokusMachtGenauEinFeldAktiv) {
    EXPECT_FALSE(g_bKapitalAktiv || g_bZinssatzAktiv || g_bLaufzeitAktiv || g_bZinsJahreAktiv);
    AktiviereGrundkapital();
    AktiviereLaufzeit();
    EXPECT_FALSE(g_bKapitalAktiv);
    EXPECT_FALSE(g_bZinssatzAktiv);
    EXPECT_TRUE(g_bLaufzeitAktiv);
    EXPECT_FALSE(g_bZinsJahreAktiv);
    AktiviereZinsJahre();
    AktiviereZinsJahre();
    EXPECT_TRUE(g_bZinsJahreAktiv);
    EXPECT_FALSE(g_bKapitalAktiv || g_bZinssatzAktiv || g_bLaufzeitAktiv);
    AktiviereZinssatz();
    EXPECT_TRUE(g_bZinssatzAktiv);
    EXPECT_FALSE(g_bKapitalAktiv || g_bLaufzeitAktiv || g_bZinsJahreAktiv);
}

TEST_F(Rechnertest, CAllLaesstOptionUndRechenstandStehen) {
    form.m_bZinseszins = 0;
    g_Startkapital = 5.0;
    g_JahresZinsen[0] = 6.0;
    AktiviereZinssatz();
    LoescheAlles(form);
    EXPECT_EQ(form.m_bZinseszins, 0);
    EXPECT_EQ(g_Startkapital, 5.0);
    EXPECT_EQ(g_JahresZinsen[0], 6.0);
    EXPECT_TRUE(g_bZinssatzAktiv);
}

}  // namespace
