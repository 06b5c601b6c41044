// The application object and the start of the program. The object's registration, the
// registry key and AfxWinMain are the layer's own (WinAppCommon.cpp).
//
// What every backend implements:
//   the entry point (main, WinMain)  brings the window system up, then returns AfxWinMain()
//   CWinApp::InitInstance            the platform's start-up work; the default name (the
//                                    executable's) when none was given
//   CWinApp::Run                     the message loop, then ExitInstance
//   CWinApp::OnHelp                  the standard help; the program brings no content (a
//                                    backend with window records of its own: ZeigeHilfe,
//                                    Fensterrecord.h)
//   InitCommonControlsEx             registers the common controls (declared with the basic
//                                    types; the Win32 API's own there)
// Resources: Resource.h.
#pragma once

#include "Wnd.h"

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // The platform's own start-up work, including the restart registration that
    // m_dwRestartManagerSupportFlags asks for.
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Runs the application's message loop (only reached when InitInstance returned TRUE).
    virtual int Run();

    // Names the place for per-user settings ("Software\<key>\<application>").
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    HICON LoadIcon(UINT nIDResource) const;

    // The platform's standard help; the program brings no help content.
    void OnHelp();

    CWnd* m_pMainWnd = nullptr;
    DWORD m_dwRestartManagerSupportFlags = 0;
    CString m_strAppName;      // the platform's default name when none was given
    CString m_strRegistryKey;  // empty until SetRegistryKey

    DECLARE_MESSAGE_MAP()
};

inline constexpr DWORD AFX_RESTART_MANAGER_SUPPORT_RESTART = 0x01;

CWinApp* AfxGetApp();

// The program's entry, called by the backend's main function once the toolkit is up.
int AfxWinMain();

// The platform's shell-services object; it exists while the dialog runs.
class CShellManager {
public:
    CShellManager() = default;
    CShellManager(const CShellManager&) = delete;
    CShellManager& operator=(const CShellManager&) = delete;
};
