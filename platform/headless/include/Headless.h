// What a driver of the in-memory backend reaches: the modal loops it runs, the message boxes
// it answers, and the user's actions on the controls, delivered as the window system would.
// Nothing is drawn and no toolkit runs; the dialog's own code does everything else.
#pragma once

#include <functional>
#include <vector>

#include "CString.h"
#include "Dialogmanager.h"
#include "Fensterrecord.h"
#include "Grundtypen.h"

class CDialog;
class CWnd;

namespace headless {

// Runs inside every CDialog::DoModal once the dialog is initialised and has its focus; it acts
// on the dialog and ends it with EndDialog. A loop whose driver returns without that (or that
// has no driver) ends with -1: nothing else could ever happen in it. Returns the one before.
using Dialogtreiber = std::function<void(CDialog& dialog)>;
Dialogtreiber SetzeDialogtreiber(Dialogtreiber treiber);
// Whether EndDialog has been called on the running dialog.
bool Beendet(const CDialog& dialog);

// A message box as it opened. Every box is answered with IDOK.
struct Meldung {
    CString text;
    CString caption;  // as shown: "Fehler" when none was given, as on the platform
    UINT typ = 0;
    HWND owner = nullptr;
};
// Runs as each box opens, before CWnd::MessageBox returns. Returns the one before.
using Meldungsbeobachter = std::function<void(const Meldung& meldung)>;
Meldungsbeobachter SetzeMeldungsbeobachter(Meldungsbeobachter beobachter);
// Every box since the last call of LoescheMeldungen, in order.
const std::vector<Meldung>& Meldungen();
void LoescheMeldungen();

// Warning beeps (MessageBeep) since the program started.
int Signaltoene();

// The user's actions. Each returns false, changing nothing, when the user could not take it:
// the control is hidden or disabled, or its dialog is not the one that takes input (a modal
// box is open over it).

// A mouse click into a control: it takes the focus (an edit, button or check box), a check box
// turns, and buttons and check boxes notify BN_CLICKED.
bool Klicke(CWnd& control);
// Selects the whole text of the focused edit and types text, one character after the other,
// each a change notification; an empty text deletes the selection. Control characters are
// not inserted, as an edit does not take them. false for a read-only edit or one without the
// focus.
bool Tippe(CWnd& edit, const CString& text);

// Keys that the dialog itself handles (the layer's dialog manager acts on them); false when the
// dialog does not take input now or the key does nothing there.
using Taste = dialogmanager::Taste;
bool Druecke(CWnd& dialog, Taste taste);

// The dialog's answer to the colour request a window makes as it paints, as the platform asks
// it: WM_CTLCOLORDLG for the dialog, WM_CTLCOLORBTN for a push button, WM_CTLCOLOREDIT for an
// edit that takes input, WM_CTLCOLORSTATIC for read-only or disabled edits, check boxes and
// statics.
struct Farbantwort {
    bool gesetzt = false;  // false: no brush came back, the system's colours apply
    COLORREF pinsel = 0;
    COLORREF textHintergrund = 0;
    COLORREF text = 0;
};
Farbantwort FrageFarben(CWnd& fenster);

// Whether an edit takes typed text (ES_READONLY is not set).
bool IstNurLesbar(const CWnd& edit);

// The entries of a menu (the system menu of CWnd::GetSystemMenu), in order.
using ::Menueeintrag;  // flags (MF_STRING, MF_GRAYED, MF_SEPARATOR), id and text
std::vector<Menueeintrag> Menueeintraege(HMENU hMenu);

}  // namespace headless
