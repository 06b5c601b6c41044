// The window's colours: which text and background colours each control is drawn with.
#pragma once

#include "Grundtypen.h"

inline constexpr COLORREF kFarbeHintergrund = RGB(0, 164, 211);  // dialog surface, labels
inline constexpr COLORREF kFarbeGruen = RGB(0, 255, 0);          // result fields
inline constexpr COLORREF kFarbeWeiss = RGB(255, 255, 255);      // input fields
inline constexpr COLORREF kFarbeSchwarz = RGB(0, 0, 0);
inline constexpr COLORREF kFarbeBlau = RGB(0, 0, 255);
// The chart of "Zinsentwicklung": principal and interest, apart for every kind of colour
// vision and against the white plot surface.
inline constexpr COLORREF kFarbeKapital = RGB(0, 90, 160);
inline constexpr COLORREF kFarbeZinsen = RGB(230, 140, 0);

enum class Pinsel { Hintergrund, Gruen, Weiss };

struct Farbregel {
    COLORREF textHintergrund;  // equals the brush's colour, so text and fill make one surface
    COLORREF textFarbe;
    Pinsel pinsel;
};

// The rule for a control id, or nullptr when the platform's default colours apply.
const Farbregel* FarbregelFuer(int nCtrlID);

// Where the minimised window draws its icon: centred by adding 1 and halving toward zero.
struct IconPunkt {
    int x;
    int y;
};
IconPunkt IconUrsprung(const RECT& client, int cxIcon, int cyIcon);
