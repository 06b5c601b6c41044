// The course that "=" leaves for the year-by-year table: the very doubles of its passes, bit
// for bit, as its query table and its result field have them.
#include <cstring>
#include <limits>
#include <string>

#include "Aufzeichnung.h"
#include "Rechner.h"
#include "Zahlen.h"
#include "Zinsverlauf.h"

namespace {

bool Gleiche(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class Zinsverlaufstest : public Rechnertest {
protected:
    void Rechne(const char* k0, const char* r, const char* t, int zinseszins) {
        form.m_Grundkapital = T(k0);
        form.m_Zinssatz = T(r);
        form.m_Laufzeit = T(t);
        form.m_ZinsJahre = "";
        form.m_bZinseszins = zinseszins;
        Gleich(form, meldungen);
    }
};

TEST_F(Zinsverlaufstest, DieDoublesDerPassagen) {
    struct Fall {
        const char *k0, *r, *t;
        int passagen;
    };
    // Rates and principals whose products round, so that another order of operations or a
    // second computation would show in the last bits.
    const Fall faelle[] = {{"1000", "5", "3", 3},         {"1000,50", "3,7", "10", 10},
                           {"0,1", "33,333", "100", 100}, {"123456,789", "-2,9", "2,5", 3},
                           {"1e-300", "7", "0,5", 1},     {"1,9", "5", "1", 1}};
    for (int zinseszins : {1, 0}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.k0) + " " + f.r + " " + f.t + " " +
                         std::to_string(zinseszins));
            ModulzustandNeu();
            Rechne(f.k0, f.r, f.t, zinseszins);
            ASSERT_EQ(g_Zinsverlauf.stand, Zinsverlauf::Stand::Jahre);
            ASSERT_EQ(g_Zinsverlauf.jahre, f.passagen);
            EXPECT_EQ(g_Zinsverlauf.zinseszins, zinseszins == 1);
            EXPECT_TRUE(Gleiche(g_Zinsverlauf.grundkapital, FeldZahl(T(f.k0))));
            EXPECT_TRUE(Gleiche(g_Zinsverlauf.zinssatz, FeldZahl(T(f.r))));
            EXPECT_TRUE(Gleiche(g_Zinsverlauf.laufzeit, FeldZahl(T(f.t))));
            const auto zeilen = Jahreszeilen(g_Zinsverlauf);
            ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(f.passagen));
            EXPECT_EQ(Betrag(zeilen.back().ende), form.m_Ergebnis);
            for (std::size_t k = 0; k < zeilen.size(); ++k) {
                if (zinseszins == 1) {
                    EXPECT_TRUE(Gleiche(zeilen[k].zinsenSeitBeginn, g_JahresZinsen[k])) << k + 1;
                }
                EXPECT_TRUE(Gleiche(zeilen[k].anfang,
                                    k == 0 ? g_Zinsverlauf.grundkapital : zeilen[k - 1].ende));
            }
            if (zinseszins == 0) {
                // The yearly interest of the query row, as K1 - K0.
                EXPECT_TRUE(Gleiche(zeilen[0].zinsenImJahr, g_Startkapital));
            }
        }
    }
}

// A new "=" replaces the course, whether or not it runs passes; nothing else touches it.
TEST_F(Zinsverlaufstest, NurGleichSchreibtIhn) {
    Rechne("1000", "5", "3", 1);
    const Zinsverlauf vorher = g_Zinsverlauf;
    LoescheAlles(form);
    AktiviereLaufzeit();
    Ziffer(form, '7', meldungen);
    LoescheFeld(form);
    EXPECT_EQ(g_Zinsverlauf.kapital, vorher.kapital);
    EXPECT_EQ(g_Zinsverlauf.jahre, 3);

    Rechne("1000", "5", "101", 1);
    EXPECT_EQ(g_Zinsverlauf.stand, Zinsverlauf::Stand::LaufzeitUeber100);
    EXPECT_TRUE(Jahreszeilen(g_Zinsverlauf).empty());
    Rechne("1000", "5", "2", 0);
    EXPECT_EQ(g_Zinsverlauf.jahre, 2);
    Rechne("1000", "5", "-1", 0);
    EXPECT_EQ(g_Zinsverlauf.stand, Zinsverlauf::Stand::KeinJahr);
    EXPECT_TRUE(Jahreszeilen(g_Zinsverlauf).empty());
}

TEST(Tabellenbetrag, KommaOhneWaehrung) {
    EXPECT_EQ(Tabellenbetrag(1157.625), "1157,63");
    EXPECT_EQ(Tabellenbetrag(-97.5), "-97,50");
    EXPECT_EQ(Tabellenbetrag(0.125), "0,13");
    EXPECT_EQ(Tabellenbetrag(1e20), "100000000000000000000,00");
    EXPECT_EQ(Tabellenbetrag(std::numeric_limits<double>::infinity()), feldtext::Ueberlauf());
}

}  // namespace
