// The tests' application object: the one CWinApp the dialogs need. It counts the help commands
// that reach it.
#pragma once

#include "Afx.h"

class Testanwendung : public CWinApp {
public:
    int m_hilfe = 0;

    void OnHilfe() { ++m_hilfe; }

    DECLARE_MESSAGE_MAP()
};

Testanwendung& Anwendung();
