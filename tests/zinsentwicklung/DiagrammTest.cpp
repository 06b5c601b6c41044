// The chart's geometry from the rows of real computations: bars inside the plot, one slot per
// year, principal and interest where their amounts put them, ticks that span every bar.
#include <gtest/gtest.h>

#include <algorithm>

#include "Farben.h"
#include "Modulzustand.h"
#include "Rechner.h"
#include "ZinsDiagramm.h"
#include "Zinsverlauf.h"

namespace {

class Stumm : public Meldungsempfaenger {
public:
    void Meldung(const CString&, const CString&) override {}
};

std::vector<Jahreszeile> Zeilen(const char* k0, const char* r, const char* t,
                                bool zinseszins = true) {
    ModulzustandNeu();
    FerolantFormular form;
    form.m_Grundkapital = CString::FromUtf8(k0);
    form.m_Zinssatz = CString::FromUtf8(r);
    form.m_Laufzeit = CString::FromUtf8(t);
    form.m_bZinseszins = zinseszins ? 1 : 0;
    Stumm stumm;
    Gleich(form, stumm);
    return Jahreszeilen(g_Zinsverlauf);
}

constexpr Diagrammmass kMass{RECT{0, 0, 480, 160}, 70, 24, 13};

bool Innen(const RECT& r, const RECT& aussen) {
    return r.left >= aussen.left && r.right <= aussen.right && r.top >= aussen.top &&
           r.bottom <= aussen.bottom && r.left < r.right && r.top < r.bottom;
}
bool Ueberlappen(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::vector<RECT> Flaechen(const Diagramm& d, COLORREF farbe) {
    std::vector<RECT> r;
    for (const Farbflaeche& f : d.flaechen)
        if (f.farbe == farbe) r.push_back(f.rect);
    return r;
}

TEST(Diagramm, BalkenAusKapitalUndZinsen) {
    const auto zeilen = Zeilen("1000", "5", "3");
    const Diagramm d = Diagrammgeometrie(zeilen, kMass);
    ASSERT_TRUE(Innen(d.zeichenflaeche, kMass.bereich));
    const auto kapital = Flaechen(d, kFarbeKapital);
    const auto zinsen = Flaechen(d, kFarbeZinsen);
    ASSERT_EQ(kapital.size(), 3u);
    ASSERT_EQ(zinsen.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Innen(kapital[i], d.zeichenflaeche));
        EXPECT_TRUE(Innen(zinsen[i], d.zeichenflaeche));
        // The interest sits on the principal, which is the same for every year.
        EXPECT_EQ(zinsen[i].bottom, kapital[i].top);
        EXPECT_EQ(kapital[i].top, kapital[0].top);
        EXPECT_EQ(kapital[i].bottom, kapital[0].bottom);
        if (i > 0) {
            EXPECT_LT(zinsen[i].top, zinsen[i - 1].top);
            EXPECT_GE(kapital[i].left, kapital[i - 1].right);
        }
    }
    // The axis marks start at 0.00 € and reach above the highest bar.
    const Achsenteilung t = Teilung(zeilen);
    ASSERT_GE(t.marken.size(), 2u);
    EXPECT_EQ(t.marken.front(), 0.0);
    EXPECT_GE(t.marken.back(), zeilen.back().ende);
    EXPECT_EQ(Achsenbeschriftungen(zeilen).front(), CString::FromUtf8("0.00 €"));
    const double hoehe = zeilen.back().ende / (t.bis - t.von);
    EXPECT_NEAR(d.zeichenflaeche.bottom - zinsen[2].top,
                hoehe * (d.zeichenflaeche.bottom - d.zeichenflaeche.top), 1.0);
}

// A loss shortens the principal's bar and adds no interest; a negative capital hangs below
// the zero line.
TEST(Diagramm, VerlustUndNegativesKapital) {
    const Diagramm verlust = Diagrammgeometrie(Zeilen("1000", "-5", "4"), kMass);
    const auto kapital = Flaechen(verlust, kFarbeKapital);
    ASSERT_EQ(kapital.size(), 4u);
    EXPECT_TRUE(Flaechen(verlust, kFarbeZinsen).empty());
    for (std::size_t i = 1; i < 4; ++i) EXPECT_GT(kapital[i].top, kapital[i - 1].top);

    const auto zeilen = Zeilen("-1000", "5", "2");
    const Diagramm unten = Diagrammgeometrie(zeilen, kMass);
    const auto negativ = Flaechen(unten, kFarbeKapital);
    const auto mehr = Flaechen(unten, kFarbeZinsen);
    ASSERT_EQ(negativ.size(), 2u);
    ASSERT_EQ(mehr.size(), 2u);
    EXPECT_LE(Teilung(zeilen).von, zeilen.back().ende);
    EXPECT_EQ(Teilung(zeilen).marken.back(), 0.0);
    EXPECT_EQ(negativ[0].top, unten.zeichenflaeche.top);  // from the zero line down
    EXPECT_EQ(mehr[0].top, negativ[0].bottom);
}

// A hundred years in a narrow chart: every bar in its own slot, year labels that do not
// collide, amount labels beside the axis.
TEST(Diagramm, HundertJahreSchmal) {
    for (bool zinseszins : {true, false}) {
        const auto zeilen = Zeilen("1000", "5", "100", zinseszins);
        const Diagrammmass mass{RECT{10, 20, 230, 140}, 80, 22, 13};
        const Diagramm d = Diagrammgeometrie(zeilen, mass);
        const auto kapital = Flaechen(d, kFarbeKapital);
        ASSERT_EQ(kapital.size(), 100u);
        for (std::size_t i = 1; i < kapital.size(); ++i)
            EXPECT_LE(kapital[i - 1].right, kapital[i].left);
        std::vector<RECT> jahre;
        for (const Beschriftung& b : d.beschriftungen) {
            EXPECT_TRUE(Innen(b.rect, mass.bereich)) << b.text.ToUtf8();
            if (b.rechtsbuendig) {
                EXPECT_LE(b.rect.right, d.zeichenflaeche.left);
            } else {
                jahre.push_back(b.rect);
            }
        }
        ASSERT_GE(jahre.size(), 2u);
        for (std::size_t i = 1; i < jahre.size(); ++i)
            EXPECT_FALSE(Ueberlappen(jahre[i - 1], jahre[i]));
    }
}

// Nothing to draw: no rows, a capital beyond a double, or no room.
TEST(Diagramm, OhneGeometrie) {
    EXPECT_TRUE(Diagrammgeometrie({}, kMass).flaechen.empty());
    EXPECT_TRUE(Diagrammgeometrie(Zeilen("1e308", "100", "3"), kMass).flaechen.empty());
    EXPECT_TRUE(Diagrammgeometrie(Zeilen("1000", "5", "100"), {RECT{0, 0, 120, 40}, 80, 22, 13})
                    .flaechen.empty());
    // Cents at the least: a tiny capital still gets distinct labels.
    const auto labels = Achsenbeschriftungen(Zeilen("0,001", "5", "2"));
    ASSERT_GE(labels.size(), 2u);
    EXPECT_NE(labels[0], labels[1]);
}

}  // namespace
