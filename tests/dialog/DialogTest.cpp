// The program on the in-memory backend: theApp starts as the program starts, and each test's
// steps run inside the main dialog's modal loop as the user's clicks, typing and keys.
#include <gtest/gtest.h>

#include <functional>

#include "AboutDlg.h"
#include "Farben.h"
#include "Ferolant.h"
#include "FerolantDlg.h"
#include "Headless.h"
#include "Meldungen.h"
#include "Modulzustand.h"
#include "Ressourcen.h"
#include "resource.h"

namespace {

class Programm : public ::testing::Test {
protected:
    void SetUp() override {
        ModulzustandNeu();
        headless::LoescheMeldungen();
    }
    void TearDown() override {
        headless::SetzeDialogtreiber(nullptr);
        headless::SetzeMeldungsbeobachter(nullptr);
    }

    // Starts the program through AfxWinMain; schritte run inside the main dialog's loop, then
    // "Beenden" is clicked should the dialog still run. Every other dialog goes to unterdialog.
    void Laufe(const std::function<void()>& schritte) {
        headless::SetzeDialogtreiber([&](CDialog& dialog) {
            if (&dialog != theApp.m_pMainWnd) {
                ASSERT_TRUE(m_unterdialog) << "an unexpected dialog " << dialog.GetTemplateID();
                m_unterdialog(dialog);
                return;
            }
            m_dlg = &dialog;
            schritte();
            if (!headless::Beendet(dialog)) {
                EXPECT_TRUE(Klicke(IDOK));
            }
            EXPECT_TRUE(headless::Beendet(dialog));
        });
        EXPECT_EQ(AfxWinMain(), 0);
        EXPECT_EQ(theApp.m_pMainWnd, nullptr);  // the dialog went with the program
        m_dlg = nullptr;
    }

    CWnd& Element(int id) const {
        CWnd* element = m_dlg->GetDlgItem(id);
        EXPECT_NE(element, nullptr) << id;
        return *element;
    }
    bool Klicke(int id) { return headless::Klicke(Element(id)); }
    bool Tippe(int id, const char* text) {
        return Klicke(id) && headless::Tippe(Element(id), CString::FromUtf8(text));
    }
    CString Text(int id) const {
        CString text;
        m_dlg->GetDlgItemText(id, text);
        return text;
    }
    bool Sichtbar(int id) const { return Element(id).IsWindowVisible() != FALSE; }
    static const headless::Meldung& Box(std::size_t i) { return headless::Meldungen().at(i); }

    CDialog* m_dlg = nullptr;
    std::function<void(CDialog&)> m_unterdialog;
};

TEST_F(Programm, StartetWieDasProgramm) {
    Laufe([&] {
        CString titel;
        m_dlg->GetWindowText(titel);
        EXPECT_EQ(titel, AfxGetResources().Dialog(IDD_FEROLANT_DIALOG)->titel);
        for (int id : {IDC_GRUNDKAPITAL, IDC_ZINSSATZ, IDC_LAUFZEIT, IDC_ERGEBNIS, IDC_ZINSJAHRE,
                       IDC_ZINSEN_NACH})
            EXPECT_EQ(Text(id), "") << id;
        EXPECT_EQ(m_dlg->IsDlgButtonChecked(IDC_ZINSESZINS), BST_CHECKED);
        EXPECT_EQ(CWnd::GetFocus(), &Element(IDOK));  // the first tab stop
        EXPECT_EQ(AktivesEingabefeld(), AktivesFeld::Keins);
        EXPECT_FALSE(Element(IDCANCEL).IsWindowEnabled());
    });
    EXPECT_EQ(theApp.m_strRegistryKey, "Vom lokalen Anwendungs-Assistenten generierte Anwendungen");
    EXPECT_EQ(theApp.m_dwRestartManagerSupportFlags, AFX_RESTART_MANAGER_SUPPORT_RESTART);
}

TEST_F(Programm, TastenfeldRechnetUndLoescht) {
    Laufe([&] {
        Klicke(IDC_GRUNDKAPITAL);
        for (int taste : {IDC_TASTE_1, IDC_TASTE_0, IDC_TASTE_0, IDC_TASTE_0}) Klicke(taste);
        Klicke(IDC_ZINSSATZ);
        Klicke(IDC_TASTE_5);
        ASSERT_TRUE(Tippe(IDC_LAUFZEIT, "2"));
        Klicke(IDC_TASTE_GLEICH);
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL), "1000");
        EXPECT_EQ(Text(IDC_ERGEBNIS), CString::FromUtf8("1102.50 €"));
        EXPECT_EQ(Text(IDC_ZINSJAHRE), "2");
        EXPECT_EQ(Text(IDC_ZINSEN_NACH), CString::FromUtf8("102.50 €"));
        EXPECT_TRUE(headless::Meldungen().empty());

        Klicke(IDC_TASTE_C);  // the active field only
        EXPECT_EQ(Text(IDC_LAUFZEIT), "");
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL), "1000");
        Klicke(IDC_TASTE_C_ALL);
        for (int id : {IDC_GRUNDKAPITAL, IDC_ZINSSATZ, IDC_ERGEBNIS, IDC_ZINSEN_NACH})
            EXPECT_EQ(Text(id), "") << id;
    });
}

// The box opens between the key's read step and its write step, owned by the dialog.
TEST_F(Programm, MeldungKommtVorDemSchreibschritt) {
    std::vector<CString> laufzeitBeiDerBox;
    headless::SetzeMeldungsbeobachter(
        [&](const headless::Meldung&) { laufzeitBeiDerBox.push_back(Text(IDC_LAUFZEIT)); });
    Laufe([&] {
        ASSERT_TRUE(Tippe(IDC_LAUFZEIT, "101"));
        Klicke(IDC_TASTE_1);
        ASSERT_EQ(headless::Meldungen().size(), 1u);
        EXPECT_EQ(Box(0).text, meldung::LaufzeitZuHoch().text);
        EXPECT_EQ(Box(0).caption, meldung::LaufzeitZuHoch().caption);
        EXPECT_EQ(Box(0).typ, MB_ICONINFORMATION);
        EXPECT_EQ(Box(0).owner, m_dlg->GetSafeHwnd());
        EXPECT_EQ(laufzeitBeiDerBox, std::vector<CString>{"101"});
        EXPECT_EQ(Text(IDC_LAUFZEIT), "1011");

        Klicke(IDC_LAUFZEIT);
        Klicke(IDC_TASTE_KOMMA);
        ASSERT_EQ(headless::Meldungen().size(), 2u);
        EXPECT_EQ(Box(1).text, meldung::NurGanzeJahre().text);
        EXPECT_EQ(Text(IDC_LAUFZEIT), "1011");
    });
}

// A box without a caption says "Fehler", as on every backend.
TEST_F(Programm, MeldungOhneTitelHeisstFehler) {
    Laufe([&] {
        EXPECT_EQ(m_dlg->MessageBox("x"), IDOK);
        ASSERT_EQ(headless::Meldungen().size(), 1u);
        EXPECT_EQ(Box(0).caption, "Fehler");
        EXPECT_EQ(Box(0).typ, MB_OK);
    });
}

// While "Abbrechen" is disabled, Escape and every close command are refused with a beep;
// Enter presses "Beenden" after the read step.
TEST_F(Programm, SchliessenWirdAbgelehntEnterBeendet) {
    Laufe([&] {
        ASSERT_TRUE(Tippe(IDC_ZINSSATZ, "3"));
        const int vorher = headless::Signaltoene();
        headless::Druecke(*m_dlg, headless::Taste::Escape);
        headless::Druecke(*m_dlg, headless::Taste::AltF4);
        m_dlg->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        m_dlg->SendMessage(WM_CLOSE);
        EXPECT_EQ(headless::Signaltoene(), vorher + 4);
        EXPECT_FALSE(headless::Beendet(*m_dlg));
        EXPECT_EQ(Text(IDC_ZINSSATZ), "3");

        headless::Druecke(*m_dlg, headless::Taste::Enter);
        EXPECT_TRUE(headless::Beendet(*m_dlg));
        EXPECT_EQ(static_cast<CFerolantDlg*>(m_dlg)->m_Zinssatz, "3");
    });
}

// The check box switches the query row: years with compound interest, one year's interest
// without; the hidden years field takes no focus and gives its focus up.
TEST_F(Programm, HakenSchaltetDieAbfragezeile) {
    Laufe([&] {
        ASSERT_TRUE(Klicke(IDC_ZINSJAHRE));
        Klicke(IDC_ZINSESZINS);
        EXPECT_EQ(m_dlg->IsDlgButtonChecked(IDC_ZINSESZINS), BST_UNCHECKED);
        for (int id : {IDC_LBL_ZINSEN_PRO_JAHR, IDC_LBL_OHNE_ZINSESZINS}) EXPECT_TRUE(Sichtbar(id));
        for (int id : {IDC_LBL_ZINSEN_NACH, IDC_LBL_JAHRE_SIND, IDC_ZINSJAHRE})
            EXPECT_FALSE(Sichtbar(id));
        EXPECT_FALSE(Klicke(IDC_ZINSJAHRE));
        EXPECT_FALSE(Tippe(IDC_ZINSJAHRE, "4"));

        Klicke(IDC_ZINSESZINS);
        EXPECT_TRUE(Sichtbar(IDC_ZINSJAHRE));
        EXPECT_FALSE(Sichtbar(IDC_LBL_OHNE_ZINSESZINS));
        EXPECT_TRUE(Tippe(IDC_ZINSJAHRE, "4"));
        EXPECT_EQ(AktivesEingabefeld(), AktivesFeld::ZinsJahre);
    });
}

// Result fields can be focused but take no typing; only a focus moves the active field.
TEST_F(Programm, ErgebnisfelderNehmenKeineEingabe) {
    Laufe([&] {
        ASSERT_TRUE(Tippe(IDC_GRUNDKAPITAL, "5"));
        EXPECT_TRUE(Klicke(IDC_ERGEBNIS));
        EXPECT_FALSE(headless::Tippe(Element(IDC_ERGEBNIS), "7"));
        EXPECT_EQ(Text(IDC_ERGEBNIS), "");
        EXPECT_EQ(AktivesEingabefeld(), AktivesFeld::Grundkapital);
    });
}

// The system menu gets the entries "Zinsentwicklung..." and About from the string table, after
// one separator; system commands 16 to 31 open the About box, 32 to 47 the year-by-year window,
// each modal over the dialog, which takes no input meanwhile; 48 and above go to the default
// processing.
TEST_F(Programm, SystemmenueOeffnetInfofensterUndZinsentwicklung) {
    std::vector<UINT> geoeffnet;
    m_unterdialog = [&](CDialog& unter) {
        geoeffnet.push_back(unter.GetTemplateID());
        EXPECT_FALSE(Klicke(IDC_TASTE_1));  // the main dialog is blocked
        CWnd* ende = unter.GetDlgItem(unter.GetTemplateID() == IDD_ABOUTBOX ? IDOK : IDCANCEL);
        ASSERT_NE(ende, nullptr);
        EXPECT_TRUE(headless::Klicke(*ende));
    };
    Laufe([&] {
        const auto eintraege = headless::Menueeintraege(m_dlg->GetSystemMenu(FALSE)->m_hMenu);
        ASSERT_GE(eintraege.size(), 3u);
        EXPECT_EQ(eintraege[eintraege.size() - 3].flags, MF_SEPARATOR);
        EXPECT_EQ(eintraege[eintraege.size() - 2].id, static_cast<UINT>(IDM_ZINSENTWICKLUNG));
        EXPECT_EQ(eintraege[eintraege.size() - 2].text,
                  *AfxGetResources().LadeString(IDS_ZINSENTWICKLUNG));
        EXPECT_EQ(eintraege.back().id, static_cast<UINT>(IDM_ABOUTBOX));
        EXPECT_EQ(eintraege.back().text, *AfxGetResources().LadeString(IDS_ABOUTBOX));

        for (UINT befehl : {0x0010u, 0x001Fu, 0x10010u, 0x0020u, 0x002Fu, 0x10020u})
            m_dlg->SendMessage(WM_SYSCOMMAND, befehl, 0);
        const std::vector<UINT> erwartet = {IDD_ABOUTBOX,        IDD_ABOUTBOX,
                                            IDD_ABOUTBOX,        IDD_ZINSENTWICKLUNG,
                                            IDD_ZINSENTWICKLUNG, IDD_ZINSENTWICKLUNG};
        EXPECT_EQ(geoeffnet, erwartet);
        m_dlg->SendMessage(WM_SYSCOMMAND, 0x0030, 0);
        m_dlg->SendMessage(WM_SYSCOMMAND, 0x000F, 0);
        m_dlg->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
        EXPECT_EQ(geoeffnet.size(), erwartet.size());
        EXPECT_TRUE(m_dlg->IsIconic());
        EXPECT_FALSE(Klicke(IDC_TASTE_1));  // a minimised window takes no clicks
        m_dlg->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
        EXPECT_TRUE(Klicke(IDC_TASTE_1));
    });
}

// Each window asks its colours as it paints; the dialog answers with the shell's rule for the
// control (text background and brush of one colour), and with nothing where the platform's
// colours apply.
TEST_F(Programm, FarbenNachDenRegelnDerShell) {
    Laufe([&] {
        const headless::Farbantwort flaeche = headless::FrageFarben(*m_dlg);
        EXPECT_TRUE(flaeche.gesetzt);
        EXPECT_EQ(flaeche.pinsel, kFarbeHintergrund);
        const std::optional<Dialogvorlage> vorlage = AfxGetResources().Dialog(IDD_FEROLANT_DIALOG);
        ASSERT_TRUE(vorlage);
        for (const DialogElement& e : vorlage->elemente) {
            const headless::Farbantwort antwort = headless::FrageFarben(Element(e.id));
            const Farbregel* regel = FarbregelFuer(e.id);
            ASSERT_EQ(antwort.gesetzt, regel != nullptr) << e.id;
            if (regel == nullptr) continue;
            EXPECT_EQ(antwort.pinsel, regel->textHintergrund) << e.id;
            EXPECT_EQ(antwort.textHintergrund, regel->textHintergrund) << e.id;
            EXPECT_EQ(antwort.text, regel->textFarbe) << e.id;
        }
    });
}

// 10^6 characters typed and a digit key on them: the text arrives whole.
TEST_F(Programm, LangeTexteKommenGanzAn) {
    const std::string lang(1000000, '7');
    Laufe([&] {
        ASSERT_TRUE(Klicke(IDC_GRUNDKAPITAL));
        ASSERT_TRUE(headless::Tippe(Element(IDC_GRUNDKAPITAL), CString(lang)));
        Klicke(IDC_TASTE_3);
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL).Bytes(), lang + "3");
    });
}

}  // namespace
