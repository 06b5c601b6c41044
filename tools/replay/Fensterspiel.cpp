// SpieleImFenster for the builds whose window target lives across calls (another process, or
// none at all).
#include "Fensterziel.h"
#include "Spieler.h"

namespace replay {

bool SpieleImFenster(Skriptleser& leser, Ausgabe& ausgabe, std::string& fehler) {
    const std::unique_ptr<Spielziel> ziel = StarteFensterziel(ausgabe, fehler);
    if (!ziel) return false;
    Spiele(leser, *ziel, ausgabe);
    return true;
}

}  // namespace replay
