#include "Farben.h"

#include <algorithm>
#include <array>

#include "resource.h"

namespace {

constexpr Farbregel kKnopfUndBeschriftung{kFarbeHintergrund, kFarbeSchwarz, Pinsel::Hintergrund};
constexpr Farbregel kEingabeBlau{kFarbeWeiss, kFarbeBlau, Pinsel::Weiss};
constexpr Farbregel kErgebnis{kFarbeGruen, kFarbeSchwarz, Pinsel::Gruen};
constexpr Farbregel kEingabeSchwarz{kFarbeWeiss, kFarbeSchwarz, Pinsel::Weiss};
constexpr Farbregel kUnbenannt{kFarbeHintergrund, kFarbeBlau, Pinsel::Hintergrund};

struct Zuordnung {
    int idVon;
    int idBis;
    const Farbregel* regel;
};

// Tried in order; the id ranges do not overlap.
constexpr std::array kZuordnungen = {
    Zuordnung{IDOK, IDOK, &kKnopfUndBeschriftung},
    Zuordnung{IDCANCEL, IDCANCEL, &kKnopfUndBeschriftung},
    Zuordnung{IDC_TASTE_5, IDC_TASTE_C, &kKnopfUndBeschriftung},              // 1004 to 1015
    Zuordnung{IDC_TASTE_GLEICH, IDC_LBL_JAHRE_SIND, &kKnopfUndBeschriftung},  // 1018 to 1025
    Zuordnung{IDC_ZINSSATZ, IDC_GRUNDKAPITAL, &kEingabeBlau},                 // 1001 to 1003
    Zuordnung{IDC_ERGEBNIS, IDC_ERGEBNIS, &kErgebnis},
    Zuordnung{IDC_ZINSEN_NACH, IDC_ZINSEN_NACH, &kErgebnis},
    Zuordnung{IDC_ZINSJAHRE, IDC_ZINSJAHRE, &kEingabeSchwarz},
    Zuordnung{-1, -1, &kUnbenannt},
};

}  // namespace

const Farbregel* FarbregelFuer(int nCtrlID) {
    const auto* hit =
        std::find_if(kZuordnungen.begin(), kZuordnungen.end(),
                     [&](const Zuordnung& z) { return nCtrlID >= z.idVon && nCtrlID <= z.idBis; });
    return hit == kZuordnungen.end() ? nullptr : hit->regel;
}

IconPunkt IconUrsprung(const RECT& client, int cxIcon, int cyIcon) {
    // Signed 32-bit arithmetic; C++ division truncates toward zero.
    const int x = (client.right - client.left - cxIcon + 1) / 2;
    const int y = (client.bottom - client.top - cyIcon + 1) / 2;
    return {x, y};
}
