// The dialog manager on the window records (Dialogmanager.h).
#include "Dialogmanager.h"

#include <utility>

#include "Afx.h"

namespace dialogmanager {

namespace {

HWND__* Element(const HWND__* dialog, int id) {
    for (const auto& e : dialog->elemente)
        if (e->id == id) return e.get();
    return nullptr;
}

bool IstKnopf(const HWND__* f) { return f->art == Fensterart::Knopf; }

// The focused control of this dialog, nullptr when the focus is elsewhere.
HWND__* FokusIn(const HWND__* dialog) {
    HWND__* fokus = Fokusfenster();
    return fokus != nullptr && fokus->dialog == dialog && fokus != dialog ? fokus : nullptr;
}

void Befehl(HWND__* dialog, int id, HWND__* absender) {
    Sende(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
          reinterpret_cast<LPARAM>(absender));
}

}  // namespace

HWND__* Standardknopf(const HWND__* dialog) {
    for (const auto& e : dialog->elemente)
        if (IstKnopf(e.get()) && (e->stil & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return e.get();
    return Element(dialog, IDOK);
}

bool Druecke(HWND__* dialog, Taste taste) {
    if (dialog == nullptr || dialog->art != Fensterart::Dialog || !dialog->Aktiv()) return false;
    switch (taste) {
        case Taste::Enter: {
            if (HWND__* fokus = FokusIn(dialog); fokus != nullptr && IstKnopf(fokus)) {
                KlickeKnopf(fokus);
                return true;
            }
            // The default push button, else the IDOK command; a disabled one only beeps.
            HWND__* standard = Standardknopf(dialog);
            if (standard != nullptr && !IstAktiviert(standard)) {
                MessageBeep(MB_OK);
                return true;
            }
            Befehl(dialog, standard != nullptr ? standard->id : IDOK, standard);
            return true;
        }
        case Taste::Escape:
            Befehl(dialog, IDCANCEL, Element(dialog, IDCANCEL));
            return true;
        case Taste::AltF4:
            Sende(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        case Taste::F1:
            // The help command comes from no control, so it travels on to the application.
            Sende(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_HELP), 0), 0);
            return true;
        case Taste::Leertaste: {
            HWND__* fokus = FokusIn(dialog);
            if (fokus == nullptr ||
                (fokus->art != Fensterart::Knopf && fokus->art != Fensterart::Haken))
                return false;
            KlickeKnopf(fokus);
            return true;
        }
        case Taste::Tab:
        case Taste::UmschaltTab:
            if (HWND__* ziel =
                    NaechsterTabstopp(dialog, FokusIn(dialog), taste == Taste::UmschaltTab))
                Fokussiere(ziel, Fokusweg::Tabulator);
            return true;
    }
    return false;
}

bool ImTabkreis(const HWND__* f) { return (f->stil & WS_TABSTOP) != 0; }

bool IstTabstopp(const HWND__* f) { return ImTabkreis(f) && IstSichtbar(f) && IstAktiviert(f); }

HWND__* NaechsterTabstopp(const HWND__* dialog, const HWND__* von, bool rueckwaerts) {
    const auto& elemente = dialog->elemente;
    const auto anzahl = static_cast<std::ptrdiff_t>(elemente.size());
    if (anzahl == 0) return nullptr;
    std::ptrdiff_t start = rueckwaerts ? anzahl : -1;
    for (std::ptrdiff_t i = 0; i < anzahl; ++i)
        if (elemente[static_cast<size_t>(i)].get() == von) start = i;
    for (std::ptrdiff_t schritt = 1; schritt <= anzahl; ++schritt) {
        std::ptrdiff_t i = rueckwaerts ? start - schritt : start + schritt;
        i = ((i % anzahl) + anzahl) % anzahl;
        HWND__* kandidat = elemente[static_cast<size_t>(i)].get();
        if (IstTabstopp(kandidat)) return kandidat;
    }
    return nullptr;
}

void ErsterFokus(HWND__* dialog) {
    for (const auto& e : dialog->elemente)
        if (IstTabstopp(e.get())) {
            Fokussiere(e.get(), Fokusweg::Tabulator);
            return;
        }
}

bool Standardbehandlung(HWND__* f, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& ergebnis) {
    ergebnis = 0;
    switch (message) {
        case WM_SYSCOMMAND:
            switch (wParam & 0xFFF0) {
                case SC_CLOSE:
                    ergebnis = Sende(f, WM_CLOSE);
                    return true;
                case SC_MINIMIZE:
                    if (f->art == Fensterart::Dialog) ZeigeMinimiert(f, true);
                    return true;
                case SC_RESTORE:
                    if (f->art == Fensterart::Dialog) ZeigeMinimiert(f, false);
                    return true;
                default:
                    return true;  // moving and sizing belong to the window manager
            }
        case WM_CLOSE:
            // A dialog turns closing into its cancel command, with the cancel button as sender.
            if (f->art == Fensterart::Dialog) Befehl(f, IDCANCEL, Element(f, IDCANCEL));
            return true;
        case WM_SETICON: {
            HICON& platz = wParam == ICON_BIG ? f->grossesSymbol : f->kleinesSymbol;
            ergebnis =
                reinterpret_cast<LRESULT>(std::exchange(platz, reinterpret_cast<HICON>(lParam)));
            if (f->art == Fensterart::Dialog) SymbolGesetzt(f);
            return true;
        }
        default:
            return false;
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
            return (f->stil & ES_READONLY) || !IstAktiviert(f) ? WM_CTLCOLORSTATIC
                                                               : WM_CTLCOLOREDIT;
        case Fensterart::Haken:
        case Fensterart::Statik:
            return WM_CTLCOLORSTATIC;
    }
    return WM_CTLCOLORSTATIC;
}

void Randregel(Fensterart art, DWORD& stil, DWORD& exStil) {
    if ((stil & WS_BORDER) && art == Fensterart::Eingabe) {
        stil &= ~WS_BORDER;
        exStil |= WS_EX_CLIENTEDGE;
    }
}

const Bedienhilfe* HilfeFuer(const HWND__* f) {
    for (const Bedienhilfe& h : AfxGetBedienhilfen())
        if (h.vorlage == static_cast<int>(f->dialog->vorlage) && h.id == f->id) return &h;
    return nullptr;
}

HWND__* Beschriftungsfenster(const HWND__* dialog, const Beschriftung& b) {
    if (b.id == 0) return nullptr;
    if (b.id != -1) return Element(dialog, b.id);
    if (b.platz < 0 || static_cast<size_t>(b.platz) >= dialog->elemente.size()) return nullptr;
    return dialog->elemente[static_cast<size_t>(b.platz)].get();
}

std::vector<HWND__*> Beschriftungen(const HWND__* f) {
    std::vector<HWND__*> sichtbar;
    std::vector<HWND__*> alle;
    if (const Bedienhilfe* h = HilfeFuer(f)) {
        for (const Beschriftung& b : h->beschriftungen) {
            HWND__* label = Beschriftungsfenster(f->dialog, b);
            if (label == nullptr) continue;
            alle.push_back(label);
            if (IstSichtbar(label)) sichtbar.push_back(label);
        }
    }
    return sichtbar.empty() ? alle : sichtbar;
}

CString Zugriffsname(HWND__* f) {
    CString name;
    const auto dazu = [&name](HWND__* fenster) {
        CString text;
        fenster->Fenster()->GetWindowText(text);
        text = OhneZugriffstaste(text);
        if (text.IsEmpty()) return;
        if (!name.IsEmpty()) name += ' ';
        name += text;
    };
    // An edit's own text is what the user typed, not what it is.
    if (f->art != Fensterart::Eingabe) dazu(f);
    for (HWND__* label : Beschriftungen(f)) dazu(label);
    return name;
}

CString OhneZugriffstaste(const CString& text) {
    CString ohne;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text.GetAt(i) == '&') {
            // "&&" stands for the "&" itself; a lone "&" only marks the next character.
            if (i + 1 < text.GetLength() && text.GetAt(i + 1) == '&') {
                ohne += '&';
                ++i;
            }
            continue;
        }
        ohne += text.GetAt(i);
    }
    return ohne;
}

}  // namespace dialogmanager
