// What makes a dialog usable by screen readers and from the keyboard alone, beyond what the
// toolkit's widgets bring: names and descriptions from the program's table, roles for the
// statics, the result fields' announcements and a focus frame that shows on any background.
#pragma once

#include "Backend.h"

namespace backend {

// Once the controls of the dialog built from template vorlage exist.
void RichteZugaenglichkeitEin(HWND__* dialog, UINT vorlage);

}  // namespace backend
