// What a driver of the real window (the tests, the window replay) may reach in the Qt backend:
// the widgets behind the layer's windows, observers that run once a modal dialog or message
// box is up, the count of warning beeps, the system menu's entries and a way to replace a
// string of the string table.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "CString.h"
#include "wintypes.h"

class CDialog;
class CWnd;
class QMessageBox;
class QWidget;

namespace qtbackend {

// The widget of a window (a dialog: its top-level widget; a control: the control's widget);
// nullptr for a window that does not exist (any more).
QWidget* Widget(HWND hWnd);
QWidget* Widget(const CWnd& wnd);
// The layer's window for one of the backend's widgets, or nullptr.
CWnd* FensterVon(const QWidget* widget);

// Runs inside the box's own loop once it shows and is the active window, with the text and caption
// it was given; the observer may read the box and close it (box.accept(), a click on its OK
// button). Returns the observer that was set before.
using Meldungsbeobachter =
    std::function<void(QMessageBox& box, const CString& text, const CString& caption)>;
Meldungsbeobachter SetzeMeldungsbeobachter(Meldungsbeobachter beobachter);

// Runs inside CDialog::DoModal's loop once the dialog is initialised, showing and the active
// window; it may work the dialog and end it. Returns the observer that was set before.
using Dialogbeobachter = std::function<void(CDialog& dialog)>;
Dialogbeobachter SetzeDialogbeobachter(Dialogbeobachter beobachter);

// Whether the dialog has its window and EndDialog has not been called yet.
bool ImLauf(const CDialog& dialog);

// Warning beeps (MessageBeep) since the program started.
int Signaltoene();

// The entries of a menu (the system menu of CWnd::GetSystemMenu), in order.
struct Menueeintrag {
    UINT flags = 0;  // MF_STRING or MF_SEPARATOR
    UINT id = 0;
    CString text;
};
std::vector<Menueeintrag> Menueeintraege(HMENU hMenu);

// Lets CString::LoadString answer text for the string id instead of the string table;
// std::nullopt restores the compiled string.
void ErsetzeString(UINT id, std::optional<CString> text);

}  // namespace qtbackend
