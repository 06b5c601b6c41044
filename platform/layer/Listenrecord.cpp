// List views and control binding for the backends that keep their own window records: the
// columns and rows live in the record, and the backend shows them (ListeGeaendert).
#include <algorithm>

#include "Fensterrecord.h"
#include "ListCtrl.h"

bool IstListenansicht(const DialogElement& element) {
    if (element.klasse.istZahl) return false;
    std::u16string name = element.klasse.name;
    for (char16_t& c : name)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return name == u"syslistview32";
}

bool IstSelbstgezeichnet(const HWND__* f) {
    return f != nullptr && f->art == Fensterart::Statik && !f->liste &&
           (f->stil & SS_TYPEMASK) == SS_OWNERDRAW;
}

void Zeichne(HWND__* element, HDC__* dc, const RECT& flaeche) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_STATIC;
    dis.CtlID = static_cast<UINT>(element->id);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.hwndItem = element;
    dis.hDC = dc;
    dis.rcItem = flaeche;
    Sende(element->dialog, WM_DRAWITEM, static_cast<WPARAM>(element->id),
          reinterpret_cast<LPARAM>(&dis));
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd != nullptr || pDX == nullptr || pDX->m_pDlgWnd == nullptr) return;
    CWnd* element = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    if (element == nullptr) return;
    HWND__* f = element->GetSafeHwnd();
    // The record's wrapper, if one was handed out, stays valid beside the bound object.
    f->wnd = &rControl;
    rControl.m_hWnd = f;
}

namespace {

Listendaten* Liste(const CWnd& wnd) {
    HWND__* f = wnd.GetSafeHwnd();
    return f != nullptr ? f->liste.get() : nullptr;
}

bool Zelle(const Listendaten& l, int nItem, int nSubItem) {
    return nItem >= 0 && static_cast<std::size_t>(nItem) < l.zeilen.size() && nSubItem >= 0 &&
           static_cast<std::size_t>(nSubItem) < l.spalten.size();
}

}  // namespace

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth) {
    Listendaten* l = Liste(*this);
    if (l == nullptr || nCol < 0) return -1;
    const auto index = std::min(static_cast<std::size_t>(nCol), l->spalten.size());
    l->spalten.insert(l->spalten.begin() + static_cast<std::ptrdiff_t>(index),
                      Listenspalte{CString(lpszColumnHeading), nFormat, std::max(nWidth, 0)});
    for (auto& zeile : l->zeilen)
        zeile.insert(zeile.begin() + static_cast<std::ptrdiff_t>(index), CString());
    ListeGeaendert(m_hWnd);
    return static_cast<int>(index);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
    Listendaten* l = Liste(*this);
    if (l == nullptr || nItem < 0 || l->spalten.empty()) return -1;
    const auto index = std::min(static_cast<std::size_t>(nItem), l->zeilen.size());
    std::vector<CString> zeile(l->spalten.size());
    zeile[0] = CString(lpszItem);
    l->zeilen.insert(l->zeilen.begin() + static_cast<std::ptrdiff_t>(index), std::move(zeile));
    ListeGeaendert(m_hWnd);
    return static_cast<int>(index);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
    Listendaten* l = Liste(*this);
    if (l == nullptr || !Zelle(*l, nItem, nSubItem)) return FALSE;
    l->zeilen[static_cast<std::size_t>(nItem)][static_cast<std::size_t>(nSubItem)] =
        CString(lpszText);
    ListeGeaendert(m_hWnd);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    Listendaten* l = Liste(*this);
    if (l == nullptr) return FALSE;
    l->zeilen.clear();
    ListeGeaendert(m_hWnd);
    return TRUE;
}

int CListCtrl::GetItemCount() const {
    const Listendaten* l = Liste(*this);
    return l != nullptr ? static_cast<int>(l->zeilen.size()) : 0;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    const Listendaten* l = Liste(*this);
    if (l == nullptr || !Zelle(*l, nItem, nSubItem)) return CString();
    return l->zeilen[static_cast<std::size_t>(nItem)][static_cast<std::size_t>(nSubItem)];
}
