// What the in-memory backend keeps behind the layer's handles: one record per window (a dialog
// or one of its controls) with the state the user sees, menus, icons and brushes.
#pragma once

#include <memory>
#include <vector>

#include "Afx.h"
#include "Fensterrecord.h"
#include "Headless.h"

struct HICON__ {
    UINT id = 0;  // the icon group of the resources
};

struct HDC__ {
    COLORREF textHintergrund = RGB(255, 255, 255);  // the platform's defaults
    COLORREF textFarbe = RGB(0, 0, 0);
    // While an owner-drawn control paints: what is drawn, and where a line starts.
    std::vector<headless::Zeichenbefehl>* protokoll = nullptr;
    int stiftX = 0;
    int stiftY = 0;
    int hintergrundmodus = OPAQUE;
    CFont* schrift = nullptr;
    CDC dc;  // what CDC::FromHandle hands out
    HDC__() { dc.m_hDC = this; }
};

struct HWND__ : Fensterrecord {
    CString text;
    bool sichtbar = false;
    bool aktiviert = true;
    bool gehakt = false;
    bool minimiert = false;  // dialogs only

    // Controls: the place in the dialog, in the template's units. Dialogs: the client area.
    RECT client{0, 0, 0, 0};
    // An owner-drawn static: what its owner drew when it was last painted.
    std::vector<headless::Zeichenbefehl> bild;

    ~HWND__();
};

namespace headless {

// The window with the keyboard focus, and moving it (with the edits' focus notifications).
HWND__* Fokus();
void SetzeFokus(HWND__* fenster);
// A window that goes loses the focus without a notification.
void Vergiss(HWND__* fenster);

// The innermost running dialog, which alone takes the user's input.
HWND__* ObersterDialog();
void BetreteSchleife(HWND__* dialog);
void VerlasseSchleife();

// Has the owner draw the owner-drawn static, as the platform asks it to when it paints.
void Male(HWND__* element);

}  // namespace headless
