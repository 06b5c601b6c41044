// The real program's window as a target: the program is started, the script is played against
// its dialog, and the program is ended through "Beenden" when the target goes.
#pragma once

#include <memory>
#include <string>

#include "Meldungen.h"
#include "Spielziel.h"

namespace replay {

// Empty, with the reason in fehler, when the program cannot be started or this build has no
// window to play against. Actions that the window stops answering throw std::runtime_error.
std::unique_ptr<Spielziel> StarteFensterziel(Meldungsempfaenger& meldungen, std::string& fehler);

}  // namespace replay
