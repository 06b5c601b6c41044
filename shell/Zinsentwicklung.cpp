#include "Zinsentwicklung.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "Afx.h"
#include "Zahlen.h"
#include "resource.h"

namespace {

CString Lade(unsigned int id) {
    CString text;
    text.LoadString(id);
    return text;
}

// A number as "=" read it, in the fewest digits that give back the same double, with the
// decimal point the result fields use.
CString Zahltext(double wert) {
    char puffer[64];
    const bool festkomma = std::fabs(wert) >= 1e-4 && std::fabs(wert) < 1e15;
    for (int stellen = festkomma ? 0 : 1; stellen <= 17; ++stellen) {
        const auto [ende, fehler] = std::to_chars(
            puffer, puffer + sizeof puffer, wert,
            festkomma ? std::chars_format::fixed : std::chars_format::general, stellen);
        if (fehler != std::errc()) break;
        const std::string_view text(puffer, static_cast<std::size_t>(ende - puffer));
        if (LiesZahl(text) == wert || stellen == 17) return CString(std::string(text));
    }
    // Seventeen significant digits always read back the same, and always fit.
    const auto ende =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, 17).ptr;
    return CString(std::string(puffer, ende));
}

CString Jahre(double jahre) {
    return Stringvorlage(jahre == 1.0 ? IDS_VERLAUF_EIN_JAHR : IDS_VERLAUF_JAHRE,
                         {Zahltext(jahre)});
}

CString OhneTabelle(const Zinsverlauf& verlauf) {
    switch (verlauf.stand) {
        case Zinsverlauf::Stand::KeineBerechnung:
            return Lade(IDS_VERLAUF_NOCH_NICHTS);
        case Zinsverlauf::Stand::LaufzeitUeber100:
            return Lade(IDS_VERLAUF_UEBER_100);
        case Zinsverlauf::Stand::KeinJahr:
        case Zinsverlauf::Stand::Jahre:
            break;
    }
    return Lade(IDS_VERLAUF_KEIN_JAHR);
}

// A CSV cell, quoted where a separator, quote or line end in it would break the row.
std::string CsvZelle(const CString& text) {
    std::string utf8 = text.ToUtf8();
    if (utf8.find_first_of(";\"\r\n") == std::string::npos) return utf8;
    std::string zelle = "\"";
    for (char c : utf8) {
        if (c == '"') zelle += '"';
        zelle += c;
    }
    return zelle + '"';
}

}  // namespace

CString Stringvorlage(unsigned int id, std::initializer_list<CString> teile) {
    const std::string muster = Lade(id).Bytes();
    std::string text;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        const char c = muster[i];
        const bool platzhalter =
            c == '%' && i + 1 < muster.size() && muster[i + 1] >= '1' && muster[i + 1] <= '9';
        if (!platzhalter) {
            text += c;
            continue;
        }
        const auto nummer = static_cast<std::size_t>(muster[++i] - '1');
        if (nummer < teile.size()) text += (teile.begin() + nummer)->Bytes();
    }
    return CString(std::move(text));
}

CString Kopfzeile(const Zinsverlauf& verlauf) {
    if (!HatTabelle(verlauf)) return OhneTabelle(verlauf);
    return Stringvorlage(
        IDS_VERLAUF_KOPF,
        {Betrag(verlauf.grundkapital), Zahltext(verlauf.zinssatz), Jahre(verlauf.laufzeit),
         Lade(verlauf.zinseszins ? IDS_VERLAUF_MIT : IDS_VERLAUF_OHNE)});
}

std::array<CString, kSpalten> Spaltennamen() {
    return {Lade(IDS_SPALTE_JAHR), Lade(IDS_SPALTE_ANFANG), Lade(IDS_SPALTE_ZINSEN),
            Lade(IDS_SPALTE_SEIT_BEGINN), Lade(IDS_SPALTE_ENDE)};
}

CString Zwischenablagetext(const Zinsverlauf& verlauf) {
    CString text;
    if (!HatTabelle(verlauf)) return text;
    auto zeile = [&](const std::array<CString, kSpalten>& zellen) {
        for (int i = 0; i < kSpalten; ++i) {
            if (i > 0) text += '\t';
            text += zellen[static_cast<std::size_t>(i)];
        }
        text += "\r\n";
    };
    zeile(Spaltennamen());
    for (const Jahreszeile& j : Jahreszeilen(verlauf)) zeile(Zellen(j));
    return text;
}

std::string CsvText(const Zinsverlauf& verlauf) {
    std::string text;
    if (!HatTabelle(verlauf)) return text;
    text = "\xEF\xBB\xBF";
    const auto namen = Spaltennamen();
    for (int i = 0; i < kSpalten; ++i) {
        if (i > 0) text += ';';
        text += CsvZelle(namen[static_cast<std::size_t>(i)]);
    }
    text += "\r\n";
    for (const Jahreszeile& j : Jahreszeilen(verlauf)) {
        text += std::to_string(j.jahr);
        for (double betrag : {j.anfang, j.zinsenImJahr, j.zinsenSeitBeginn, j.ende}) {
            text += ';';
            text += CsvZelle(Tabellenbetrag(betrag));
        }
        text += "\r\n";
    }
    return text;
}

CString Diagrammname(const Zinsverlauf& verlauf) {
    if (!HatTabelle(verlauf)) return OhneTabelle(verlauf);
    const CString von = Betrag(verlauf.kapital[0]);
    const CString auf = Betrag(verlauf.kapital[static_cast<std::size_t>(verlauf.jahre)]);
    if (verlauf.jahre == 1) return Stringvorlage(IDS_DIAGRAMM_NAME_EIN_JAHR, {von, auf});
    return Stringvorlage(IDS_DIAGRAMM_NAME, {von, auf, CString(std::to_string(verlauf.jahre))});
}

std::optional<CString> SpeichereCsv(const Zinsverlauf& verlauf, const datei::Pfad& ziel) {
    const std::error_code fehler = datei::SchreibeGanz(ziel, CsvText(verlauf));
    if (!fehler) return std::nullopt;
    return Speicherfehler(ziel, fehler);
}

CString Speicherfehler(const datei::Pfad& ziel, std::error_code fehler) {
    struct Grund {
        std::errc fehler;
        unsigned int text;
    };
    static constexpr Grund kGruende[] = {
        {std::errc::permission_denied, IDS_GRUND_ZUGRIFF},
        {std::errc::operation_not_permitted, IDS_GRUND_ZUGRIFF},
        {std::errc::no_such_file_or_directory, IDS_GRUND_KEIN_ORDNER},
        {std::errc::not_a_directory, IDS_GRUND_KEIN_ORDNER},
        {std::errc::is_a_directory, IDS_GRUND_IST_ORDNER},
        {std::errc::no_space_on_device, IDS_GRUND_VOLL},
        {std::errc::read_only_file_system, IDS_GRUND_SCHREIBSCHUTZ},
        {std::errc::filename_too_long, IDS_GRUND_NAME_ZU_LANG},
        {std::errc::io_error, IDS_GRUND_EA},
    };
    CString grund;
    for (const Grund& g : kGruende) {
        if (fehler == g.fehler) {
            grund = Lade(g.text);
            break;
        }
    }
#ifdef EDQUOT
    if (grund.IsEmpty() && fehler == std::error_code(EDQUOT, std::generic_category()))
        grund = Lade(IDS_GRUND_VOLL);
#endif
    if (grund.IsEmpty())
        grund = Stringvorlage(IDS_GRUND_ANDERER, {CString(std::to_string(fehler.value()))});
    return Stringvorlage(IDS_CSV_NICHT_GESPEICHERT,
                         {CString::FromUtf8(datei::NameUtf8(ziel)), grund});
}
