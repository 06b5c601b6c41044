// Resources and strings: the application's compiled resources, handed to the layer as data.
//
// What every backend implements:
//   AfxLoadString(id, text)   string id of the program's string table in Windows-1252 ("?" for
//                             a character outside it); empty and FALSE when it is missing
//   CWinApp::LoadIcon(id)     a handle for icon group id that lives as long as the program;
//                             nullptr when the group is missing
// Backends without resources of their own (all but Win32) read both from AfxGetResources().
#pragma once

#include <span>

#include "CString.h"
#include "Grundtypen.h"

class Ressourcen;

// Hands the layer the application's compiled resources (the binary .res of its resource
// script). The bytes must live as long as the program; call it before the first dialog. A
// backend whose system keeps resources in the executable (Win32) reads those instead.
void AfxSetResourceData(std::span<const unsigned char> resFile);

// What the application handed over, parsed; empty until AfxSetResourceData.
const Ressourcen& AfxGetResources();

// Implemented by every backend; CString::LoadString (shared) calls it.
BOOL AfxLoadString(UINT nIDS, CString& rString);
