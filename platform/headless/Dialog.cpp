// Modal dialogs in memory: the controls made from the template, the loop run by the driver.
#include <optional>
#include <utility>

#include "Backend.h"
#include "Dialogmanager.h"
#include "Ressourcen.h"

namespace {

headless::Dialogtreiber& Treiber() {
    static headless::Dialogtreiber treiber;
    return treiber;
}

std::unique_ptr<Fensterdaten> Baue(Fensterdaten* dialog, const DialogElement& element) {
    std::unique_ptr<Fensterdaten> f = NeuesElement<Fensterdaten>(dialog, element);
    f->text = element.titel.istZahl ? CString() : element.titel.Text();
    f->sichtbar = (element.stil & WS_VISIBLE) != 0;
    f->aktiviert = (element.stil & WS_DISABLED) == 0;
    return f;
}

}  // namespace

namespace headless {

Dialogtreiber SetzeDialogtreiber(Dialogtreiber treiber) {
    return std::exchange(Treiber(), std::move(treiber));
}

bool Beendet(const CDialog& dialog) {
    const Fensterdaten* f = F(dialog.GetSafeHwnd());
    return f != nullptr && f->beendet;
}

}  // namespace headless

INT_PTR CDialog::DoModal() {
    const std::optional<Dialogvorlage> vorlage =
        AfxGetResources().Dialog(static_cast<std::uint16_t>(m_nIDTemplate));
    if (!vorlage) return -1;

    // The owner's dialog, which the new one is owned by.
    Fensterdaten* owner = F(OwnerVon(*this));
    if (owner != nullptr) owner = F(owner->dialog);
    std::unique_ptr<Fensterdaten> dialog = NeuerDialog<Fensterdaten>(*this, *vorlage);
    Fensterdaten* f = dialog.get();
    f->text = vorlage->titel;
    // There is no font to convert dialog units with, so the client area keeps them.
    f->client = RECT{0, 0, vorlage->cx, vorlage->cy};
    for (const DialogElement& element : vorlage->elemente) f->elemente.push_back(Baue(f, element));
    m_hWnd = f;

    // The owner takes no input while the dialog runs.
    const bool ownerAktiv = owner != nullptr && owner->aktiviert;
    if (owner != nullptr) owner->aktiviert = false;
    headless::BetreteSchleife(f);
    Fensterdaten* fokusVorher = headless::Fokus();
    headless::SetzeFokus(nullptr);

    f->sichtbar = (vorlage->stil & WS_VISIBLE) != 0;
    f->beendet = false;
    f->ergebnis = -1;
    if (OnInitDialog()) dialogmanager::ErsterFokus(f);
    if (!f->beendet) {
        f->sichtbar = true;
        if (headless::Dialogtreiber treiber = Treiber()) treiber(*this);
    }

    // Destroy the window: from here on no message leaves it.
    const INT_PTR ergebnis = f->beendet ? f->ergebnis : -1;
    f->abgebaut = true;
    headless::VerlasseSchleife();
    if (Fensterdaten* fokus = headless::Fokus(); fokus != nullptr && fokus->dialog == f)
        headless::SetzeFokus(nullptr);
    if (owner != nullptr) {
        owner->aktiviert = ownerAktiv;
        if (fokusVorher != nullptr && fokusVorher->dialog == owner)
            headless::SetzeFokus(fokusVorher);
    }
    Abbauen(*this, std::move(dialog));
    return ergebnis;
}

void CDialog::EndDialog(int nResult) {
    if (HWND__* f = GetSafeHwnd()) f->Beende(nResult);
}
