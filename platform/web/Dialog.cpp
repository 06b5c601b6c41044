// Modal dialogs built in the page from the dialog templates of the embedded resources, in
// dialog units through the metrics of the dialog font, the way the platform's dialog manager
// builds them.
#include <cstdint>

#include "Backend.h"
#include "Seite.h"

using namespace backend;

namespace {

// a * b / c, rounded half away from zero, as the platform's MulDiv.
int MulDiv(int a, int b, int c) {
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    const std::int64_t q = p >= 0 ? (2 * p + c) / (2 * c) : -((-2 * p + c) / (2 * c));
    return static_cast<int>(q);
}

struct Basiseinheiten {
    int x;
    int y;
};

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
    return {(breite + 26) / 52, hoehe};
}

Fensterart ArtVon(const DialogElement& element) {
    std::uint16_t klasse = 0;
    if (element.klasse.istZahl) {
        klasse = element.klasse.zahl;
    } else {
        std::u16string name = element.klasse.name;
        for (char16_t& c : name)
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (name == u"button") klasse = KLASSE_BUTTON;
        if (name == u"edit") klasse = KLASSE_EDIT;
        if (name == u"static") klasse = KLASSE_STATIC;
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

std::unique_ptr<HWND__> Baue(HWND__* dialog, const DialogElement& element,
                             const Basiseinheiten& e) {
    auto f = std::make_unique<HWND__>();
    f->art = ArtVon(element);
    f->dialog = dialog;
    f->nummer = NeueNummer();
    f->id = element.id;
    f->stil = element.stil;
    f->exStil = element.exStil;
    // Dialogs of this look give bordered edits the sunken client edge instead.
    if ((f->stil & WS_BORDER) && f->art == Fensterart::Eingabe) {
        f->stil &= ~WS_BORDER;
        f->exStil |= WS_EX_CLIENTEDGE;
    }
    const CString text = element.titel.istZahl ? CString() : element.titel.Text();
    if (f->art != Fensterart::Eingabe) f->text = text;
    int breite = MulDiv(element.cx, e.x, 4);
    int hoehe = MulDiv(element.cy, e.y, 8);
    int symbol = -1;
    if (f->art == Fensterart::Statik && (element.stil & SS_TYPEMASK) == SS_ICON) {
        // An icon static takes the size of the icon it shows.
        const HICON h = element.titel.istZahl ? LadeSymbol(element.titel.zahl) : nullptr;
        symbol = h != nullptr ? h->nummer : -1;
        breite = GetSystemMetrics(SM_CXICON);
        hoehe = GetSystemMetrics(SM_CYICON);
    }
    Anmelden(f.get());
    ferolant_seite_element(dialog->nummer, f->nummer, static_cast<int>(f->art), f->id,
                           MulDiv(element.x, e.x, 4), MulDiv(element.y, e.y, 8), breite, hoehe,
                           f->stil, text.ToUtf8().c_str(), symbol);
    ferolant_seite_rahmen(f->nummer, (f->exStil & WS_EX_CLIENTEDGE) ? 1 : 0,
                          (f->exStil & WS_EX_STATICEDGE) ? 1 : 0,
                          (f->exStil & WS_EX_DLGMODALFRAME) ? 1 : 0);
    return f;
}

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

INT_PTR CDialog::DoModal() {
    const std::optional<Dialogvorlage> vorlage =
        Programmressourcen().Dialog(static_cast<std::uint16_t>(m_nIDTemplate));
    if (!vorlage) return -1;

    auto dialog = std::make_unique<HWND__>();
    HWND__* f = dialog.get();
    f->art = Fensterart::Dialog;
    f->dialog = f;
    f->wnd = this;
    f->nummer = NeueNummer();
    f->vorlage = m_nIDTemplate;
    f->stil = vorlage->stil & ~WS_VISIBLE;  // shown below, once built
    f->exStil = vorlage->exStil;
    f->owner = OwnerFuer(*this);
    f->text = vorlage->titel;
    if (vorlage->stil & WS_SYSMENU) f->systemmenue = NeuesSystemmenue();
    Anmelden(f);
    m_hWnd = f;

    const int pixel = Schriftpixel(*vorlage);
    const Basiseinheiten einheiten = Einheiten(pixel);
    f->breite = MulDiv(vorlage->cx, einheiten.x, 4);
    f->hoehe = MulDiv(vorlage->cy, einheiten.y, 8);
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
        if (fokusSetzen) {
            // The focus goes to the first control that is visible, enabled and a tab stop.
            for (const auto& e : f->elemente) {
                if ((e->stil & WS_TABSTOP) && (e->stil & WS_VISIBLE) && !(e->stil & WS_DISABLED)) {
                    ferolant_seite_fokus(e->nummer);
                    break;
                }
            }
        }
        SendMessage(WM_PAINT);
        ModaleSchleife(f, f->beendet);
    }

    // Destroy the window: from here on no message leaves it.
    const INT_PTR ergebnis = f->ergebnis;
    f->abgebaut = true;
    for (const auto& e : f->elemente) Abmelden(e.get());
    Abmelden(f);
    ferolant_seite_weg(f->nummer);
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
