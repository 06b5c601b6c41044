// The table of the last "=", taken from the running dialog as the user drives it: every row
// against what the dialog itself shows for that year, which computation it belongs to, and
// the text forms that leave the program (clipboard, CSV file).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Ferolant.h"
#include "Headless.h"
#include "Modulzustand.h"
#include "Ressourcen.h"
#include "Zahlen.h"
#include "Zinsentwicklung.h"
#include "Zinsverlauf.h"
#include "resource.h"

namespace {

CString T(const char* utf8) { return CString::FromUtf8(utf8); }
CString Lade(UINT id) { return *AfxGetResources().LadeString(static_cast<std::uint16_t>(id)); }

std::vector<std::array<CString, kSpalten>> Tabelle() {
    std::vector<std::array<CString, kSpalten>> zeilen;
    for (const Jahreszeile& z : Jahreszeilen(g_Zinsverlauf)) zeilen.push_back(Zellen(z));
    return zeilen;
}

class Zinsentwicklung : public ::testing::Test {
protected:
    void SetUp() override {
        ModulzustandNeu();
        headless::LoescheMeldungen();
    }
    void TearDown() override { headless::SetzeDialogtreiber(nullptr); }

    // Runs the program; schritte act inside the main dialog's modal loop.
    void Laufe(const std::function<void()>& schritte) {
        headless::SetzeDialogtreiber([&](CDialog& dialog) {
            m_dlg = &dialog;
            schritte();
            if (!headless::Beendet(dialog)) {
                EXPECT_TRUE(Klicke(IDOK));
            }
        });
        EXPECT_EQ(AfxWinMain(), 0);
        m_dlg = nullptr;
    }
    bool Klicke(int id) { return headless::Klicke(*m_dlg->GetDlgItem(id)); }
    void Tippe(int id, const char* text) {
        ASSERT_TRUE(Klicke(id)) << id;
        ASSERT_TRUE(headless::Tippe(*m_dlg->GetDlgItem(id), T(text))) << id;
    }
    CString Text(int id) const {
        CString text;
        m_dlg->GetDlgItemText(id, text);
        return text;
    }
    void Rechne(const char* grundkapital, const char* zinssatz, const char* laufzeit) {
        Tippe(IDC_GRUNDKAPITAL, grundkapital);
        Tippe(IDC_ZINSSATZ, zinssatz);
        Tippe(IDC_LAUFZEIT, laufzeit);
        Klicke(IDC_TASTE_GLEICH);
    }

    CDialog* m_dlg = nullptr;
};

struct Fall {
    const char* name;
    const char* grundkapital;
    const char* zinssatz;
    const char* laufzeit;
    bool zinseszins;
    std::size_t zeilen;
    const char* ergebnis;  // what "Ergebnis" shows after "="
};

// Each row's accumulated interest is what the query row shows for that year, each row's end
// capital what "Ergebnis" shows for a term of that many years, and the last row's end capital
// what "Ergebnis" shows for the whole term.
TEST_F(Zinsentwicklung, ZeilenSindDieErgebnisseDesDialogs) {
    const Fall faelle[] = {
        {"1000, 5 %, 3 Jahre", "1000", "5", "3", true, 3, "1157.63 €"},
        {"1000, 5 %, 3 Jahre, einfach", "1000", "5", "3", false, 3, "1150.00 €"},
        {"100, 10 %, 3 Jahre", "100", "10", "3", true, 3, "133.10 €"},
        {"2,5 Jahre", "1000", "5", "2,5", true, 3, "1157.63 €"},
        {"2,5 Jahre, einfach", "1000", "5", "2,5", false, 3, "1150.00 €"},
        {"negativer Zinssatz", "1000", "-5", "2", true, 2, "902.50 €"},
        {"Komma im Grundkapital", "1000,50", "3,5", "10", true, 10, "1411.30 €"},
        {"halber Cent", "2,5", "5", "1", true, 1, "2.63 €"},
        {"100 Jahre", "1000", "5", "100", true, 100, "131501.26 €"},
        {"100 Jahre, einfach", "1000", "5", "100", false, 100, "6000.00 €"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ModulzustandNeu();
        Laufe([&] {
            if (!f.zinseszins) Klicke(IDC_ZINSESZINS);
            Rechne(f.grundkapital, f.zinssatz, f.laufzeit);
            const auto zeilen = Tabelle();
            const CString zinsenNach = Text(IDC_ZINSEN_NACH);
            ASSERT_EQ(zeilen.size(), f.zeilen);
            EXPECT_EQ(zeilen.back()[4], T(f.ergebnis));
            EXPECT_EQ(zeilen.back()[4], Text(IDC_ERGEBNIS));
            for (std::size_t k = 0; k < zeilen.size(); ++k) {
                EXPECT_EQ(zeilen[k][0], CString(std::to_string(k + 1)));
                if (k > 0) {
                    EXPECT_EQ(zeilen[k][1], zeilen[k - 1][4]) << k + 1;
                }
            }
            EXPECT_EQ(zeilen.front()[1], Betrag(FeldZahl(T(f.grundkapital))));

            const double laufzeit = FeldZahl(T(f.laufzeit));
            if (f.zinseszins) {
                // The query field took the term: a whole term is the last year, a part year
                // matches none and leaves the interest of the whole computation.
                EXPECT_EQ(zinsenNach, zeilen.back()[3]);
                for (std::size_t jahr = 1; static_cast<double>(jahr) <= laufzeit; ++jahr) {
                    Tippe(IDC_ZINSJAHRE, std::to_string(jahr).c_str());
                    Klicke(IDC_TASTE_GLEICH);
                    EXPECT_EQ(Text(IDC_ZINSEN_NACH), zeilen[jahr - 1][3]) << "Jahr " << jahr;
                    EXPECT_EQ(Tabelle(), zeilen) << "Jahr " << jahr;
                }
                Tippe(IDC_ZINSJAHRE, "");
            } else {
                EXPECT_EQ(zinsenNach, zeilen.front()[2]);  // one year's interest
            }
            for (std::size_t jahr = 1; jahr <= zeilen.size(); ++jahr) {
                Tippe(IDC_LAUFZEIT, std::to_string(jahr).c_str());
                Klicke(IDC_TASTE_GLEICH);
                EXPECT_EQ(Text(IDC_ERGEBNIS), zeilen[jahr - 1][4]) << "Laufzeit " << jahr;
                if (f.zinseszins) Tippe(IDC_ZINSJAHRE, "");
            }
        });
    }
}

// The table and the top line belong to the last "=": edits, the check box and "C ALL" leave
// them; an "=" that runs no pass takes them away and says why.
TEST_F(Zinsentwicklung, GehoertZumLetztenGleich) {
    Laufe([&] {
        EXPECT_TRUE(Tabelle().empty());
        EXPECT_EQ(Kopfzeile(g_Zinsverlauf), Lade(IDS_VERLAUF_NOCH_NICHTS));
        Tippe(IDC_GRUNDKAPITAL, "1000");
        Klicke(IDC_TASTE_C_ALL);
        EXPECT_EQ(g_Zinsverlauf.stand, Zinsverlauf::Stand::KeineBerechnung);

        Rechne("1000", "5", "3");
        const CString kopf =
            T("Grundkapital 1000.00 €, Zinssatz 5 %, Laufzeit 3 Jahre, "
              "mit Zinseszins");
        EXPECT_EQ(Kopfzeile(g_Zinsverlauf), kopf);
        const auto zeilen = Tabelle();
        ASSERT_EQ(zeilen.size(), 3u);
        Tippe(IDC_GRUNDKAPITAL, "7");
        Tippe(IDC_LAUFZEIT, "50");
        Klicke(IDC_ZINSESZINS);
        Klicke(IDC_TASTE_9);
        Klicke(IDC_TASTE_C_ALL);
        EXPECT_EQ(Text(IDC_ERGEBNIS), "");
        EXPECT_EQ(Kopfzeile(g_Zinsverlauf), kopf);
        EXPECT_EQ(Tabelle(), zeilen);

        headless::LoescheMeldungen();
        Rechne("1000", "5", "101");
        ASSERT_EQ(headless::Meldungen().size(), 1u);
        EXPECT_TRUE(Tabelle().empty());
        EXPECT_EQ(Kopfzeile(g_Zinsverlauf), Lade(IDS_VERLAUF_UEBER_100));
        EXPECT_EQ(Diagrammname(g_Zinsverlauf), Lade(IDS_VERLAUF_UEBER_100));
        EXPECT_EQ(Zwischenablagetext(g_Zinsverlauf), "");
        EXPECT_EQ(CsvText(g_Zinsverlauf), "");

        for (const char* laufzeit : {"0", "-3", ""}) {
            Rechne("1000", "5", "2");
            ASSERT_EQ(Tabelle().size(), 2u);
            Rechne("1000", "5", laufzeit);
            EXPECT_TRUE(Tabelle().empty()) << laufzeit;
            EXPECT_EQ(Kopfzeile(g_Zinsverlauf), Lade(IDS_VERLAUF_KEIN_JAHR)) << laufzeit;
        }
    });
}

// The top line shows the inputs as "=" read them and the mode of that "=".
TEST_F(Zinsentwicklung, KopfzeileUndDiagrammname) {
    struct Kopf {
        const char *grundkapital, *zinssatz, *laufzeit;
        bool zinseszins;
        const char *kopf, *diagramm;
    };
    const Kopf faelle[] = {
        {"1000", "5", "3", true,
         "Grundkapital 1000.00 €, Zinssatz 5 %, Laufzeit 3 Jahre, mit Zinseszins",
         "Kapital von 1000.00 € auf 1157.63 € in 3 Jahren"},
        {"1000,50", "3,5", "2,5", false,
         "Grundkapital 1000.50 €, Zinssatz 3.5 %, Laufzeit 2.5 Jahre, ohne Zinseszins",
         "Kapital von 1000.50 € auf 1105.55 € in 3 Jahren"},
        {"1.000,50", "-0,25", "1", true,
         "Grundkapital 1.00 €, Zinssatz -0.25 %, Laufzeit 1 Jahr, mit Zinseszins",
         "Kapital von 1.00 € auf 1.00 € in einem Jahr"},
        {"1e3", "0,1", "0,5", true,
         "Grundkapital 1000.00 €, Zinssatz 0.1 %, Laufzeit 0.5 Jahre, mit Zinseszins",
         "Kapital von 1000.00 € auf 1001.00 € in einem Jahr"},
    };
    for (const Kopf& f : faelle) {
        SCOPED_TRACE(f.kopf);
        ModulzustandNeu();
        Laufe([&] {
            if (!f.zinseszins) Klicke(IDC_ZINSESZINS);
            Rechne(f.grundkapital, f.zinssatz, f.laufzeit);
            EXPECT_EQ(Kopfzeile(g_Zinsverlauf).ToUtf8(), f.kopf);
            EXPECT_EQ(Diagrammname(g_Zinsverlauf).ToUtf8(), f.diagramm);
        });
    }
}

TEST_F(Zinsentwicklung, ZwischenablageAlsTabulatortext) {
    Laufe([&] { Rechne("100", "10", "3"); });
    EXPECT_EQ(Zwischenablagetext(g_Zinsverlauf).ToUtf8(),
              "Jahr\tKapital am Jahresanfang\tZinsen im Jahr\tZinsen seit Beginn\t"
              "Kapital am Jahresende\r\n"
              "1\t100.00 €\t10.00 €\t10.00 €\t110.00 €\r\n"
              "2\t110.00 €\t11.00 €\t21.00 €\t121.00 €\r\n"
              "3\t121.00 €\t12.10 €\t33.10 €\t133.10 €\r\n");
}

// Every text of the window is in the string table.
TEST_F(Zinsentwicklung, TexteAusDerStringtabelle) {
    for (UINT id = IDS_ZINSENTWICKLUNG; id <= IDS_GRUND_ANDERER; ++id) {
        const auto text = AfxGetResources().LadeString(static_cast<std::uint16_t>(id));
        EXPECT_TRUE(text && !text->IsEmpty()) << id;
    }
    EXPECT_EQ(Lade(IDS_ZINSENTWICKLUNG), "&Zinsentwicklung...");
    EXPECT_EQ(Spaltennamen()[3], "Zinsen seit Beginn");
}

// --- the CSV file

namespace fs = std::filesystem;

class Csv : public Zinsentwicklung {
protected:
    void SetUp() override {
        Zinsentwicklung::SetUp();
        m_ordner = fs::temp_directory_path() /
                   ("ferolant-csv-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_ordner);
        fs::create_directories(m_ordner);
    }
    void TearDown() override {
        fs::permissions(m_ordner, fs::perms::owner_all);
        fs::remove_all(m_ordner);
        Zinsentwicklung::TearDown();
    }
    std::vector<std::string> Dateien(const fs::path& ordner) const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename());
        std::sort(namen.begin(), namen.end());
        return namen;
    }
    static std::string Lies(const fs::path& datei) {
        std::ifstream ein(datei, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), {}};
    }

    fs::path m_ordner;
};

// Read back as a spreadsheet reads it: the same rows and cells as the window, as numbers.
TEST_F(Csv, GelesenWieDieTabelle) {
    Laufe([&] { Rechne("1000", "-5", "4"); });
    const fs::path ziel = m_ordner / "Zinsentwicklung.csv";
    std::ofstream(ziel) << "alter Inhalt, länger als nötig";
    ASSERT_EQ(SpeichereCsv(g_Zinsverlauf, ziel), std::nullopt);
    EXPECT_EQ(Dateien(m_ordner), std::vector<std::string>{"Zinsentwicklung.csv"});

    const std::string inhalt = Lies(ziel);
    ASSERT_EQ(inhalt.rfind("\xEF\xBB\xBF", 0), 0u);
    std::vector<std::vector<std::string>> zeilen;
    std::size_t anfang = 3;
    while (anfang < inhalt.size()) {
        const std::size_t ende = inhalt.find("\r\n", anfang);
        ASSERT_NE(ende, std::string::npos) << "a line without CR LF";
        const std::string zeile = inhalt.substr(anfang, ende - anfang);
        EXPECT_EQ(zeile.find('\n'), std::string::npos);
        std::vector<std::string> zellen;
        std::stringstream s(zeile);
        for (std::string zelle; std::getline(s, zelle, ';');) zellen.push_back(zelle);
        zeilen.push_back(zellen);
        anfang = ende + 2;
    }
    const auto tabelle = Tabelle();
    ASSERT_EQ(zeilen.size(), tabelle.size() + 1);
    const auto namen = Spaltennamen();
    for (std::size_t i = 0; i < kSpalten; ++i) EXPECT_EQ(zeilen[0][i], namen[i].ToUtf8());
    for (std::size_t k = 0; k < tabelle.size(); ++k) {
        ASSERT_EQ(zeilen[k + 1].size(), static_cast<std::size_t>(kSpalten));
        EXPECT_EQ(zeilen[k + 1][0], tabelle[k][0].Bytes());
        for (std::size_t i = 1; i < kSpalten; ++i) {
            std::string zelle = zeilen[k + 1][i];
            // A number with a decimal comma and two decimals, nothing else.
            const std::size_t komma = zelle.find(',');
            ASSERT_NE(komma, std::string::npos) << zelle;
            EXPECT_EQ(zelle.size() - komma, 3u) << zelle;
            EXPECT_EQ(zelle.find_first_not_of("-0123456789,"), std::string::npos) << zelle;
            zelle[komma] = '.';
            EXPECT_EQ(Betrag(LiesZahl(zelle)), tabelle[k][i]) << zelle;
            EXPECT_EQ(CString(zelle + " \x80"), tabelle[k][i]);
        }
    }
    EXPECT_EQ(zeilen[4][3], "-185,49");  // 1000 * 0.95^4 - 1000 = -185.49375
}

// A file that cannot be written: the message names the reason, and nothing is left behind.
TEST_F(Csv, NichtGeschriebenMitGrund) {
    Laufe([&] { Rechne("1000", "5", "3"); });
    fs::create_directory(m_ordner / "Ordner.csv");
    const fs::path gesperrt = m_ordner / "gesperrt";
    fs::create_directory(gesperrt);
    fs::permissions(gesperrt, fs::perms::owner_read | fs::perms::owner_exec);
    // Where permissions do not bind (the superuser), sysfs still refuses new files.
    const bool gesperrtWirkt = ::access(gesperrt.c_str(), W_OK) != 0;
    const fs::path ohneRecht = gesperrtWirkt ? gesperrt / "z.csv" : fs::path("/sys/z.csv");

    struct Fehlfall {
        fs::path ziel;
        UINT grund;
    };
    const Fehlfall faelle[] = {
        {m_ordner / "fehlt" / "z.csv", IDS_GRUND_KEIN_ORDNER},
        {ohneRecht, IDS_GRUND_ZUGRIFF},
        {m_ordner / "Ordner.csv", IDS_GRUND_IST_ORDNER},
    };
    for (const Fehlfall& f : faelle) {
        SCOPED_TRACE(f.ziel.string());
        const std::optional<CString> meldung = SpeichereCsv(g_Zinsverlauf, f.ziel);
        ASSERT_TRUE(meldung.has_value());
        const CString erwartet = Stringvorlage(
            IDS_CSV_NICHT_GESPEICHERT, {CString(f.ziel.filename().string()), Lade(f.grund)});
        EXPECT_EQ(*meldung, erwartet);
        EXPECT_NE(meldung->Find('\n'), -1);
    }
    EXPECT_EQ(Dateien(m_ordner), (std::vector<std::string>{"Ordner.csv", "gesperrt"}));
    EXPECT_TRUE(fs::is_empty(m_ordner / "Ordner.csv"));
    EXPECT_TRUE(fs::is_empty(gesperrt));
    EXPECT_EQ(Speicherfehler("a.csv", std::make_error_code(std::errc::no_space_on_device)),
              Stringvorlage(IDS_CSV_NICHT_GESPEICHERT, {"a.csv", Lade(IDS_GRUND_VOLL)}));
    EXPECT_EQ(Speicherfehler("a.csv", std::make_error_code(std::errc::broken_pipe)),
              Stringvorlage(
                  IDS_CSV_NICHT_GESPEICHERT,
                  {"a.csv", Stringvorlage(IDS_GRUND_ANDERER, {CString(std::to_string(EPIPE))})}));
}

}  // namespace

namespace {

// The window's template: the About box's font and frame, every control inside the client
// area and none over another, the table and chart of the kinds the layer knows, and
// "Schließen" the default button in the place of cancel.
TEST(Vorlage, ZinsentwicklungIstVollstaendigUndUeberlapptNicht) {
    const auto dlg = AfxGetResources().Dialog(IDD_ZINSENTWICKLUNG);
    const auto about = AfxGetResources().Dialog(IDD_ABOUTBOX);
    ASSERT_TRUE(dlg && about);
    EXPECT_EQ(dlg->titel, "Zinsentwicklung");
    EXPECT_EQ(dlg->stil, about->stil);
    EXPECT_EQ(dlg->schriftart, about->schriftart);
    EXPECT_EQ(dlg->punktgroesse, about->punktgroesse);
    ASSERT_FALSE(dlg->elemente.empty());
    EXPECT_EQ(dlg->elemente[0].titel, RessourcenId::Zahl(IDR_MAINFRAME));

    std::vector<int> tabfolge;
    for (std::size_t i = 0; i < dlg->elemente.size(); ++i) {
        const DialogElement& e = dlg->elemente[i];
        EXPECT_GE(e.x, 0) << e.id;
        EXPECT_GE(e.y, 0) << e.id;
        EXPECT_LE(e.x + e.cx, dlg->cx) << e.id;
        EXPECT_LE(e.y + e.cy, dlg->cy) << e.id;
        for (std::size_t j = 0; j < i; ++j) {
            const DialogElement& f = dlg->elemente[j];
            const bool ueber =
                e.x < f.x + f.cx && f.x < e.x + e.cx && e.y < f.y + f.cy && f.y < e.y + e.cy;
            EXPECT_FALSE(ueber) << e.id << " over " << f.id;
        }
        if (e.stil & WS_TABSTOP) tabfolge.push_back(e.id);
    }
    EXPECT_EQ(tabfolge, (std::vector<int>{IDC_ENTWICKLUNG_TABELLE, IDC_ENTWICKLUNG_KOPIEREN,
                                          IDC_ENTWICKLUNG_SPEICHERN, IDCANCEL}));
    auto element = [&](int id) {
        return *std::find_if(dlg->elemente.begin(), dlg->elemente.end(),
                             [&](const DialogElement& e) { return e.id == id; });
    };
    constexpr DWORD kLvsReport = 0x0001;
    constexpr DWORD kSsOwnerdraw = 0x000D;
    // Window classes are named without regard to case; the resource compiler writes capitals.
    std::string klasse = element(IDC_ENTWICKLUNG_TABELLE).klasse.Text().Bytes();
    std::transform(klasse.begin(), klasse.end(), klasse.begin(),
                   [](char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(klasse, "SYSLISTVIEW32");
    EXPECT_EQ(element(IDC_ENTWICKLUNG_TABELLE).stil & 0x3u, kLvsReport);
    EXPECT_EQ(element(IDC_ENTWICKLUNG_DIAGRAMM).klasse, RessourcenId::Zahl(KLASSE_STATIC));
    EXPECT_EQ(element(IDC_ENTWICKLUNG_DIAGRAMM).stil & 0x1Fu, kSsOwnerdraw);
    const DialogElement schliessen = element(IDCANCEL);
    EXPECT_EQ(schliessen.titel.Text(), T("Schließen"));
    EXPECT_EQ(schliessen.stil & 0xFu, BS_DEFPUSHBUTTON);
    EXPECT_EQ(element(IDC_ENTWICKLUNG_SPEICHERN).titel.Text(), "Speichern...");
    EXPECT_EQ(element(IDC_ENTWICKLUNG_KOPIEREN).titel.Text(), "Kopieren");
}

}  // namespace
