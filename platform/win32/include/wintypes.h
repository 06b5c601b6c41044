// The platform's basic types and constants for the Win32 backend: the real ones from the
// Windows headers, narrow (LPCTSTR is const char*).
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifdef UNICODE
#error "The layer's texts are narrow Windows-1252 strings; build without UNICODE."
#endif

#include <windows.h>
// commctrl.h needs the types of windows.h.
#include <commctrl.h>

// The Windows headers map these names to their A/W functions by macro. The layer has members
// of the same names, so every translation unit must see them unmapped; the backend calls the
// W functions by their full names.
#undef AppendMenu
#undef DefWindowProc
#undef DrawText
#undef GetClassName
#undef GetDlgItemText
#undef GetWindowText
#undef LoadIcon
#undef LoadString
#undef MessageBox
#undef SendMessage
#undef SetDlgItemText
#undef SetWindowText

// The help command, raised by F1 and routed on to the application object.
inline constexpr UINT ID_HELP = 0xE146;
