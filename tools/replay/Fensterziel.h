// The real program's window as a target: the program is started, the script is played against
// its dialog, and the program is ended through "Beenden" when the target goes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Ausgabe.h"
#include "Meldungen.h"
#include "Skript.h"
#include "Spielziel.h"

namespace replay {

// Empty, with the reason in fehler, when the program cannot be started or this build has no
// window to play against. Actions that the window stops answering throw std::runtime_error.
// Only builds whose window runs in another process have it (see SpieleImFenster).
std::unique_ptr<Spielziel> StarteFensterziel(Meldungsempfaenger& meldungen, std::string& fehler);

// Plays the script against the real window, as Spiele plays it against a target, and ends
// the program through "Beenden". Where the dialog runs in this process the script is read
// inside its modal loop, line by line as it plays. false, with the reason
// in fehler, when there is no window to play against; errors of the window throw
// std::runtime_error.
bool SpieleImFenster(Skriptleser& leser, Ausgabe& ausgabe, std::string& fehler);

// Where another executable of the tool plays the window (on Linux the Qt dialog, whose backend
// cannot share a process with the in-memory one): runs it with the same arguments and returns
// its exit status, or 1 with a message when it cannot be started. nullopt where this
// executable plays the window itself.
std::optional<int> SpieleFensterAnderswo(char** argv);

}  // namespace replay
