// Working the window as a user does: ending and refusing to end, the keypad and its message
// boxes, typing, the option display and the help key.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "Hauptdialog.h"
#include "Meldungen.h"
#include "Modulzustand.h"
#include "Testanwendung.h"
#include "resource.h"

class EnterImFeld : public Hauptdialog, public testing::WithParamInterface<int> {};

TEST_P(EnterImFeld, BeendetMitIdokNachDemLeseschritt) {
    const int id = GetParam();
    const bool beschreibbar = id != IDC_ERGEBNIS && id != IDC_ZINSEN_NACH && id != IDC_ZINSESZINS;
    const INT_PTR ende = Laufe([&] {
        if (beschreibbar)
            Tippe(id, "42");
        else
            Klicke(id);
        ASSERT_EQ(QApplication::focusWidget(), Element(id));
        Taste(Qt::Key_Return);
        EXPECT_FALSE(Laeuft());
    });
    EXPECT_EQ(ende, IDOK);
    // "Beenden" read the controls into the members first.
    if (id == IDC_GRUNDKAPITAL) {
        EXPECT_EQ(Dlg().m_Grundkapital, "42");
    }
    if (id == IDC_ZINSJAHRE) {
        EXPECT_EQ(Dlg().m_ZinsJahre, "42");
    }
    if (id == IDC_ZINSESZINS) {
        EXPECT_EQ(Dlg().m_bZinseszins, 0);  // the click unticked it
    }
}

INSTANTIATE_TEST_SUITE_P(Felder, EnterImFeld,
                         testing::Values(IDC_GRUNDKAPITAL, IDC_ZINSSATZ, IDC_LAUFZEIT,
                                         IDC_ZINSJAHRE, IDC_ERGEBNIS, IDC_ZINSEN_NACH,
                                         IDC_ZINSESZINS));

// The beep that goes with each refusal is heard on a real X server (window.signalton).
TEST_F(Hauptdialog, EscapeSchliessenUndAltF4WerdenAbgelehnt) {
    const INT_PTR ende = Laufe([&] {
        Tippe(IDC_ZINSSATZ, "3");
        Taste(Qt::Key_Escape);
        EXPECT_TRUE(Laeuft());
        Fenster().close();  // the caption's close button
        EXPECT_TRUE(Laeuft());
        Taste(Qt::Key_F4, Qt::AltModifier);
        EXPECT_TRUE(Laeuft());
        // The system menu's close command takes the same way.
        Dlg().WindowProc(WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_TRUE(Laeuft());
        EXPECT_TRUE(Fenster().isVisible());
        EXPECT_EQ(Text(IDC_ZINSSATZ), "3");
    });
    EXPECT_EQ(ende, IDOK);  // ended by "Beenden" at last
}

TEST_F(Hauptdialog, EnterUndLeertasteAufEinerTasteDrueckenSie) {
    Laufe([&] {
        Klicke(IDC_GRUNDKAPITAL);
        Element(IDC_TASTE_7)->setFocus();
        Taste(Qt::Key_Return);
        Taste(Qt::Key_Space);
        EXPECT_TRUE(Laeuft());
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL), "77");
    });
}

TEST_F(Hauptdialog, TastenfeldRechnetDurchDieEchtenKnoepfe) {
    Laufe([&] {
        Klicke(IDC_GRUNDKAPITAL);
        for (int taste : {IDC_TASTE_1, IDC_TASTE_0, IDC_TASTE_0, IDC_TASTE_0}) Klicke(taste);
        Klicke(IDC_ZINSSATZ);
        Klicke(IDC_TASTE_5);
        Klicke(IDC_LAUFZEIT);
        Klicke(IDC_TASTE_2);
        Klicke(IDC_TASTE_GLEICH);
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL), "1000");
        EXPECT_EQ(Text(IDC_ERGEBNIS), CString::FromUtf8("1102.50 €"));
        EXPECT_EQ(Text(IDC_ZINSEN_NACH), CString::FromUtf8("102.50 €"));
        EXPECT_TRUE(m_meldungen.empty());

        // "C" empties the active field, "C ALL" every field.
        Klicke(IDC_TASTE_C);
        EXPECT_EQ(Text(IDC_LAUFZEIT), "");
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL), "1000");
        Klicke(IDC_TASTE_C_ALL);
        for (int id : kFelder) EXPECT_EQ(Text(id), "") << id;
    });
}

TEST_F(Hauptdialog, MeldungErscheintWaehrendDieFelderNochDasAlteZeigen) {
    Laufe([&] {
        Klicke(IDC_LAUFZEIT);
        Klicke(IDC_TASTE_1);
        Klicke(IDC_TASTE_0);
        EXPECT_TRUE(m_meldungen.empty());
        Klicke(IDC_TASTE_1);
        ASSERT_EQ(m_meldungen.size(), 1u);
        const Meldung& m = m_meldungen.front();
        EXPECT_EQ(m.caption, meldung::LaufzeitZuHoch().caption);
        EXPECT_EQ(m.text, meldung::LaufzeitZuHoch().text);
        EXPECT_TRUE(m.information);
        EXPECT_TRUE(m.modal);
        EXPECT_EQ(m.owner, &Fenster());
        EXPECT_EQ(m.felder.at(IDC_LAUFZEIT), "10");
        // The write step comes after the box has closed; the text stays as typed.
        EXPECT_EQ(Text(IDC_LAUFZEIT), "101");

        // The comma key in the term field: the box, and the comma never shows.
        Klicke(IDC_TASTE_KOMMA);
        ASSERT_EQ(m_meldungen.size(), 2u);
        EXPECT_EQ(m_meldungen.back().caption, "Falsche Eingabe...");
        EXPECT_EQ(m_meldungen.back().felder.at(IDC_LAUFZEIT), "101");
    });
}

TEST_F(Hauptdialog, GetippteZeichenAusserhalbVonWindows1252WerdenZuFragezeichen) {
    Laufe([&] {
        // A Greek letter and a character beyond the 16-bit range go; the euro sign stays.
        Tippe(IDC_GRUNDKAPITAL, QString::fromUtf8("1Ω2€\U0001F600ä"));
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL), CString::FromUtf8("1?2€?ä"));
        EXPECT_EQ(Element<QLineEdit>(IDC_GRUNDKAPITAL)->text(), QString::fromUtf8("1?2€?ä"));
        // The keypad goes on appending at the end of what was typed.
        Klicke(IDC_TASTE_3);
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL), CString::FromUtf8("1?2€?ä3"));
    });
}

TEST_F(Hauptdialog, EinNulImEingefuegtenTextFaelltWegUndDerRestBleibt) {
    Laufe([&] {
        QApplication::clipboard()->setText(QStringLiteral("12") + QChar(u'\0') +
                                           QStringLiteral(" 34"));
        Klicke(IDC_GRUNDKAPITAL);
        Taste(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Element<QLineEdit>(IDC_GRUNDKAPITAL)->text(), QStringLiteral("12 34"));
        // "=" reads and writes the field: nothing after the NUL goes.
        Klicke(IDC_TASTE_GLEICH);
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL), "12 34");
    });
}

TEST_F(Hauptdialog, LangeTexteGehenDurchDenDatenaustauschUngekuerzt) {
    Laufe([&] {
        // Far beyond the toolkit's usual limit of 32767 characters for a line edit.
        const CString lang(std::string(100000, '7'));
        Dlg().SetDlgItemText(IDC_GRUNDKAPITAL, lang);
        Klicke(IDC_GRUNDKAPITAL);
        Klicke(IDC_TASTE_1);
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL).GetLength(), 100001);
    });
}

TEST_F(Hauptdialog, FokusMachtEinFeldAktivUndVerlassenAendertNichts) {
    Laufe([&] {
        Klicke(IDC_GRUNDKAPITAL);
        Klicke(IDC_LAUFZEIT);
        EXPECT_TRUE(g_bLaufzeitAktiv);
        EXPECT_FALSE(g_bKapitalAktiv || g_bZinssatzAktiv || g_bZinsJahreAktiv);
        Klicke(IDC_ERGEBNIS);
        Klicke(IDC_ZINSESZINS);
        Klicke(IDC_ZINSESZINS);
        Klicke(IDC_TASTE_9);
        EXPECT_TRUE(g_bLaufzeitAktiv);
        EXPECT_EQ(Text(IDC_LAUFZEIT), "9");
    });
}

TEST_F(Hauptdialog, HakenSchaltetDieAbfragezeileHinUndZurueck) {
    Laufe([&] {
        Dlg().SetDlgItemText(IDC_ZINSJAHRE, "4");
        Dlg().SetDlgItemText(IDC_ZINSEN_NACH, "12.00");
        auto sichtbar = [&](int id) { return Element(id)->isVisible(); };
        auto anzeige = [&] {
            return std::vector<bool>{
                sichtbar(IDC_LBL_ZINSEN_NACH),     sichtbar(IDC_ZINSJAHRE),
                sichtbar(IDC_LBL_JAHRE_SIND),      sichtbar(IDC_LBL_ZINSEN_PRO_JAHR),
                sichtbar(IDC_LBL_OHNE_ZINSESZINS), sichtbar(IDC_ZINSEN_NACH),
                sichtbar(IDC_LBL_ZINSESZINSEN)};
        };
        const std::vector<bool> mit = {true, true, true, false, false, true, true};
        const std::vector<bool> ohne = {false, false, false, true, true, true, true};
        ASSERT_EQ(anzeige(), mit);

        Klicke(IDC_ZINSESZINS);
        EXPECT_EQ(Dlg().m_bZinseszins, 0);
        EXPECT_EQ(anzeige(), ohne);
        // No text changes, the hidden years field keeps its own.
        EXPECT_EQ(Text(IDC_ZINSJAHRE), "4");
        EXPECT_EQ(Text(IDC_ZINSEN_NACH), "12.00");

        // Space on the focused box toggles it as a click does.
        ASSERT_EQ(QApplication::focusWidget(), Element(IDC_ZINSESZINS));
        Taste(Qt::Key_Space);
        EXPECT_EQ(Dlg().m_bZinseszins, 1);
        EXPECT_EQ(anzeige(), mit);

        // A key's write step puts the member back into the box: the display stays.
        Klicke(IDC_ZINSESZINS);
        Klicke(IDC_TASTE_4);
        EXPECT_EQ(Dlg().IsDlgButtonChecked(IDC_ZINSESZINS), BST_UNCHECKED);
        EXPECT_EQ(anzeige(), ohne);
    });
}

TEST_F(Hauptdialog, F1ErreichtDieHilfeDerAnwendung) {
    Laufe([&] {
        const int vorher = Anwendung().m_hilfe;
        Klicke(IDC_ZINSSATZ);
        Taste(Qt::Key_F1);
        EXPECT_EQ(Anwendung().m_hilfe, vorher + 1);
        Element(IDOK)->setFocus();
        Taste(Qt::Key_F1);
        EXPECT_EQ(Anwendung().m_hilfe, vorher + 2);
        EXPECT_TRUE(Laeuft());
    });
}
