// What the backends that keep their own window records share (Fensterrecord.h), compiled once
// for all of them: their records derive from the layer's HWND__.
#include "Fensterrecord.h"

#include <utility>

#include "Dialogmanager.h"
#include "WinApp.h"

Fensterart ArtVon(const DialogElement& element) {
    std::uint16_t klasse = 0;
    if (element.klasse.istZahl) {
        klasse = element.klasse.zahl;
    } else {
        // Class names are compared without regard to case, as the platform does.
        std::u16string name = element.klasse.name;
        for (char16_t& c : name)
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (name == u"button") klasse = KLASSE_BUTTON;
        if (name == u"edit") klasse = KLASSE_EDIT;
    }
    switch (klasse) {
        case KLASSE_BUTTON: {
            const DWORD typ = element.stil & BS_TYPEMASK;
            return typ == BS_CHECKBOX || typ == BS_AUTOCHECKBOX ? Fensterart::Haken
                                                                : Fensterart::Knopf;
        }
        case KLASSE_EDIT:
            return Fensterart::Eingabe;
        default:
            return Fensterart::Statik;
    }
}

const char* ArtName(Fensterart art) {
    switch (art) {
        case Fensterart::Dialog:
            return "Dialog";
        case Fensterart::Knopf:
            return "Knopf";
        case Fensterart::Haken:
            return "Haken";
        case Fensterart::Eingabe:
            return "Eingabe";
        case Fensterart::Statik:
            return "Statik";
    }
    return "Statik";
}

HWND__::~HWND__() {
    elemente.clear();
    if (huelle) huelle->m_hWnd = nullptr;
    if (wnd != nullptr && wnd != huelle.get() && wnd->m_hWnd == this) wnd->m_hWnd = nullptr;
}

CWnd* HWND__::Fenster() {
    if (wnd == nullptr) {
        huelle = std::make_unique<CWnd>();
        huelle->m_hWnd = this;
        wnd = huelle.get();
    }
    return wnd;
}

bool HWND__::Aktiv() const { return !dialog->abgebaut; }

void HWND__::Beende(int nResult) {
    ergebnis = nResult;
    beendet = true;
}

void RichteDialogEin(HWND__& f, CDialog& dialog, const Dialogvorlage& vorlage) {
    f.art = Fensterart::Dialog;
    f.dialog = &f;
    f.wnd = &dialog;
    f.stil = vorlage.stil;
    f.vorlage = dialog.GetTemplateID();
    if (vorlage.stil & WS_SYSMENU) f.systemmenue = NeuesSystemmenue(vorlage.stil);
}

void RichteElementEin(HWND__& f, HWND__* dialog, const DialogElement& element) {
    f.art = ArtVon(element);
    f.dialog = dialog;
    f.id = element.id;
    f.stil = element.stil;
    if (IstListenansicht(element)) f.liste = std::make_unique<Listendaten>();
}

void Abbauen(CDialog& dialog, std::unique_ptr<HWND__> record) {
    dialog.m_hWnd = nullptr;
    record->wnd = nullptr;
    record.reset();
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == &dialog)
        app->m_pMainWnd = nullptr;
}

LRESULT Sende(HWND__* ziel, UINT message, WPARAM wParam, LPARAM lParam) {
    if (ziel == nullptr || !ziel->Aktiv() || ziel->wnd == nullptr) return 0;
    return ziel->wnd->WindowProc(message, wParam, lParam);
}

void Melde(HWND__* element, UINT code) {
    if (element == nullptr || !element->Aktiv()) return;
    const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(element->id), static_cast<WORD>(code));
    Sende(element->dialog, WM_COMMAND, wParam, reinterpret_cast<LPARAM>(element));
}

// --- what the shell calls directly

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX*) {
    // Controls kept as records need no registration.
    return TRUE;
}

BOOL MessageBeep(UINT) {
    Warnton();
    return TRUE;
}

void CWinApp::OnHelp() { ZeigeHilfe(); }

// --- CWnd, CMenu and CDC

CWnd::~CWnd() {
    if (m_hWnd != nullptr && m_hWnd->wnd == this) m_hWnd->wnd = nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd) { return hWnd != nullptr ? hWnd->Fenster() : nullptr; }

CWnd* CWnd::SetFocus() {
    CWnd* vorher = GetFocus();
    // A hidden or disabled window takes no focus.
    if (m_hWnd != nullptr && IstSichtbar(m_hWnd) && IstAktiviert(m_hWnd))
        Fokussiere(m_hWnd, Fokusweg::Aufruf);
    return vorher;
}

CWnd* CWnd::GetFocus() {
    HWND__* f = Fokusfenster();
    return f != nullptr ? f->Fenster() : nullptr;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_hWnd == nullptr) return 0;
    if (LRESULT ergebnis = 0;
        dialogmanager::Standardbehandlung(m_hWnd, message, wParam, lParam, ergebnis))
        return ergebnis;
    return Zeichenbehandlung(m_hWnd, message, wParam, lParam);
}

CWnd* CWnd::GetDlgItem(int nID) const {
    if (m_hWnd == nullptr) return nullptr;
    for (const auto& e : m_hWnd->elemente)
        if (e->id == nID) return e->Fenster();
    return nullptr;
}

int CWnd::GetDlgCtrlID() const {
    return m_hWnd != nullptr && m_hWnd->art != Fensterart::Dialog ? m_hWnd->id : 0;
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const {
    if (m_hWnd == nullptr || !m_hWnd->systemmenue) return nullptr;
    if (bRevert) {
        m_hWnd->systemmenue = NeuesSystemmenue(m_hWnd->stil);
        return nullptr;
    }
    return &m_hWnd->systemmenue->menu;
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

CMenu* CMenu::FromHandle(HMENU hMenu) { return hMenu != nullptr ? &hMenu->menu : nullptr; }

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    if (m_hMenu == nullptr) return FALSE;
    if (nFlags & MF_SEPARATOR)
        m_hMenu->eintraege.push_back({MF_SEPARATOR, 0, CString()});
    else
        m_hMenu->eintraege.push_back({nFlags, static_cast<UINT>(nIDNewItem), CString(lpszNewItem)});
    return TRUE;
}

CDC* CDC::FromHandle(HDC hDC) { return hDC != nullptr ? &hDC->dc : nullptr; }

COLORREF CDC::SetBkColor(COLORREF crColor) {
    if (m_hDC == nullptr) return CLR_INVALID;
    return std::exchange(m_hDC->textHintergrund, crColor);
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    if (m_hDC == nullptr) return CLR_INVALID;
    return std::exchange(m_hDC->textFarbe, crColor);
}
