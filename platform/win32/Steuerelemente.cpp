// The system's list view, the save dialog, the clipboard and fonts on the Win32 API.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Fenster.h"
#include "FileDialog.h"
#include "ListCtrl.h"
#include "Win32Text.h"
#include "Wnd.h"
#include "Zwischenablage.h"
#include "wintypes.h"  // the system headers first

bool AfxHatListenansicht() { return true; }

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd != nullptr || pDX == nullptr || pDX->m_pDlgWnd == nullptr) return;
    win32::Anbinden(::GetDlgItem(pDX->m_pDlgWnd->GetSafeHwnd(), nIDC), &rControl);
}

namespace win32 {

CFont* SchriftObjekt(HFONT schrift) {
    // One object per font handle, as long as the program runs: fonts are few.
    static std::map<HFONT, CFont> schriften;
    if (schrift == nullptr) return nullptr;
    CFont& f = schriften[schrift];
    f.m_hObject = schrift;
    return &f;
}

std::wstring Zellentext(HWND liste, int zeile, int spalte) {
    std::vector<wchar_t> puffer(256);
    for (;;) {
        LVITEMW zelle{};
        zelle.iSubItem = spalte;
        zelle.pszText = puffer.data();
        zelle.cchTextMax = static_cast<int>(puffer.size());
        const auto laenge = static_cast<std::size_t>(SendMessageW(
            liste, LVM_GETITEMTEXTW, static_cast<WPARAM>(zeile), reinterpret_cast<LPARAM>(&zelle)));
        if (laenge + 1 < puffer.size()) return {puffer.data(), laenge};
        puffer.resize(puffer.size() * 2);
    }
}

}  // namespace win32

CFont* CWnd::GetFont() const {
    return win32::SchriftObjekt(reinterpret_cast<HFONT>(SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
}

// --- CListCtrl

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth) {
    std::wstring titel = win32::Breit(lpszColumnHeading);
    LVCOLUMNW spalte{};
    spalte.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM | (nWidth >= 0 ? LVCF_WIDTH : 0);
    spalte.fmt = nFormat;
    spalte.cx = nWidth;
    spalte.pszText = titel.data();
    spalte.iSubItem = nCol;
    return static_cast<int>(SendMessageW(m_hWnd, LVM_INSERTCOLUMNW, static_cast<WPARAM>(nCol),
                                         reinterpret_cast<LPARAM>(&spalte)));
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    std::wstring text = win32::Breit(lpszItem);
    LVITEMW zeile{};
    zeile.mask = LVIF_TEXT;
    zeile.iItem = nItem;
    zeile.pszText = text.data();
    return static_cast<int>(
        SendMessageW(m_hWnd, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&zeile)));
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
    std::wstring text = win32::Breit(lpszText);
    LVITEMW zelle{};
    zelle.iSubItem = nSubItem;
    zelle.pszText = text.data();
    return static_cast<BOOL>(SendMessageW(m_hWnd, LVM_SETITEMTEXTW, static_cast<WPARAM>(nItem),
                                          reinterpret_cast<LPARAM>(&zelle)));
}

BOOL CListCtrl::DeleteAllItems() {
    return static_cast<BOOL>(SendMessageW(m_hWnd, LVM_DELETEALLITEMS, 0, 0));
}

int CListCtrl::GetItemCount() const {
    return static_cast<int>(SendMessageW(m_hWnd, LVM_GETITEMCOUNT, 0, 0));
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    return win32::Schmal(win32::Zellentext(m_hWnd, nItem, nSubItem));
}

// --- The save dialog

INT_PTR CFileDialog::DoModal() {
    // "Text (*.x)|*.x||" is the system's list of zero-ended strings.
    std::wstring filter = win32::Breit(m_strFilter);
    for (wchar_t& c : filter)
        if (c == L'|') c = L'\0';
    const std::wstring ext = win32::Breit(m_strDefExt);
    const std::wstring titel = win32::Breit(m_strTitle);
    // Room for the longest path the system takes.
    std::vector<wchar_t> datei(32768, L'\0');
    const std::wstring vorschlag = win32::Breit(m_strFileName);
    vorschlag.copy(datei.data(), std::min(vorschlag.size(), datei.size() - 1));

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr;
    ofn.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = datei.data();
    ofn.nMaxFile = static_cast<DWORD>(datei.size());
    ofn.lpstrTitle = titel.empty() ? nullptr : titel.c_str();
    ofn.lpstrDefExt = ext.empty() ? nullptr : ext.c_str();
    ofn.Flags = m_dwFlags | OFN_EXPLORER | OFN_NOCHANGEDIR;
    const BOOL gewaehlt = m_bOpenFileDialog ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
    if (!gewaehlt) return IDCANCEL;
    m_pfad = datei.data();
    return IDOK;
}

// --- The clipboard

BOOL SetzeZwischenablage(CWnd* pOwner, const CString& text) {
    const std::wstring breit = win32::Breit(text);
    if (!OpenClipboard(pOwner != nullptr ? pOwner->GetSafeHwnd() : nullptr)) return FALSE;
    BOOL gesetzt = FALSE;
    if (EmptyClipboard()) {
        const std::size_t groesse = (breit.size() + 1) * sizeof(wchar_t);
        if (HGLOBAL speicher = GlobalAlloc(GMEM_MOVEABLE, groesse)) {
            if (void* p = GlobalLock(speicher)) {
                std::memcpy(p, breit.c_str(), groesse);
                GlobalUnlock(speicher);
                gesetzt = SetClipboardData(CF_UNICODETEXT, speicher) != nullptr ? TRUE : FALSE;
            }
            if (!gesetzt) GlobalFree(speicher);
        }
    }
    CloseClipboard();
    return gesetzt;
}
