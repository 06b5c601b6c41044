// What the browser backend keeps behind the layer's handles: one record per window (a dialog
// or one of its controls), each drawn as an element of the page with the record's number;
// menus, icons and brushes; and the event loop that the modal loops share.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Afx.h"
#include "Fensterrecord.h"
#include "Ressourcen.h"

struct HICON__ {
    int nummer = -1;  // the icon group as the page keeps it (an .ico file)
};

struct HDC__ {
    COLORREF textHintergrund = RGB(255, 255, 255);  // the platform's defaults
    COLORREF textFarbe = RGB(0, 0, 0);
    CDC dc;  // what CDC::FromHandle hands out
    HDC__() { dc.m_hDC = this; }
};

struct HWND__ : Fensterrecord {
    int nummer = 0;  // the element's number in the page
    DWORD exStil = 0;
    CString text;      // all kinds but edits, whose text the page holds
    std::string name;  // what the page was last told about the control's name and colours
    std::string farben;

    // Dialogs only.
    UINT vorlage = 0;  // the template it was built from
    LONG breite = 0;   // the client area in pixels
    LONG hoehe = 0;
    HWND__* owner = nullptr;  // disabled while this dialog runs
};

namespace backend {

int NeueNummer();
void Anmelden(HWND__* fenster);
void Abmelden(HWND__* fenster);
HWND__* RecordVon(int nummer);

// Asks the dialog for the colours of each of its windows and hands them to the page.
void Faerbe(HWND__* dialog);

const Ressourcen& Programmressourcen();
HICON LadeSymbol(UINT id);

void Signalton();

// One user action of the page, as the page's event queue hands it over.
struct Ereignis {
    enum Art {
        Klick = 1,        // a button or check box was pressed
        Fokus = 2,        // an edit field got the keyboard focus
        Aenderung = 3,    // the user changed an edit field's text
        Befehl = 4,       // a command of the dialog's keyboard: Enter (IDOK) or Escape (IDCANCEL)
        Menue = 5,        // the window menu was asked for
        Menuewahl = 6,    // an entry of the window menu was chosen (wert: its id, 0: none)
        Taste = 7,        // a key the page hands on (wert: its virtual-key code)
        Systemtaste = 8,  // the same with Alt held
    };
    int art = 0;
    int nummer = 0;  // the window it happened in
    int wert = 0;
};

// What the page knows of the program by name, handed over before the first window: the kinds
// of event with their numbers, the commands of the dialog's keyboard, the keys it hands on, the
// letters of the dialog font's average width.
std::string Kennungen();

// A window's kind as the page names it.
const char* ArtName(Fensterart art);

// Waits for the page's next event; the program stays suspended (Asyncify) meanwhile.
Ereignis WarteAufEreignis();

// Runs the modal loop of dialog: every event goes to the window it belongs to; events of
// other windows (the disabled owner's) are dropped, as a disabled window takes no input.
void ModaleSchleife(HWND__* dialog, const bool& beendet);

}  // namespace backend
