// The program's icons as the toolkit sees them: every image of the icon group stays in the
// resources until a size is asked for, and then the image that serves that size best is
// decoded, so that a scaled screen gets its larger images and start-up decodes nothing else.
#pragma once

#include <QIcon>

#include "Ressourcen.h"

namespace backend {

// The group's images must outlive the icon (the program's resources do).
QIcon SymbolAusGruppe(const Symbolgruppe& gruppe);

}  // namespace backend
