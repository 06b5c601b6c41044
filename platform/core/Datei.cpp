#include "Datei.h"

namespace datei {

std::error_code SchreibeGanz(const Pfad& ziel, std::string_view inhalt) {
    if (NameUtf8(ziel).empty() || IstOrdner(ziel))
        return std::make_error_code(std::errc::is_a_directory);
    // A helper name that nobody else holds: taken only when the file does not exist yet.
    for (int versuch = 0; versuch < 1000; ++versuch) {
        Pfad hilfe = ziel;
        hilfe += '.';
        for (const char ziffer : std::to_string(versuch))
            hilfe += static_cast<Pfad::value_type>(ziffer);
        for (const char c : std::string_view(".tmp")) hilfe += static_cast<Pfad::value_type>(c);
        Offen datei = 0;
        if (const std::error_code fehler = ErzeugeNeu(hilfe, datei)) {
            if (fehler == std::errc::file_exists) continue;
            return fehler;
        }
        std::error_code fehler = FuelleUndSchliesse(datei, inhalt);
        if (!fehler) fehler = Ersetze(hilfe, ziel);
        if (fehler) Entferne(hilfe);
        return fehler;
    }
    return std::make_error_code(std::errc::file_exists);
}

}  // namespace datei
