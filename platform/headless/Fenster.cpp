// Windows and controls held in memory: their texts, visibility, enabled state, check and focus,
// the message boxes, and the user's actions on them.
#include <utility>

#include "Backend.h"

namespace {

Fensterdaten*& FokusFenster() {
    static Fensterdaten* fokus = nullptr;
    return fokus;
}

std::vector<Fensterdaten*>& Schleifen() {
    static std::vector<Fensterdaten*> schleifen;
    return schleifen;
}

headless::Meldungsbeobachter& Beobachter() {
    static headless::Meldungsbeobachter beobachter;
    return beobachter;
}

std::vector<headless::Meldung>& Protokoll() {
    static std::vector<headless::Meldung> meldungen;
    return meldungen;
}

Fensterdaten* Record(const CWnd* wnd) { return wnd != nullptr ? F(wnd->GetSafeHwnd()) : nullptr; }

// Whether the user can reach the window now: shown and enabled, in the dialog whose loop runs
// innermost, and that dialog not minimised nor ended.
bool Erreichbar(const Fensterdaten* f) {
    if (f == nullptr || f->abgebaut || !f->sichtbar || !f->aktiviert) return false;
    const Fensterdaten* dialog = F(f->dialog);
    return dialog == headless::ObersterDialog() && dialog->sichtbar && dialog->aktiviert &&
           !dialog->minimiert && !dialog->beendet;
}

bool NimmtFokus(const Fensterdaten* f) {
    return f->art == Fensterart::Eingabe || f->art == Fensterart::Knopf ||
           f->art == Fensterart::Haken;
}

}  // namespace

Fensterdaten::~Fensterdaten() { headless::Vergiss(this); }

namespace headless {

Fensterdaten* Fokus() { return FokusFenster(); }

void SetzeFokus(Fensterdaten* fenster) {
    Fensterdaten* vorher = FokusFenster();
    if (vorher == fenster) return;  // a window that has the focus is not notified again
    FokusFenster() = fenster;
    if (vorher != nullptr && vorher->art == Fensterart::Eingabe) Melde(vorher, EN_KILLFOCUS);
    if (fenster != nullptr && fenster->art == Fensterart::Eingabe && FokusFenster() == fenster)
        Melde(fenster, EN_SETFOCUS);
}

void Vergiss(Fensterdaten* fenster) {
    if (FokusFenster() == fenster) FokusFenster() = nullptr;
}

Fensterdaten* ObersterDialog() { return Schleifen().empty() ? nullptr : Schleifen().back(); }
void BetreteSchleife(Fensterdaten* dialog) { Schleifen().push_back(dialog); }
void VerlasseSchleife() { Schleifen().pop_back(); }

Meldungsbeobachter SetzeMeldungsbeobachter(Meldungsbeobachter beobachter) {
    return std::exchange(Beobachter(), std::move(beobachter));
}

const std::vector<Meldung>& Meldungen() { return Protokoll(); }
void LoescheMeldungen() { Protokoll().clear(); }

bool Klicke(CWnd& control) {
    Fensterdaten* f = Record(&control);
    if (!Erreichbar(f) || f->art == Fensterart::Dialog) return false;
    if (NimmtFokus(f)) SetzeFokus(f);
    if (f->art == Fensterart::Haken || f->art == Fensterart::Knopf) KlickeKnopf(f);
    return true;
}

bool Tippe(CWnd& edit, const CString& text) {
    Fensterdaten* f = Record(&edit);
    if (!Erreichbar(f) || f->art != Fensterart::Eingabe || (f->stil & ES_READONLY) || Fokus() != f)
        return false;
    // The first character replaces the selected text; each further one is appended in place,
    // so typing costs time linear in the text's length.
    bool ersetzt = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const auto c = static_cast<unsigned char>(text.GetAt(i));
        // Control characters, and the five bytes that stand for C1 controls.
        if (c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
            continue;
        if (!ersetzt) f->text.Empty();
        ersetzt = true;
        f->text += static_cast<char>(c);
        Melde(f, EN_CHANGE);
        if (Fokus() != f || f->dialog->beendet) return true;  // the handler moved on
    }
    if (!ersetzt && !f->text.IsEmpty()) {
        f->text.Empty();
        Melde(f, EN_CHANGE);
    }
    return true;
}

bool Druecke(CWnd& dialog, Taste taste) {
    Fensterdaten* f = Record(&dialog);
    if (f == nullptr || f->art != Fensterart::Dialog || f != ObersterDialog() || f->beendet)
        return false;
    return dialogmanager::Druecke(f, taste);
}

Farbantwort FrageFarben(CWnd& fenster) {
    Farbantwort antwort;
    Fensterdaten* f = Record(&fenster);
    if (f == nullptr || f->dialog->abgebaut) return antwort;
    const UINT frage = dialogmanager::Farbfrage(f);
    HDC__ dc;
    auto* pinsel = reinterpret_cast<HBRUSH>(
        Sende(f->dialog, frage, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(f)));
    if (pinsel == nullptr) return antwort;
    antwort.gesetzt = true;
    antwort.pinsel = pinsel->farbe;
    antwort.textHintergrund = dc.textHintergrund;
    antwort.text = dc.textFarbe;
    return antwort;
}

bool IstNurLesbar(const CWnd& edit) {
    const Fensterdaten* f = Record(&edit);
    return f != nullptr && f->art == Fensterart::Eingabe && (f->stil & ES_READONLY) != 0;
}

std::vector<Menueeintrag> Menueeintraege(HMENU hMenu) {
    return hMenu != nullptr ? hMenu->eintraege : std::vector<Menueeintrag>{};
}

}  // namespace headless

using namespace headless;

// --- what the dialog manager asks of the records

bool IstSichtbar(const HWND__* fenster) { return F(fenster)->sichtbar; }
bool IstAktiviert(const HWND__* fenster) { return F(fenster)->aktiviert; }
HWND__* Fokusfenster() { return Fokus(); }
void Fokussiere(HWND__* fenster, Fokusweg) { SetzeFokus(F(fenster)); }

void KlickeKnopf(HWND__* knopf) {
    if (knopf->art == Fensterart::Haken && (knopf->stil & BS_TYPEMASK) == BS_AUTOCHECKBOX)
        F(knopf)->gehakt = !F(knopf)->gehakt;
    Melde(knopf, BN_CLICKED);
}

void ZeigeMinimiert(HWND__* dialog, bool minimiert) { F(dialog)->minimiert = minimiert; }
void SymbolGesetzt(HWND__*) {}

LRESULT Zeichenbehandlung(HWND__*, UINT message, WPARAM, LPARAM) {
    // The icon's background is erased; nothing else is drawn.
    return message == WM_ICONERASEBKGND ? 1 : 0;
}

// Every window manager's menu has both entries, whatever the window's styles.
std::unique_ptr<HMENU__> NeuesSystemmenue(DWORD /*stil*/) {
    auto menue = std::make_unique<HMENU__>();
    for (const Fensterbefehl& befehl : kFensterbefehle)
        menue->eintraege.push_back({MF_STRING, befehl.id, CString::FromUtf8(befehl.text)});
    return menue;
}

// --- CWnd

BOOL CWnd::ShowWindow(int nCmdShow) {
    Fensterdaten* f = Record(this);
    if (f == nullptr) return FALSE;
    const BOOL warSichtbar = f->sichtbar ? TRUE : FALSE;
    constexpr int SW_SHOWMINIMIZED = 2;
    constexpr int SW_MINIMIZE = 6;
    constexpr int SW_RESTORE = 9;
    switch (nCmdShow) {
        case SW_HIDE:
            // A hidden control gives up the focus to its dialog, not to the next control.
            if (Fokus() == f) SetzeFokus(nullptr);
            f->sichtbar = false;
            break;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
            if (f->art == Fensterart::Dialog) f->minimiert = true;
            f->sichtbar = true;
            break;
        case SW_RESTORE:
        case SW_SHOWNORMAL:
            f->minimiert = false;
            f->sichtbar = true;
            break;
        default:
            f->sichtbar = true;
            break;
    }
    return warSichtbar;
}

BOOL CWnd::IsWindowVisible() const {
    Fensterdaten* f = Record(this);
    // Like the platform's: the window and its dialog shown.
    return f != nullptr && f->sichtbar && F(f->dialog)->sichtbar ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    Fensterdaten* f = Record(this);
    if (f == nullptr) return FALSE;
    const BOOL warGesperrt = f->aktiviert ? FALSE : TRUE;
    f->aktiviert = bEnable != FALSE;
    return warGesperrt;
}

BOOL CWnd::IsWindowEnabled() const {
    Fensterdaten* f = Record(this);
    return f != nullptr && f->aktiviert ? TRUE : FALSE;
}

void CWnd::GetWindowText(CString& rString) const {
    Fensterdaten* f = Record(this);
    rString = f != nullptr ? f->text : CString();
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
    Fensterdaten* f = Record(this);
    if (f == nullptr) return;
    f->text = CString(lpszString);
    // An edit reports every change of its text, the program's own too.
    if (f->art == Fensterart::Eingabe) Melde(f, EN_CHANGE);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
    Fensterdaten* f = Record(GetDlgItem(nIDButton));
    return f != nullptr && f->art == Fensterart::Haken && f->gehakt ? BST_CHECKED : BST_UNCHECKED;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
    Fensterdaten* f = Record(GetDlgItem(nIDButton));
    if (f != nullptr && f->art == Fensterart::Haken) f->gehakt = nCheck == BST_CHECKED;
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    if (lpRect == nullptr) return;
    Fensterdaten* f = Record(this);
    if (f == nullptr) {
        *lpRect = RECT{0, 0, 0, 0};
        return;
    }
    *lpRect = RECT{0, 0, f->client.right - f->client.left, f->client.bottom - f->client.top};
}

BOOL CWnd::IsIconic() const {
    Fensterdaten* f = Record(this);
    return f != nullptr && f->minimiert ? TRUE : FALSE;
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    Fensterdaten* owner = Record(this);
    Meldung meldung{CString(lpszText),
                    lpszCaption != nullptr ? CString(lpszCaption) : CString(kStandardtitel), nType,
                    owner != nullptr ? owner->dialog : nullptr};
    Protokoll().push_back(meldung);
    // The box takes the focus while it is open and hands it back when it closes, as a window
    // that becomes active again does.
    Fensterdaten* fokus = Fokus();
    SetzeFokus(nullptr);
    if (Beobachter()) {
        const auto beobachter = Beobachter();
        beobachter(meldung);
    }
    if (fokus != nullptr && !fokus->dialog->abgebaut) SetzeFokus(fokus);
    return IDOK;
}
