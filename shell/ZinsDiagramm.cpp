#include "ZinsDiagramm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "Farben.h"
#include "Zahlen.h"

namespace {

// Amounts are shown in cents, so a finer step would repeat labels.
constexpr double kKleinsterSchritt = 0.01;
constexpr int kHoechstens = 6;  // steps along the amount axis
constexpr int kStrich = 3;      // length of a tick mark
constexpr int kAbstand = 3;     // between a label and its tick or the axis

struct Intervall {
    double unten;
    double oben;
};

// The part of bar [0, ende] that the principal covers, and the part beyond it that the
// interest adds; with a loss the bar is all principal, shortened.
Intervall KapitalTeil(double grund, double ende) {
    if (ende >= 0.0) return {0.0, std::min(ende, std::max(0.0, grund))};
    return {std::max(ende, std::min(0.0, grund)), 0.0};
}
Intervall ZinsTeil(double grund, double ende) {
    if (ende >= 0.0) return {std::min(ende, std::max(0.0, grund)), ende};
    return {ende, std::max(ende, std::min(0.0, grund))};
}

}  // namespace

Achsenteilung Teilung(const std::vector<Jahreszeile>& zeilen) {
    Achsenteilung t;
    if (zeilen.empty()) return t;
    double unten = 0.0;
    double oben = 0.0;
    for (const Jahreszeile& z : zeilen) {
        if (!std::isfinite(z.ende) || !std::isfinite(z.anfang)) return t;
        unten = std::min(unten, z.ende);
        oben = std::max(oben, z.ende);
    }
    const double spanne = oben - unten;
    if (!std::isfinite(spanne)) return t;
    double schritt = kKleinsterSchritt;
    if (spanne / kHoechstens > kKleinsterSchritt) {
        const double roh = spanne / kHoechstens;
        const double groesse = std::pow(10.0, std::floor(std::log10(roh)));
        const double anteil = roh / groesse;
        schritt = (anteil <= 1.0   ? 1.0
                   : anteil <= 2.0 ? 2.0
                   : anteil <= 5.0 ? 5.0
                                   : 10.0) *
                  groesse;
    }
    const double erste = std::floor(unten / schritt);
    const double letzte = std::max(erste + 1.0, std::ceil(oben / schritt));
    t.von = erste * schritt;
    t.bis = letzte * schritt;
    if (!std::isfinite(t.von) || !std::isfinite(t.bis) || !std::isfinite(t.bis - t.von))
        return Achsenteilung();
    t.schritt = schritt;
    for (double i = erste; i <= letzte; i += 1.0) t.marken.push_back(i * schritt);
    return t;
}

std::vector<CString> Achsenbeschriftungen(const std::vector<Jahreszeile>& zeilen) {
    std::vector<CString> texte;
    for (double marke : Teilung(zeilen).marken) texte.push_back(Betrag(marke));
    return texte;
}

Diagramm Diagrammgeometrie(const std::vector<Jahreszeile>& zeilen, const Diagrammmass& mass) {
    Diagramm d;
    const Achsenteilung teilung = Teilung(zeilen);
    if (teilung.marken.empty()) return d;

    const RECT& b = mass.bereich;
    // Room on the right for half a year label, under the last bar.
    RECT p{b.left + mass.betragsbreite + kAbstand + kStrich, b.top + mass.zeilenhoehe / 2 + 1,
           b.right - std::max(kAbstand, mass.jahresbreite / 2),
           b.bottom - mass.zeilenhoehe - kAbstand};
    const int anzahl = static_cast<int>(zeilen.size());
    if (p.right - p.left < anzahl || p.bottom - p.top < 2) return d;
    d.zeichenflaeche = p;

    const double spanne = teilung.bis - teilung.von;
    auto y = [&](double wert) {
        const double anteil = (wert - teilung.von) / spanne;
        return p.bottom - static_cast<int>(std::lround(anteil * (p.bottom - p.top)));
    };
    // Slot i spans [x(i), x(i + 1)): the bars fill the plot's width without drift.
    const std::int64_t breite = p.right - p.left;
    auto x = [&](int i) { return p.left + static_cast<int>(breite * i / anzahl); };

    const double grund = zeilen.front().anfang;
    for (int i = 0; i < anzahl; ++i) {
        const int links = x(i);
        const int rechts = x(i + 1);
        const int luecke = rechts - links >= 4 ? std::max(1, (rechts - links) / 4) : 0;
        const int l = links + luecke / 2;
        const int r = rechts - (luecke - luecke / 2);
        const double ende = zeilen[static_cast<std::size_t>(i)].ende;
        for (const auto& [teil, farbe] : {std::pair{KapitalTeil(grund, ende), kFarbeKapital},
                                          std::pair{ZinsTeil(grund, ende), kFarbeZinsen}}) {
            const int oben = y(teil.oben);
            const int unten = y(teil.unten);
            if (unten > oben && r > l) d.flaechen.push_back({RECT{l, oben, r, unten}, farbe});
        }
    }

    d.linien.push_back({Punkt{p.left, p.top}, Punkt{p.left, p.bottom}});
    const int null = y(0.0);
    d.linien.push_back({Punkt{p.left, null}, Punkt{p.right, null}});
    for (double marke : teilung.marken) {
        const int my = y(marke);
        d.linien.push_back({Punkt{p.left - kStrich, my}, Punkt{p.left, my}});
        d.beschriftungen.push_back(
            {RECT{b.left, my - mass.zeilenhoehe / 2, p.left - kStrich - kAbstand,
                  my - mass.zeilenhoehe / 2 + mass.zeilenhoehe},
             Betrag(marke), true});
    }

    // Years under the bars, as many as fit side by side: every 1st, 2nd, 5th, 10th ... year.
    static constexpr std::array kJahresschritte = {1, 2, 5, 10, 20, 25, 50, 100};
    int schritt = kJahresschritte.back();
    for (int s : kJahresschritte) {
        if (static_cast<std::int64_t>(breite) * s >=
            static_cast<std::int64_t>(mass.jahresbreite) * anzahl) {
            schritt = s;
            break;
        }
    }
    for (int jahr = schritt == 1 ? 1 : schritt; jahr <= anzahl; jahr += schritt) {
        const int mitte = (x(jahr - 1) + x(jahr)) / 2;
        d.beschriftungen.push_back({RECT{mitte - mass.jahresbreite / 2, p.bottom + kAbstand,
                                         mitte - mass.jahresbreite / 2 + mass.jahresbreite,
                                         p.bottom + kAbstand + mass.zeilenhoehe},
                                    CString(std::to_string(jahr)), false});
    }
    return d;
}
