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

// The record of a window: what the user sees of it.
struct Fensterdaten : HWND__ {
    CString text;
    bool sichtbar = false;
    bool aktiviert = true;
    bool gehakt = false;
    bool minimiert = false;  // dialogs only

    // Dialogs only.
    RECT client{0, 0, 0, 0};

    ~Fensterdaten() override;
};

// Every record of this backend is a Fensterdaten.
inline Fensterdaten* F(HWND__* f) { return static_cast<Fensterdaten*>(f); }
inline const Fensterdaten* F(const HWND__* f) { return static_cast<const Fensterdaten*>(f); }

namespace headless {

// The window with the keyboard focus, and moving it (with the edits' focus notifications).
Fensterdaten* Fokus();
void SetzeFokus(Fensterdaten* fenster);
// A window that goes loses the focus without a notification.
void Vergiss(Fensterdaten* fenster);

// The innermost running dialog, which alone takes the user's input.
Fensterdaten* ObersterDialog();
void BetreteSchleife(Fensterdaten* dialog);
void VerlasseSchleife();

}  // namespace headless
