// List views, owner-drawn statics, the save dialog and the clipboard in the page: the page does
// not build the first two yet, so the program offers no window that needs them here, and
// nothing reaches these operations (the drawing calls come only from owner-drawn statics).
#include "Backend.h"
#include "FileDialog.h"
#include "ListCtrl.h"
#include "Zwischenablage.h"

bool AfxHatListenansicht() { return false; }

void ListeGeaendert(HWND__*) {}

CFont* CWnd::GetFont() const {
    static CFont dialogschrift;
    return m_hWnd != nullptr ? &dialogschrift : nullptr;
}

BOOL SetzeZwischenablage(CWnd*, const CString&) { return FALSE; }

INT_PTR CFileDialog::DoModal() { return IDCANCEL; }

void CDC::FillSolidRect(const RECT*, COLORREF) {}
void CDC::MoveTo(int, int) {}
BOOL CDC::LineTo(int, int) { return FALSE; }
int CDC::DrawText(const CString&, LPRECT, UINT) { return 0; }
CSize CDC::GetTextExtent(const CString&) const { return CSize(); }
int CDC::SetBkMode(int) { return 0; }
CFont* CDC::SelectObject(CFont*) { return nullptr; }
