#include "Zinsverlauf.h"

#include <string>

#include "Zahlen.h"

void Zinsverlauf::Beginne(double k0, double r, double t, bool mitZinseszins) {
    stand = t > 100.0 ? Stand::LaufzeitUeber100 : Stand::KeinJahr;
    grundkapital = k0;
    zinssatz = r;
    laufzeit = t;
    zinseszins = mitZinseszins;
    jahre = 0;
    kapital[0] = k0;
}

void Zinsverlauf::Schliesse() {
    if (jahre > 0) stand = Stand::Jahre;
}

std::vector<Jahreszeile> Jahreszeilen(const Zinsverlauf& verlauf) {
    std::vector<Jahreszeile> zeilen;
    if (verlauf.stand != Zinsverlauf::Stand::Jahre) return zeilen;
    zeilen.reserve(static_cast<std::size_t>(verlauf.jahre));
    const double k0 = verlauf.kapital[0];
    for (int k = 1; k <= verlauf.jahre; ++k) {
        const double vorher = verlauf.kapital[static_cast<std::size_t>(k - 1)];
        const double nachher = verlauf.kapital[static_cast<std::size_t>(k)];
        // K(k) - K0 is the very subtraction by which "=" fills its query table.
        zeilen.push_back({k, vorher, nachher - vorher, nachher - k0, nachher});
    }
    return zeilen;
}

std::array<CString, kSpalten> Zellen(const Jahreszeile& zeile) {
    return {CString(std::to_string(zeile.jahr)), Betrag(zeile.anfang), Betrag(zeile.zinsenImJahr),
            Betrag(zeile.zinsenSeitBeginn), Betrag(zeile.ende)};
}

CString Tabellenbetrag(double value) {
    CString text = Betrag(value);
    const std::string& bytes = text.Bytes();
    // "d.dd €": the amount without the blank and the euro sign; "Überlauf" stays as it is.
    if (bytes.size() < 2 || bytes.back() != static_cast<char>(0x80)) return text;
    CString zahl(bytes.substr(0, bytes.size() - 2));
    zahl.Replace('.', ',');
    return zahl;
}
