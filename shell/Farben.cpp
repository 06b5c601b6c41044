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
    int nCtrlID;
    const Farbregel* regel;
};

// Every control of the main dialog by its id, so that a renumbered control keeps its colours;
// an id that is not listed gets the platform's default answer.
constexpr std::array kZuordnungen = {
    Zuordnung{IDOK, &kKnopfUndBeschriftung},
    Zuordnung{IDCANCEL, &kKnopfUndBeschriftung},
    Zuordnung{IDC_TASTE_0, &kKnopfUndBeschriftung},
    Zuordnung{IDC_TASTE_1, &kKnopfUndBeschriftung},
    Zuordnung{IDC_TASTE_2, &kKnopfUndBeschriftung},
    Zuordnung{IDC_TASTE_3, &kKnopfUndBeschriftung},
    Zuordnung{IDC_TASTE_4, &kKnopfUndBeschriftung},
    Zuordnung{IDC_TASTE_5, &kKnopfUndBeschriftung},
    Zuordnung{IDC_TASTE_6, &kKnopfUndBeschriftung},
    Zuordnung{IDC_TASTE_7, &kKnopfUndBeschriftung},
    Zuordnung{IDC_TASTE_8, &kKnopfUndBeschriftung},
    Zuordnung{IDC_TASTE_9, &kKnopfUndBeschriftung},
    Zuordnung{IDC_TASTE_KOMMA, &kKnopfUndBeschriftung},
    Zuordnung{IDC_TASTE_C, &kKnopfUndBeschriftung},
    Zuordnung{IDC_TASTE_C_ALL, &kKnopfUndBeschriftung},
    Zuordnung{IDC_TASTE_GLEICH, &kKnopfUndBeschriftung},
    Zuordnung{IDC_ZINSESZINS, &kKnopfUndBeschriftung},
    Zuordnung{IDC_LBL_ZINSESZINSEN, &kKnopfUndBeschriftung},
    Zuordnung{IDC_LBL_ZINSEN_PRO_JAHR, &kKnopfUndBeschriftung},
    Zuordnung{IDC_LBL_OHNE_ZINSESZINS, &kKnopfUndBeschriftung},
    Zuordnung{IDC_LBL_ZINSEN_NACH, &kKnopfUndBeschriftung},
    Zuordnung{IDC_LBL_JAHRE_SIND, &kKnopfUndBeschriftung},
    Zuordnung{IDC_ZINSSATZ, &kEingabeBlau},
    Zuordnung{IDC_LAUFZEIT, &kEingabeBlau},
    Zuordnung{IDC_GRUNDKAPITAL, &kEingabeBlau},
    Zuordnung{IDC_ERGEBNIS, &kErgebnis},
    Zuordnung{IDC_ZINSEN_NACH, &kErgebnis},
    Zuordnung{IDC_ZINSJAHRE, &kEingabeSchwarz},
    Zuordnung{IDC_STATIC, &kUnbenannt},
};

}  // namespace

const Farbregel* FarbregelFuer(int nCtrlID) {
    const auto* hit = std::find_if(kZuordnungen.begin(), kZuordnungen.end(),
                                   [&](const Zuordnung& z) { return z.nCtrlID == nCtrlID; });
    return hit == kZuordnungen.end() ? nullptr : hit->regel;
}

IconPunkt IconUrsprung(const RECT& client, int cxIcon, int cyIcon) {
    // Signed 32-bit arithmetic; C++ division truncates toward zero.
    const int x = (client.right - client.left - cxIcon + 1) / 2;
    const int y = (client.bottom - client.top - cyIcon + 1) / 2;
    return {x, y};
}
