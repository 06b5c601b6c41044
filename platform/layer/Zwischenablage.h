// The clipboard, as far as a program puts text on it.
//
// What every backend implements:
//   SetzeZwischenablage  replaces the clipboard's content by the text (Windows-1252, lines
//                        ended by CR LF; each backend hands it on in the system's form);
//                        FALSE when the clipboard could not be opened
#pragma once

#include "CString.h"
#include "Wnd.h"

BOOL SetzeZwischenablage(CWnd* pOwner, const CString& text);
