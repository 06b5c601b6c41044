// The application object's start-up on Windows.
#include "WinApp.h"

#include <string>

#include "Win32Text.h"

namespace {

// The executable's file name without folder and extension.
CString Modulname() {
    std::wstring pfad = win32::Modulpfad();
    if (const auto trenner = pfad.find_last_of(L"\\/"); trenner != std::wstring::npos)
        pfad.erase(0, trenner + 1);
    if (const auto punkt = pfad.rfind(L'.'); punkt != std::wstring::npos && punkt > 0)
        pfad.erase(punkt);
    return win32::Schmal(pfad);
}

}  // namespace

BOOL CWinApp::InitInstance() {
    if (m_strAppName.IsEmpty()) m_strAppName = Modulname();
    // Restart after a crash, a hang or an update; no recovery callback.
    if ((m_dwRestartManagerSupportFlags & AFX_RESTART_MANAGER_SUPPORT_RESTART) != 0)
        RegisterApplicationRestart(L"", 0);
    return TRUE;
}

int CWinApp::Run() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return ExitInstance();
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(nIDResource));
}

// The program brings no help file, so the standard help has nothing to open.
void CWinApp::OnHelp() {}
