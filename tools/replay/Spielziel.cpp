#include "Spielziel.h"

#include <stdexcept>

namespace replay {

Entwicklung Spielziel::Zinsentwicklung() {
    throw std::runtime_error("this window has no \"Zinsentwicklung\"");
}

bool Spielziel::Speichere(const std::string&) {
    throw std::runtime_error("this window has no \"Zinsentwicklung\"");
}

namespace {

constexpr std::array<std::string_view, 6> kFeldnamen = {"Grundkapital", "Zinssatz",  "Laufzeit",
                                                        "Ergebnis",     "ZinsJahre", "ZinsenNach"};

constexpr std::array<std::string_view, 14> kBeschriftungen = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ",", "C", "C ALL", "="};

}  // namespace

std::string_view Name(Feld feld) { return kFeldnamen[static_cast<std::size_t>(feld)]; }

std::optional<Feld> FeldNamens(std::string_view name) {
    for (std::size_t i = 0; i < kFeldnamen.size(); ++i) {
        if (kFeldnamen[i] == name) return static_cast<Feld>(i);
    }
    return std::nullopt;
}

bool IstNurLesbar(Feld feld) { return feld == Feld::Ergebnis || feld == Feld::ZinsenNach; }

std::optional<Feld> FeldVon(AktivesFeld aktiv) {
    switch (aktiv) {
        case AktivesFeld::Grundkapital:
            return Feld::Grundkapital;
        case AktivesFeld::Zinssatz:
            return Feld::Zinssatz;
        case AktivesFeld::Laufzeit:
            return Feld::Laufzeit;
        case AktivesFeld::ZinsJahre:
            return Feld::ZinsJahre;
        case AktivesFeld::Keins:
            break;
    }
    return std::nullopt;
}

std::string_view Beschriftung(Taste taste) {
    return kBeschriftungen[static_cast<std::size_t>(taste)];
}

std::optional<Taste> TasteMit(std::string_view beschriftung) {
    for (std::size_t i = 0; i < kBeschriftungen.size(); ++i) {
        if (kBeschriftungen[i] == beschriftung) return static_cast<Taste>(i);
    }
    return std::nullopt;
}

}  // namespace replay
