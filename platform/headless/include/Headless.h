// What a driver of the in-memory backend reaches: the modal loops it runs, the message boxes
// it answers, and the user's actions on the controls, delivered as the window system would.
// Nothing is drawn and no toolkit runs; the dialog's own code does everything else.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "CString.h"
#include "Dialogmanager.h"
#include "Fensterrecord.h"
#include "Grundtypen.h"

class CDialog;
class CFileDialog;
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

// Chooses the entry of the dialog's system menu, as the user does: false when the dialog takes
// no input or its menu has no such entry (or a greyed one).
bool WaehleSystemmenue(CWnd& dialog, UINT id);

// The columns and rows of a list view, as the user sees them; nullptr for another control.
const Listendaten* Liste(const CWnd& control);

// What an owner-drawn control's owner drew on it, in device pixels (here the template's units),
// one entry per call of the drawing context. A dialog has its owner-drawn statics drawn as it
// is shown.
struct Zeichenbefehl {
    enum class Art { Flaeche, Linie, Text };
    Art art = Art::Flaeche;
    RECT rect{0, 0, 0, 0};  // Linie: from (left, top) to (right, bottom)
    COLORREF farbe = 0;     // the fill, or the text colour the line and the text are drawn in
    CString text;
    UINT format = 0;  // DT_ flags of a text
};
const std::vector<Zeichenbefehl>& Bild(const CWnd& control);
// The in-memory font's metrics: every character this wide, a line this high.
inline constexpr int kZeichenbreite = 4;
inline constexpr int kZeilenhoehe = 8;

// The text on the clipboard, as the program put it there.
const CString& Zwischenablage();

// Answers each file dialog as it opens: the chosen path, or nullopt for cancel. Without a
// driver every file dialog is cancelled. Returns the one before.
using Dateidialogtreiber = std::function<std::optional<std::filesystem::path>(const CFileDialog&)>;
Dateidialogtreiber SetzeDateidialogtreiber(Dateidialogtreiber treiber);

}  // namespace headless
