// Conversions between the layer's Windows-1252 texts and the UTF-16 of the W functions. The
// code page is fixed, not the system's ANSI page, so the bytes come out the same everywhere.
#pragma once

#include <string>

#include "CString.h"
#include "wintypes.h"

namespace win32 {

std::wstring Breit(const char* text);
// A character outside Windows-1252 becomes "?".
CString Schmal(const wchar_t* text, int laenge);
CString Schmal(const std::wstring& text);

// Whether the UTF-16 unit is a character of Windows-1252 (surrogates are not).
bool InCp1252(wchar_t zeichen);

// The text of a window, by WM_GETTEXT, so that it works for other processes' controls too.
std::wstring FensterText(HWND hWnd);

// The full path of the running executable.
std::wstring Modulpfad();

}  // namespace win32
