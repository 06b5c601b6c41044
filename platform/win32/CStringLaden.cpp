// Strings from the string table linked into the executable.
#include "Resource.h"
#include "Win32Text.h"

BOOL AfxLoadString(UINT nIDS, CString& rString) {
    // With a buffer size of 0, LoadStringW hands out the resource's own text, unterminated.
    const wchar_t* text = nullptr;
    const int laenge =
        LoadStringW(GetModuleHandleW(nullptr), nIDS, reinterpret_cast<LPWSTR>(&text), 0);
    rString = laenge > 0 ? win32::Schmal(text, laenge) : CString();
    return laenge > 0;
}
