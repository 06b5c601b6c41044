// Windows in the page: the records behind the handles, the event loop and CWnd's operations.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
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

// The platform's virtual-key codes of the keys the page hands on.
constexpr int kTasteF1 = 0x70;
constexpr int kTasteF4 = 0x73;

std::unordered_map<int, HWND__*>& Register() {
    static auto* reg = new std::unordered_map<int, HWND__*>();
    return *reg;
}

HWND__* Record(const CWnd* wnd) { return wnd != nullptr ? wnd->GetSafeHwnd() : nullptr; }

CString SeitenText(int nummer) {
    char* roh = ferolant_seite_text(nummer);
    CString text = CString::FromUtf8(roh != nullptr ? roh : "");
    std::free(roh);
    return text;
}

// The text of a label as it reads: without the marks of access keys.
CString OhneZugriffstaste(const CString& text) {
    CString ohne;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text.GetAt(i) == '&' && i + 1 < text.GetLength()) ++i;
        ohne += text.GetAt(i);
    }
    return ohne;
}

bool Sichtbar(const HWND__* f) { return (f->stil & WS_VISIBLE) != 0; }

HWND__* Element(HWND__* dialog, int id) {
    for (const auto& e : dialog->elemente)
        if (e->id == id) return e.get();
    return nullptr;
}

// A label of the application's table: by its id, or (-1) by its place in the template.
HWND__* Label(HWND__* dialog, const Beschriftung& b) {
    if (b.id == 0) return nullptr;
    if (b.id != -1) return Element(dialog, b.id);
    if (b.platz < 0 || static_cast<size_t>(b.platz) >= dialog->elemente.size()) return nullptr;
    return dialog->elemente[static_cast<size_t>(b.platz)].get();
}

const Bedienhilfe* HilfeFuer(const HWND__* f) {
    for (const Bedienhilfe& h : AfxGetBedienhilfen())
        if (h.vorlage == static_cast<int>(f->dialog->vorlage) && h.id == f->id) return &h;
    return nullptr;
}

// The labels of the control that show, or where all of them are hidden, all of them, as on the
// desktop.
std::vector<const HWND__*> Beschriftungen(HWND__* f) {
    std::vector<const HWND__*> sichtbar;
    std::vector<const HWND__*> alle;
    if (const Bedienhilfe* h = HilfeFuer(f)) {
        for (const Beschriftung& b : h->beschriftungen) {
            const HWND__* label = Label(f->dialog, b);
            if (label == nullptr) continue;
            alle.push_back(label);
            if (Sichtbar(label)) sichtbar.push_back(label);
        }
    }
    return sichtbar.empty() ? alle : sichtbar;
}

// What a screen reader calls the control: a button's own text, then what its labels say.
std::string NameVon(HWND__* f) {
    std::string name;
    const auto dazu = [&name](const CString& text) {
        const std::string teil = OhneZugriffstaste(text).ToUtf8();
        if (teil.empty()) return;
        if (!name.empty()) name += ' ';
        name += teil;
    };
    const std::vector<const HWND__*> labels = Beschriftungen(f);
    if (f->art != Fensterart::Eingabe || labels.empty()) dazu(f->text);
    for (const HWND__* label : labels) dazu(label->text);
    return name;
}

// Tells the page when what it knows of a window's name changes.
void NenneSeite(HWND__* f, const JsonSchreiber& j) {
    if (j.Ergebnis() == f->name) return;
    f->name = j.Ergebnis();
    ferolant_seite_name(f->nummer, f->name.c_str());
}

// Links each control of the application's table to the page elements that label it (a
// button to its own text first) and gives it the table's description. An owned dialog (a box
// such as the About box) is described by its texts that label no control, which a screen reader
// reads as the box opens.
void Benenne(HWND__* dialog) {
    std::vector<const HWND__*> alleLabels;
    for (const auto& e : dialog->elemente) {
        HWND__* f = e.get();
        const Bedienhilfe* h = HilfeFuer(f);
        if (h == nullptr) continue;
        const std::vector<const HWND__*> labels = Beschriftungen(f);
        alleLabels.insert(alleLabels.end(), labels.begin(), labels.end());
        JsonSchreiber j;
        j.Objekt().Schluessel("benanntVon").Liste();
        if (!labels.empty() && f->art != Fensterart::Eingabe) j.Zahl(f->nummer);
        for (const HWND__* label : labels) j.Zahl(label->nummer);
        j.Ende().Feld("beschreibung", h->beschreibung != nullptr ? h->beschreibung : "").Ende();
        NenneSeite(f, j);
    }
    if (dialog->owner == nullptr) return;
    JsonSchreiber j;
    j.Objekt().Schluessel("beschriebenVon").Liste();
    for (const auto& e : dialog->elemente) {
        const HWND__* f = e.get();
        if (f->art != Fensterart::Statik || f->text.IsEmpty() || !Sichtbar(f)) continue;
        if (std::find(alleLabels.begin(), alleLabels.end(), f) == alleLabels.end())
            j.Zahl(f->nummer);
    }
    j.Ende().Ende();
    NenneSeite(dialog, j);
}

UINT Farbfrage(const HWND__* f) {
    switch (f->art) {
        case Fensterart::Dialog:
            return WM_CTLCOLORDLG;
        case Fensterart::Knopf:
            return WM_CTLCOLORBTN;
        case Fensterart::Eingabe:
            // Read-only and disabled edits ask as statics do.
            return (f->stil & ES_READONLY) || (f->stil & WS_DISABLED) ? WM_CTLCOLORSTATIC
                                                                      : WM_CTLCOLOREDIT;
        case Fensterart::Haken:
        case Fensterart::Statik:
            return WM_CTLCOLORSTATIC;
    }
    return WM_CTLCOLORSTATIC;
}

std::string CssFarbe(COLORREF c) {
    return "rgb(" + std::to_string(GetRValue(c)) + ',' + std::to_string(GetGValue(c)) + ',' +
           std::to_string(GetBValue(c)) + ')';
}

void FaerbeEins(HWND__* f) {
    HDC__ dc;
    const LRESULT antwort =
        Sende(f->dialog, Farbfrage(f), reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(f));
    const auto* pinsel = reinterpret_cast<const HBRUSH__*>(antwort);
    // Without a brush the control keeps the page's standard look.
    const std::string flaeche = pinsel != nullptr ? CssFarbe(pinsel->farbe) : "";
    const std::string text = pinsel != nullptr ? CssFarbe(dc.textFarbe) : "";
    std::string schluessel = flaeche + ';' + text;
    if (schluessel == f->farben) return;
    f->farben = std::move(schluessel);
    ferolant_seite_farben(f->nummer, flaeche.c_str(), text.c_str());
}

void Verteile(HWND__* dialog, HWND__* f, const backend::Ereignis& e) {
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
                char* roh = ferolant_seite_text(f->nummer);
                const std::string getippt = roh != nullptr ? roh : "";
                std::free(roh);
                const std::string gehalten = CString::FromUtf8(getippt).ToUtf8();
                if (gehalten != getippt) ferolant_seite_setze_text(f->nummer, gehalten.c_str());
                Melde(f, EN_CHANGE);
            }
            break;
        case Ereignis::Befehl: {
            // Enter presses the default button, Escape is the cancel command.
            int id = IDCANCEL;
            if (e.wert == 1) {
                id = IDOK;
                for (const auto& k : dialog->elemente)
                    if (k->art == Fensterart::Knopf && (k->stil & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                        id = k->id;
                HWND__* knopf = Element(dialog, id);
                if (knopf != nullptr && (knopf->stil & WS_DISABLED)) {
                    backend::Signalton();
                    break;
                }
            }
            Sende(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                  reinterpret_cast<LPARAM>(Element(dialog, id)));
            break;
        }
        case Ereignis::Taste:
            // F1 is the help command; it comes from no control, so it travels on to the
            // application.
            if (e.wert == kTasteF1)
                Sende(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_HELP), 0), 0);
            break;
        case Ereignis::Systemtaste:
            if (e.wert == kTasteF4) Sende(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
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
        {"Taste", Ereignis::Taste},         {"Systemtaste", Ereignis::Systemtaste},
    };
    JsonSchreiber j;
    j.Objekt().Schluessel("ereignisse").Objekt();
    for (const auto& [name, art] : ereignisse) j.Feld(name, art);
    j.Ende();
    j.Schluessel("befehle").Objekt().Feld("OK", IDOK).Feld("Abbrechen", IDCANCEL).Ende();
    // By the names of the page's key events.
    j.Schluessel("tasten").Objekt().Feld("F1", kTasteF1).Feld("F4", kTasteF4).Ende();
    j.Feld("buchstaben", dialogeinheiten::kBuchstaben);
    j.Ende();
    return j.Ergebnis();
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

int NeueNummer() {
    static int naechste = 0;
    return ++naechste;
}

void Anmelden(HWND__* fenster) { Register()[fenster->nummer] = fenster; }
void Abmelden(HWND__* fenster) { Register().erase(fenster->nummer); }

HWND__* RecordVon(int nummer) {
    const auto it = Register().find(nummer);
    return it == Register().end() ? nullptr : it->second;
}

void Faerbe(HWND__* dialog) {
    if (dialog->abgebaut) return;
    FaerbeEins(dialog);
    for (const auto& e : dialog->elemente) FaerbeEins(e.get());
    Benenne(dialog);
}

Ereignis WarteAufEreignis() {
    int puffer[3] = {0, 0, 0};
    ferolant_warte(puffer);
    return {puffer[0], puffer[1], puffer[2]};
}

void ModaleSchleife(HWND__* dialog, const bool& beendet) {
    while (!beendet) {
        const Ereignis e = WarteAufEreignis();
        HWND__* f = RecordVon(e.nummer);
        if (f == nullptr || f->dialog != dialog) continue;
        Verteile(dialog, f, e);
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

// --- CWnd

BOOL CWnd::ShowWindow(int nCmdShow) {
    HWND__* f = Record(this);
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
        if (nCmdShow != SW_HIDE) ferolant_seite_zeige(f->nummer);
    } else {
        ferolant_seite_sichtbar(f->nummer, nCmdShow != SW_HIDE ? 1 : 0);
    }
    return warSichtbar;
}

BOOL CWnd::IsWindowVisible() const {
    HWND__* f = Record(this);
    if (f == nullptr || !Sichtbar(f)) return FALSE;
    return f->art == Fensterart::Dialog || Sichtbar(f->dialog) ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    HWND__* f = Record(this);
    if (f == nullptr) return FALSE;
    const BOOL warGesperrt = (f->stil & WS_DISABLED) ? TRUE : FALSE;
    if (bEnable)
        f->stil &= ~WS_DISABLED;
    else
        f->stil |= WS_DISABLED;
    ferolant_seite_aktiviert(f->nummer, bEnable ? 1 : 0);
    return warGesperrt;
}

BOOL CWnd::IsWindowEnabled() const {
    HWND__* f = Record(this);
    return f != nullptr && !(f->stil & WS_DISABLED) ? TRUE : FALSE;
}

CWnd* CWnd::SetFocus() {
    CWnd* vorher = GetFocus();
    if (HWND__* f = Record(this)) ferolant_seite_fokus(f->nummer);
    return vorher;
}

CWnd* CWnd::GetFocus() {
    HWND__* f = RecordVon(ferolant_seite_fokus_nummer());
    return f != nullptr ? f->Fenster() : nullptr;
}

void CWnd::GetWindowText(CString& rString) const {
    rString.Empty();
    HWND__* f = Record(this);
    if (f == nullptr) return;
    rString = f->art == Fensterart::Eingabe ? SeitenText(f->nummer) : f->text;
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
    HWND__* f = Record(this);
    if (f == nullptr) return;
    const CString text(lpszString);
    if (f->art != Fensterart::Eingabe) {
        f->text = text;
        ferolant_seite_setze_text(f->nummer, text.ToUtf8().c_str());
        return;
    }
    const bool neu = SeitenText(f->nummer) != text;
    ferolant_seite_setze_text(f->nummer, text.ToUtf8().c_str());
    // A result that changed is read out once the command is done.
    if (neu && (f->stil & ES_READONLY) && !text.IsEmpty())
        ferolant_seite_ansage((NameVon(f) + ": " + text.ToUtf8()).c_str());
    Melde(f, EN_CHANGE);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
    HWND__* f = Record(GetDlgItem(nIDButton));
    if (f == nullptr || f->art != Fensterart::Haken) return BST_UNCHECKED;
    return ferolant_seite_haken(f->nummer) ? BST_CHECKED : BST_UNCHECKED;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
    HWND__* f = Record(GetDlgItem(nIDButton));
    if (f == nullptr || f->art != Fensterart::Haken) return;
    ferolant_seite_setze_haken(f->nummer, nCheck == BST_CHECKED ? 1 : 0);
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    if (lpRect == nullptr) return;
    *lpRect = RECT{0, 0, 0, 0};
    if (HWND__* f = Record(this); f != nullptr && f->art == Fensterart::Dialog)
        *lpRect = RECT{0, 0, f->breite, f->hoehe};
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
    auto box = std::make_unique<HWND__>();
    box->dialog = box.get();
    box->nummer = NeueNummer();
    auto ok = std::make_unique<HWND__>();
    ok->art = Fensterart::Knopf;
    ok->id = IDOK;
    ok->dialog = box.get();
    ok->nummer = NeueNummer();
    Anmelden(box.get());
    Anmelden(ok.get());
    const int vorher = ferolant_seite_fokus_nummer();
    JsonSchreiber meldung;
    meldung.Objekt()
        .Feld("nummer", box->nummer)
        .Feld("text", text.ToUtf8())
        .Feld("caption", caption.ToUtf8())
        // The page draws the one icon the program's boxes show.
        .Feld("symbol", (nType & MB_ICONMASK) == MB_ICONINFORMATION ? "information" : "")
        .Feld("ok", ok->nummer)
        .Ende();
    ferolant_seite_meldung(meldung.Ergebnis().c_str());
    // The owner takes no input while the box is open: only its OK button counts.
    for (;;) {
        const Ereignis e = WarteAufEreignis();
        if (e.nummer == ok->nummer && e.art == Ereignis::Klick) break;
    }
    ferolant_seite_weg(box->nummer);
    Abmelden(ok.get());
    Abmelden(box.get());
    // The keyboard goes back where it was.
    if (RecordVon(vorher) != nullptr && ferolant_seite_fokus_nummer() != vorher)
        ferolant_seite_fokus(vorher);
    return IDOK;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND__* f = Record(this);
    if (f == nullptr) return 0;
    switch (message) {
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_CLOSE) return SendMessage(WM_CLOSE);
            return 0;  // the page has no moving, sizing or minimising of its own
        case WM_CLOSE:
            // A dialog turns closing into its cancel command, with the cancel button as sender.
            if (f->art == Fensterart::Dialog)
                SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                            reinterpret_cast<LPARAM>(Element(f, IDCANCEL)));
            return 0;
        case WM_SETICON: {
            HICON alt = wParam == ICON_BIG ? f->grossesSymbol : f->kleinesSymbol;
            HICON neu = reinterpret_cast<HICON>(lParam);
            (wParam == ICON_BIG ? f->grossesSymbol : f->kleinesSymbol) = neu;
            if (f->art == Fensterart::Dialog) {
                // The page shows one icon in every size; the small one is asked for in the
                // title bar and the tab, so it wins.
                HICON zeigen = f->kleinesSymbol != nullptr ? f->kleinesSymbol : f->grossesSymbol;
                CWinApp* app = AfxGetApp();
                const bool haupt = app != nullptr && app->m_pMainWnd == f->wnd;
                ferolant_seite_fenstersymbol(f->nummer, zeigen != nullptr ? zeigen->nummer : -1,
                                             haupt ? 1 : 0);
            }
            return reinterpret_cast<LRESULT>(alt);
        }
        default:
            // Painting, erasing and colour requests: the page draws the standard look.
            return 0;
    }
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
        m_ps.rcPaint = RECT{0, 0, m_hWnd->breite, m_hWnd->hoehe};
}

CPaintDC::~CPaintDC() { delete m_hDC; }
