// Windows in the page: the records behind the handles, the event loop and CWnd's operations.
#include <emscripten.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Backend.h"
#include "Bedienhilfe.h"
#include "Dialogeinheiten.h"
#include "Json.h"
#include "Seite.h"

// Suspends the program (Asyncify) until the page has an event, then writes it to puffer.
EM_ASYNC_JS(void, ferolant_warte, (int* puffer), { await Ferolant.warte(puffer); });

namespace {

std::unordered_map<int, Seitenfenster*>& Register() {
    static auto* reg = new std::unordered_map<int, Seitenfenster*>();
    return *reg;
}

Seitenfenster* Record(const CWnd* wnd) { return wnd != nullptr ? S(wnd->GetSafeHwnd()) : nullptr; }

// The write step's changes collected for the page: whole entries, separated by commas.
std::string& Gesammelt() {
    static auto* gesammelt = new std::string();
    return *gesammelt;
}

// Texts up to this many bytes go with the other changes; a longer one goes at once, so that it
// is not held twice more meanwhile.
constexpr std::size_t kGesammelterText = 4096;

// The number of changes to what names the controls (backend::NamenGeaendert).
int& Namensstand() {
    static int stand = 0;
    return stand;
}

// The field's text as the page holds it, NULs and all; the page could not allocate it: a
// failed allocation as anywhere else.
std::string SeitenUtf8(int nummer) {
    backend::Uebergib();
    int laenge = 0;
    char* roh = ferolant_seite_text(nummer, &laenge);
    if (roh == nullptr) throw std::bad_alloc();
    std::string text;
    try {
        text.assign(roh, static_cast<std::size_t>(laenge));
    } catch (...) {
        std::free(roh);
        throw;
    }
    std::free(roh);
    return text;
}

CString SeitenText(int nummer) { return CString::FromUtf8(SeitenUtf8(nummer)); }

// A control's text in the page (up to its first NUL, as the platform passes texts on).
void SetzeSeitentext(int nummer, const std::string& utf8) {
    const std::string_view text(utf8.c_str());
    if (text.size() > kGesammelterText) {
        backend::Uebergib();
        ferolant_seite_setze_text(nummer, utf8.c_str());
        return;
    }
    JsonSchreiber j = backend::Aendere("text", nummer);
    j.Feld("text", text);
    backend::Sammle(j);
}

// A result's text as the page shows it: the one the program set, while that is known.
CString Ergebnistext(const Seitenfenster* f) {
    return f->textBekannt ? f->text : SeitenText(f->nummer);
}

// What the page is asked and told directly comes after the changes collected before.
int Fokusnummer() {
    backend::Uebergib();
    return ferolant_seite_fokus_nummer();
}

void FokussiereSeite(int nummer) {
    backend::Uebergib();
    ferolant_seite_fokus(nummer);
}

bool Haken(int nummer) {
    backend::Uebergib();
    return ferolant_seite_haken(nummer) != 0;
}

// A change that switches something of the window on or off (the page's "ja").
void SammleSchalter(const char* was, int nummer, bool ja) {
    JsonSchreiber j = backend::Aendere(was, nummer);
    j.Feld("ja", ja);
    backend::Sammle(j);
}

void SetzeHaken(int nummer, bool ja) { SammleSchalter("haken", nummer, ja); }

bool Sichtbar(const Seitenfenster* f) { return (f->stil & WS_VISIBLE) != 0; }

// Tells the page when what it knows of a window's name changes (j: the entry "name").
void NenneSeite(Seitenfenster* f, JsonSchreiber& j) {
    if (j.Ergebnis() == f->name) return;
    std::string name = j.Ergebnis();
    backend::Sammle(j);
    f->name = std::move(name);
}

// Links each control of the application's table to the page elements that label it (a
// button to its own text first) and gives it the table's description. An owned dialog (a box
// such as the About box) is described by its texts that label no control, which a screen reader
// reads as the box opens.
void Benenne(Seitenfenster* dialog) {
    if (dialog->benanntBei == Namensstand()) return;
    std::vector<const HWND__*> alleLabels;
    for (const auto& e : dialog->elemente) {
        Seitenfenster* f = S(e.get());
        const Bedienhilfe* h = dialogmanager::HilfeFuer(f);
        if (h == nullptr) continue;
        const std::vector<HWND__*> labels = dialogmanager::Beschriftungen(f);
        alleLabels.insert(alleLabels.end(), labels.begin(), labels.end());
        JsonSchreiber j = backend::Aendere("name", f->nummer);
        j.Schluessel("benanntVon").Liste();
        if (!labels.empty() && f->art != Fensterart::Eingabe) j.Zahl(f->nummer);
        for (const HWND__* label : labels) j.Zahl(S(label)->nummer);
        j.Ende().Feld("beschreibung", h->beschreibung != nullptr ? h->beschreibung : "");
        NenneSeite(f, j);
    }
    if (dialog->owner != nullptr) {
        JsonSchreiber j = backend::Aendere("name", dialog->nummer);
        j.Schluessel("beschriebenVon").Liste();
        for (const auto& e : dialog->elemente) {
            const Seitenfenster* f = S(e.get());
            if (f->art != Fensterart::Statik || f->text.IsEmpty() || !Sichtbar(f)) continue;
            if (std::find(alleLabels.begin(), alleLabels.end(), f) == alleLabels.end())
                j.Zahl(f->nummer);
        }
        j.Ende();
        NenneSeite(dialog, j);
    }
    dialog->benanntBei = Namensstand();
}

// "rgb(r,g,b)", written into a buffer of its own: one string made, not seven.
std::string CssFarbe(COLORREF c) {
    char puffer[sizeof "rgb(255,255,255)"] = "rgb(";
    char* ende = puffer + 4;
    const BYTE teile[] = {GetRValue(c), GetGValue(c), GetBValue(c)};
    for (const BYTE teil : teile) {
        if (ende != puffer + 4) *ende++ = ',';
        ende = std::to_chars(ende, std::end(puffer), teil).ptr;
    }
    *ende++ = ')';
    return std::string(puffer, ende);
}

void FaerbeEins(Seitenfenster* f) {
    HDC__ dc;
    const LRESULT antwort = Sende(f->dialog, dialogmanager::Farbfrage(f),
                                  reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(f));
    const auto* pinsel = reinterpret_cast<const HBRUSH__*>(antwort);
    const COLORREF pinselfarbe = pinsel != nullptr ? pinsel->farbe : 0;
    const COLORREF textfarbe = pinsel != nullptr ? dc.textFarbe : 0;
    if (f->gefaerbt && f->mitPinsel == (pinsel != nullptr) && f->pinselfarbe == pinselfarbe &&
        f->textfarbe == textfarbe)
        return;
    // Without a brush the control keeps the page's standard look.
    JsonSchreiber j = backend::Aendere("farben", f->nummer);
    j.Feld("pinsel", pinsel != nullptr ? CssFarbe(pinselfarbe) : "")
        .Feld("text", pinsel != nullptr ? CssFarbe(textfarbe) : "");
    backend::Sammle(j);
    f->gefaerbt = true;
    f->mitPinsel = pinsel != nullptr;
    f->pinselfarbe = pinselfarbe;
    f->textfarbe = textfarbe;
}

void Verteile(Seitenfenster* dialog, Seitenfenster* f, const backend::Ereignis& e) {
    using backend::Ereignis;
    switch (e.art) {
        case Ereignis::Klick:
            if ((f->art == Fensterart::Knopf || f->art == Fensterart::Haken) &&
                !(f->stil & WS_DISABLED))
                Melde(f, BN_CLICKED);
            break;
        case Ereignis::Fokus:
            if (f->art == Fensterart::Eingabe) Melde(f, EN_SETFOCUS);
            break;
        case Ereignis::Aenderung:
            if (f->art == Fensterart::Eingabe) {
                // The field holds Windows-1252 text: what has no byte there becomes "?".
                try {
                    // A long text is not copied twice more only to find it unchanged.
                    const std::string getippt = SeitenUtf8(f->nummer);
                    if (!CString::KeepsUtf8(getippt))
                        SetzeSeitentext(f->nummer, CString::FromUtf8(getippt).ToUtf8());
                } catch (const std::bad_alloc&) {
                    // A paste too long to take: the field shows what it held before.
                    backend::Uebergib();
                    ferolant_seite_text_zurueck(f->nummer);
                    throw;
                }
                Melde(f, EN_CHANGE);
            }
            break;
        case Ereignis::Befehl: {
            // A key of the dialog's keyboard, by the dialog manager's number for it.
            const auto taste = static_cast<dialogmanager::Taste>(e.wert);
            switch (taste) {
                case dialogmanager::Taste::Enter:
                case dialogmanager::Taste::Escape:
                case dialogmanager::Taste::F1:
                case dialogmanager::Taste::AltF4:
                    dialogmanager::Druecke(dialog, taste);
                    break;
                default:
                    break;  // Space and Tab are the page's own
            }
            break;
        }
        case Ereignis::Menue: {
            if (!dialog->systemmenue) break;
            JsonSchreiber json;
            json.Liste();
            for (const auto& eintrag : dialog->systemmenue->eintraege) {
                json.Objekt();
                if (eintrag.flags & MF_SEPARATOR)
                    json.Feld("trenner", true);
                else
                    json.Feld("id", static_cast<long long>(eintrag.id))
                        .Feld("text", eintrag.text.ToUtf8());
                json.Ende();
            }
            json.Ende();
            backend::Uebergib();
            ferolant_seite_menue(dialog->nummer, json.Ergebnis().c_str());
            // The menu is modal: until an entry is chosen or the menu closes, nothing else.
            for (;;) {
                const Ereignis wahl = backend::WarteAufEreignis();
                if (wahl.art != Ereignis::Menuewahl) continue;
                if (wahl.wert != 0 && !dialog->abgebaut)
                    Sende(dialog, WM_SYSCOMMAND, static_cast<WPARAM>(wahl.wert), 0);
                break;
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

namespace backend {

std::string Kennungen() {
    const std::pair<const char*, int> ereignisse[] = {
        {"Klick", Ereignis::Klick},         {"Fokus", Ereignis::Fokus},
        {"Aenderung", Ereignis::Aenderung}, {"Befehl", Ereignis::Befehl},
        {"Menue", Ereignis::Menue},         {"Menuewahl", Ereignis::Menuewahl},
    };
    // The keys of the dialog's keyboard that the page hands on, by the dialog manager's numbers.
    using dialogmanager::Taste;
    const std::pair<const char*, Taste> tasten[] = {
        {"Enter", Taste::Enter},
        {"Escape", Taste::Escape},
        {"F1", Taste::F1},
        {"AltF4", Taste::AltF4},
    };
    JsonSchreiber j;
    j.Objekt().Schluessel("ereignisse").Objekt();
    for (const auto& [name, art] : ereignisse) j.Feld(name, art);
    j.Ende().Schluessel("tasten").Objekt();
    for (const auto& [name, taste] : tasten) j.Feld(name, static_cast<int>(taste));
    j.Ende();
    j.Feld("buchstaben", dialogeinheiten::kBuchstaben);
    j.Ende();
    return j.Ergebnis();
}

int NeueNummer() {
    static int naechste = 0;
    return ++naechste;
}

void Anmelden(Seitenfenster* fenster) { Register()[fenster->nummer] = fenster; }
void Abmelden(Seitenfenster* fenster) { Register().erase(fenster->nummer); }

Seitenfenster* RecordVon(int nummer) {
    const auto it = Register().find(nummer);
    return it == Register().end() ? nullptr : it->second;
}

JsonSchreiber Aendere(const char* was, int nummer) {
    JsonSchreiber j;
    j.Objekt().Feld("was", was).Feld("nummer", nummer);
    return j;
}

void Sammle(JsonSchreiber& eintrag) {
    eintrag.Ende();
    std::string& gesammelt = Gesammelt();
    // Room for the entry, its comma and the closing bracket first: then nothing below fails,
    // and a change is collected whole or not at all.
    gesammelt.reserve(gesammelt.size() + eintrag.Ergebnis().size() + 2);
    gesammelt += gesammelt.empty() ? '[' : ',';
    gesammelt += eintrag.Ergebnis();
}

void Uebergib() {
    std::string& gesammelt = Gesammelt();
    if (gesammelt.empty()) return;
    gesammelt += ']';
    const std::string liste = std::exchange(gesammelt, std::string());
    ferolant_seite_aendere(liste.c_str());
}

void NamenGeaendert() { ++Namensstand(); }

void MerkeErgebnis(Seitenfenster* f, const CString& text) {
    // Where it is short and the field shows it as it is (a text field shows no line breaks).
    f->textBekannt = text.GetLength() <= static_cast<int>(kGesammelterText) &&
                     text.Find('\r') < 0 && text.Find('\n') < 0;
    f->text = f->textBekannt ? text : CString();
}

void Faerbe(Seitenfenster* dialog) {
    if (dialog->abgebaut) return;
    FaerbeEins(dialog);
    for (const auto& e : dialog->elemente) FaerbeEins(S(e.get()));
    Benenne(dialog);
}

Ereignis WarteAufEreignis() {
    Uebergib();
    ZeigeGeaenderteListen();
    int puffer[3] = {0, 0, 0};
    ferolant_warte(puffer);
    return {puffer[0], puffer[1], puffer[2]};
}

void ModaleSchleife(Seitenfenster* dialog, const bool& beendet) {
    while (!beendet) {
        const Ereignis e = WarteAufEreignis();
        Seitenfenster* f = RecordVon(e.nummer);
        if (f == nullptr || f->dialog != dialog) continue;
        try {
            Verteile(dialog, f, e);
        } catch (const std::bad_alloc&) {
            // The page's memory has its bound: the command goes, what it allocated is freed
            // again, and the user is told. The program goes on as before the command.
            if (CWnd* wnd = dialog->Fenster())
                wnd->MessageBox(CString::FromUtf8(kSpeicherText), CString::FromUtf8(kSpeicherTitel),
                                MB_ICONINFORMATION);
        }
        // The page has no paint cycle of its own: after each event the colours are asked
        // again, as a repaint would.
        Faerbe(dialog);
    }
}

}  // namespace backend

using namespace backend;

// A page has no window manager and cannot be minimised: closing is the one window command a
// dialog's menu keeps, without the key that closes the browser's window here.
std::unique_ptr<HMENU__> NeuesSystemmenue(DWORD) {
    auto menue = std::make_unique<HMENU__>();
    for (const Fensterbefehl& befehl : kFensterbefehle) {
        if (befehl.id != SC_CLOSE) continue;
        const std::string text = befehl.text;
        menue->eintraege.push_back(
            {MF_STRING, befehl.id, CString::FromUtf8(text.substr(0, text.find('\t')))});
    }
    return menue;
}

// --- what the dialog manager asks of the records

bool IstSichtbar(const HWND__* fenster) { return (fenster->stil & WS_VISIBLE) != 0; }
bool IstAktiviert(const HWND__* fenster) { return !(fenster->stil & WS_DISABLED); }
HWND__* Fokusfenster() { return RecordVon(Fokusnummer()); }
void Fokussiere(HWND__* fenster, Fokusweg) { FokussiereSeite(S(fenster)->nummer); }

void KlickeKnopf(HWND__* knopf) {
    if (knopf->art == Fensterart::Haken && (knopf->stil & BS_TYPEMASK) == BS_AUTOCHECKBOX)
        SetzeHaken(S(knopf)->nummer, !Haken(S(knopf)->nummer));
    Melde(knopf, BN_CLICKED);
}

// The page has no moving, sizing or minimising of its own.
void ZeigeMinimiert(HWND__*, bool) {}

void SymbolGesetzt(HWND__* dialog) {
    // The page shows one icon in every size; the small one is asked for in the title bar and
    // the tab, so it wins.
    HICON zeigen = dialog->kleinesSymbol != nullptr ? dialog->kleinesSymbol : dialog->grossesSymbol;
    CWinApp* app = AfxGetApp();
    const bool haupt = app != nullptr && app->m_pMainWnd == dialog->wnd;
    Uebergib();
    ferolant_seite_fenstersymbol(S(dialog)->nummer, zeigen != nullptr ? zeigen->nummer : -1,
                                 haupt ? 1 : 0);
}

// --- CWnd

BOOL CWnd::ShowWindow(int nCmdShow) {
    Seitenfenster* f = Record(this);
    if (f == nullptr) return FALSE;
    const BOOL warSichtbar = Sichtbar(f) ? TRUE : FALSE;
    constexpr int SW_SHOWMINIMIZED = 2;
    constexpr int SW_MINIMIZE = 6;
    if (nCmdShow == SW_SHOWMINIMIZED || nCmdShow == SW_MINIMIZE) return warSichtbar;
    if (nCmdShow == SW_HIDE)
        f->stil &= ~WS_VISIBLE;
    else
        f->stil |= WS_VISIBLE;
    if (f->art == Fensterart::Dialog) {
        if (nCmdShow != SW_HIDE) {
            Uebergib();
            ferolant_seite_zeige(f->nummer);
        }
    } else {
        SammleSchalter("sichtbar", f->nummer, nCmdShow != SW_HIDE);
    }
    NamenGeaendert();
    return warSichtbar;
}

BOOL CWnd::IsWindowVisible() const {
    Seitenfenster* f = Record(this);
    if (f == nullptr || !Sichtbar(f)) return FALSE;
    return f->art == Fensterart::Dialog || Sichtbar(S(f->dialog)) ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    Seitenfenster* f = Record(this);
    if (f == nullptr) return FALSE;
    const BOOL warGesperrt = (f->stil & WS_DISABLED) ? TRUE : FALSE;
    if (bEnable)
        f->stil &= ~WS_DISABLED;
    else
        f->stil |= WS_DISABLED;
    SammleSchalter("aktiviert", f->nummer, bEnable != FALSE);
    return warGesperrt;
}

BOOL CWnd::IsWindowEnabled() const {
    Seitenfenster* f = Record(this);
    return f != nullptr && !(f->stil & WS_DISABLED) ? TRUE : FALSE;
}

void CWnd::GetWindowText(CString& rString) const {
    rString.Empty();
    Seitenfenster* f = Record(this);
    if (f == nullptr) return;
    // A result's text is the program's own; the page is asked for what the user may have typed.
    if (f->art != Fensterart::Eingabe)
        rString = f->text;
    else if (f->stil & ES_READONLY)
        rString = Ergebnistext(f);
    else
        rString = SeitenText(f->nummer);
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
    Seitenfenster* f = Record(this);
    if (f == nullptr) return;
    const CString text(lpszString);
    if (f->art != Fensterart::Eingabe) {
        f->text = text;
        SetzeSeitentext(f->nummer, text.ToUtf8());
        NamenGeaendert();
        return;
    }
    // A result that changed is read out once the command is done. Only results are compared
    // for that: an input field may hold a text too long to copy once more.
    const bool ergebnis = (f->stil & ES_READONLY) != 0;
    const bool ansagen = ergebnis && !text.IsEmpty() && Ergebnistext(f) != text;
    SetzeSeitentext(f->nummer, text.ToUtf8());
    if (ergebnis) MerkeErgebnis(f, text);
    if (ansagen)
        ferolant_seite_ansage(
            (dialogmanager::Zugriffsname(f).ToUtf8() + ": " + text.ToUtf8()).c_str());
    Melde(f, EN_CHANGE);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
    Seitenfenster* f = Record(GetDlgItem(nIDButton));
    if (f == nullptr || f->art != Fensterart::Haken) return BST_UNCHECKED;
    return Haken(f->nummer) ? BST_CHECKED : BST_UNCHECKED;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
    Seitenfenster* f = Record(GetDlgItem(nIDButton));
    if (f == nullptr || f->art != Fensterart::Haken) return;
    SetzeHaken(f->nummer, nCheck == BST_CHECKED);
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    if (lpRect == nullptr) return;
    *lpRect = RECT{0, 0, 0, 0};
    if (Seitenfenster* f = Record(this)) *lpRect = RECT{0, 0, f->breite, f->hoehe};
}

BOOL CWnd::IsIconic() const {
    // A dialog in a page is never minimised.
    return FALSE;
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    constexpr UINT MB_ICONMASK = 0x000000F0;
    const CString text(lpszText);
    // The platform's caption when none is given.
    const CString caption = lpszCaption != nullptr ? CString(lpszCaption) : CString(kStandardtitel);
    auto box = std::make_unique<Seitenfenster>();
    box->dialog = box.get();
    box->nummer = NeueNummer();
    auto ok = std::make_unique<Seitenfenster>();
    ok->art = Fensterart::Knopf;
    ok->id = IDOK;
    ok->dialog = box.get();
    ok->nummer = NeueNummer();
    Anmelden(box.get());
    Anmelden(ok.get());
    const int vorher = Fokusnummer();
    JsonSchreiber meldung;
    meldung.Objekt()
        .Feld("nummer", box->nummer)
        .Feld("text", text.ToUtf8())
        .Feld("caption", caption.ToUtf8())
        // The page draws the one icon the program's boxes show.
        .Feld("symbol", (nType & MB_ICONMASK) == MB_ICONINFORMATION ? "information" : "")
        .Feld("ok", ok->nummer)
        .Ende();
    Uebergib();
    ferolant_seite_meldung(meldung.Ergebnis().c_str());
    // The owner takes no input while the box is open: only its OK button counts.
    for (;;) {
        const Ereignis e = WarteAufEreignis();
        if (e.nummer == ok->nummer && e.art == Ereignis::Klick) break;
    }
    Uebergib();
    ferolant_seite_weg(box->nummer);
    Abmelden(ok.get());
    Abmelden(box.get());
    // The keyboard goes back where it was.
    if (RecordVon(vorher) != nullptr && Fokusnummer() != vorher) FokussiereSeite(vorher);
    return IDOK;
}

LRESULT Zeichenbehandlung(HWND__*, UINT, WPARAM, LPARAM) {
    // Painting, erasing and colour requests: the page draws the standard look.
    return 0;
}

// --- drawing contexts

BOOL CDC::DrawIcon(int, int, HICON hIcon) {
    // Only a minimised window draws its icon, and the page minimises none.
    return hIcon != nullptr ? TRUE : FALSE;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr) {
    m_hDC = new HDC__();
    m_ps.hdc = m_hDC;
    if (m_hWnd != nullptr && m_hWnd->art == Fensterart::Dialog)
        m_ps.rcPaint = RECT{0, 0, S(m_hWnd)->breite, S(m_hWnd)->hoehe};
}

CPaintDC::~CPaintDC() { delete m_hDC; }
