#include "DC.h"

#include "Fenster.h"
#include "Win32Text.h"
#include "Wnd.h"

CDC* CDC::FromHandle(HDC hDC) { return win32::DcObjekt(hDC); }

COLORREF CDC::SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }

COLORREF CDC::SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) { m_hDC = BeginPaint(m_hWnd, &m_ps); }

CPaintDC::~CPaintDC() { EndPaint(m_hWnd, &m_ps); }

// --- Owner-drawn controls, in device pixels

void CDC::FillSolidRect(const RECT* lpRect, COLORREF clr) {
    // The platform's own way: an empty opaque text in the colour.
    const COLORREF vorher = ::SetBkColor(m_hDC, clr);
    ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, vorher);
}

void CDC::MoveTo(int x, int y) { MoveToEx(m_hDC, x, y, nullptr); }

BOOL CDC::LineTo(int x, int y) {
    HPEN stift = CreatePen(PS_SOLID, 1, GetTextColor(m_hDC));
    const HGDIOBJ vorher = ::SelectObject(m_hDC, stift);
    const BOOL gezogen = ::LineTo(m_hDC, x, y);
    ::SelectObject(m_hDC, vorher);
    DeleteObject(stift);
    return gezogen;
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    std::wstring text = win32::Breit(str);
    return DrawTextW(m_hDC, text.c_str(), static_cast<int>(text.size()), lpRect, nFormat);
}

CSize CDC::GetTextExtent(const CString& str) const {
    const std::wstring text = win32::Breit(str);
    SIZE groesse{0, 0};
    GetTextExtentPoint32W(m_hDC, text.c_str(), static_cast<int>(text.size()), &groesse);
    return CSize(groesse.cx, groesse.cy);
}

int CDC::SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }

CFont* CDC::SelectObject(CFont* pFont) {
    if (pFont == nullptr || pFont->m_hObject == nullptr) return nullptr;
    return win32::SchriftObjekt(
        static_cast<HFONT>(::SelectObject(m_hDC, static_cast<HFONT>(pFont->m_hObject))));
}
