#include "Ferolant.h"

#include <memory>

#include "EingebetteteRessourcen.h"
#include "FerolantDlg.h"

// clang-format off
BEGIN_MESSAGE_MAP(CFerolantApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()
// clang-format on

CFerolantApp::CFerolantApp() {
    // The dialogs, strings and icon, for the backends that read them as data.
    AfxSetResourceData(FerolantRessourcen());
    // Restart after a crash or an update, but no recovery and no autosave: nothing is stored.
    m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART;
}

CFerolantApp theApp;

BOOL CFerolantApp::InitInstance() {
    INITCOMMONCONTROLSEX initCtrls;
    initCtrls.dwSize = sizeof(initCtrls);
    initCtrls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&initCtrls);

    CWinApp::InitInstance();

    auto pShellManager = std::make_unique<CShellManager>();

    SetRegistryKey("Vom lokalen Anwendungs-Assistenten generierte Anwendungen");

    CFerolantDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();  // however the dialog ended, the program ends

    pShellManager.reset();  // before the dialog object goes
    return FALSE;
}
