// The control ids of the dialog's fields and keys, for targets that work the real window.
#pragma once

#include <array>

#include "Spielziel.h"
#include "resource.h"

namespace replay {

// In the order of kAlleFelder.
inline constexpr std::array<int, 6> kFeldIds = {IDC_GRUNDKAPITAL, IDC_ZINSSATZ,  IDC_LAUFZEIT,
                                                IDC_ERGEBNIS,     IDC_ZINSJAHRE, IDC_ZINSEN_NACH};

// In the order of Taste.
inline constexpr std::array<int, 14> kTastenIds = {
    IDC_TASTE_0,     IDC_TASTE_1, IDC_TASTE_2,     IDC_TASTE_3,     IDC_TASTE_4,
    IDC_TASTE_5,     IDC_TASTE_6, IDC_TASTE_7,     IDC_TASTE_8,     IDC_TASTE_9,
    IDC_TASTE_KOMMA, IDC_TASTE_C, IDC_TASTE_C_ALL, IDC_TASTE_GLEICH};

inline int ControlId(Feld feld) { return kFeldIds[static_cast<std::size_t>(feld)]; }
inline int ControlId(Taste taste) { return kTastenIds[static_cast<std::size_t>(taste)]; }

}  // namespace replay
