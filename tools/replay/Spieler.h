// Plays a script's actions against a target, printing what the user sees.
#pragma once

#include <vector>

#include "Ausgabe.h"
#include "Skript.h"
#include "Spielziel.h"

namespace replay {

// Plays each action as it is read. The output goes out whenever the script has to be waited
// for, and playing stops once the output cannot be written: nobody would see the rest.
void Spiele(Skriptleser& leser, Spielziel& ziel, Ausgabe& ausgabe);
void Spiele(const std::vector<Aktion>& aktionen, Spielziel& ziel, Ausgabe& ausgabe);

}  // namespace replay
