// Plays a script's actions against a target, printing what the user sees.
#pragma once

#include <vector>

#include "Ausgabe.h"
#include "Skript.h"
#include "Spielziel.h"

namespace replay {

void Spiele(const std::vector<Aktion>& aktionen, Spielziel& ziel, Ausgabe& ausgabe);

}  // namespace replay
