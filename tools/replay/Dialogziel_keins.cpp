// The executable that plays the Qt window has no in-memory dialog: ferolant-replay plays that.
#include "Dialogziel.h"

namespace replay {

bool SpieleImDialog(Skriptleser&, Ausgabe&, std::string& fehler) {
    fehler = "ferolant-replay-window plays the window only (--window SCRIPT)";
    return false;
}

}  // namespace replay
