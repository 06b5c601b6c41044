// System commands, the system menu with its About entry, the dialog's context menu and the
// About box.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "EingebetteteRessourcen.h"
#include "Farben.h"
#include "Hauptdialog.h"
#include "Qtbedienung.h"
#include "Ressourcen.h"
#include "Stringtabelle.h"
#include "Testanwendung.h"
#include "Zinsentwicklung.h"
#include "Zinsverlauf.h"
#include "resource.h"

namespace {

void KlickeOk(CDialog& dialog) {
    QWidget* ok = zugang::Widget(*dialog.GetDlgItem(IDOK));
    ASSERT_NE(ok, nullptr);
    qtbedienung::Klicke(*ok);
}

using qtbedienung::WennMenueOffen;

}  // namespace

TEST_F(Hauptdialog, InfofensterNachVorlage100ModalUeberDemHauptfenster) {
    int geoeffnet = 0;
    QPointer<QWidget> erstes;
    m_unterdialog = [&](CDialog& dialog) {
        ++geoeffnet;
        SCOPED_TRACE(geoeffnet);
        QWidget& info = *zugang::Widget(dialog);
        // A new box each time: the one before is gone.
        if (geoeffnet == 1)
            erstes = &info;
        else
            EXPECT_TRUE(erstes.isNull());
        EXPECT_EQ(info.windowTitle().toStdString(),
                  Ressourcen(FerolantRessourcen()).Dialog(IDD_ABOUTBOX).value().titel.ToUtf8());
        EXPECT_EQ(info.parentWidget(), &Fenster());
        EXPECT_EQ(info.windowModality(), Qt::WindowModal);
        EXPECT_LE((info.geometry().center() - Fenster().geometry().center()).manhattanLength(), 2);

        std::vector<CString> texte;
        for (QWidget* w : info.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            CWnd* wnd = zugang::FensterVon(w);
            if (wnd == nullptr) continue;  // the style's own helpers
            CString text;
            wnd->GetWindowText(text);
            texte.push_back(text);
        }
        const std::vector<CString> erwartet = {"", "Ferolant, Version 1.0", "Copyright (C) 2026",
                                               "OK"};
        EXPECT_EQ(texte, erwartet);
        QWidget* symbol = info.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)[0];
        EXPECT_EQ(zugang::FensterVon(symbol)->GetDlgCtrlID(), -1);
        EXPECT_EQ(symbol->size(), QSize(32, 32));
        EXPECT_EQ(QApplication::focusWidget(), zugang::Widget(*dialog.GetDlgItem(IDOK)));

        // The main window takes no input meanwhile.
        Klicke(IDC_TASTE_1);
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL), "5");

        // Escape, the close button and OK each end it.
        if (geoeffnet == 1) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        if (geoeffnet == 2) info.close();
        if (geoeffnet == 3) KlickeOk(dialog);
        EXPECT_FALSE(zugang::ImLauf(dialog));
    };
    Laufe([&] {
        Tippe(IDC_GRUNDKAPITAL, "5");
        for (int i = 0; i < 3; ++i) Dlg().WindowProc(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        EXPECT_EQ(geoeffnet, 3);
        EXPECT_TRUE(erstes.isNull());
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL), "5");
        EXPECT_TRUE(Laeuft());
    });
}

namespace {

// The system menu as the user sees it: the context menu's entries (a separator as "").
QStringList Eintraege() {
    QStringList gesehen;
    WennMenueOffen([&gesehen](QMenu& menue) {
        for (QAction* a : menue.actions()) gesehen << (a->isSeparator() ? QString() : a->text());
        menue.close();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    return gesehen;
}

}  // namespace

TEST_F(Hauptdialog, OhneString101WederTrennerNochInfoEintrag) {
    const Stringersatz leer(IDS_ABOUTBOX, CString(""));
    QStringList gesehen;
    Laufe([&] { gesehen = Eintraege(); });
    const QStringList erwartet = {"Minimieren", QString::fromUtf8("Schließen\tAlt+F4")};
    EXPECT_EQ(gesehen, erwartet);
}

enum class Weg { RechtsklickAufFlaeche, RechtsklickAufBeschriftung, UmschaltF10 };

class Kontextmenue : public Hauptdialog, public testing::WithParamInterface<Weg> {};

TEST_P(Kontextmenue, ZeigtDasSystemmenueUndSeinInfoEintragOeffnetDasInfofenster) {
    int geoeffnet = 0;
    m_unterdialog = [&](CDialog&) {
        ++geoeffnet;
        // By key: the right button that opened the menu is still down.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    QStringList gesehen;
    WennMenueOffen([&](QMenu& menue) {
        for (QAction* a : menue.actions()) gesehen << a->text();
        for (QAction* a : menue.actions())
            if (a->data().toUInt() == IDM_ABOUTBOX) a->trigger();
        menue.close();
    });
    Laufe([&] {
        switch (GetParam()) {
            case Weg::RechtsklickAufFlaeche:
                QTest::mouseClick(Fenster().windowHandle(), Qt::RightButton, Qt::NoModifier,
                                  QPoint(4, 4));
                break;
            case Weg::RechtsklickAufBeschriftung: {
                QWidget* label = Element(IDC_LBL_ZINSEN_NACH);
                QTest::mouseClick(Fenster().windowHandle(), Qt::RightButton, Qt::NoModifier,
                                  label->geometry().center());
                break;
            }
            case Weg::UmschaltF10:
                Taste(Qt::Key_F10, Qt::ShiftModifier);
                break;
        }
        EXPECT_EQ(geoeffnet, 1);
        EXPECT_TRUE(Laeuft());
    });
    const QStringList erwartet = {"Minimieren", QString::fromUtf8("Schließen\tAlt+F4"), "",
                                  QString::fromUtf8("&Zinsentwicklung..."),
                                  QString::fromUtf8("&Info über Ferolant...")};
    EXPECT_EQ(gesehen, erwartet);
}

INSTANTIATE_TEST_SUITE_P(Wege, Kontextmenue,
                         testing::Values(Weg::RechtsklickAufFlaeche,
                                         Weg::RechtsklickAufBeschriftung, Weg::UmschaltF10));

// Dragging the minimised window shows the program's icon.
TEST_F(Hauptdialog, ZiehsymbolIstDasProgrammsymbol) {
    Laufe([&] { EXPECT_NE(Dlg().WindowProc(WM_QUERYDRAGICON, 0, 0), 0); });
}

// The context menu of the main window and of the About box offers "Minimieren" only where the
// template has a minimise box, as the platform's system menu greys it out.
TEST_F(Hauptdialog, MinimierenNurMitMinimierfeldDerVorlage) {
    std::vector<std::pair<QString, bool>> hauptfenster, infofenster;
    auto lies = [](std::vector<std::pair<QString, bool>>& ziel) {
        WennMenueOffen([&ziel](QMenu& menue) {
            for (QAction* a : menue.actions())
                if (!a->isSeparator()) ziel.emplace_back(a->text(), a->isEnabled());
            menue.close();
        });
    };
    m_unterdialog = [&](CDialog& dialog) {
        lies(infofenster);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        // Chosen anyway (a command sent to it), the box still does not leave the screen.
        dialog.WindowProc(WM_SYSCOMMAND, SC_MINIMIZE, 0);
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.IsIconic(); }, 2000));
        KlickeOk(dialog);
    };
    Laufe([&] {
        lies(hauptfenster);
        Taste(Qt::Key_F10, Qt::ShiftModifier);
        Dlg().WindowProc(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    });
    const QString minimieren = "Minimieren";
    const QString schliessen = QString::fromUtf8("Schließen\tAlt+F4");
    const QString entwicklung = QString::fromUtf8("&Zinsentwicklung...");
    const QString info = QString::fromUtf8("&Info über Ferolant...");
    using Liste = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(hauptfenster,
              (Liste{{minimieren, true}, {schliessen, true}, {entwicklung, true}, {info, true}}));
    EXPECT_EQ(infofenster, (Liste{{minimieren, false}, {schliessen, true}}));
}

// The dialog manager shows a dialog whose template has WS_VISIBLE once OnInitDialog has run,
// so nobody meets the window before its start-up steps.
class Sichtpruefung : public CDialog {
public:
    using CDialog::CDialog;
    bool m_sichtbarBeimStart = true;
    bool m_sichtbarDanach = false;

    BOOL OnInitDialog() override {
        m_sichtbarBeimStart = IsWindowVisible() != FALSE;
        const BOOL ergebnis = CDialog::OnInitDialog();
        QTimer::singleShot(0, [this] {
            m_sichtbarDanach = IsWindowVisible() != FALSE;
            EndDialog(IDOK);
        });
        return ergebnis;
    }
};

TEST(Dialog, ErstNachOnInitDialogSichtbar) {
    for (const int vorlage : {IDD_FEROLANT_DIALOG, IDD_ABOUTBOX}) {
        SCOPED_TRACE(vorlage);
        Sichtpruefung dialog(static_cast<UINT>(vorlage));
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_FALSE(dialog.m_sichtbarBeimStart);
        EXPECT_TRUE(dialog.m_sichtbarDanach);
    }
}

TEST(Dialog, OhneVorlageGibtDoModalMinusEins) {
    CDialog dialog(999);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

TEST(Anwendung, StandardnameUndStringtabelle) {
    // Without a name of its own the application is called as its executable.
    EXPECT_EQ(Anwendung().m_strAppName, "ferolant_shell_tests");
    CString text("alt");
    EXPECT_TRUE(text.LoadString(IDS_ABOUTBOX));
    EXPECT_EQ(text, CString::FromUtf8("&Info über Ferolant..."));
    EXPECT_FALSE(text.LoadString(999));
    EXPECT_TRUE(text.IsEmpty());
}

// "Zinsentwicklung..." in the context menu opens the window over the dialog: the table with the
// column names as its header, the amounts right-aligned and one row per year, which a screen
// reader meets as a table with column headers; the chart as a picture named after what it
// shows; the focus on the table; "Schließen" ends it.
TEST_F(Hauptdialog, ZinsentwicklungAusDemKontextmenue) {
    int geoeffnet = 0;
    m_unterdialog = [&](CDialog& dialog) {
        ++geoeffnet;
        ASSERT_EQ(dialog.GetTemplateID(), static_cast<UINT>(IDD_ZINSENTWICKLUNG));
        auto* tabelle = qobject_cast<QTableWidget*>(
            zugang::Widget(*dialog.GetDlgItem(IDC_ENTWICKLUNG_TABELLE)));
        ASSERT_NE(tabelle, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), tabelle);
        const auto namen = Spaltennamen();
        const auto zeilen = Jahreszeilen(g_Zinsverlauf);
        ASSERT_EQ(tabelle->columnCount(), 5);
        ASSERT_EQ(tabelle->rowCount(), 3);
        for (int s = 0; s < 5; ++s) {
            EXPECT_EQ(tabelle->horizontalHeaderItem(s)->text().toStdString(),
                      namen[static_cast<std::size_t>(s)].ToUtf8());
            for (int z = 0; z < 3; ++z) {
                const QTableWidgetItem* zelle = tabelle->item(z, s);
                ASSERT_NE(zelle, nullptr);
                EXPECT_EQ(zelle->text().toStdString(),
                          Zellen(zeilen[static_cast<std::size_t>(z)])[static_cast<std::size_t>(s)]
                              .ToUtf8());
                EXPECT_EQ((zelle->textAlignment() & Qt::AlignRight) != 0, s > 0);
            }
        }

        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(tabelle);
        ASSERT_NE(zugang, nullptr);
        EXPECT_EQ(zugang->role(), QAccessible::Table);
        QAccessibleTableInterface* tafel = zugang->tableInterface();
        ASSERT_NE(tafel, nullptr);
        EXPECT_EQ(tafel->columnCount(), 5);
        EXPECT_EQ(tafel->rowCount(), 3);
        QAccessibleInterface* zelle = tafel->cellAt(1, 2);
        ASSERT_NE(zelle, nullptr);
        EXPECT_EQ(zelle->text(QAccessible::Name).toStdString(), "52.50 €");
        const auto koepfe = zelle->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(koepfe.size(), 1);
        EXPECT_EQ(koepfe.front()->text(QAccessible::Name).toStdString(), "Zinsen im Jahr");
        // The toolkit hands the header cells out new and unregistered: the caller deletes them.
        for (QAccessibleInterface* k : koepfe)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(k));

        QWidget* bild = zugang::Widget(*dialog.GetDlgItem(IDC_ENTWICKLUNG_DIAGRAMM));
        QAccessibleInterface* bildzugang = QAccessible::queryAccessibleInterface(bild);
        ASSERT_NE(bildzugang, nullptr);
        EXPECT_EQ(bildzugang->role(), QAccessible::Graphic);
        EXPECT_EQ(bildzugang->text(QAccessible::Name).toStdString(),
                  Diagrammname(g_Zinsverlauf).ToUtf8());

        // As drawn: the bars in both colours inside the chart (zinsentwicklung.png).
        const QImage fensterbild = zugang::Widget(dialog)->grab().toImage();
        fensterbild.save(QStringLiteral("zinsentwicklung.png"));
        // In the picture's pixels, which a scale factor multiplies.
        const qreal faktor = fensterbild.devicePixelRatio();
        const QRect flaeche(bild->geometry().topLeft() * faktor, bild->geometry().size() * faktor);
        int kapital = 0, zinsen = 0;
        for (int y = flaeche.top(); y <= flaeche.bottom(); ++y) {
            for (int x = flaeche.left(); x <= flaeche.right(); ++x) {
                const QColor c = fensterbild.pixelColor(x, y);
                const COLORREF farbe = RGB(static_cast<BYTE>(c.red()), static_cast<BYTE>(c.green()),
                                           static_cast<BYTE>(c.blue()));
                kapital += farbe == kFarbeKapital;
                zinsen += farbe == kFarbeZinsen;
            }
        }
        EXPECT_GT(kapital, 100);
        EXPECT_GT(zinsen, 10);

        QWidget* schliessen = zugang::Widget(*dialog.GetDlgItem(IDCANCEL));
        qtbedienung::Klicke(*schliessen);
        EXPECT_FALSE(zugang::ImLauf(dialog));
    };
    WennMenueOffen([](QMenu& menue) {
        for (QAction* a : menue.actions())
            if (a->data().toUInt() == IDM_ZINSENTWICKLUNG) a->trigger();
        menue.close();
    });
    Laufe([&] {
        Tippe(IDC_GRUNDKAPITAL, "1000");
        Tippe(IDC_ZINSSATZ, "5");
        Tippe(IDC_LAUFZEIT, "3");
        Klicke(IDC_TASTE_GLEICH);
        Taste(Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_EQ(geoeffnet, 1);
        EXPECT_TRUE(Laeuft());
    });
}
