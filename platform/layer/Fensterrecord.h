// Windows kept as records of the backend's own (the in-memory, the Qt and the browser backend)
// rather than as the window system's handles: what every such record holds, the control a
// template item makes, the bookkeeping of a modal run, and the CWnd and CMenu operations that
// need nothing but the records (Fensterrecord.cpp, compiled once with the layer's own types).
//
// What such a backend implements:
//   a record type derived from HWND__ (and one from HDC__ where it needs more for painting),
//                                  with what its toolkit needs besides; NeuerDialog and
//                                  NeuesElement make its records
//   its destructor                 forgets the record wherever the backend refers to it
//   NeuesSystemmenue               a window's system menu as it starts, for the window's styles
//   CDialog::DoModal               with NeuerDialog and NeuesElement for the records,
//                                  OwnerVon for the owner and Abbauen once the loop has ended
//   CDialog::EndDialog             with Beende, then ends the loop where the toolkit runs one
//   ListeGeaendert                 shows a list view's columns and rows as they now are
//   ZeigeHilfe                     the platform's standard help, which CWinApp::OnHelp opens
// and the primitives of the dialog manager (Dialogmanager.h).
#pragma once

#include <memory>
#include <vector>

#include "DC.h"
#include "Dialog.h"
#include "Menu.h"
#include "Ressourcen.h"

// A menu as such a backend keeps it: its entries, and the CMenu that CMenu::FromHandle hands out.
struct Menueeintrag {
    UINT flags = 0;  // MF_STRING (with MF_GRAYED) or MF_SEPARATOR
    UINT id = 0;
    CString text;
};
struct HMENU__ {
    std::vector<Menueeintrag> eintraege;
    CMenu menu;
    HMENU__() { menu.m_hMenu = this; }
};

struct HBRUSH__ {
    COLORREF farbe = 0;
};

// What a list view in report mode shows: its columns and the texts of its rows.
struct Listenspalte {
    CString titel;
    int format = 0;  // LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_CENTER
    int breite = 0;  // in pixels
};
struct Listendaten {
    std::vector<Listenspalte> spalten;
    std::vector<std::vector<CString>> zeilen;  // one text per column
};

enum class Fensterart { Dialog, Knopf, Haken, Eingabe, Statik };

// The kind of control a template item makes, from its window class and button style.
Fensterart ArtVon(const DialogElement& element);
// The kind's name, as the page and the facts file write it.
const char* ArtName(Fensterart art);
// Whether the item is a list view (window class SysListView32), and an owner-drawn static.
bool IstListenansicht(const DialogElement& element);
bool IstSelbstgezeichnet(const HWND__* f);
// Asks an owner-drawn static's dialog to draw it (WM_DRAWITEM) with dc into flaeche, the
// static's own client area in device pixels.
void Zeichne(HWND__* element, HDC__* dc, const RECT& flaeche);
// After every change of a list view's columns or rows, for the backend to show it.
void ListeGeaendert(HWND__* liste);

// The record behind a window handle; a backend derives its own record type from it.
struct HWND__ {
    Fensterart art = Fensterart::Dialog;
    CWnd* wnd = nullptr;           // the layer object: the CDialog, or the wrapper below
    std::unique_ptr<CWnd> huelle;  // wrapper for a control that has no layer object
    HWND__* dialog = nullptr;      // the dialog a control belongs to; a dialog's is itself
    int id = 0;
    DWORD stil = 0;
    UINT vorlage = 0;  // dialogs: the template it was built from
    // A list view: a static of this kind whose class is SysListView32 (IstListenansicht).
    std::unique_ptr<Listendaten> liste;

    // Dialogs only.
    std::vector<std::unique_ptr<HWND__>> elemente;  // in template order
    std::unique_ptr<HMENU__> systemmenue;           // none without WS_SYSMENU
    HICON grossesSymbol = nullptr;
    HICON kleinesSymbol = nullptr;
    bool beendet = false;
    INT_PTR ergebnis = 0;
    bool abgebaut = false;  // being destroyed: no message leaves any more

    HWND__() = default;
    HWND__(const HWND__&) = delete;
    HWND__& operator=(const HWND__&) = delete;
    // Destroys the controls first and detaches the layer objects from the record.
    virtual ~HWND__();

    CWnd* Fenster();     // the layer object, a wrapper made on first use
    bool Aktiv() const;  // false once its dialog is being destroyed
    // Ends the modal run with the code once the handler running returns.
    void Beende(int nResult);
};

// The drawing context a colour answer writes into; a backend that paints derives from it.
struct HDC__ {
    COLORREF textHintergrund = RGB(255, 255, 255);  // the platform's defaults
    COLORREF textFarbe = RGB(0, 0, 0);
    CDC dc;  // what CDC::FromHandle hands out
    HDC__() { dc.m_hDC = this; }
    HDC__(const HDC__&) = delete;
    HDC__& operator=(const HDC__&) = delete;
    virtual ~HDC__() = default;
};

std::unique_ptr<HMENU__> NeuesSystemmenue(DWORD stil);
void ZeigeHilfe();

// Sends a message to the window's layer object; 0 when it has none or is being destroyed.
LRESULT Sende(HWND__* ziel, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// A control's notification: WM_COMMAND to its dialog, with the control's id and handle.
void Melde(HWND__* element, UINT code);

// Sets up the record of a dialog about to run modally on the template: kind, layer object,
// styles and system menu.
void RichteDialogEin(HWND__& f, CDialog& dialog, const Dialogvorlage& vorlage);
// Sets up the record of one template item in the dialog: kind, id and styles.
void RichteElementEin(HWND__& f, HWND__* dialog, const DialogElement& element);

// The backend's record (of type Record) of a new dialog, and of one of its controls.
template <class Record>
std::unique_ptr<Record> NeuerDialog(CDialog& dialog, const Dialogvorlage& vorlage) {
    auto f = std::make_unique<Record>();
    RichteDialogEin(*f, dialog, vorlage);
    return f;
}
template <class Record>
std::unique_ptr<Record> NeuesElement(HWND__* dialog, const DialogElement& element) {
    auto f = std::make_unique<Record>();
    RichteElementEin(*f, dialog, element);
    return f;
}
// Once the modal loop has ended and the toolkit's window is gone: the layer object lets go of
// the record, the record goes, and a main window that ends is the main window no more.
void Abbauen(CDialog& dialog, std::unique_ptr<HWND__> record);
