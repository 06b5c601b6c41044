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
