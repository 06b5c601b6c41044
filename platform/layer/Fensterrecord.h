// Windows kept as records of the backend's own (the in-memory and the Qt backend) rather than
// as the window system's handles: what every such record holds, the control a template item
// makes, the bookkeeping of a modal run, and the CWnd and CMenu operations that need nothing
// but the records (Fensterrecord.cpp, compiled into each such backend with its Backend.h).
//
// What such a backend implements:
//   struct HWND__ : Fensterrecord  in its Backend.h, with what its toolkit needs besides
//   HWND__::~HWND__                forgets the record wherever the backend refers to it
//   struct HDC__                   textHintergrund and textFarbe, which the colour answer sets,
//                                  and the CDC dc whose m_hDC is the context itself
//   NeuesSystemmenue               a window's system menu as it starts, for the window's styles
//   CDialog::DoModal               with NeuerDialog and NeuesElement for the records,
//                                  OwnerVon for the owner and Abbauen once the loop has ended
//   CDialog::EndDialog             with Beende, then ends the loop where the toolkit runs one
//   ListeGeaendert                 shows a list view's columns and rows as they now are
#pragma once

#include <memory>
#include <vector>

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
// Whether the item is a list view (window class SysListView32), and an owner-drawn static.
bool IstListenansicht(const DialogElement& element);
bool IstSelbstgezeichnet(const HWND__* f);
// After every change of a list view's columns or rows, for the backend to show it.
void ListeGeaendert(HWND__* liste);

struct Fensterrecord {
    Fensterart art = Fensterart::Dialog;
    CWnd* wnd = nullptr;           // the layer object: the CDialog, or the wrapper below
    std::unique_ptr<CWnd> huelle;  // wrapper for a control that has no layer object
    HWND__* dialog = nullptr;      // the dialog a control belongs to; a dialog's is itself
    int id = 0;
    DWORD stil = 0;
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

    Fensterrecord() = default;
    Fensterrecord(const Fensterrecord&) = delete;
    Fensterrecord& operator=(const Fensterrecord&) = delete;
    // Destroys the controls first and detaches the layer objects from the record.
    ~Fensterrecord();

    CWnd* Fenster();     // the layer object, a wrapper made on first use
    bool Aktiv() const;  // false once its dialog is being destroyed
    // Ends the modal run with the code once the handler running returns.
    void Beende(int nResult);
};

std::unique_ptr<HMENU__> NeuesSystemmenue(DWORD stil);

// Sends a message to the window's layer object; 0 when it has none or is being destroyed.
LRESULT Sende(HWND__* ziel, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// A control's notification: WM_COMMAND to its dialog, with the control's id and handle.
void Melde(HWND__* element, UINT code);

// The record of a dialog about to run modally on the template: kind, layer object, styles and
// system menu.
std::unique_ptr<HWND__> NeuerDialog(CDialog& dialog, const Dialogvorlage& vorlage);
// The record of one template item in the dialog: kind, id and styles.
std::unique_ptr<HWND__> NeuesElement(HWND__* dialog, const DialogElement& element);
// The window that owns a new modal dialog: its parent when that has a window, else the main
// window unless the dialog is that itself; nullptr for none.
HWND__* OwnerVon(const CDialog& dialog);
// Once the modal loop has ended and the toolkit's window is gone: the layer object lets go of
// the record, the record goes, and a main window that ends is the main window no more.
void Abbauen(CDialog& dialog, std::unique_ptr<HWND__> record);
