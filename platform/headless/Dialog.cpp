// Modal dialogs in memory: the controls made from the template, the loop run by the driver.
#include <optional>
#include <utility>

#include "Backend.h"
#include "Ressourcen.h"

namespace {

headless::Dialogtreiber& Treiber() {
    static headless::Dialogtreiber treiber;
    return treiber;
}

Fensterart ArtVon(const DialogElement& element) {
    std::uint16_t klasse = 0;
    if (element.klasse.istZahl) {
        klasse = element.klasse.zahl;
    } else {
        CString name = element.klasse.Text();
        std::string klein = name.Bytes();
        for (char& c : klein)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (klein == "button") klasse = KLASSE_BUTTON;
        if (klein == "edit") klasse = KLASSE_EDIT;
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

std::unique_ptr<HWND__> Baue(HWND__* dialog, const DialogElement& element) {
    auto f = std::make_unique<HWND__>();
    f->art = ArtVon(element);
    f->dialog = dialog;
    f->id = element.id;
    f->stil = element.stil;
    f->text = element.titel.istZahl ? CString() : element.titel.Text();
    f->sichtbar = (element.stil & WS_VISIBLE) != 0;
    f->aktiviert = (element.stil & WS_DISABLED) == 0;
    return f;
}

// The window whose dialog the new one is owned by: the parent given, else the main window.
HWND__* OwnerFuer(CDialog& dialog) {
    CWnd* owner = dialog.GetParentWnd();
    if (owner == nullptr || owner->GetSafeHwnd() == nullptr) {
        CWinApp* app = AfxGetApp();
        owner = app != nullptr && app->m_pMainWnd != &dialog ? app->m_pMainWnd : nullptr;
    }
    HWND__* f = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
    return f != nullptr ? f->dialog : nullptr;
}

}  // namespace

namespace headless {

Dialogtreiber SetzeDialogtreiber(Dialogtreiber treiber) {
    return std::exchange(Treiber(), std::move(treiber));
}

bool Beendet(const CDialog& dialog) {
    const HWND__* f = dialog.GetSafeHwnd();
    return f != nullptr && f->beendet;
}

}  // namespace headless

INT_PTR CDialog::DoModal() {
    const std::optional<Dialogvorlage> vorlage =
        AfxGetResources().Dialog(static_cast<std::uint16_t>(m_nIDTemplate));
    if (!vorlage) return -1;

    HWND__* owner = OwnerFuer(*this);
    auto dialog = std::make_unique<HWND__>();
    HWND__* f = dialog.get();
    f->art = Fensterart::Dialog;
    f->dialog = f;
    f->wnd = this;
    f->stil = vorlage->stil;
    f->text = vorlage->titel;
    // There is no font to convert dialog units with, so the client area keeps them.
    f->client = RECT{0, 0, vorlage->cx, vorlage->cy};
    if (vorlage->stil & WS_SYSMENU) f->systemmenue = headless::NeuesSystemmenue();
    for (const DialogElement& element : vorlage->elemente) f->elemente.push_back(Baue(f, element));
    m_hWnd = f;

    // The owner takes no input while the dialog runs.
    const bool ownerAktiv = owner != nullptr && owner->aktiviert;
    if (owner != nullptr) owner->aktiviert = false;
    headless::BetreteSchleife(f);
    HWND__* fokusVorher = headless::Fokus();
    headless::SetzeFokus(nullptr);

    f->sichtbar = (vorlage->stil & WS_VISIBLE) != 0;
    f->beendet = false;
    f->ergebnis = -1;
    if (OnInitDialog()) {
        // The focus goes to the first control that is visible, enabled and a tab stop.
        for (const auto& e : f->elemente) {
            if ((e->stil & WS_TABSTOP) && e->sichtbar && e->aktiviert) {
                headless::SetzeFokus(e.get());
                break;
            }
        }
    }
    if (!f->beendet) {
        f->sichtbar = true;
        if (headless::Dialogtreiber treiber = Treiber()) treiber(*this);
    }

    // Destroy the window: from here on no message leaves it.
    const INT_PTR ergebnis = f->beendet ? f->ergebnis : -1;
    f->abgebaut = true;
    headless::VerlasseSchleife();
    if (HWND__* fokus = headless::Fokus(); fokus != nullptr && fokus->dialog == f)
        headless::SetzeFokus(nullptr);
    if (owner != nullptr) {
        owner->aktiviert = ownerAktiv;
        if (fokusVorher != nullptr && fokusVorher->dialog == owner)
            headless::SetzeFokus(fokusVorher);
    }
    m_hWnd = nullptr;
    f->wnd = nullptr;
    dialog.reset();
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    return ergebnis;
}

void CDialog::EndDialog(int nResult) {
    HWND__* f = GetSafeHwnd();
    if (f == nullptr) return;
    f->ergebnis = nResult;
    f->beendet = true;
}
