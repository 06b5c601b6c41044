// Drawing contexts and brushes in memory: colour answers are kept, nothing is drawn.
#include <map>
#include <memory>
#include <utility>

#include "Backend.h"

HBRUSH CreateSolidBrush(COLORREF color) {
    // One brush per colour, living until the program ends, as the platform's stock objects do.
    static auto* pinsel = new std::map<COLORREF, std::unique_ptr<HBRUSH__>>();
    auto& p = (*pinsel)[color];
    if (!p) {
        p = std::make_unique<HBRUSH__>();
        p->farbe = color;
    }
    return p.get();
}

int GetSystemMetrics(int nIndex) {
    // The platform's icon size at 100 %.
    return nIndex == SM_CXICON || nIndex == SM_CYICON ? 32 : 0;
}

BOOL CDC::DrawIcon(int, int, HICON hIcon) { return m_hDC != nullptr && hIcon != nullptr; }

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr) {
    m_hDC = new HDC__();
    m_ps.hdc = m_hDC;
    m_ps.fErase = TRUE;
    if (pWnd != nullptr) pWnd->GetClientRect(&m_ps.rcPaint);
}

CPaintDC::~CPaintDC() { delete m_hDC; }

// --- Owner-drawn controls: every call is recorded, in the in-memory font's metrics.

namespace {

// The owner-drawn control's context; other contexts (a colour request's) draw nothing.
Zeichenkontext* Z(HDC__* dc) { return dynamic_cast<Zeichenkontext*>(dc); }

void Protokolliere(HDC__* dc, headless::Zeichenbefehl befehl) {
    if (Zeichenkontext* z = Z(dc); z != nullptr && z->protokoll != nullptr)
        z->protokoll->push_back(std::move(befehl));
}

}  // namespace

void CDC::FillSolidRect(const RECT* lpRect, COLORREF clr) {
    if (lpRect == nullptr) return;
    Protokolliere(m_hDC, {headless::Zeichenbefehl::Art::Flaeche, *lpRect, clr, CString(), 0});
}

void CDC::MoveTo(int x, int y) {
    Zeichenkontext* z = Z(m_hDC);
    if (z == nullptr) return;
    z->stiftX = x;
    z->stiftY = y;
}

BOOL CDC::LineTo(int x, int y) {
    Zeichenkontext* z = Z(m_hDC);
    if (z == nullptr) return FALSE;
    Protokolliere(m_hDC, {headless::Zeichenbefehl::Art::Linie, RECT{z->stiftX, z->stiftY, x, y},
                          z->textFarbe, CString(), 0});
    MoveTo(x, y);
    return TRUE;
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    if (m_hDC == nullptr || lpRect == nullptr) return 0;
    Protokolliere(m_hDC,
                  {headless::Zeichenbefehl::Art::Text, *lpRect, m_hDC->textFarbe, str, nFormat});
    return headless::kZeilenhoehe;
}

CSize CDC::GetTextExtent(const CString& str) const {
    return CSize(str.GetLength() * headless::kZeichenbreite, headless::kZeilenhoehe);
}

int CDC::SetBkMode(int nBkMode) {
    Zeichenkontext* z = Z(m_hDC);
    return z != nullptr ? std::exchange(z->hintergrundmodus, nBkMode) : 0;
}

CFont* CDC::SelectObject(CFont* pFont) {
    Zeichenkontext* z = Z(m_hDC);
    return z != nullptr ? std::exchange(z->schrift, pFont) : nullptr;
}
