#include "Zinsentwicklung.h"

#include <fcntl.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "Afx.h"
#include "Zahlen.h"
#include "resource.h"

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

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

#ifdef _WIN32
int Oeffne(const std::filesystem::path& pfad) {
    return ::_wopen(pfad.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
int Schreibe(int datei, const char* daten, std::size_t laenge) {
    return ::_write(datei, daten, static_cast<unsigned int>(laenge));
}
int Sichere(int datei) { return ::_commit(datei); }
int Schliesse(int datei) { return ::_close(datei); }
#else
int Oeffne(const std::filesystem::path& pfad) {
    return ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
ssize_t Schreibe(int datei, const char* daten, std::size_t laenge) {
    return ::write(datei, daten, laenge);
}
int Sichere(int datei) { return ::fsync(datei); }
int Schliesse(int datei) { return ::close(datei); }
#endif

std::error_code Systemfehler() { return {errno, std::generic_category()}; }

// Writes all of inhalt into the new file datei and closes it; the first failure counts.
std::error_code FuelleUndSchliesse(int datei, std::string_view inhalt) {
    std::error_code fehler;
    std::size_t geschrieben = 0;
    while (!fehler && geschrieben < inhalt.size()) {
        const auto n = Schreibe(datei, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n > 0) {
            geschrieben += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            fehler = Systemfehler();
        } else if (n == 0) {
            fehler = std::make_error_code(std::errc::io_error);
        }
    }
    if (!fehler && Sichere(datei) != 0) fehler = Systemfehler();
    if (Schliesse(datei) != 0 && !fehler) fehler = Systemfehler();
    return fehler;
}

std::error_code SchreibeDaneben(const std::filesystem::path& ziel, std::string_view inhalt) {
    std::error_code fehler;
    if (!ziel.has_filename() || std::filesystem::is_directory(ziel, fehler))
        return std::make_error_code(std::errc::is_a_directory);
    // A helper name that nobody else holds: taken only when the file does not exist yet.
    for (int versuch = 0; versuch < 1000; ++versuch) {
        std::filesystem::path hilfe = ziel;
        hilfe += '.';
        hilfe += std::to_string(versuch);
        hilfe += ".tmp";
        const int datei = Oeffne(hilfe);
        if (datei < 0) {
            if (errno == EEXIST) continue;
            return Systemfehler();
        }
        fehler = FuelleUndSchliesse(datei, inhalt);
        if (!fehler) std::filesystem::rename(hilfe, ziel, fehler);
        if (fehler) {
            std::error_code egal;
            std::filesystem::remove(hilfe, egal);
        }
        return fehler;
    }
    return std::make_error_code(std::errc::file_exists);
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

std::optional<CString> SpeichereCsv(const Zinsverlauf& verlauf, const std::filesystem::path& ziel) {
    const std::error_code fehler = SchreibeDaneben(ziel, CsvText(verlauf));
    if (!fehler) return std::nullopt;
    return Speicherfehler(ziel, fehler);
}

CString Speicherfehler(const std::filesystem::path& ziel, std::error_code fehler) {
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
    const std::u8string name = ziel.filename().u8string();
    const CString datei = CString::FromUtf8(std::string(name.begin(), name.end()));
    return Stringvorlage(IDS_CSV_NICHT_GESPEICHERT, {datei, grund});
}
