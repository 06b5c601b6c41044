// The application object: starts the calculator dialog and ends the program when it closes.
#pragma once

#include "Afx.h"

class CFerolantApp : public CWinApp {
public:
    CFerolantApp();

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CFerolantApp theApp;
