// Menus: a window's system menu, to which the program appends its entries.
//
// What every backend implements:
//   CWnd::GetSystemMenu  the window's menu of window commands (nullptr without WS_SYSMENU);
//                        TRUE puts it back as it started; a chosen entry arrives as
//                        WM_SYSCOMMAND with the entry's id
//   CMenu::FromHandle    the object of a menu
//   CMenu::AppendMenu    a text entry with a command id, or a separator, at the end
// (a backend with window records of its own has all three from Fensterrecord.h)
#pragma once

#include "Grundtypen.h"

class CMenu {
public:
    HMENU m_hMenu = nullptr;
    static CMenu* FromHandle(HMENU hMenu);
    // Appends an entry (MF_STRING with a command id and a text) or a separator (MF_SEPARATOR).
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
};

// The window commands that a backend whose window manager keeps the real window menu puts into
// a dialog's system menu as it starts, so that the program's own entries have company. Texts
// in UTF-8.
struct Fensterbefehl {
    UINT id;
    const char* text;
};
inline constexpr Fensterbefehl kFensterbefehle[] = {
    {SC_MINIMIZE, "Minimieren"},
    {SC_CLOSE, "Schließen\tAlt+F4"},
};
