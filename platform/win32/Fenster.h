// Which native windows the layer knows, and how their messages reach it. Dialogs are subclassed
// so that every message runs through CWnd::WindowProc and the message maps; their controls are
// subclassed too, so that the layer's wrapper objects go with the windows and typed text stays
// inside Windows-1252.
#pragma once

#include <string>

#include "DC.h"
#include "Wnd.h"

namespace win32 {

// The dialog procedure handed to the dialog manager; lParam of WM_INITDIALOG is the CDialog.
INT_PTR CALLBACK DialogProzedur(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The window procedure that was in place before the layer took the window over; nullptr when
// the layer did not.
WNDPROC UrspruenglicheProzedur(HWND hWnd);

// The layer object of a window, making a wrapper for a window the layer did not create.
CWnd* Objekt(HWND hWnd);

// Makes wnd the layer object of a control of this thread (DDX_Control).
void Anbinden(HWND hWnd, CWnd* wnd);

// The text of a list view's cell, whole.
std::wstring Zellentext(HWND liste, int zeile, int spalte);

// The layer object of a font handle, living as long as the program.
CFont* SchriftObjekt(HFONT schrift);

// Called by ~CWnd: the object goes before its window.
void Vergessen(CWnd* wnd);

// The layer object of a drawing context, valid until the current message has been handled.
CDC* DcObjekt(HDC hDC);

// Temporary wrappers (drawing contexts handed to colour answers) live until the message that
// asked for them has been handled.
class Nachrichtenrahmen {
public:
    Nachrichtenrahmen();
    ~Nachrichtenrahmen();
    Nachrichtenrahmen(const Nachrichtenrahmen&) = delete;
    Nachrichtenrahmen& operator=(const Nachrichtenrahmen&) = delete;

    static int Tiefe();
};

}  // namespace win32
