// The dialog manager of the backends that keep their own window records (Fensterrecord.h):
// what the platform's dialog manager does for its dialogs, done once on the records. Keys to
// commands, the default button, the first focus and the tab order, closing and minimising in
// DefWindowProc, the colour request of each kind of control, the edge of a bordered edit and the
// accessible name of a label's text. The Win32 backend keeps the system's own.
//
// What such a backend implements for it (primitives on the records, nothing of the rules):
//   IstSichtbar, IstAktiviert  the window's own visibility and enabled state (not its dialog's)
//   Fokusfenster, Fokussiere   the control with the keyboard focus; giving it the focus, with
//                              the notifications that the toolkit sends for it, moved as the
//                              Fokusweg says
//   KlickeKnopf                a push button or check box pressed from the keyboard, as a
//                              click of the toolkit's own would (a check box turns)
//   ZeigeMinimiert             a dialog minimised (true) or restored (false)
//   SymbolGesetzt              a dialog's icons changed (WM_SETICON): show them
//   Zeichenbehandlung          the rest of DefWindowProc: painting and erasing the background;
//                              0 for colour requests, so that the toolkit's own colours apply
//   Warnton                    the warning beep (MessageBeep)
// A toolkit that moves the focus on Tab itself takes its order from the records and ImTabkreis.
// CWnd::SetFocus is the layer's, on these primitives (Fensterrecord.cpp).
#pragma once

#include <vector>

#include "Bedienhilfe.h"
#include "CString.h"
#include "Fensterrecord.h"

// How the focus comes to a control: moved by the dialog manager (Tab, the first focus), as the
// toolkit's own Tab moves it (an edit may select its whole text then, as the platform's does),
// or by CWnd::SetFocus, which leaves an edit's selection alone.
enum class Fokusweg { Tabulator, Aufruf };

bool IstSichtbar(const HWND__* fenster);
bool IstAktiviert(const HWND__* fenster);
HWND__* Fokusfenster();
void Fokussiere(HWND__* fenster, Fokusweg weg);
void KlickeKnopf(HWND__* knopf);
void ZeigeMinimiert(HWND__* dialog, bool minimiert);
void SymbolGesetzt(HWND__* dialog);
LRESULT Zeichenbehandlung(HWND__* fenster, UINT message, WPARAM wParam, LPARAM lParam);
void Warnton();

namespace dialogmanager {

// The keys a dialog handles itself, whoever hands them over (the toolkit's key event, the
// page's, or a driver). The page sends their numbers.
enum class Taste {
    Enter = 1,       // the focused push button, else the default button
    Escape = 2,      // the cancel command
    F1 = 3,          // the help command, on to the application
    AltF4 = 4,       // the window's close command, where the toolkit hands the key over
    Leertaste = 5,   // presses the focused push button or check box
    Tab = 6,         // the next tab stop, round to the first
    UmschaltTab = 7  // the previous tab stop, round to the last
};

// Acts on a key pressed in dialog; false when the key is not one of the dialog's.
bool Druecke(HWND__* dialog, Taste taste);

// The default push button: the first BS_DEFPUSHBUTTON in template order, else the IDOK
// control; nullptr for neither.
HWND__* Standardknopf(const HWND__* dialog);

// Whether a control is in its dialog's tab order: WS_TABSTOP. The order is the template's, that
// of the dialog's records (HWND__::elemente), which NaechsterTabstopp walks. A toolkit that
// moves the focus on Tab itself is handed both and leaves out what is hidden or disabled at the
// time, as IstTabstopp does.
bool ImTabkreis(const HWND__* fenster);
// Whether a control takes the focus from the tab key now: in the tab order, shown and enabled.
bool IstTabstopp(const HWND__* fenster);
// The tab stop after (or before) von in template order, round the end of the dialog; with von
// nullptr the first (or last). nullptr when the dialog has none.
HWND__* NaechsterTabstopp(const HWND__* dialog, const HWND__* von, bool rueckwaerts);
// After OnInitDialog returned TRUE: the focus goes to the first tab stop.
void ErsterFokus(HWND__* dialog);

// The system's handling that DefWindowProc does on a record: SC_CLOSE as WM_CLOSE, a dialog's
// WM_CLOSE as its cancel command, minimising and restoring, WM_SETICON. false for a message
// that is the backend's (painting, erasing, colour requests).
bool Standardbehandlung(HWND__* fenster, UINT message, WPARAM wParam, LPARAM lParam,
                        LRESULT& ergebnis);

// The colour request a control makes as it paints: WM_CTLCOLORDLG for a dialog,
// WM_CTLCOLORBTN for a push button, WM_CTLCOLOREDIT for an edit that takes input,
// WM_CTLCOLORSTATIC for read-only and disabled edits, check boxes and statics.
UINT Farbfrage(const HWND__* fenster);

// Dialogs of this look give a bordered edit the sunken client edge instead of the line: the
// styles adjusted in place.
void Randregel(Fensterart art, DWORD& stil, DWORD& exStil);

// The entry of the application's names table for a control; nullptr for none.
const Bedienhilfe* HilfeFuer(const HWND__* fenster);
// A label of the table in the control's dialog: by its id, or (-1) by its place in the
// template; nullptr for none.
HWND__* Beschriftungsfenster(const HWND__* dialog, const Beschriftung& beschriftung);
// The labels of a control that say what it is: those of the table that show, or all of them
// where none shows (as a hidden control keeps its name), in reading order.
std::vector<HWND__*> Beschriftungen(const HWND__* fenster);
// What a screen reader calls the control: its own text (unless it is an edit), then what its
// labels say, each without access-key marks, blank-separated.
CString Zugriffsname(HWND__* fenster);

// A label's text as it reads, the platform's mnemonic rule: "&&" is a literal "&", a single "&"
// marks the next character as the access key and is dropped.
CString OhneZugriffstaste(const CString& text);

}  // namespace dialogmanager
