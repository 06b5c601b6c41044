// List views, owner-drawn statics, the file dialog and the clipboard in memory.
#include <utility>

#include "Backend.h"
#include "FileDialog.h"
#include "ListCtrl.h"
#include "Zwischenablage.h"

namespace {

CString& Ablage() {
    static CString text;
    return text;
}

headless::Dateidialogtreiber& Dateitreiber() {
    static headless::Dateidialogtreiber treiber;
    return treiber;
}

}  // namespace

namespace headless {

bool WaehleSystemmenue(CWnd& dialog, UINT id) {
    Fensterdaten* f = F(dialog.GetSafeHwnd());
    if (f == nullptr || f->art != Fensterart::Dialog || f != ObersterDialog() || f->beendet ||
        !f->aktiviert || !f->systemmenue)
        return false;
    for (const Menueeintrag& e : f->systemmenue->eintraege) {
        if (e.id == id && !(e.flags & (MF_SEPARATOR | MF_GRAYED))) {
            Sende(f, WM_SYSCOMMAND, id, 0);
            return true;
        }
    }
    return false;
}

const Listendaten* Liste(const CWnd& control) {
    const HWND__* f = control.GetSafeHwnd();
    return f != nullptr ? f->liste.get() : nullptr;
}

const std::vector<Zeichenbefehl>& Bild(const CWnd& control) {
    static const std::vector<Zeichenbefehl> leer;
    const Fensterdaten* f = F(control.GetSafeHwnd());
    return f != nullptr ? f->bild : leer;
}

void Male(HWND__* record) {
    if (!IstSelbstgezeichnet(record) || !record->Aktiv()) return;
    Fensterdaten* element = F(record);
    std::vector<Zeichenbefehl> bild;
    Zeichenkontext dc;
    dc.protokoll = &bild;
    Zeichne(element, &dc,
            RECT{0, 0, element->client.right - element->client.left,
                 element->client.bottom - element->client.top});
    element->bild = std::move(bild);
}

const CString& Zwischenablage() { return Ablage(); }

Dateidialogtreiber SetzeDateidialogtreiber(Dateidialogtreiber treiber) {
    return std::exchange(Dateitreiber(), std::move(treiber));
}

}  // namespace headless

bool AfxHatListenansicht() { return true; }

// The rows are in the record, which is all there is to see here.
void ListeGeaendert(HWND__*) {}

CFont* CWnd::GetFont() const {
    static CFont dialogschrift;
    return m_hWnd != nullptr ? &dialogschrift : nullptr;
}

BOOL SetzeZwischenablage(CWnd*, const CString& text) {
    Ablage() = text;
    return TRUE;
}

INT_PTR CFileDialog::DoModal() {
    const headless::Dateidialogtreiber treiber = Dateitreiber();
    std::optional<std::filesystem::path> pfad;
    if (treiber) pfad = treiber(*this);
    if (!pfad) return IDCANCEL;
    m_pfad = pfad->native();
    return IDOK;
}
