#include "Programmlauf.h"

#include "Ferolant.h"
#include "Win32Text.h"
#include "resource.h"

// The import slot through which the layer calls MessageBeep.
extern "C" void* __imp_MessageBeep;

std::atomic<int> g_pieptoene{0};

namespace {

BOOL WINAPI Piep(UINT) {
    ++g_pieptoene;
    return TRUE;
}

struct Suche {
    HWND owner;  // nullptr: the main dialog
    bool auchVerborgen = false;
    HWND gefunden = nullptr;
};

BOOL CALLBACK Pruefe(HWND hWnd, LPARAM lParam) {
    auto& s = *reinterpret_cast<Suche*>(lParam);
    if (!IstDialog(hWnd) || (!s.auchVerborgen && !IsWindowVisible(hWnd))) return TRUE;
    const bool passt = s.owner == nullptr ? GetDlgItem(hWnd, IDC_TASTE_GLEICH) != nullptr
                                          : GetWindow(hWnd, GW_OWNER) == s.owner;
    if (passt) s.gefunden = hWnd;
    return passt ? FALSE : TRUE;
}

void Taste(WORD vk, bool los) {
    INPUT eingabe{};
    eingabe.type = INPUT_KEYBOARD;
    eingabe.ki.wVk = vk;
    eingabe.ki.dwFlags = los ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &eingabe, sizeof(eingabe));
}

DWORD WINAPI Oberflaeche(void*) { return static_cast<DWORD>(AfxWinMain()); }

}  // namespace

void PiepZaehlen() {
    DWORD alt = 0;
    VirtualProtect(&__imp_MessageBeep, sizeof(void*), PAGE_READWRITE, &alt);
    __imp_MessageBeep = reinterpret_cast<void*>(&Piep);
    VirtualProtect(&__imp_MessageBeep, sizeof(void*), alt, &alt);
}

bool IstDialog(HWND hWnd) {
    wchar_t klasse[16] = {};
    GetClassNameW(hWnd, klasse, 16);
    return lstrcmpW(klasse, L"#32770") == 0;
}

void Druecke(std::initializer_list<WORD> tasten) {
    for (WORD vk : tasten) Taste(vk, false);
    for (auto it = std::rbegin(tasten); it != std::rend(tasten); ++it) Taste(*it, true);
}

// The display learns of a pointer moved by the system only a little later and may move it back
// meanwhile: the click waits until the pointer stays where it was put.
void Klicke(POINT punkt) {
    Warte([&] {
        SetCursorPos(punkt.x, punkt.y);
        Sleep(100);
        POINT jetzt{};
        GetCursorPos(&jetzt);
        return jetzt.x == punkt.x && jetzt.y == punkt.y;
    });
    const int breite = GetSystemMetrics(SM_CXSCREEN);
    const int hoehe = GetSystemMetrics(SM_CYSCREEN);
    INPUT e[2] = {};
    for (INPUT& i : e) {
        i.type = INPUT_MOUSE;
        i.mi.dx = (punkt.x * 65536 + breite / 2) / breite;
        i.mi.dy = (punkt.y * 65536 + hoehe / 2) / hoehe;
    }
    e[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
    e[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
    SendInput(2, e, sizeof(INPUT));
}

POINT Schliessknopf(HWND fenster) {
    RECT r;
    GetWindowRect(fenster, &r);
    POINT oben{0, 0};
    ClientToScreen(fenster, &oben);
    const LONG y = (r.top + oben.y) / 2;
    for (LONG x = r.right - 1; x > r.left; --x) {
        if (SendMessageW(fenster, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return {x - 2, y};
    }
    return {-1, -1};
}

std::wstring Text(HWND hWnd) { return win32::FensterText(hWnd); }

bool Programmlauf::Starte() {
    g_pieptoene = 0;
    m_thread = CreateThread(nullptr, 0, &Oberflaeche, nullptr, 0, &m_threadId);
    if (m_thread == nullptr) return false;
    if (!Warte([&] { return (m_dlg = Dialog(nullptr)) != nullptr; }, 20000)) return false;
    SetForegroundWindow(m_dlg);
    return Abarbeiten();
}

bool Programmlauf::Beende() {
    if (m_thread == nullptr) return true;
    bool beendet = Beendet(0);
    if (!beendet) {
        while (HWND box = Dialog(m_dlg)) {
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            Warte([&] { return !IsWindow(box); });
        }
        PostMessageW(Item(IDOK), BM_CLICK, 0, 0);
        beendet = Beendet(10000);
    }
    CloseHandle(m_thread);
    m_thread = nullptr;
    return beendet;
}

HWND Programmlauf::Dialog(HWND owner, bool auchVerborgen) const {
    Suche s{owner, auchVerborgen};
    EnumThreadWindows(m_threadId, &Pruefe, reinterpret_cast<LPARAM>(&s));
    return s.gefunden;
}

HWND Programmlauf::Fokus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(m_threadId, &info);
    return info.hwndFocus;
}

bool Programmlauf::Abarbeiten() {
    HWND marke = Item(IDCANCEL);
    m_marke = !m_marke;
    PostMessageW(marke, BM_SETSTATE, m_marke ? TRUE : FALSE, 0);
    return Warte([&] {
        return !IsWindow(marke) ||
               ((SendMessageW(marke, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0) == m_marke;
    });
}

void Programmlauf::Tippe(std::initializer_list<WORD> tasten) {
    SetForegroundWindow(m_dlg);
    Druecke(tasten);
}

POINT Programmlauf::Bildpunkt(int xDlu, int yDlu) const {
    RECT r{xDlu, yDlu, xDlu, yDlu};
    MapDialogRect(m_dlg, &r);
    POINT p{r.left, r.top};
    ClientToScreen(m_dlg, &p);
    return p;
}
