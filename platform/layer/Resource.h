// Resources and strings: the application's compiled resources, handed to the layer as data.
// Every backend implements CString::LoadString (declared with CString) from them, or from the
// executable's own resources where the system keeps those.
#pragma once

#include <span>

class Ressourcen;

// Hands the layer the application's compiled resources (the binary .res of its resource
// script). The bytes must live as long as the program; call it before the first dialog. A
// backend whose system keeps resources in the executable (Win32) reads those instead.
void AfxSetResourceData(std::span<const unsigned char> resFile);

// What the application handed over, parsed; empty until AfxSetResourceData.
const Ressourcen& AfxGetResources();
