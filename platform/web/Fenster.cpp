// Windows in the page: the records behind the handles, the event loop and CWnd's operations.
#include <emscripten.h>

#include <cstdlib>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "Backend.h"
#include "Bedienhilfe.h"
#include "Seite.h"

// Suspends the program (Asyncify) until the page has an event, then writes it to puffer.
EM_ASYNC_JS(void, ferolant_warte, (int* puffer), { await Ferolant.warte(puffer); });

namespace {

std::unordered_map<int, HWND__*>& Register() {
    static auto* reg = new std::unordered_map<int, HWND__*>();
    return *reg;
}

HWND__* Record(const CWnd* wnd) { return wnd != nullptr ? wnd->GetSafeHwnd() : nullptr; }

// The field's text as the page holds it, NULs and all; the page could not allocate it: a
// failed allocation as anywhere else.
std::string SeitenUtf8(int nummer) {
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

// Links each control of the application's table to the page elements that label it (a
// button to its own text first) and gives it the table's description.
void Benenne(HWND__* dialog) {
    for (const auto& e : dialog->elemente) {
        HWND__* f = e.get();
        const Bedienhilfe* h = HilfeFuer(f);
        if (h == nullptr) continue;
        std::string nummern;
        for (const HWND__* label : Beschriftungen(f))
            nummern += ' ' + std::to_string(label->nummer);
        if (!nummern.empty() && f->art != Fensterart::Eingabe)
            nummern = std::to_string(f->nummer) + nummern;
        else if (!nummern.empty())
            nummern.erase(0, 1);
        const char* beschreibung = h->beschreibung != nullptr ? h->beschreibung : "";
        std::string schluessel = nummern + '\n' + beschreibung;
        if (schluessel == f->name) continue;
        f->name = std::move(schluessel);
        ferolant_seite_name(f->nummer, beschreibung, nummern.c_str());
    }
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

void FaerbeEins(HWND__* f) {
    HDC__ dc;
    const LRESULT antwort =
        Sende(f->dialog, Farbfrage(f), reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(f));
    const auto* pinsel = reinterpret_cast<const HBRUSH__*>(antwort);
    int farben[3] = {-1, -1, -1};
    if (pinsel != nullptr) {
        farben[0] = static_cast<int>(pinsel->farbe);
        farben[1] = static_cast<int>(dc.textHintergrund);
        farben[2] = static_cast<int>(dc.textFarbe);
    }
    std::string schluessel = std::to_string(farben[0]) + ',' + std::to_string(farben[1]) + ',' +
                             std::to_string(farben[2]);
    if (schluessel == f->farben) return;
    f->farben = std::move(schluessel);
    ferolant_seite_farben(f->nummer, farben[0], farben[1], farben[2]);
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
                try {
                    // A long text is not copied twice more only to find it unchanged.
                    const std::string getippt = SeitenUtf8(f->nummer);
                    if (!CString::KeepsUtf8(getippt))
                        ferolant_seite_setze_text(f->nummer,
                                                  CString::FromUtf8(getippt).ToUtf8().c_str());
                } catch (const std::bad_alloc&) {
                    // A paste too long to take: the field shows what it held before.
                    ferolant_seite_text_zurueck(f->nummer);
                    throw;
                }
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
        case Ereignis::Menue: {
            if (!dialog->systemmenue) break;
            std::string json = "[";
            for (const auto& eintrag : dialog->systemmenue->eintraege) {
                if (json.size() > 1) json += ',';
                if (eintrag.flags & MF_SEPARATOR) {
                    json += "{\"trenner\":true}";
                    continue;
                }
                std::string text;
                for (const char c : eintrag.text.ToUtf8()) {
                    if (c == '"' || c == '\\') text += '\\';
                    if (c == '\t') {
                        text += "\\t";
                        continue;
                    }
                    text += c;
                }
                json += "{\"id\":" + std::to_string(eintrag.id) + ",\"text\":\"" + text + "\"}";
            }
            json += "]";
            ferolant_seite_menue(dialog->nummer, json.c_str());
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
    // A result that changed is read out once the command is done. Only results are read back
    // for that: an input field may hold a text too long to copy once more.
    const bool ansagen =
        (f->stil & ES_READONLY) && !text.IsEmpty() && SeitenText(f->nummer) != text;
    ferolant_seite_setze_text(f->nummer, text.ToUtf8().c_str());
    if (ansagen) ferolant_seite_ansage((NameVon(f) + ": " + text.ToUtf8()).c_str());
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
    ferolant_seite_meldung(box->nummer, text.ToUtf8().c_str(), caption.ToUtf8().c_str(),
                           nType & 0xF0, ok->nummer);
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
