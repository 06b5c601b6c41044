// Reaches the real window of the Qt backend from outside, as a test or a tool drives it: the
// widget behind a window of the layer and back, whether a dialog still runs, and a call once
// each dialog or message box is up. Watches the toolkit's own events; the program itself has
// no part in it.
#pragma once

#include <functional>

#include "Afx.h"

class QMessageBox;
class QWidget;

namespace zugang {

// The widget of a window (a dialog: its top-level widget; a control: the control's widget);
// nullptr for a window that does not exist (any more).
QWidget* Widget(HWND hWnd);
QWidget* Widget(const CWnd& wnd);
// The layer's window for one of the backend's widgets, or nullptr.
CWnd* FensterVon(const QWidget* widget);

// Whether the dialog has its window and EndDialog has not been called yet.
bool ImLauf(const CDialog& dialog);

// Runs once for each message box, inside the box's own loop once it shows, with the text and
// caption it shows; it may read the box and close it. Returns the observer set before.
using Meldungsbeobachter =
    std::function<void(QMessageBox& box, const CString& text, const CString& caption)>;
Meldungsbeobachter SetzeMeldungsbeobachter(Meldungsbeobachter beobachter);

// Runs once for each dialog that DoModal shows, inside its loop once it is the active window
// (or two seconds after it showed, where the window system never activates it); it may work
// the dialog and end it. Returns the observer set before.
using Dialogbeobachter = std::function<void(CDialog& dialog)>;
Dialogbeobachter SetzeDialogbeobachter(Dialogbeobachter beobachter);

}  // namespace zugang
