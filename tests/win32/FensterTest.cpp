// The program on the real window system: theApp starts as Ferolant.exe starts, on a thread of
// this process, and the tests work its dialog from the main thread with the input and the
// messages that the user and the system would send.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "EingebetteteRessourcen.h"
#include "Farben.h"
#include "Ferolant.h"
#include "Ressourcen.h"
#include "Win32Text.h"
#include "Zinsentwicklung.h"
#include "Zinsverlauf.h"
#include "resource.h"

// The import slot through which the layer calls MessageBeep: redirected to count the beeps.
extern "C" void* __imp_MessageBeep;

namespace {

std::atomic<int> g_pieptoene{0};

BOOL WINAPI Piep(UINT) {
    ++g_pieptoene;
    return TRUE;
}

void PiepZaehlen() {
    DWORD alt = 0;
    VirtualProtect(&__imp_MessageBeep, sizeof(void*), PAGE_READWRITE, &alt);
    __imp_MessageBeep = reinterpret_cast<void*>(&Piep);
    VirtualProtect(&__imp_MessageBeep, sizeof(void*), alt, &alt);
}

// The shell's colours, which the window must show.
constexpr COLORREF kHintergrund = kFarbeHintergrund;
constexpr COLORREF kGruen = kFarbeGruen;
constexpr COLORREF kWeiss = kFarbeWeiss;
constexpr COLORREF kSchwarz = kFarbeSchwarz;
constexpr COLORREF kBlau = kFarbeBlau;

const Dialogvorlage& Vorlage(std::uint16_t id) {
    static const Ressourcen res(FerolantRessourcen());
    static const Dialogvorlage haupt = res.Dialog(IDD_FEROLANT_DIALOG).value();
    static const Dialogvorlage info = res.Dialog(IDD_ABOUTBOX).value();
    return id == IDD_ABOUTBOX ? info : haupt;
}

std::wstring Titel(std::uint16_t id) { return win32::Breit(Vorlage(id).titel.GetString()); }

template <class Bedingung>
bool Warte(Bedingung bedingung, DWORD ms = 5000) {
    const ULONGLONG ende = GetTickCount64() + ms;
    while (!bedingung()) {
        if (GetTickCount64() > ende) return false;
        Sleep(5);
    }
    return true;
}

bool IstDialog(HWND hWnd) {
    wchar_t klasse[16] = {};
    GetClassNameW(hWnd, klasse, 16);
    return lstrcmpW(klasse, L"#32770") == 0;
}

struct Suche {
    HWND owner;  // nullptr: the main dialog
    HWND gefunden = nullptr;
};

BOOL CALLBACK Pruefe(HWND hWnd, LPARAM lParam) {
    auto& s = *reinterpret_cast<Suche*>(lParam);
    if (!IstDialog(hWnd) || !IsWindowVisible(hWnd)) return TRUE;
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

// Presses the keys in order and lets go of them in reverse, like a chord.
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

std::wstring Text(HWND hWnd) { return win32::FensterText(hWnd); }

// The window as the screen shows it, as a bitmap file.
void SchreibeBild(HWND fenster, const char* name) {
    HDC bildschirm = GetDC(nullptr);
    RECT r;
    GetWindowRect(fenster, &r);
    const int breite = r.right - r.left;
    const int hoehe = r.bottom - r.top;
    HDC speicher = CreateCompatibleDC(bildschirm);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = breite;
    info.bmiHeader.biHeight = hoehe;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP bild = CreateDIBSection(bildschirm, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ alt = SelectObject(speicher, bild);
    BitBlt(speicher, 0, 0, breite, hoehe, bildschirm, r.left, r.top, SRCCOPY);
    GdiFlush();
    const auto zeile = static_cast<DWORD>((breite * 3 + 3) & ~3);
    BITMAPFILEHEADER kopf{};
    kopf.bfType = 0x4D42;
    kopf.bfOffBits = sizeof(kopf) + sizeof(info.bmiHeader);
    kopf.bfSize = kopf.bfOffBits + zeile * static_cast<DWORD>(hoehe);
    if (FILE* datei = std::fopen(name, "wb")) {
        std::fwrite(&kopf, sizeof(kopf), 1, datei);
        std::fwrite(&info.bmiHeader, sizeof(info.bmiHeader), 1, datei);
        std::fwrite(bits, 1, zeile * static_cast<DWORD>(hoehe), datei);
        std::fclose(datei);
    }
    SelectObject(speicher, alt);
    DeleteObject(bild);
    DeleteDC(speicher);
    ReleaseDC(nullptr, bildschirm);
}

class Programm : public ::testing::Test {
protected:
    void SetUp() override {
        g_pieptoene = 0;
        m_thread = CreateThread(nullptr, 0, &Oberflaeche, nullptr, 0, &m_threadId);
        ASSERT_NE(m_thread, nullptr);
        ASSERT_TRUE(Warte([&] { return (m_dlg = Dialog(nullptr)) != nullptr; }, 20000));
        SetForegroundWindow(m_dlg);
        Abarbeiten();
    }

    void TearDown() override {
        if (m_thread == nullptr) return;
        if (!Beendet(0)) {
            while (HWND box = Dialog(m_dlg)) {
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                Warte([&] { return !IsWindow(box); });
            }
            PostMessageW(Item(IDOK), BM_CLICK, 0, 0);
            EXPECT_TRUE(Beendet(10000)) << "\"Beenden\" did not end the program";
        }
        CloseHandle(m_thread);
    }

    static DWORD WINAPI Oberflaeche(void*) { return static_cast<DWORD>(AfxWinMain()); }

    bool Beendet(DWORD ms) const { return WaitForSingleObject(m_thread, ms) == WAIT_OBJECT_0; }

    // The main dialog (owner nullptr) or a dialog box it owns, of the program's thread.
    HWND Dialog(HWND owner) const {
        Suche s{owner};
        EnumThreadWindows(m_threadId, &Pruefe, reinterpret_cast<LPARAM>(&s));
        return s.gefunden;
    }

    HWND Item(int id) const { return GetDlgItem(m_dlg, id); }

    HWND Fokus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        GetGUIThreadInfo(m_threadId, &info);
        return info.hwndFocus;
    }

    // Until the program's thread has handled everything posted so far: a mark is posted behind
    // it, in the pushed state of the hidden "Abbrechen" button, which nothing else touches.
    void Abarbeiten() {
        HWND marke = Item(IDCANCEL);
        m_marke = !m_marke;
        PostMessageW(marke, BM_SETSTATE, m_marke ? TRUE : FALSE, 0);
        ASSERT_TRUE(Warte([&] {
            return ((SendMessageW(marke, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0) == m_marke;
        }));
    }

    // Keyboard input reaches the window in front, after everything posted.
    void Tippe(std::initializer_list<WORD> tasten) {
        SetForegroundWindow(m_dlg);
        Druecke(tasten);
    }

    POINT Bildpunkt(int xDlu, int yDlu) const {
        RECT r{xDlu, yDlu, xDlu, yDlu};
        MapDialogRect(m_dlg, &r);
        POINT p{r.left, r.top};
        ClientToScreen(m_dlg, &p);
        return p;
    }

    HANDLE m_thread = nullptr;
    DWORD m_threadId = 0;
    HWND m_dlg = nullptr;
    bool m_marke = false;
};

TEST_F(Programm, StartsAsTheProgramStarts) {
    EXPECT_EQ(Text(m_dlg), Titel(IDD_FEROLANT_DIALOG));
    EXPECT_EQ(theApp.m_pMainWnd != nullptr ? theApp.m_pMainWnd->m_hWnd : nullptr, m_dlg);
    EXPECT_EQ(theApp.m_strAppName, "ferolant_win32_fenster_tests");  // the module's name
    EXPECT_EQ(theApp.m_strRegistryKey, "Vom lokalen Anwendungs-Assistenten generierte Anwendungen");

    // The focus on the first tab stop, "Beenden"; the box ticked; the query row as for compound
    // interest; the cancel button neither visible nor enabled.
    EXPECT_EQ(Fokus(), Item(IDOK));
    EXPECT_EQ(SendMessageW(Item(IDC_ZINSESZINS), BM_GETCHECK, 0, 0), BST_CHECKED);
    for (int id : {IDC_LBL_ZINSEN_NACH, IDC_ZINSJAHRE, IDC_LBL_JAHRE_SIND, IDC_ZINSEN_NACH})
        EXPECT_TRUE(IsWindowVisible(Item(id))) << id;
    for (int id : {IDC_LBL_ZINSEN_PRO_JAHR, IDC_LBL_OHNE_ZINSESZINS, IDCANCEL})
        EXPECT_FALSE(IsWindowVisible(Item(id))) << id;
    EXPECT_FALSE(IsWindowEnabled(Item(IDCANCEL)));

    // The manifest's common controls 6: only their buttons know their ideal size.
    SIZE ideal{};
    EXPECT_TRUE(SendMessageW(Item(IDOK), BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)));

    const auto icon = SendMessageW(m_dlg, WM_GETICON, ICON_BIG, 0);
    EXPECT_NE(icon, 0);
    EXPECT_EQ(SendMessageW(m_dlg, WM_GETICON, ICON_SMALL, 0), icon);
    EXPECT_EQ(SendMessageW(m_dlg, WM_QUERYDRAGICON, 0, 0), icon);
}

TEST_F(Programm, SystemMenuEndsInZinsentwicklungAndTheAboutEntry) {
    HMENU menu = GetSystemMenu(m_dlg, FALSE);
    ASSERT_NE(menu, nullptr);
    const int anzahl = GetMenuItemCount(menu);
    ASSERT_GE(anzahl, 4);
    MENUITEMINFOW trenner{};
    trenner.cbSize = sizeof(trenner);
    trenner.fMask = MIIM_FTYPE;
    ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(anzahl - 3), TRUE, &trenner));
    EXPECT_NE(trenner.fType & MFT_SEPARATOR, 0u);
    EXPECT_EQ(GetMenuItemID(menu, anzahl - 2), static_cast<UINT>(IDM_ZINSENTWICKLUNG));
    EXPECT_EQ(GetMenuItemID(menu, anzahl - 1), static_cast<UINT>(IDM_ABOUTBOX));
    wchar_t text[64] = {};
    GetMenuStringW(menu, static_cast<UINT>(anzahl - 2), text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"&Zinsentwicklung...");
    GetMenuStringW(menu, static_cast<UINT>(anzahl - 1), text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"&Info \u00FCber Ferolant...");
}

// How the user tries to leave through cancel.
enum class Abbruch { Escape, AltF4, Schliessknopf, WmClose, ScClose };

class Verweigert : public Programm, public ::testing::WithParamInterface<Abbruch> {};

TEST_P(Verweigert, WindowStaysAndBeeps) {
    switch (GetParam()) {
        case Abbruch::Escape:
            Tippe({VK_ESCAPE});
            break;
        case Abbruch::AltF4:
            Tippe({VK_MENU, VK_F4});
            break;
        case Abbruch::Schliessknopf: {
            // The caption's close button, found by the window's own hit test.
            RECT r;
            GetWindowRect(m_dlg, &r);
            RECT client{};
            GetClientRect(m_dlg, &client);
            POINT oben{0, 0};
            ClientToScreen(m_dlg, &oben);
            const LONG y = (r.top + oben.y) / 2;
            POINT knopf{-1, -1};
            for (LONG x = r.right - 1; x > r.left; --x) {
                if (SendMessageW(m_dlg, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
                    knopf = {x - 2, y};
                    break;
                }
            }
            ASSERT_GE(knopf.x, 0) << "no close button in the caption";
            SetForegroundWindow(m_dlg);
            Klicke(knopf);
            break;
        }
        case Abbruch::WmClose:
            PostMessageW(m_dlg, WM_CLOSE, 0, 0);
            break;
        case Abbruch::ScClose:
            PostMessageW(m_dlg, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
    }
    EXPECT_TRUE(Warte([] { return g_pieptoene.load() >= 1; })) << "no beep";
    Abarbeiten();
    Abarbeiten();
    EXPECT_EQ(g_pieptoene.load(), 1);
    EXPECT_FALSE(Beendet(0));
    EXPECT_TRUE(IsWindowVisible(m_dlg));
    EXPECT_EQ(Dialog(m_dlg), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Abbrueche, Verweigert,
                         ::testing::Values(Abbruch::Escape, Abbruch::AltF4, Abbruch::Schliessknopf,
                                           Abbruch::WmClose, Abbruch::ScClose));

std::atomic<bool> g_minimiert{false};

LRESULT CALLBACK MerkeMinimiert(int code, WPARAM wParam, LPARAM lParam) {
    const auto* nachricht = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && nachricht->message == WM_SIZE && nachricht->wParam == SIZE_MINIMIZED)
        g_minimiert = true;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class Systembefehl : public Programm, public ::testing::WithParamInterface<unsigned> {};

TEST_P(Systembefehl, OfTheAboutEntryOpensTheAboutBox) {
    SetWindowTextW(Item(IDC_GRUNDKAPITAL), L"1234");
    // Posted: the About box runs a modal loop until it is closed.
    PostMessageW(m_dlg, WM_SYSCOMMAND, GetParam(), 0);
    HWND box = nullptr;
    ASSERT_TRUE(Warte([&] { return (box = Dialog(m_dlg)) != nullptr; })) << "no About box";
    EXPECT_EQ(Text(box), Titel(IDD_ABOUTBOX));
    EXPECT_FALSE(IsWindowEnabled(m_dlg));
    // Centred over the main dialog.
    RECT innen, aussen;
    GetWindowRect(box, &innen);
    GetWindowRect(m_dlg, &aussen);
    EXPECT_NEAR((innen.left + innen.right) / 2, (aussen.left + aussen.right) / 2, 2);
    EXPECT_NEAR((innen.top + innen.bottom) / 2, (aussen.top + aussen.bottom) / 2, 2);

    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(Warte([&] { return !IsWindow(box); }));
    EXPECT_TRUE(Warte([&] { return IsWindowEnabled(m_dlg) != FALSE; }));
    EXPECT_EQ(Text(Item(IDC_GRUNDKAPITAL)), L"1234");
}

INSTANTIATE_TEST_SUITE_P(SechzehnBisEinunddreissig, Systembefehl,
                         ::testing::Values(16u, 17u, 31u, 65552u));

// System commands 32 to 47 open "Zinsentwicklung" over the dialog: the system's list view with
// the column names as its header and the amounts right-aligned, one row per pass of the last
// "=", the chart drawn by its owner in its two colours (zinsentwicklung.bmp), and "Kopieren"
// puts the table on the clipboard.
class Entwicklungsbefehl : public Programm, public ::testing::WithParamInterface<unsigned> {};

TEST_P(Entwicklungsbefehl, OpensTheYearByYearWindow) {
    for (const auto& [id, text] : {std::pair{IDC_GRUNDKAPITAL, L"1000"},
                                   std::pair{IDC_ZINSSATZ, L"5"}, std::pair{IDC_LAUFZEIT, L"3"}})
        SetWindowTextW(Item(id), text);
    PostMessageW(Item(IDC_TASTE_GLEICH), BM_CLICK, 0, 0);
    Abarbeiten();
    ASSERT_EQ(Text(Item(IDC_ERGEBNIS)), L"1157.63 \u20AC");

    PostMessageW(m_dlg, WM_SYSCOMMAND, GetParam(), 0);
    HWND fenster = nullptr;
    ASSERT_TRUE(Warte([&] { return (fenster = Dialog(m_dlg)) != nullptr; })) << "no window";
    EXPECT_FALSE(IsWindowEnabled(m_dlg));
    HWND liste = GetDlgItem(fenster, IDC_ENTWICKLUNG_TABELLE);
    ASSERT_NE(liste, nullptr);
    wchar_t klasse[32] = {};
    GetClassNameW(liste, klasse, 32);
    EXPECT_STREQ(klasse, WC_LISTVIEWW);
    EXPECT_EQ(Text(GetDlgItem(fenster, IDC_ENTWICKLUNG_KOPF)),
              win32::Breit(Kopfzeile(g_Zinsverlauf)));

    const auto namen = Spaltennamen();
    auto* kopf = reinterpret_cast<HWND>(SendMessageW(liste, LVM_GETHEADER, 0, 0));
    ASSERT_NE(kopf, nullptr);
    EXPECT_EQ(SendMessageW(kopf, HDM_GETITEMCOUNT, 0, 0), static_cast<LRESULT>(namen.size()));
    for (std::size_t i = 0; i < namen.size(); ++i) {
        wchar_t titel[64] = {};
        LVCOLUMNW spalte{};
        spalte.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
        spalte.pszText = titel;
        spalte.cchTextMax = 64;
        ASSERT_TRUE(SendMessageW(liste, LVM_GETCOLUMNW, i, reinterpret_cast<LPARAM>(&spalte)));
        EXPECT_EQ(std::wstring(titel), win32::Breit(namen[i]));
        EXPECT_EQ(spalte.fmt & LVCFMT_JUSTIFYMASK, i == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT);
        EXPECT_GT(spalte.cx, 0);
    }
    const auto zeilen = Jahreszeilen(g_Zinsverlauf);
    ASSERT_EQ(SendMessageW(liste, LVM_GETITEMCOUNT, 0, 0), 3);
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        const auto zellen = Zellen(zeilen[k]);
        for (std::size_t i = 0; i < zellen.size(); ++i) {
            wchar_t zelle[64] = {};
            LVITEMW eintrag{};
            eintrag.iSubItem = static_cast<int>(i);
            eintrag.pszText = zelle;
            eintrag.cchTextMax = 64;
            SendMessageW(liste, LVM_GETITEMTEXTW, k, reinterpret_cast<LPARAM>(&eintrag));
            EXPECT_EQ(std::wstring(zelle), win32::Breit(zellen[i])) << k << "," << i;
        }
    }

    // The chart's name is its text; the bars show in both colours.
    HWND diagramm = GetDlgItem(fenster, IDC_ENTWICKLUNG_DIAGRAMM);
    EXPECT_EQ(Text(diagramm), win32::Breit(Diagrammname(g_Zinsverlauf)));
    RECT flaeche;
    GetWindowRect(diagramm, &flaeche);
    HDC bildschirm = GetDC(nullptr);
    auto zeigt = [&](COLORREF farbe) {
        for (LONG y = flaeche.top; y < flaeche.bottom; y += 2)
            for (LONG x = flaeche.left; x < flaeche.right; x += 2)
                if (GetPixel(bildschirm, x, y) == farbe) return true;
        return false;
    };
    EXPECT_TRUE(Warte([&] { return zeigt(kFarbeKapital) && zeigt(kFarbeZinsen); }));
    ReleaseDC(nullptr, bildschirm);
    SchreibeBild(fenster, "zinsentwicklung.bmp");

    PostMessageW(GetDlgItem(fenster, IDC_ENTWICKLUNG_KOPIEREN), BM_CLICK, 0, 0);
    const std::wstring erwartet = win32::Breit(Zwischenablagetext(g_Zinsverlauf));
    std::wstring ablage;
    EXPECT_TRUE(Warte([&] {
        if (!OpenClipboard(nullptr)) return false;
        ablage.clear();
        if (HANDLE daten = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* p = static_cast<const wchar_t*>(GlobalLock(daten))) {
                ablage = p;
                GlobalUnlock(daten);
            }
        }
        CloseClipboard();
        return ablage == erwartet;
    })) << win32::Schmal(ablage).ToUtf8();

    PostMessageW(GetDlgItem(fenster, IDCANCEL), BM_CLICK, 0, 0);
    ASSERT_TRUE(Warte([&] { return !IsWindow(fenster); }));
    EXPECT_TRUE(Warte([&] { return IsWindowEnabled(m_dlg) != FALSE; }));
}

INSTANTIATE_TEST_SUITE_P(ZweiunddreissigBisSiebenundvierzig, Entwicklungsbefehl,
                         ::testing::Values(32u, 47u, 65568u));

TEST_F(Programm, OtherSystemCommandsGoToTheSystem) {
    for (const WPARAM befehl : {15u, 48u}) {
        DWORD_PTR ergebnis = 0;
        ASSERT_NE(
            SendMessageTimeoutW(m_dlg, WM_SYSCOMMAND, befehl, 0, SMTO_NORMAL, 5000, &ergebnis), 0);
        EXPECT_EQ(Dialog(m_dlg), nullptr) << befehl;
    }
    // Minimised: the window learns it from its size notification. (Without a window manager
    // Wine restores a minimised window at once, so IsIconic cannot be watched.)
    g_minimiert = false;
    HHOOK haken = SetWindowsHookExW(WH_CALLWNDPROC, &MerkeMinimiert, nullptr, m_threadId);
    ASSERT_NE(haken, nullptr);
    PostMessageW(m_dlg, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(Warte([] { return g_minimiert.load(); }));
    UnhookWindowsHookEx(haken);
    EXPECT_FALSE(Beendet(0));
}

TEST_F(Programm, AboutBoxFromTheSystemMenuByKeyboard) {
    Tippe({VK_MENU, VK_SPACE});
    // The system menu is open once a popup menu window shows.
    ASSERT_TRUE(Warte([] { return FindWindowW(L"#32768", nullptr) != nullptr; }));
    Druecke({'I'});
    HWND box = nullptr;
    ASSERT_TRUE(Warte([&] { return (box = Dialog(m_dlg)) != nullptr; })) << "no About box";
    EXPECT_EQ(Text(box), Titel(IDD_ABOUTBOX));
    // Escape ends the About box: it has no disabled cancel button to refuse it.
    SetForegroundWindow(box);
    Druecke({VK_ESCAPE});
    EXPECT_TRUE(Warte([&] { return !IsWindow(box); }));
    EXPECT_EQ(g_pieptoene.load(), 0);
}

struct Farbfall {
    const char* name;
    UINT nachricht;
    int id;  // 0: the dialog itself; -1: the label "Grundkapital"
    COLORREF pinsel;
    COLORREF hintergrund;
    COLORREF schrift;  // kUnberuehrt: the answer leaves it alone
};
constexpr COLORREF kUnberuehrt = RGB(1, 2, 3);

class Farbe : public Programm, public ::testing::WithParamInterface<Farbfall> {};

TEST_P(Farbe, AnswerOfTheDialog) {
    const Farbfall& fall = GetParam();
    HWND fenster = fall.id == 0    ? m_dlg
                   : fall.id == -1 ? FindWindowExW(m_dlg, nullptr, L"Static", L"Grundkapital")
                                   : Item(fall.id);
    ASSERT_NE(fenster, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    SetBkColor(dc, kUnberuehrt);
    SetTextColor(dc, kUnberuehrt);
    const auto pinsel = reinterpret_cast<HBRUSH>(SendMessageW(
        m_dlg, fall.nachricht, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(fenster)));
    LOGBRUSH art{};
    ASSERT_EQ(GetObjectW(pinsel, sizeof(art), &art), static_cast<int>(sizeof(art)));
    EXPECT_EQ(art.lbColor, fall.pinsel);
    EXPECT_EQ(GetBkColor(dc), fall.hintergrund);
    EXPECT_EQ(GetTextColor(dc), fall.schrift);
    DeleteDC(dc);
}

INSTANTIATE_TEST_SUITE_P(
    Regeln, Farbe,
    ::testing::Values(
        Farbfall{"Dialog", WM_CTLCOLORDLG, 0, kHintergrund, kHintergrund, kUnberuehrt},
        Farbfall{"Grundkapital", WM_CTLCOLOREDIT, IDC_GRUNDKAPITAL, kWeiss, kWeiss, kBlau},
        Farbfall{"ZinsJahre", WM_CTLCOLOREDIT, IDC_ZINSJAHRE, kWeiss, kWeiss, kSchwarz},
        Farbfall{"Ergebnis", WM_CTLCOLORSTATIC, IDC_ERGEBNIS, kGruen, kGruen, kSchwarz},
        Farbfall{"Haken", WM_CTLCOLORSTATIC, IDC_ZINSESZINS, kHintergrund, kHintergrund, kSchwarz},
        Farbfall{"Beenden", WM_CTLCOLORBTN, IDOK, kHintergrund, kHintergrund, kSchwarz},
        Farbfall{"Unbenannt", WM_CTLCOLORSTATIC, -1, kHintergrund, kHintergrund, kBlau}),
    [](const auto& fall) { return std::string(fall.param.name); });

// The window as drawn: written to fenster.bmp, and a few points of every colour checked.
TEST_F(Programm, ScreenShowsTheColours) {
    struct Punkt {
        int x, y;  // dialog units
        COLORREF farbe;
    };
    // Two points of the surface beside the fields, and the middle of every edit field, empty
    // at start, in the colour its rule gives.
    std::vector<Punkt> punkte = {{150, 100, kHintergrund}, {10, 140, kHintergrund}};
    for (const DialogElement& e : Vorlage(IDD_FEROLANT_DIALOG).elemente) {
        const Farbregel* regel = FarbregelFuer(e.id);
        if (e.klasse != RessourcenId::Zahl(KLASSE_EDIT) || regel == nullptr) continue;
        punkte.push_back({e.x + e.cx / 2, e.y + e.cy / 2, regel->textHintergrund});
    }
    ASSERT_EQ(punkte.size(), 8u);
    HDC bildschirm = GetDC(nullptr);
    const bool stimmt = Warte([&] {
        for (const Punkt& p : punkte) {
            const POINT q = Bildpunkt(p.x, p.y);
            if (GetPixel(bildschirm, q.x, q.y) != p.farbe) return false;
        }
        return true;
    });

    SchreibeBild(m_dlg, "fenster.bmp");
    for (const Punkt& p : punkte) {
        const POINT q = Bildpunkt(p.x, p.y);
        const COLORREF ist = GetPixel(bildschirm, q.x, q.y);
        EXPECT_EQ(ist, p.farbe) << "at " << p.x << "," << p.y << " (dialog units)";
    }
    ReleaseDC(nullptr, bildschirm);
    EXPECT_TRUE(stimmt);
}

TEST_F(Programm, CheckBoxSwitchesTheQueryRow) {
    SetWindowTextW(Item(IDC_ZINSJAHRE), L"7");
    const int zinseszins[] = {IDC_LBL_ZINSEN_NACH, IDC_ZINSJAHRE, IDC_LBL_JAHRE_SIND};
    const int einfach[] = {IDC_LBL_ZINSEN_PRO_JAHR, IDC_LBL_OHNE_ZINSESZINS};
    for (const bool an : {false, true}) {
        PostMessageW(Item(IDC_ZINSESZINS), BM_CLICK, 0, 0);
        Abarbeiten();
        EXPECT_EQ(SendMessageW(Item(IDC_ZINSESZINS), BM_GETCHECK, 0, 0),
                  an ? BST_CHECKED : BST_UNCHECKED);
        for (int id : zinseszins) EXPECT_EQ(IsWindowVisible(Item(id)) != FALSE, an) << id;
        for (int id : einfach) EXPECT_EQ(IsWindowVisible(Item(id)) != FALSE, !an) << id;
        EXPECT_TRUE(IsWindowVisible(Item(IDC_ZINSEN_NACH)));
        EXPECT_EQ(Text(Item(IDC_ZINSJAHRE)), L"7");
    }
}

TEST_F(Programm, TabFollowsTheTemplateOrder) {
    // From "Beenden", the template's first tab stop, once round back to it.
    std::vector<std::int32_t> reihe = Tabfolge(Vorlage(IDD_FEROLANT_DIALOG));
    ASSERT_EQ(reihe.front(), IDOK);
    std::rotate(reihe.begin(), reihe.begin() + 1, reihe.end());
    for (int id : reihe) {
        Tippe({VK_TAB});
        EXPECT_TRUE(Warte([&] { return Fokus() == Item(id); }))
            << "expected " << id << ", at " << GetDlgCtrlID(Fokus());
    }
}

TEST_F(Programm, EnterOnAKeyPressesIt) {
    SendMessageW(m_dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDC_GRUNDKAPITAL)), TRUE);
    SendMessageW(m_dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDC_TASTE_7)), TRUE);
    Tippe({VK_RETURN});
    EXPECT_TRUE(Warte([&] { return Text(Item(IDC_GRUNDKAPITAL)) == L"7"; }));
    EXPECT_FALSE(Beendet(0));
}

TEST_F(Programm, EnterInAFieldEndsTheProgram) {
    SendMessageW(m_dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDC_ZINSSATZ)), TRUE);
    Tippe({VK_RETURN});
    ASSERT_TRUE(Beendet(10000));
    DWORD code = 1;
    GetExitCodeThread(m_thread, &code);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
}

TEST_F(Programm, HelpKeyChangesNothing) {
    Tippe({VK_F1});
    Tippe({VK_TAB});  // handled after F1
    EXPECT_TRUE(Warte([&] { return Fokus() == Item(IDC_GRUNDKAPITAL); }));
    EXPECT_EQ(Dialog(m_dlg), nullptr);
    EXPECT_FALSE(Beendet(0));
}

TEST_F(Programm, TypedTextStaysInsideWindows1252) {
    HWND feld = Item(IDC_GRUNDKAPITAL);
    SendMessageW(m_dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(feld), TRUE);
    // "a", a CJK character, an emoji (a surrogate pair), the euro sign and "ö".
    for (const wchar_t c : {L'a', L'\u4E2D', L'\xD83D', L'\xDE00', L'\u20AC', L'\u00F6'})
        SendMessageW(feld, WM_CHAR, c, 1);
    EXPECT_EQ(Text(feld), L"a??\u20AC\u00F6");

    // Pasted text likewise, up to the line break; a NUL inside it is dropped, and what follows
    // it stays.
    const auto einfuegen = [&](std::wstring_view text) {
        if (!OpenClipboard(nullptr)) return false;
        EmptyClipboard();
        HGLOBAL daten = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
        auto* ziel = static_cast<wchar_t*>(GlobalLock(daten));
        std::memcpy(ziel, text.data(), text.size() * sizeof(wchar_t));
        ziel[text.size()] = L'\0';
        GlobalUnlock(daten);
        SetClipboardData(CF_UNICODETEXT, daten);
        CloseClipboard();
        SendMessageW(feld, EM_SETSEL, 0, -1);
        SendMessageW(feld, WM_PASTE, 0, 0);
        return true;
    };
    ASSERT_TRUE(einfuegen(L"x\u4E2Dy\r\nz")) << "no clipboard";
    EXPECT_EQ(Text(feld), L"x?y");
    ASSERT_TRUE(einfuegen(std::wstring_view(L"12\0 34", 6)));
    EXPECT_EQ(Text(feld), L"12 34");
}

TEST_F(Programm, EveryByteSurvivesTheField) {
    std::string bytes;
    for (int b = 0x20; b <= 0xFF; ++b) bytes += static_cast<char>(b);
    HWND feld = Item(IDC_LAUFZEIT);
    SetWindowTextW(feld, win32::Breit(bytes.c_str()).c_str());
    EXPECT_EQ(win32::Schmal(Text(feld)).Bytes(), bytes);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    PiepZaehlen();
    return RUN_ALL_TESTS();
}
