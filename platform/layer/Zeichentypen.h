// Types and constants of owner-drawn controls and of drawing text and lines, with the values
// the platform gives them. On Windows the system's headers declare all of it.
#pragma once

#include "Grundtypen.h"

#if !(defined(_WIN32) && defined(_WINDOWS_))

struct tagSIZE {
    LONG cx;
    LONG cy;
};
using SIZE = tagSIZE;

// What WM_DRAWITEM hands the owner of an owner-drawn control: its rectangle in device pixels
// and a drawing context on it.
struct tagDRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    UINT_PTR itemData;
};
using DRAWITEMSTRUCT = tagDRAWITEMSTRUCT;
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT ODT_STATIC = 5;
inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
inline constexpr DWORD SS_OWNERDRAW = 0x000D;

inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_NOPREFIX = 0x0800;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr UINT MB_ICONWARNING = 0x00000030;

#endif

struct CSize : SIZE {
    CSize() : SIZE{0, 0} {}
    CSize(LONG x, LONG y) : SIZE{x, y} {}
};

// The font a window draws its text in (CWnd::GetFont): the backend's font object behind it (an
// HFONT on Windows).
class CFont {
public:
    void* m_hObject = nullptr;
};
