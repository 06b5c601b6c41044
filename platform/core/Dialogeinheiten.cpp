#include "Dialogeinheiten.h"

#include <cstdint>

namespace dialogeinheiten {

int MulDiv(int a, int b, int c) {
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    const std::int64_t q = p >= 0 ? (2 * p + c) / (2 * c) : -((-2 * p + c) / (2 * c));
    return static_cast<int>(q);
}

Basiseinheiten AusSchrift(int breiteDerBuchstaben, int hoehe) {
    const int anzahl = static_cast<int>(kBuchstaben.size());
    return {(breiteDerBuchstaben + anzahl / 2) / anzahl, hoehe};
}

Rechteck InPixeln(const Basiseinheiten& e, int x, int y, int cx, int cy) {
    return {MulDiv(x, e.x, 4), MulDiv(y, e.y, 8), MulDiv(cx, e.x, 4), MulDiv(cy, e.y, 8)};
}

}  // namespace dialogeinheiten
