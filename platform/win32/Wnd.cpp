// CWnd on the Win32 API: every operation acts on the native window m_hWnd.
#include "Wnd.h"

#include "Fenster.h"
#include "Menu.h"
#include "MessageBox.h"
#include "Win32Text.h"
#include "WinApp.h"

CWnd::~CWnd() {
    if (m_hWnd != nullptr) win32::Vergessen(this);
}

CWnd* CWnd::FromHandle(HWND hWnd) { return win32::Objekt(hWnd); }

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

void CWnd::GetWindowText(CString& rString) const {
    rString = win32::Schmal(win32::FensterText(m_hWnd));
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
    SetWindowTextW(m_hWnd, win32::Breit(lpszString).c_str());
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
    return ::IsDlgButtonChecked(m_hWnd, nIDButton);
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
    ::CheckDlgButton(m_hWnd, nIDButton, nCheck);
}

void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }

BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const {
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    return reinterpret_cast<HICON>(SendMessageW(
        m_hWnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    const CString caption = lpszCaption != nullptr ? CString(lpszCaption) : CString(kStandardtitel);
    return MessageBoxW(m_hWnd, win32::Breit(lpszText).c_str(), win32::Breit(caption).c_str(),
                       nType);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (WNDPROC original = win32::UrspruenglicheProzedur(m_hWnd))
        return CallWindowProcW(original, m_hWnd, message, wParam, lParam);
    return DefWindowProcW(m_hWnd, message, wParam, lParam);
}
