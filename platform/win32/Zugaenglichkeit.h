// What a screen reader learns of a dialog's controls beyond what the system's own objects say:
// names and descriptions from the application's table, and events when results or the labels
// that name a control change.
#pragma once

#include "wintypes.h"

namespace win32 {

// Once the controls of the dialog built from template vorlage exist and its initialisation has
// filled them.
void RichteZugaenglichkeitEin(HWND dialog, UINT vorlage);

// A control's answer to WM_GETOBJECT: false when the system's own object says all there is.
bool Zugangsobjekt(HWND control, UINT vorlage, WPARAM wParam, LPARAM lParam, LRESULT& antwort);

// A list view has handled a message with this result: notes rows that came, went or changed,
// told with the dialog's other changes, and tells of the row that has the focus when the list
// takes it.
void ListeGeaendert(HWND liste, UINT message, WPARAM wParam, LRESULT ergebnis);
// A dialog has received a notification: tells of a list view's row that took the selection or
// the focus.
void Benachrichtigt(const NMHDR& kopf);

// A read-only field's text has changed.
void TextGeaendert(HWND feld);
// A control was shown or hidden: the names its labels give may have changed.
void SichtbarkeitGeaendert();

// After the dialog has handled a message from outside (not one inside another's handling):
// tells a screen reader what that message changed.
void MeldeAenderungen(HWND dialog, UINT vorlage);

// The control is going: the layer forgets what it told of it.
void Vergiss(HWND control);

}  // namespace win32
