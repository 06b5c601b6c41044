// The window "Zinsentwicklung" as the user meets it, on the in-memory backend: opened from the
// system menu, its table, its chart as drawn, copying, saving, and the state without rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Farben.h"
#include "Ferolant.h"
#include "FileDialog.h"
#include "Headless.h"
#include "ListCtrl.h"
#include "Modulzustand.h"
#include "Ressourcen.h"
#include "ZinsDiagramm.h"
#include "Zinsentwicklung.h"
#include "Zinsverlauf.h"
#include "resource.h"

namespace {

CString Lade(UINT id) { return *AfxGetResources().LadeString(static_cast<std::uint16_t>(id)); }

std::string Inhalt(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

class Fenster : public ::testing::Test {
protected:
    void SetUp() override {
        ModulzustandNeu();
        headless::LoescheMeldungen();
        m_ordner = std::filesystem::temp_directory_path() /
                   ("ferolant-fenster-" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_ordner);
        std::filesystem::create_directories(m_ordner);
    }
    void TearDown() override {
        headless::SetzeDialogtreiber(nullptr);
        headless::SetzeDateidialogtreiber(nullptr);
        std::filesystem::remove_all(m_ordner);
    }

    // Runs the program; im Hauptdialog acts in the main dialog, im Fenster in every
    // "Zinsentwicklung" it opens, which is then closed with "Schließen" if still open.
    void Laufe(const std::function<void()>& imHauptdialog) {
        headless::SetzeDialogtreiber([&](CDialog& dialog) {
            if (&dialog != theApp.m_pMainWnd) {
                ASSERT_EQ(dialog.GetTemplateID(), static_cast<UINT>(IDD_ZINSENTWICKLUNG));
                m_fenster = &dialog;
                if (m_imFenster) m_imFenster();
                if (!headless::Beendet(dialog)) {
                    EXPECT_TRUE(Klicke(dialog, IDCANCEL));
                }
                EXPECT_TRUE(headless::Beendet(dialog));
                m_fenster = nullptr;
                return;
            }
            m_dlg = &dialog;
            imHauptdialog();
            if (!headless::Beendet(dialog)) {
                EXPECT_TRUE(Klicke(dialog, IDOK));
            }
        });
        EXPECT_EQ(AfxWinMain(), 0);
        m_dlg = nullptr;
    }
    static bool Klicke(CDialog& dialog, int id) {
        CWnd* element = dialog.GetDlgItem(id);
        return element != nullptr && headless::Klicke(*element);
    }
    void Rechne(const char* k0, const char* r, const char* t, bool zinseszins = true) {
        for (const auto& [id, text] : {std::pair{IDC_GRUNDKAPITAL, k0}, std::pair{IDC_ZINSSATZ, r},
                                       std::pair{IDC_LAUFZEIT, t}}) {
            ASSERT_TRUE(Klicke(*m_dlg, id));
            ASSERT_TRUE(headless::Tippe(*m_dlg->GetDlgItem(id), CString::FromUtf8(text)));
        }
        if (!zinseszins) {
            ASSERT_TRUE(Klicke(*m_dlg, IDC_ZINSESZINS));
        }
        ASSERT_TRUE(Klicke(*m_dlg, IDC_TASTE_GLEICH));
    }
    // Opens the window from the system menu, as the user does; im runs inside it.
    void Oeffne(std::function<void()> im) {
        m_imFenster = std::move(im);
        EXPECT_TRUE(headless::WaehleSystemmenue(*m_dlg, IDM_ZINSENTWICKLUNG));
        m_imFenster = nullptr;
    }
    CWnd& Element(int id) const { return *m_fenster->GetDlgItem(id); }
    CString Text(int id) const {
        CString text;
        m_fenster->GetDlgItemText(id, text);
        return text;
    }

    CDialog* m_dlg = nullptr;
    CDialog* m_fenster = nullptr;
    std::function<void()> m_imFenster;
    std::filesystem::path m_ordner;
};

// The top line, the columns with their names and alignment, and one row per pass, each cell as
// the course of the last "=" gives it.
TEST_F(Fenster, ZeigtDieTabelleDerLetztenBerechnung) {
    for (const bool zinseszins : {true, false}) {
        ModulzustandNeu();
        Laufe([&] {
            Rechne("1000", "5", "2,5", zinseszins);
            Oeffne([&] {
                EXPECT_EQ(Text(IDC_ENTWICKLUNG_KOPF), Kopfzeile(g_Zinsverlauf));
                const Listendaten* liste = headless::Liste(Element(IDC_ENTWICKLUNG_TABELLE));
                ASSERT_NE(liste, nullptr);
                const auto namen = Spaltennamen();
                ASSERT_EQ(liste->spalten.size(), namen.size());
                for (std::size_t i = 0; i < namen.size(); ++i) {
                    EXPECT_EQ(liste->spalten[i].titel, namen[i]);
                    EXPECT_EQ(liste->spalten[i].format, i == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT);
                    EXPECT_GT(liste->spalten[i].breite, 0);
                }
                const auto zeilen = Jahreszeilen(g_Zinsverlauf);
                ASSERT_EQ(liste->zeilen.size(), 3u);  // 2.5 years: three passes
                for (std::size_t k = 0; k < zeilen.size(); ++k) {
                    const auto zellen = Zellen(zeilen[k]);
                    EXPECT_EQ(liste->zeilen[k], std::vector<CString>(zellen.begin(), zellen.end()));
                }
                EXPECT_TRUE(Element(IDC_ENTWICKLUNG_KOPIEREN).IsWindowEnabled());
                EXPECT_TRUE(Element(IDC_ENTWICKLUNG_SPEICHERN).IsWindowEnabled());
            });
        });
    }
}

// The chart is drawn by its owner into the control's rectangle: the background, the bars in
// the two colours and the axis labels where the geometry puts them; its name is its text.
TEST_F(Fenster, ZeichnetDasDiagramm) {
    Laufe([&] {
        Rechne("1000", "5", "3");
        Oeffne([&] {
            CWnd& diagramm = Element(IDC_ENTWICKLUNG_DIAGRAMM);
            CString name;
            diagramm.GetWindowText(name);
            EXPECT_EQ(name, Diagrammname(g_Zinsverlauf));
            const auto& bild = headless::Bild(diagramm);
            ASSERT_FALSE(bild.empty());
            RECT bereich;
            diagramm.GetClientRect(&bereich);
            EXPECT_EQ(bild.front().art, headless::Zeichenbefehl::Art::Flaeche);
            EXPECT_EQ(bild.front().rect.right, bereich.right);
            EXPECT_EQ(bild.front().rect.bottom, bereich.bottom);

            const auto& z = headless::kZeichenbreite;
            int betragsbreite = 0;
            for (const CString& t : Achsenbeschriftungen(Jahreszeilen(g_Zinsverlauf)))
                betragsbreite = std::max(betragsbreite, t.GetLength() * z);
            const Diagramm d = Diagrammgeometrie(
                Jahreszeilen(g_Zinsverlauf),
                {bereich, betragsbreite, 3 * z + 3 * z / 2, headless::kZeilenhoehe});
            std::size_t flaechen = 0, kapital = 0, zinsen = 0, linien = 0;
            std::vector<CString> texte;
            for (const auto& b : bild) {
                if (b.art == headless::Zeichenbefehl::Art::Flaeche) {
                    ++flaechen;
                    kapital += b.farbe == kFarbeKapital;
                    zinsen += b.farbe == kFarbeZinsen;
                }
                if (b.art == headless::Zeichenbefehl::Art::Linie) ++linien;
                if (b.art == headless::Zeichenbefehl::Art::Text) texte.push_back(b.text);
            }
            EXPECT_EQ(flaechen, d.flaechen.size() + 1);
            EXPECT_EQ(kapital, 3u);
            EXPECT_EQ(zinsen, 3u);
            EXPECT_EQ(linien, d.linien.size());
            ASSERT_EQ(texte.size(), d.beschriftungen.size());
            for (std::size_t i = 0; i < texte.size(); ++i)
                EXPECT_EQ(texte[i], d.beschriftungen[i].text);
        });
    });
}

// "Kopieren" puts the table on the clipboard; "Speichern..." writes the CSV where the save
// dialog says, and nothing when it is cancelled.
TEST_F(Fenster, KopiertUndSpeichert) {
    const std::filesystem::path ziel = m_ordner / "Zinsentwicklung.csv";
    std::optional<std::filesystem::path> antwort;
    CString vorschlag;
    headless::SetzeDateidialogtreiber([&](const CFileDialog& dialog) {
        vorschlag = dialog.m_strFileName;
        EXPECT_FALSE(dialog.m_bOpenFileDialog);
        EXPECT_TRUE(dialog.m_dwFlags & OFN_OVERWRITEPROMPT);
        return antwort;
    });
    Laufe([&] {
        Rechne("100", "10", "3");
        Oeffne([&] {
            EXPECT_TRUE(headless::Klicke(Element(IDC_ENTWICKLUNG_KOPIEREN)));
            EXPECT_TRUE(headless::Klicke(Element(IDC_ENTWICKLUNG_SPEICHERN)));  // cancelled
            EXPECT_FALSE(std::filesystem::exists(ziel));
            antwort = ziel;
            EXPECT_TRUE(headless::Klicke(Element(IDC_ENTWICKLUNG_SPEICHERN)));
        });
    });
    EXPECT_EQ(headless::Zwischenablage(), Zwischenablagetext(g_Zinsverlauf));
    EXPECT_EQ(vorschlag, Lade(IDS_CSV_DATEINAME));
    EXPECT_EQ(Inhalt(ziel), CsvText(g_Zinsverlauf));
    EXPECT_TRUE(headless::Meldungen().empty());
}

// A file that cannot be written: a warning box that names the file and the reason, and
// nothing left behind in the folder.
TEST_F(Fenster, MeldetWasNichtGespeichertWerdenKann) {
    const std::filesystem::path ziel = m_ordner / "fehlt" / "Zinsentwicklung.csv";
    headless::SetzeDateidialogtreiber(
        [&](const CFileDialog&) { return std::optional<std::filesystem::path>(ziel); });
    Laufe([&] {
        Rechne("1000", "5", "3");
        Oeffne([&] { EXPECT_TRUE(headless::Klicke(Element(IDC_ENTWICKLUNG_SPEICHERN))); });
    });
    ASSERT_EQ(headless::Meldungen().size(), 1u);
    const headless::Meldung& box = headless::Meldungen().front();
    EXPECT_EQ(box.caption, Lade(IDS_CSV_TITEL));
    EXPECT_EQ(box.typ, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(box.text, *SpeichereCsv(g_Zinsverlauf, ziel));
    EXPECT_TRUE(std::filesystem::is_empty(m_ordner));
}

// Before any "=": the sentence instead of rows, both buttons disabled and refusing clicks, the
// chart only its background; Escape closes the window.
TEST_F(Fenster, OhneZeilenNurDerSatz) {
    bool gefragt = false;
    headless::SetzeDateidialogtreiber([&](const CFileDialog&) {
        gefragt = true;
        return std::optional<std::filesystem::path>();
    });
    Laufe([&] {
        Oeffne([&] {
            EXPECT_EQ(Text(IDC_ENTWICKLUNG_KOPF), Lade(IDS_VERLAUF_NOCH_NICHTS));
            EXPECT_TRUE(headless::Liste(Element(IDC_ENTWICKLUNG_TABELLE))->zeilen.empty());
            for (int id : {IDC_ENTWICKLUNG_KOPIEREN, IDC_ENTWICKLUNG_SPEICHERN}) {
                EXPECT_FALSE(Element(id).IsWindowEnabled()) << id;
                EXPECT_FALSE(headless::Klicke(Element(id))) << id;
            }
            EXPECT_EQ(headless::Bild(Element(IDC_ENTWICKLUNG_DIAGRAMM)).size(), 1u);
            EXPECT_TRUE(headless::Druecke(*m_fenster, headless::Taste::Escape));
            EXPECT_TRUE(headless::Beendet(*m_fenster));
        });
    });
    EXPECT_FALSE(gefragt);
    EXPECT_TRUE(headless::Zwischenablage().IsEmpty());
}

}  // namespace
