// The driver on the Win32 window, under Wine: the program runs on a thread of its own as
// Ferolant.exe runs, and the steps work its dialog from the test's thread with the mouse and
// keyboard input the system delivers (SendInput). Each action returns once the program's thread
// has taken the input from its queue and handled everything after it; a message box that opened
// meanwhile is answered with OK, and a dialog goes to the handler.
#include <gtest/gtest.h>

#include <mutex>
#include <utility>

#include "EingebetteteRessourcen.h"
#include "Ferolant.h"
#include "FerolantDlg.h"
#include "Programmlauf.h"
#include "Ressourcen.h"
#include "Treiber.h"
#include "Win32Text.h"

// The import slot through which the layer calls MessageBoxW: the boxes are noted as they open.
extern "C" void* __imp_MessageBoxW;

namespace konformitaet {
namespace {

using MessageBoxZeiger = int(WINAPI*)(HWND, LPCWSTR, LPCWSTR, UINT);
MessageBoxZeiger g_messageBox = nullptr;

// What the program's thread notes for the test's: boxes, ups of keys and buttons taken from
// its queue, a minimised main dialog and the data it ended with.
std::mutex g_sperre;
HWND g_haupt = nullptr;
std::vector<Meldung> g_meldungen;
std::atomic<int> g_losgelassen{0};
std::atomic<bool> g_minimiert{false};
Enddaten g_ende;

int WINAPI NotiereBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT typ) {
    Meldung m{win32::Schmal(text),
              win32::Schmal(caption),
              (typ & MB_ICONMASK) == MB_ICONINFORMATION,
              owner == g_haupt,
              {}};
    for (int id : kFelder) m.felder.push_back(win32::Schmal(Text(GetDlgItem(g_haupt, id))));
    {
        const std::lock_guard<std::mutex> halt(g_sperre);
        g_meldungen.push_back(m);
    }
    return g_messageBox(owner, text, caption, typ);
}

LRESULT CALLBACK Abgeholt(int code, WPARAM wParam, LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        switch (msg->message) {
            case WM_KEYUP:
            case WM_SYSKEYUP:
            case WM_LBUTTONUP:
            case WM_NCLBUTTONUP:
                ++g_losgelassen;
                break;
            default:
                break;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK Zugestellt(int code, WPARAM wParam, LPARAM lParam) {
    const auto* msg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && msg->hwnd == g_haupt) {
        if (msg->message == WM_SIZE && msg->wParam == SIZE_MINIMIZED) g_minimiert = true;
        // The dialog object still lives while its window goes.
        if (msg->message == WM_DESTROY && theApp.m_pMainWnd != nullptr) {
            const std::lock_guard<std::mutex> halt(g_sperre);
            g_ende = static_cast<const FerolantFormular&>(
                *static_cast<CFerolantDlg*>(theApp.m_pMainWnd));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::wstring Utf16(const std::string& utf8) {
    const int laenge = static_cast<int>(utf8.size());
    std::wstring breit(static_cast<std::size_t>(laenge), L'\0');
    breit.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), laenge, breit.data(), laenge)));
    return breit;
}

const Dialogvorlage& Vorlage(UINT id) {
    static const Ressourcen res(FerolantRessourcen());
    static const Dialogvorlage info = res.Dialog(IDD_ABOUTBOX).value();
    static const Dialogvorlage entwicklung = res.Dialog(IDD_ZINSENTWICKLUNG).value();
    return id == IDD_ABOUTBOX ? info : entwicklung;
}

class Win32treiber : public Treiber {
public:
    Win32treiber() {
        if (g_messageBox == nullptr) {
            DWORD alt = 0;
            VirtualProtect(&__imp_MessageBoxW, sizeof(void*), PAGE_READWRITE, &alt);
            g_messageBox = reinterpret_cast<MessageBoxZeiger>(__imp_MessageBoxW);
            __imp_MessageBoxW = reinterpret_cast<void*>(&NotiereBox);
            VirtualProtect(&__imp_MessageBoxW, sizeof(void*), alt, &alt);
        }
    }

    int Laufe(const std::function<void()>& schritte) override {
        {
            const std::lock_guard<std::mutex> halt(g_sperre);
            g_meldungen.clear();
            g_ende = Enddaten{};
        }
        EXPECT_TRUE(m_lauf.Starte()) << "the main dialog did not show";
        if (m_lauf.m_dlg == nullptr) {
            m_lauf.Beende();
            return -1;
        }
        g_haupt = m_vorn = m_lauf.m_dlg;
        HHOOK abgeholt = SetWindowsHookExW(WH_GETMESSAGE, &Abgeholt, nullptr, m_lauf.m_threadId);
        HHOOK zugestellt =
            SetWindowsHookExW(WH_CALLWNDPROC, &Zugestellt, nullptr, m_lauf.m_threadId);
        schritte();
        if (Laeuft()) Klicke(IDOK);
        EXPECT_TRUE(m_lauf.Beendet(10000)) << "\"Beenden\" did not end the program";
        DWORD status = 1;
        GetExitCodeThread(m_lauf.m_thread, &status);
        m_lauf.Beende();
        UnhookWindowsHookEx(abgeholt);
        UnhookWindowsHookEx(zugestellt);
        g_haupt = m_vorn = nullptr;
        return static_cast<int>(status);
    }

    void BeiUnterdialog(std::function<void(UINT)> handler) override {
        m_unterdialog = std::move(handler);
    }

    void Klicke(int id) override { KlickeIn(m_vorn, id); }
    void KlickeImHauptdialog(int id) override { KlickeIn(m_lauf.m_dlg, id); }
    // Typed characters come to the focused window as the keyboard layout makes them, one
    // UTF-16 unit at a time.
    void Tippe(int id, const std::string& text) override {
        Klicke(id);
        SendMessageW(Fenster(id), EM_SETSEL, 0, -1);
        HWND fokus = m_lauf.Fokus();
        for (const wchar_t zeichen : Utf16(text))
            PostMessageW(fokus != nullptr ? fokus : m_vorn, WM_CHAR, zeichen, 1);
        Abgeschlossen();
    }
    void Druecke(Taste taste) override {
        SetForegroundWindow(m_vorn);
        switch (taste) {
            case Taste::Enter:
                return Tasten({VK_RETURN});
            case Taste::Escape:
                return Tasten({VK_ESCAPE});
            case Taste::Leertaste:
                return Tasten({VK_SPACE});
            case Taste::Tab:
                return Tasten({VK_TAB});
            case Taste::UmschaltTab:
                return Tasten({VK_SHIFT, VK_TAB});
            case Taste::F1:
                return Tasten({VK_F1});
            case Taste::AltF4:
                return Tasten({VK_MENU, VK_F4});
        }
    }
    void Fokussiere(int id) override {
        SendMessageW(m_vorn, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(m_vorn, id)), TRUE);
        Abgeschlossen();
    }
    void Schliessknopf() override {
        const POINT knopf = ::Schliessknopf(m_vorn);
        ASSERT_GE(knopf.x, 0) << "no close button in the caption";
        SetForegroundWindow(m_vorn);
        Mausklick(m_vorn, knopf);
    }
    void Schliessanfrage() override {
        PostMessageW(m_vorn, WM_CLOSE, 0, 0);
        Abgeschlossen();
    }
    // The minimised state is noted from the window's size notification: without a window
    // manager Wine restores a minimised window at once.
    void Systembefehl(UINT befehl) override {
        g_minimiert = false;
        PostMessageW(m_lauf.m_dlg, WM_SYSCOMMAND, befehl, 0);
        Abgeschlossen();
    }
    void SetzeText(int id, const CString& text) override {
        SetWindowTextW(Fenster(id), win32::Breit(text.GetString()).c_str());
        Abgeschlossen();
    }

    CString Text(int id) override { return win32::Schmal(::Text(Fenster(id))); }
    bool Sichtbar(int id) override { return IsWindowVisible(Fenster(id)) != FALSE; }
    bool Bedienbar(int id) override { return IsWindowEnabled(Fenster(id)) != FALSE; }
    bool Angehakt(int id) override {
        return SendMessageW(Fenster(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    int Fokus() override {
        HWND fokus = m_lauf.Fokus();
        return fokus != nullptr && GetParent(fokus) == m_vorn ? GetDlgCtrlID(fokus) : 0;
    }
    // The colour request the system makes for the control's class and style, answered into a
    // device context whose colours start as none of the program's.
    std::optional<Farben> FarbenVon(int id) override {
        constexpr COLORREF kUnberuehrt = RGB(1, 2, 3);
        HWND fenster = Fenster(id);
        HDC dc = CreateCompatibleDC(nullptr);
        SetBkColor(dc, kUnberuehrt);
        SetTextColor(dc, kUnberuehrt);
        const auto pinsel = reinterpret_cast<HBRUSH>(
            SendMessageW(m_vorn, Farbfrage(fenster), reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(fenster)));
        LOGBRUSH art{};
        std::optional<Farben> farben;
        if (pinsel != nullptr && GetObjectW(pinsel, sizeof(art), &art) == sizeof(art)) {
            farben = Farben{art.lbColor, GetTextColor(dc), GetBkColor(dc)};
            // The dialog's own answer colours its surface only.
            if (id == 0 && farben->text == kUnberuehrt) farben->text = std::nullopt;
            if (id == 0 && farben->textHintergrund == kUnberuehrt)
                farben->textHintergrund = std::nullopt;
        }
        DeleteDC(dc);
        return farben;
    }
    std::vector<Menuepunkt> Systemmenue() override {
        std::vector<Menuepunkt> punkte;
        HMENU menue = GetSystemMenu(m_lauf.m_dlg, FALSE);
        for (int i = 0; i < GetMenuItemCount(menue); ++i) {
            wchar_t text[128] = {};
            MENUITEMINFOW info{};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
            info.dwTypeData = text;
            info.cch = 128;
            GetMenuItemInfoW(menue, static_cast<UINT>(i), TRUE, &info);
            punkte.push_back({(info.fType & MFT_SEPARATOR) != 0, info.wID, win32::Schmal(text)});
        }
        return punkte;
    }

    bool Laeuft() override { return !m_lauf.Beendet(0) && IsWindow(m_lauf.m_dlg); }
    bool Minimiert() override { return g_minimiert || IsIconic(m_lauf.m_dlg); }
    bool NimmtEingaben() override { return IsWindowEnabled(m_lauf.m_dlg) != FALSE; }
    int Signaltoene() override { return g_pieptoene; }
    std::vector<Meldung> Meldungen() override {
        const std::lock_guard<std::mutex> halt(g_sperre);
        return g_meldungen;
    }
    Enddaten Ende() override {
        const std::lock_guard<std::mutex> halt(g_sperre);
        return g_ende;
    }

private:
    HWND Fenster(int id) const {
        HWND fenster = id == 0 ? m_vorn : GetDlgItem(m_vorn, id);
        EXPECT_NE(fenster, nullptr) << id;
        return fenster;
    }

    static UINT Farbfrage(HWND fenster) {
        wchar_t klasse[16] = {};
        GetClassNameW(fenster, klasse, 16);
        const auto stil = static_cast<DWORD>(GetWindowLongW(fenster, GWL_STYLE));
        if (IstDialog(fenster)) return WM_CTLCOLORDLG;
        if (lstrcmpiW(klasse, L"Edit") == 0)
            return (stil & ES_READONLY) || !IsWindowEnabled(fenster) ? WM_CTLCOLORSTATIC
                                                                     : WM_CTLCOLOREDIT;
        if (lstrcmpiW(klasse, L"Button") == 0) {
            const DWORD art = stil & BS_TYPEMASK;
            if (art == BS_PUSHBUTTON || art == BS_DEFPUSHBUTTON) return WM_CTLCOLORBTN;
        }
        return WM_CTLCOLORSTATIC;
    }

    void KlickeIn(HWND dialog, int id) {
        HWND element = GetDlgItem(dialog, id);
        ASSERT_NE(element, nullptr) << id;
        RECT r;
        GetWindowRect(element, &r);
        Mausklick(dialog, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }

    // A window that is disabled (a dialog over it) gets no mouse input: nothing to wait for.
    void Mausklick(HWND dialog, POINT punkt) {
        const int vorher = g_losgelassen;
        ::Klicke(punkt);
        if (IsWindowEnabled(dialog)) WarteAufLoslassen(vorher + 1);
        Abgeschlossen();
    }

    void Tasten(std::initializer_list<WORD> tasten) {
        const int vorher = g_losgelassen;
        ::Druecke(tasten);
        WarteAufLoslassen(vorher + static_cast<int>(tasten.size()));
        Abgeschlossen();
    }

    void WarteAufLoslassen(int anzahl) {
        EXPECT_TRUE(Warte([&] { return g_losgelassen >= anzahl || m_lauf.Beendet(0); }))
            << "the program did not take the input";
    }

    // Once everything posted is handled: the message boxes answered with OK, and each dialog
    // the one in front opened handed to the handler, until none is left.
    void Abgeschlossen() {
        m_lauf.Abarbeiten();
        while (HWND box = m_lauf.Dialog(m_vorn, true)) {
            EXPECT_TRUE(Warte([&] { return IsWindowVisible(box) || !IsWindow(box); }))
                << "the dialog does not show";
            if (!IsWindow(box)) continue;
            if (IstUnterdialog(box)) {
                const UINT vorlage = GetDlgItem(box, IDC_ENTWICKLUNG_TABELLE) != nullptr
                                         ? IDD_ZINSENTWICKLUNG
                                         : IDD_ABOUTBOX;
                if (!m_unterdialog) {
                    ADD_FAILURE() << "an unexpected dialog " << vorlage;
                    PostMessageW(box, WM_CLOSE, 0, 0);
                } else {
                    HWND vorher = std::exchange(m_vorn, box);
                    m_unterdialog(vorlage);
                    m_vorn = vorher;
                }
            } else {
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            }
            EXPECT_TRUE(Warte([&] { return !IsWindow(box); })) << "the box stays open";
            m_lauf.Abarbeiten();
        }
    }

    static bool IstUnterdialog(HWND box) {
        if (GetDlgItem(box, IDC_ENTWICKLUNG_TABELLE) != nullptr) return true;
        return win32::Schmal(::Text(box)) == Vorlage(IDD_ABOUTBOX).titel;
    }

    Programmlauf m_lauf;
    HWND m_vorn = nullptr;
    std::function<void(UINT)> m_unterdialog;
};

}  // namespace

std::unique_ptr<Treiber> NeuerTreiber() { return std::make_unique<Win32treiber>(); }

}  // namespace konformitaet
