// What makes a dialog usable by screen readers and from the keyboard alone, beyond what the
// toolkit's widgets bring: names, label relations and descriptions from the application's
// table, a check box whose accessible toggle is a click, result fields that cannot be written,
// announcements of new results and a focus frame that shows on any background.
#pragma once

#include "Backend.h"

namespace backend {

// Once the controls of the dialog built from template vorlage exist.
void RichteZugaenglichkeitEin(Widgetfenster* dialog, UINT vorlage);

// After a command of the dialog: the result fields whose text it changed are told to a screen
// reader through the control that has the focus.
void SageErgebnisseAn(Widgetfenster* dialog);

}  // namespace backend
