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

// The entry of the module that plays the Qt window on Linux (Fensterziel_qt.cpp), loaded by
// the tool for --window (Fensterlader.cpp): SpieleImFenster, with the window's errors in fehler
// instead of thrown.
extern "C" {
using FensterspielEinstieg = bool(Skriptleser& leser, Ausgabe& ausgabe, std::string& fehler);
}
inline constexpr const char* kFensterspielEinstieg = "ferolant_replay_fenster";

}  // namespace replay
