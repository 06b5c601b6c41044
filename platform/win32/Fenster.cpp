#include "Fenster.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "DC.h"
#include "Dialog.h"
#include "Win32Text.h"
#include "WinApp.h"
#include "Zugaenglichkeit.h"

namespace win32 {

namespace {

struct Eintrag {
    CWnd* wnd = nullptr;            // the layer object; nullptr until someone asks for it
    std::unique_ptr<CWnd> wrapper;  // when the layer made the object for a foreign window
    WNDPROC original = nullptr;     // nullptr: not subclassed (another thread's window)
    bool dialog = false;            // messages go through CWnd::WindowProc
    UINT vorlage = 0;               // a dialog's template
    bool edit = false;              // typed characters are kept inside Windows-1252
    bool liste = false;             // a list view: a screen reader hears of its rows
    wchar_t hoheHaelfte = 0;        // first half of a surrogate pair typed into an edit
};

std::unordered_map<HWND, Eintrag>& Tabelle() {
    static std::unordered_map<HWND, Eintrag> tabelle;
    return tabelle;
}

Eintrag* Finde(HWND hWnd) {
    auto it = Tabelle().find(hWnd);
    return it == Tabelle().end() ? nullptr : &it->second;
}

void Entfernen(HWND hWnd) {
    auto it = Tabelle().find(hWnd);
    if (it == Tabelle().end()) return;
    std::unique_ptr<CWnd> wrapper = std::move(it->second.wrapper);
    if (CWnd* wnd = it->second.wnd) {
        wnd->m_hWnd = nullptr;
        if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == wnd)
            app->m_pMainWnd = nullptr;
    }
    Tabelle().erase(it);
    Vergiss(hWnd);
}

LRESULT CALLBACK SteuerelementProzedur(HWND, UINT, WPARAM, LPARAM);

bool IstKlasse(HWND hWnd, const wchar_t* name) {
    wchar_t klasse[32] = {};
    GetClassNameW(hWnd, klasse, 32);
    return lstrcmpiW(klasse, name) == 0;
}

// A control of this thread joins the table with its procedure replaced.
Eintrag& Uebernehmen(HWND hWnd) {
    Eintrag& e = Tabelle()[hWnd];
    if (e.original == nullptr) {
        e.edit = IstKlasse(hWnd, WC_EDITW);
        e.liste = IstKlasse(hWnd, WC_LISTVIEWW);
        e.original = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SteuerelementProzedur)));
    }
    return e;
}

// What an edit control receives for one typed UTF-16 unit: a character that Windows-1252 lacks
// becomes "?", a surrogate pair one "?" only. 0 means: nothing to type.
WPARAM Getippt(Eintrag& e, WPARAM zeichen) {
    const auto c = static_cast<wchar_t>(zeichen);
    if (c >= 0xD800 && c <= 0xDBFF) {
        e.hoheHaelfte = c;
        return 0;
    }
    const bool zweiteHaelfte = c >= 0xDC00 && c <= 0xDFFF;
    e.hoheHaelfte = 0;
    if (zweiteHaelfte) return L'?';
    if (c < 0x20 || c == 0x7F) return zeichen;  // editing keys: Backspace, Ctrl+A, ...
    return InCp1252(c) ? zeichen : L'?';
}

// Pasted text the same way: single-line fields take it up to the first line break. A field
// cannot hold NUL: one inside the text is dropped, and the text runs to the block's last NUL
// (its end), so that nothing after a NUL is lost.
void Einfuegen(HWND hWnd) {
    if ((GetWindowLongPtrW(hWnd, GWL_STYLE) & ES_READONLY) != 0) return;
    if (!OpenClipboard(hWnd)) return;
    std::wstring text;
    if (HANDLE daten = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* anfang = static_cast<const wchar_t*>(GlobalLock(daten))) {
            const std::wstring_view block(anfang, GlobalSize(daten) / sizeof(wchar_t));
            const std::wstring_view inhalt = block.substr(0, block.find_last_of(L'\0'));
            for (std::size_t i = 0; i < inhalt.size() && inhalt[i] != L'\r' && inhalt[i] != L'\n';
                 ++i) {
                const wchar_t c = inhalt[i];
                if (c == L'\0') continue;
                if (c >= 0xD800 && c <= 0xDBFF && i + 1 < inhalt.size() &&
                    inhalt[i + 1] >= 0xDC00 && inhalt[i + 1] <= 0xDFFF)
                    ++i;
                text += (c >= 0xD800 && c <= 0xDFFF) || !InCp1252(c) ? L'?' : c;
            }
            GlobalUnlock(daten);
        }
    }
    CloseClipboard();
    SendMessageW(hWnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

LRESULT CALLBACK SteuerelementProzedur(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Eintrag* e = Finde(hWnd);
    if (e == nullptr || e->original == nullptr)
        return DefWindowProcW(hWnd, message, wParam, lParam);
    const WNDPROC original = e->original;
    if (message == WM_NCDESTROY) {
        const LRESULT result = CallWindowProcW(original, hWnd, message, wParam, lParam);
        Entfernen(hWnd);
        return result;
    }
    switch (message) {
        case WM_GETOBJECT:
            // A control of a dialog, or a part of one (a list view's header).
            for (HWND eltern = GetParent(hWnd); eltern != nullptr; eltern = GetParent(eltern)) {
                const Eintrag* d = Finde(eltern);
                if (d == nullptr || !d->dialog) continue;
                LRESULT antwort = 0;
                if (Zugangsobjekt(hWnd, d->vorlage, wParam, lParam, antwort)) return antwort;
                break;
            }
            break;
        case WM_SETTEXT:
            if (e->edit && (GetWindowLongPtrW(hWnd, GWL_STYLE) & ES_READONLY) != 0) {
                const std::wstring vorher = FensterText(hWnd);
                const LRESULT result = CallWindowProcW(original, hWnd, message, wParam, lParam);
                const auto* neu = reinterpret_cast<const wchar_t*>(lParam);
                if (vorher != (neu != nullptr ? neu : L"")) TextGeaendert(hWnd);
                return result;
            }
            break;
        case WM_SHOWWINDOW:
            SichtbarkeitGeaendert();
            break;
        default:
            break;
    }
    if (e->edit) {
        if (message == WM_CHAR || message == WM_IME_CHAR) {
            wParam = Getippt(*e, wParam);
            if (wParam == 0) return 0;
        } else if (message == WM_PASTE) {
            Einfuegen(hWnd);
            return 0;
        }
    }
    if (e->liste) {
        const LRESULT result = CallWindowProcW(original, hWnd, message, wParam, lParam);
        ListeGeaendert(hWnd, message, wParam, result);
        return result;
    }
    return CallWindowProcW(original, hWnd, message, wParam, lParam);
}

// F1 without Shift, Ctrl or Alt is the help command.
bool IstHilfetaste() {
    return GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
}

LRESULT CALLBACK DialogFensterProzedur(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Eintrag* e = Finde(hWnd);
    if (e == nullptr || e->wnd == nullptr) {
        const WNDPROC original = e != nullptr ? e->original : nullptr;
        return original != nullptr ? CallWindowProcW(original, hWnd, message, wParam, lParam)
                                   : DefWindowProcW(hWnd, message, wParam, lParam);
    }
    CWnd* wnd = e->wnd;
    if (message == WM_NCDESTROY) {
        const LRESULT result = CallWindowProcW(e->original, hWnd, message, wParam, lParam);
        Entfernen(hWnd);
        return result;
    }
    Nachrichtenrahmen rahmen;
    if (message == WM_HELP) {
        // The help command has no control as its sender, so routing hands it on to the
        // application object when the dialog has no handler of its own.
        if (IstHilfetaste()) wnd->WindowProc(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
        return TRUE;
    }
    const UINT vorlage = e->vorlage;
    const LRESULT result = wnd->WindowProc(message, wParam, lParam);
    if (message == WM_NOTIFY && lParam != 0)
        Benachrichtigt(*reinterpret_cast<const NMHDR*>(lParam));
    // What a command changed is told once it has run to its end, not from inside it.
    if (Nachrichtenrahmen::Tiefe() == 1) MeldeAenderungen(hWnd, vorlage);
    return result;
}

BOOL CALLBACK SteuerelementUebernehmen(HWND hWnd, LPARAM) {
    Uebernehmen(hWnd);
    return TRUE;
}

void DialogAnbinden(HWND hWnd, CDialog* dlg) {
    Eintrag& e = Tabelle()[hWnd];
    e.wnd = dlg;
    e.dialog = true;
    e.vorlage = dlg->GetTemplateID();
    dlg->m_hWnd = hWnd;
    e.original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DialogFensterProzedur)));
    EnumChildWindows(hWnd, &SteuerelementUebernehmen, 0);
}

// A dialog whose template leaves the position to the platform opens centred over its owner
// (or in the work area when it has none), unless its initialisation placed it itself.
void Zentrieren(HWND hWnd) {
    RECT fenster;
    GetWindowRect(hWnd, &fenster);
    HMONITOR monitor = MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(monitor, &info);
    RECT bezug = info.rcWork;
    HWND owner = GetWindow(hWnd, GW_OWNER);
    if (owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &bezug);
    const LONG breite = fenster.right - fenster.left;
    const LONG hoehe = fenster.bottom - fenster.top;
    LONG x = bezug.left + (bezug.right - bezug.left - breite) / 2;
    LONG y = bezug.top + (bezug.bottom - bezug.top - hoehe) / 2;
    if (x + breite > info.rcWork.right) x = info.rcWork.right - breite;
    if (y + hoehe > info.rcWork.bottom) y = info.rcWork.bottom - hoehe;
    if (x < info.rcWork.left) x = info.rcWork.left;
    if (y < info.rcWork.top) y = info.rcWork.top;
    SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int g_tiefe = 0;

struct TemporaererDc {
    std::unique_ptr<CDC> dc;
    int tiefe;
};
std::vector<TemporaererDc>& TemporaereDcs() {
    static std::vector<TemporaererDc> dcs;
    return dcs;
}

}  // namespace

INT_PTR CALLBACK DialogProzedur(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
    // After initialisation the subclass procedure routes everything; the dialog manager's
    // own handling follows from this procedure answering FALSE.
    if (message != WM_INITDIALOG) return FALSE;
    auto* dlg = reinterpret_cast<CDialog*>(lParam);
    DialogAnbinden(hWnd, dlg);

    RECT vorher;
    GetWindowRect(hWnd, &vorher);
    BOOL fokusSetzen = FALSE;
    {
        Nachrichtenrahmen rahmen;
        fokusSetzen = dlg->OnInitDialog();
    }
    if (!IsWindow(hWnd)) return FALSE;
    RichteZugaenglichkeitEin(hWnd, dlg->GetTemplateID());
    RECT nachher;
    GetWindowRect(hWnd, &nachher);
    const auto stil = static_cast<DWORD>(GetWindowLongPtrW(hWnd, GWL_STYLE));
    if ((stil & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) == 0 && EqualRect(&vorher, &nachher))
        Zentrieren(hWnd);
    // The colours a dialog answers with may only exist at the end of its initialisation, after
    // it was first shown; so it is drawn once more with them.
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    return fokusSetzen;
}

WNDPROC UrspruenglicheProzedur(HWND hWnd) {
    const Eintrag* e = Finde(hWnd);
    return e != nullptr ? e->original : nullptr;
}

CWnd* Objekt(HWND hWnd) {
    if (hWnd == nullptr) return nullptr;
    if (Eintrag* e = Finde(hWnd); e != nullptr && e->wnd != nullptr) return e->wnd;
    if (!IsWindow(hWnd)) return nullptr;
    Eintrag* e = nullptr;
    if (GetWindowThreadProcessId(hWnd, nullptr) == GetCurrentThreadId()) {
        e = &Uebernehmen(hWnd);
    } else {
        // A window of another thread cannot be subclassed; its wrapper goes once it is gone.
        std::erase_if(Tabelle(), [](const auto& paar) {
            return paar.second.original == nullptr && !IsWindow(paar.first);
        });
        e = &Tabelle()[hWnd];
    }
    e->wrapper = std::make_unique<CWnd>();
    e->wrapper->m_hWnd = hWnd;
    e->wnd = e->wrapper.get();
    return e->wnd;
}

void Vergessen(CWnd* wnd) {
    Eintrag* e = Finde(wnd->m_hWnd);
    if (e == nullptr || e->wnd != wnd) return;
    if (e->dialog) {
        // The window outlives its object: it keeps running on its own procedure.
        if (IsWindow(wnd->m_hWnd))
            SetWindowLongPtrW(wnd->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(e->original));
        Tabelle().erase(wnd->m_hWnd);
    } else {
        e->wnd = nullptr;
        e->wrapper.release();  // the object is being destroyed by its owner right now
    }
    wnd->m_hWnd = nullptr;
}

Nachrichtenrahmen::Nachrichtenrahmen() { ++g_tiefe; }

Nachrichtenrahmen::~Nachrichtenrahmen() {
    std::erase_if(TemporaereDcs(), [](const TemporaererDc& t) { return t.tiefe >= g_tiefe; });
    --g_tiefe;
}

CDC* DcObjekt(HDC hDC) {
    if (hDC == nullptr) return nullptr;
    for (const TemporaererDc& t : TemporaereDcs()) {
        if (t.dc->m_hDC == hDC) return t.dc.get();
    }
    auto dc = std::make_unique<CDC>();
    dc->m_hDC = hDC;
    TemporaereDcs().push_back({std::move(dc), g_tiefe});
    return TemporaereDcs().back().dc.get();
}

int Nachrichtenrahmen::Tiefe() { return g_tiefe; }

void Anbinden(HWND hWnd, CWnd* wnd) {
    if (hWnd == nullptr || GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId()) return;
    Eintrag& e = Uebernehmen(hWnd);
    e.wnd = wnd;  // a wrapper handed out before stays valid beside it
    wnd->m_hWnd = hWnd;
}

}  // namespace win32
