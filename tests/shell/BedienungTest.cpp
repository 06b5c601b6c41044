// Working the Qt window where it is the toolkit's: its message box, pasting, and the help
// command reaching the application. What every backend does alike is the conformance suite's
// (tests/konformitaet).
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "Hauptdialog.h"
#include "Testanwendung.h"
#include "resource.h"

// The calculator's message is the toolkit's modal box, owned by the window.
TEST_F(Hauptdialog, MeldungIstEinModalesFensterUeberDemDialog) {
    Laufe([&] {
        Klicke(IDC_LAUFZEIT);
        Klicke(IDC_TASTE_KOMMA);
        ASSERT_EQ(m_meldungen.size(), 1u);
        EXPECT_EQ(m_meldungen.front().caption, "Falsche Eingabe...");
        EXPECT_TRUE(m_meldungen.front().information);
        EXPECT_TRUE(m_meldungen.front().modal);
        EXPECT_EQ(m_meldungen.front().owner, &Fenster());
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
