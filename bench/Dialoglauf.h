// The benchmarks' way into the program: theApp starts on the in-memory backend, and the
// measurement runs inside the main dialog's modal loop, on its controls.
#pragma once

#include <functional>
#include <string>

#include "Afx.h"
#include "CString.h"

// Runs messung inside the main dialog's loop, then ends the program through "Beenden".
void ImDialog(const std::function<void(CDialog& dlg)>& messung);

// A click on the control, as the user makes it.
void Klicke(CDialog& dlg, int id);
