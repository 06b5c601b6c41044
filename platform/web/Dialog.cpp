// Modal dialogs built in the page from the dialog templates of the embedded resources, in
// dialog units through the metrics of the dialog font, the way the platform's dialog manager
// builds them.
#include <cstdint>

#include "Backend.h"
#include "Dialogeinheiten.h"
#include "Seite.h"

using namespace backend;

namespace {

using dialogeinheiten::Basiseinheiten;
using dialogeinheiten::MulDiv;

// The page ships one dialog font, Liberation Sans (metric-compatible with the template's
// faces); its size is the template's, in whole pixels at 96 dots per inch.
int Schriftpixel(const Dialogvorlage& vorlage) {
    const bool mitSchrift = vorlage.hatSchrift && (vorlage.stil & DS_SETFONT);
    return MulDiv(mitSchrift ? vorlage.punktgroesse : 8, 96, 72);
}

// The average width of the 52 letters, rounded as the platform does, and the font's height.
Basiseinheiten Einheiten(int pixel) {
    int breite = 0;
    int hoehe = 0;
    ferolant_seite_schrift(pixel, &breite, &hoehe);
    return dialogeinheiten::AusSchrift(breite, hoehe);
}

std::unique_ptr<Seitenfenster> Baue(Seitenfenster* dialog, const DialogElement& element,
                                    const Basiseinheiten& e) {
    auto f = NeuesElement<Seitenfenster>(dialog, element);
    f->nummer = NeueNummer();
    f->exStil = element.exStil;
    dialogmanager::Randregel(f->art, f->stil, f->exStil);
    const CString text = element.titel.istZahl ? CString() : element.titel.Text();
    if (f->art != Fensterart::Eingabe) f->text = text;
    const dialogeinheiten::Rechteck r =
        dialogeinheiten::InPixeln(e, element.x, element.y, element.cx, element.cy);
    int breite = r.breite;
    int hoehe = r.hoehe;
    int symbol = -1;
    if (f->art == Fensterart::Statik && (element.stil & SS_TYPEMASK) == SS_ICON) {
        // An icon static takes the size of the icon it shows.
        const HICON h = element.titel.istZahl ? LadeSymbol(element.titel.zahl) : nullptr;
        symbol = h != nullptr ? h->nummer : -1;
        breite = GetSystemMetrics(SM_CXICON);
        hoehe = GetSystemMetrics(SM_CYICON);
    }
    f->breite = breite;
    f->hoehe = hoehe;
    Anmelden(f.get());
    ferolant_seite_element(dialog->nummer, f->nummer, static_cast<int>(f->art), f->id, r.x, r.y,
                           breite, hoehe, f->stil, text.ToUtf8().c_str(), symbol);
    ferolant_seite_rahmen(f->nummer, (f->exStil & WS_EX_CLIENTEDGE) ? 1 : 0,
                          (f->exStil & WS_EX_STATICEDGE) ? 1 : 0,
                          (f->exStil & WS_EX_DLGMODALFRAME) ? 1 : 0);
    BaueSonderelement(f.get());
    return f;
}

}  // namespace

INT_PTR CDialog::DoModal() {
    const std::optional<Dialogvorlage> vorlage =
        Programmressourcen().Dialog(static_cast<std::uint16_t>(m_nIDTemplate));
    if (!vorlage) return -1;

    std::unique_ptr<Seitenfenster> dialog = NeuerDialog<Seitenfenster>(*this, *vorlage);
    Seitenfenster* f = dialog.get();
    f->nummer = NeueNummer();
    f->stil &= ~WS_VISIBLE;  // shown below, once built
    f->exStil = vorlage->exStil;
    HWND__* owner = OwnerVon(*this);
    f->owner = owner != nullptr ? S(owner->dialog) : nullptr;
    f->text = vorlage->titel;
    Anmelden(f);
    m_hWnd = f;

    const int pixel = Schriftpixel(*vorlage);
    const Basiseinheiten einheiten = Einheiten(pixel);
    const dialogeinheiten::Rechteck client =
        dialogeinheiten::InPixeln(einheiten, 0, 0, vorlage->cx, vorlage->cy);
    f->breite = client.breite;
    f->hoehe = client.hoehe;
    ferolant_seite_dialog(f->nummer, vorlage->titel.ToUtf8().c_str(), f->breite, f->hoehe, pixel,
                          f->owner != nullptr ? 1 : 0);
    // Template order is the page's order, so it is the tab order too.
    for (const DialogElement& element : vorlage->elemente)
        f->elemente.push_back(Baue(f, element, einheiten));
    if (vorlage->stil & WS_VISIBLE) ShowWindow(SW_SHOW);

    f->beendet = false;
    f->ergebnis = 0;
    const BOOL fokusSetzen = OnInitDialog();
    if (!f->beendet) {
        ShowWindow(SW_SHOW);
        Faerbe(f);
        if (fokusSetzen) dialogmanager::ErsterFokus(f);
        SendMessage(WM_PAINT);
        MaleSelbstgezeichnete(f);
        ModaleSchleife(f, f->beendet);
    }

    // Destroy the window: from here on no message leaves it.
    const INT_PTR ergebnis = f->ergebnis;
    f->abgebaut = true;
    for (const auto& e : f->elemente) Abmelden(S(e.get()));
    Abmelden(f);
    ferolant_seite_weg(f->nummer);
    Abbauen(*this, std::move(dialog));
    return ergebnis;
}

void CDialog::EndDialog(int nResult) {
    if (HWND__* f = GetSafeHwnd()) f->Beende(nResult);
}
