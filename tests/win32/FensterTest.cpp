// The program on the real window system, where the Win32 window differs from the other
// backends: the system's own controls and menus, its icons, its pixels and its clipboard. theApp
// starts as Ferolant.exe starts, on a thread of this process (Programmlauf.h); what every
// backend does alike is the conformance suite's.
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
#include "Programmlauf.h"
#include "Ressourcen.h"
#include "Win32Text.h"
#include "Zinsentwicklung.h"
#include "Zinsverlauf.h"
#include "resource.h"

namespace {

const Dialogvorlage& Vorlage(std::uint16_t id) {
    static const Ressourcen res(FerolantRessourcen());
    static const Dialogvorlage haupt = res.Dialog(IDD_FEROLANT_DIALOG).value();
    static const Dialogvorlage info = res.Dialog(IDD_ABOUTBOX).value();
    return id == IDD_ABOUTBOX ? info : haupt;
}

std::wstring Titel(std::uint16_t id) { return win32::Breit(Vorlage(id).titel.GetString()); }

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

class Programm : public ::testing::Test, protected Programmlauf {
protected:
    void SetUp() override { ASSERT_TRUE(Starte()) << "the main dialog did not show"; }
    void TearDown() override { EXPECT_TRUE(Beende()) << "\"Beenden\" did not end the program"; }
};

TEST_F(Programm, StartsAsTheProgramStarts) {
    EXPECT_EQ(theApp.m_pMainWnd != nullptr ? theApp.m_pMainWnd->m_hWnd : nullptr, m_dlg);
    EXPECT_EQ(theApp.m_strAppName, "ferolant_win32_fenster_tests");  // the module's name

    // The manifest's common controls 6: only their buttons know their ideal size.
    SIZE ideal{};
    EXPECT_TRUE(SendMessageW(Item(IDOK), BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)));

    const auto icon = SendMessageW(m_dlg, WM_GETICON, ICON_BIG, 0);
    EXPECT_NE(icon, 0);
    EXPECT_EQ(SendMessageW(m_dlg, WM_GETICON, ICON_SMALL, 0), icon);
    EXPECT_EQ(SendMessageW(m_dlg, WM_QUERYDRAGICON, 0, 0), icon);
}

// The About box shows centred over the main dialog, which takes no input meanwhile.
TEST_F(Programm, AboutBoxCentredOverTheDialog) {
    // Posted: the About box runs a modal loop until it is closed.
    PostMessageW(m_dlg, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    HWND box = nullptr;
    ASSERT_TRUE(Warte([&] { return (box = Dialog(m_dlg)) != nullptr; })) << "no About box";
    EXPECT_EQ(Text(box), Titel(IDD_ABOUTBOX));
    EXPECT_FALSE(IsWindowEnabled(m_dlg));
    RECT innen, aussen;
    GetWindowRect(box, &innen);
    GetWindowRect(m_dlg, &aussen);
    EXPECT_NEAR((innen.left + innen.right) / 2, (aussen.left + aussen.right) / 2, 2);
    EXPECT_NEAR((innen.top + innen.bottom) / 2, (aussen.top + aussen.bottom) / 2, 2);

    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(Warte([&] { return !IsWindow(box); }));
    EXPECT_TRUE(Warte([&] { return IsWindowEnabled(m_dlg) != FALSE; }));
}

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

// The window as drawn: written to fenster.bmp, and a few points of every colour checked.
TEST_F(Programm, ScreenShowsTheColours) {
    struct Punkt {
        int x, y;  // dialog units
        COLORREF farbe;
    };
    // Two points of the surface beside the fields, and the middle of every edit field, empty
    // at start, in the colour its rule gives.
    std::vector<Punkt> punkte = {{150, 100, kFarbeHintergrund}, {10, 140, kFarbeHintergrund}};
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

// Pasted text stays inside Windows-1252 as typed text does, up to the line break; a NUL inside
// it is dropped, and what follows it stays.
TEST_F(Programm, PastedTextStaysInsideWindows1252) {
    HWND feld = Item(IDC_GRUNDKAPITAL);
    SendMessageW(m_dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(feld), TRUE);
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
