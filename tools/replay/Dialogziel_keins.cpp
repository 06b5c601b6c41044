// The executable that plays the Qt window has no in-memory dialog: ferolant-replay plays that.
#include "Dialogziel.h"

namespace replay {

bool SpieleImDialog(const std::vector<Aktion>&, Ausgabe&, std::string& fehler) {
    fehler = "ferolant-replay-window plays the window only (--window SCRIPT)";
    return false;
}

}  // namespace replay
