// Dialog units in pixels, as the platform's dialog manager converts a template: a horizontal
// unit is a quarter of the dialog font's average character width, a vertical unit an eighth of
// its height. Backends and tests that place a template's controls all convert through here.
#pragma once

#include <string_view>

namespace dialogeinheiten {

// The letters whose mean advance is the font's average character width.
inline constexpr std::string_view kBuchstaben =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// a * b / c, rounded half away from zero, as the platform's MulDiv.
int MulDiv(int a, int b, int c);

// The pixels of one character cell: the average width and the height of the dialog font.
struct Basiseinheiten {
    int x = 0;
    int y = 0;
};

// From the advance of kBuchstaben in the dialog font and the font's height, both in pixels;
// the average is rounded to the nearest pixel.
Basiseinheiten AusSchrift(int breiteDerBuchstaben, int hoehe);

struct Rechteck {
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
    friend bool operator==(const Rechteck&, const Rechteck&) = default;
};

// A rectangle of the template (dialog units) in pixels of the dialog's client area.
Rechteck InPixeln(const Basiseinheiten& e, int x, int y, int cx, int cy);

}  // namespace dialogeinheiten
