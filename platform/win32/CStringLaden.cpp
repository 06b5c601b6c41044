// CString::LoadString from the string table linked into the executable.
#include "CString.h"
#include "Win32Text.h"

bool CString::LoadString(unsigned int id) {
    // With a buffer size of 0, LoadStringW hands out the resource's own text, unterminated.
    const wchar_t* text = nullptr;
    const int laenge =
        LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<LPWSTR>(&text), 0);
    *this = laenge > 0 ? win32::Schmal(text, laenge) : CString();
    return laenge > 0;
}
