// Builds without a window backend play against the dialog in memory only.
#include "Fensterziel.h"

namespace replay {

std::unique_ptr<Spielziel> StarteFensterziel(Meldungsempfaenger&, std::string& fehler) {
    fehler = "this build has no window to play against";
    return nullptr;
}

}  // namespace replay
