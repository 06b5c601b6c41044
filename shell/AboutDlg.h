// The About box, opened from the system menu.
#pragma once

#include "Afx.h"

class CAboutDlg : public CDialogEx {
public:
    CAboutDlg();

    DECLARE_MESSAGE_MAP()
};
