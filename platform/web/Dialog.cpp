// Modal dialogs built in the page from the dialog templates of the embedded resources, in
// dialog units through the metrics of the dialog font, the way the platform's dialog manager
// builds them.
#include <cstdint>
#include <string_view>

#include "Backend.h"
#include "Dialogeinheiten.h"
#include "Json.h"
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
    const std::string buchstaben(dialogeinheiten::kBuchstaben);
    Uebergib();
    ferolant_seite_schrift(pixel, buchstaben.c_str(), &breite, &hoehe);
    return dialogeinheiten::AusSchrift(breite, hoehe);
}

const char* Ausrichtung(DWORD stil, DWORD mitte, DWORD rechts) {
    if ((stil & mitte) == mitte) return "mitte";
    if ((stil & rechts) == rechts) return "rechts";
    return "links";
}

// A new control for the page (the entry j), with what its styles mean there, by name. Nothing
// here needs cleaning up should the writer fail, so the calls below go straight to it.
void Beschreibe(JsonSchreiber& j, const Seitenfenster& f, const dialogeinheiten::Rechteck& r,
                std::string_view text, int symbol) {
    constexpr DWORD BS_AUTO3STATE = 0x0006;
    j.Feld("dialog", f.dialog != nullptr ? S(f.dialog)->nummer : 0)
        .Feld("art", ArtName(f.art))
        .Feld("id", f.id)
        .Feld("x", r.x)
        .Feld("y", r.y)
        .Feld("breite", r.breite)
        .Feld("hoehe", r.hoehe)
        .Feld("text", text)
        .Feld("sichtbar", (f.stil & WS_VISIBLE) != 0)
        .Feld("gesperrt", (f.stil & WS_DISABLED) != 0)
        .Feld("tabstopp", dialogmanager::ImTabkreis(&f));
    j.Schluessel("rand")
        .Objekt()
        .Feld("klient", (f.exStil & WS_EX_CLIENTEDGE) != 0)
        .Feld("statisch", (f.exStil & WS_EX_STATICEDGE) != 0)
        .Feld("modal", (f.exStil & WS_EX_DLGMODALFRAME) != 0)
        .Ende();
    switch (f.art) {
        case Fensterart::Knopf:
            j.Feld("standard", (f.stil & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
            break;
        case Fensterart::Haken: {
            // A plain check box only notifies; its owner sets the tick.
            const DWORD typ = f.stil & BS_TYPEMASK;
            j.Feld("selbst", typ == BS_AUTOCHECKBOX || typ == BS_AUTO3STATE);
            break;
        }
        case Fensterart::Eingabe:
            j.Feld("nurLesen", (f.stil & ES_READONLY) != 0)
                .Feld("ausrichtung", Ausrichtung(f.stil, ES_CENTER, ES_RIGHT));
            break;
        case Fensterart::Statik: {
            const DWORD typ = f.stil & SS_TYPEMASK;
            j.Feld("statik", typ == SS_ICON         ? "symbol"
                             : typ == SS_ETCHEDHORZ ? "linie"
                                                    : "text")
                .Feld("ausrichtung", typ == SS_CENTER  ? "mitte"
                                     : typ == SS_RIGHT ? "rechts"
                                                       : "links")
                .Feld("zugriffstasten", (f.stil & SS_NOPREFIX) == 0)
                .Feld("symbol", symbol);
            break;
        }
        case Fensterart::Dialog:
            break;
    }
}

std::unique_ptr<Seitenfenster> Baue(Seitenfenster* dialog, const DialogElement& element,
                                    const Basiseinheiten& e) {
    auto f = NeuesElement<Seitenfenster>(dialog, element);
    f->nummer = NeueNummer();
    f->exStil = element.exStil;
    dialogmanager::Randregel(f->art, f->stil, f->exStil);
    const CString text = element.titel.istZahl ? CString() : element.titel.Text();
    if (f->art != Fensterart::Eingabe)
        f->text = text;
    else if (f->stil & ES_READONLY)
        MerkeErgebnis(f.get(), text);
    dialogeinheiten::Rechteck r =
        dialogeinheiten::InPixeln(e, element.x, element.y, element.cx, element.cy);
    int symbol = -1;
    if (f->art == Fensterart::Statik && (element.stil & SS_TYPEMASK) == SS_ICON) {
        // An icon static takes the size of the icon it shows.
        const HICON h = element.titel.istZahl ? LadeSymbol(element.titel.zahl) : nullptr;
        symbol = h != nullptr ? h->nummer : -1;
        r.breite = GetSystemMetrics(SM_CXICON);
        r.hoehe = GetSystemMetrics(SM_CYICON);
    }
    f->breite = r.breite;
    f->hoehe = r.hoehe;
    Anmelden(f.get());
    JsonSchreiber eintrag = Aendere("element", f->nummer);
    Beschreibe(eintrag, *f, r, text.ToUtf8(), symbol);
    Sammle(eintrag);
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
    Uebergib();
    ferolant_seite_dialog(f->nummer, vorlage->titel.ToUtf8().c_str(), f->breite, f->hoehe, pixel,
                          f->owner != nullptr ? 1 : 0);
    // The page's order is the template's, and the tab stops are the dialog manager's (their
    // description's "tabstopp"): so the browser's Tab runs in the dialog's tab order.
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
    Uebergib();
    ferolant_seite_weg(f->nummer);
    Abbauen(*this, std::move(dialog));
    return ergebnis;
}

void CDialog::EndDialog(int nResult) {
    if (HWND__* f = GetSafeHwnd()) f->Beende(nResult);
}
