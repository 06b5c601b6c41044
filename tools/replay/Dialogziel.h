// The real dialog as a target, on the in-memory backend: theApp starts as the program does,
// CFerolantDlg runs with DoModal, and the actions play inside its modal loop as clicks and
// typed characters on its controls. Message boxes are the dialog's own, answered with OK.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Ausgabe.h"
#include "Meldungen.h"
#include "Skript.h"
#include "Spielziel.h"

namespace replay {

// Starts the program afresh (module state at zero) and runs schritte inside the main dialog's
// loop; each message box goes to meldungen as it opens. Afterwards "Beenden" is clicked.
// false, with the reason in fehler, when the dialog did not start or "Beenden" did not end
// it. Exceptions of schritte come through once the program has ended.
bool LaufeDialog(Meldungsempfaenger& meldungen, const std::function<void(Spielziel&)>& schritte,
                 std::string& fehler);

// Plays the script against the dialog as it is read, as Spiele does against a target.
bool SpieleImDialog(Skriptleser& leser, Ausgabe& ausgabe, std::string& fehler);

}  // namespace replay
