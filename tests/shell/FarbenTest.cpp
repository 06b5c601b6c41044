// The colours: the rules of the colour answer, what the window shows with them, and where the
// minimised window would put its icon; and how an edit shows its text in them.
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPixmap>
#include <set>

#include "EingebetteteRessourcen.h"
#include "Farben.h"
#include "Hauptdialog.h"
#include "Ressourcen.h"
#include "resource.h"

namespace {

COLORREF FarbeDes(Pinsel pinsel) {
    switch (pinsel) {
        case Pinsel::Hintergrund:
            return kFarbeHintergrund;
        case Pinsel::Gruen:
            return kFarbeGruen;
        case Pinsel::Weiss:
            return kFarbeWeiss;
    }
    return 0;
}

QColor AlsQColor(COLORREF farbe) {
    return QColor(GetRValue(farbe), GetGValue(farbe), GetBValue(farbe));
}

}  // namespace

// Every control of the template has a rule, and its text background is its brush's colour, so
// that text and fill make one surface; an id of no control gets the platform's answer.
TEST(Farbregel, JedesSteuerelementDerVorlageHatEineRegel) {
    const Dialogvorlage vorlage =
        Ressourcen(FerolantRessourcen()).Dialog(IDD_FEROLANT_DIALOG).value();
    std::set<int> ids;
    for (const DialogElement& e : vorlage.elemente) {
        SCOPED_TRACE(e.id);
        ids.insert(e.id);
        const Farbregel* regel = FarbregelFuer(e.id);
        ASSERT_NE(regel, nullptr);
        EXPECT_EQ(regel->textHintergrund, FarbeDes(regel->pinsel));
    }
    for (int id : {0, -2, *ids.rbegin() + 1, 999}) {
        if (!ids.contains(id)) {
            EXPECT_EQ(FarbregelFuer(id), nullptr) << id;
        }
    }
}

TEST(Minimiert, SymbolMittigDurchPlusEinsUndHalbieren) {
    struct Fall {
        RECT client;
        int cx, cy;
        int x, y;
    };
    const Fall faelle[] = {
        {{0, 0, 36, 36}, 32, 32, 2, 2},  {{0, 0, 33, 33}, 32, 32, 1, 1},
        {{0, 0, 20, 36}, 32, 32, -5, 2},  // halved toward zero, not down
        {{0, 0, 32, 31}, 32, 32, 0, 0},  {{10, 20, 46, 56}, 32, 32, 2, 2},  // only the size counts
    };
    for (const Fall& f : faelle) {
        const IconPunkt p = IconUrsprung(f.client, f.cx, f.cy);
        EXPECT_EQ(p.x, f.x) << f.client.right;
        EXPECT_EQ(p.y, f.y) << f.client.bottom;
    }
}

namespace {

bool IstBlau(QColor c) { return c.blue() > 180 && c.red() < 90 && c.green() < 90; }
bool IstDunkel(QColor c) { return std::max({c.red(), c.green(), c.blue()}) < 90; }

struct Textfarben {
    int blau = 0;
    int dunkel = 0;
};

// Counts the blue and the dark pixels of a control's visible area, its edges left out.
Textfarben Zaehle(const QImage& bild, const QRect& bereich) {
    Textfarben t;
    const QRect innen = bereich.adjusted(4, 4, -4, -4) & bild.rect();
    for (int y = innen.top(); y <= innen.bottom(); ++y)
        for (int x = innen.left(); x <= innen.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (IstBlau(c)) ++t.blau;
            if (IstDunkel(c)) ++t.dunkel;
        }
    return t;
}

}  // namespace

TEST_F(Hauptdialog, FarbenImBild) {
    Laufe([&] {
        Dlg().SetDlgItemText(IDC_GRUNDKAPITAL, "888888");
        Dlg().SetDlgItemText(IDC_ZINSJAHRE, "88");
        Dlg().SetDlgItemText(IDC_ERGEBNIS, "888,00");
        const QImage bild = Fenster().grab().toImage();
        auto bereich = [&](int id) { return Element(id)->geometry(); };
        // A point inside a control, left of any centred text and inside its edges.
        auto links = [&](int id) {
            const QRect r = bereich(id);
            return bild.pixelColor(r.left() + 6, r.center().y());
        };

        EXPECT_EQ(bild.pixelColor(4, 4), AlsQColor(kFarbeHintergrund));
        EXPECT_EQ(bild.pixelColor(Fenster().width() - 4, Fenster().height() - 4),
                  AlsQColor(kFarbeHintergrund));
        EXPECT_EQ(links(IDC_ERGEBNIS), AlsQColor(kFarbeGruen));
        EXPECT_EQ(bild.pixelColor(bereich(IDC_ZINSEN_NACH).center()), AlsQColor(kFarbeGruen))
            << "an empty result field is green too";
        EXPECT_EQ(links(IDC_GRUNDKAPITAL), AlsQColor(kFarbeWeiss));
        EXPECT_EQ(links(IDC_ZINSJAHRE), AlsQColor(kFarbeWeiss));
        EXPECT_EQ(links(IDC_LAUFZEIT), AlsQColor(kFarbeWeiss));

        // Text: blue in the principal field and the unnamed labels, black elsewhere.
        struct Erwartung {
            int id;
            bool blau;
        };
        for (const Erwartung& e : {Erwartung{IDC_GRUNDKAPITAL, true},
                                   {IDC_ZINSJAHRE, false},
                                   {IDC_ERGEBNIS, false},
                                   {IDC_LBL_ZINSEN_NACH, false},
                                   {IDC_LBL_JAHRE_SIND, false},
                                   {IDC_LBL_ZINSESZINSEN, false},
                                   {IDC_ZINSESZINS, false}}) {
            const Textfarben t = Zaehle(bild, bereich(e.id));
            EXPECT_GT(e.blau ? t.blau : t.dunkel, 0) << e.id;
            EXPECT_EQ(e.blau ? t.dunkel : t.blau, 0) << e.id;
        }
        // "Grundkapital", the first unnamed label.
        QRect beschriftung;
        for (QWidget* w : Fenster().findChildren<QWidget*>())
            if (CWnd* wnd = zugang::FensterVon(w)) {
                CString text;
                wnd->GetWindowText(text);
                if (text == "Grundkapital") beschriftung = w->geometry();
            }
        ASSERT_TRUE(beschriftung.isValid());
        const Textfarben t = Zaehle(bild, beschriftung.adjusted(-4, -4, 4, 4));
        EXPECT_GT(t.blau, 0);
        EXPECT_EQ(t.dunkel, 0);

        // Push buttons keep the standard face, a grey, whatever the answer says.
        const QColor gesicht = links(IDOK);
        EXPECT_NE(gesicht, AlsQColor(kFarbeHintergrund));
        EXPECT_LE(std::abs(gesicht.red() - gesicht.blue()), 16);
    });
}

namespace {

// The dialog's white brush, so that a test can change its colour answer between two paints.
struct Pinselzugriff : CFerolantDlg {
    static constexpr HBRUSH CFerolantDlg::*kWeiss = &Pinselzugriff::m_hBrushWeiss;
};

// Counts the palette changes that reach a widget.
class Palettenzaehler : public QObject {
public:
    int anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange) ++anzahl;
        return false;
    }
};

}  // namespace

// The colour answer reaches an edit as its palette, outside painting: painting alone asks
// nothing and changes nothing, and a new answer shows once the dialog has handled the next
// message from the user.
TEST_F(Hauptdialog, EingabeZeigtDieNeueFarbantwortNachDerNaechstenNachricht) {
    Laufe([&] {
        Dlg().SetDlgItemText(IDC_GRUNDKAPITAL, "88");
        QWidget* feld = Element(IDC_GRUNDKAPITAL);
        Palettenzaehler zaehler;
        feld->installEventFilter(&zaehler);
        auto links = [&] {
            const QImage bild = feld->grab().toImage();
            return bild.pixelColor(6, bild.height() / 2);
        };
        EXPECT_EQ(links(), AlsQColor(kFarbeWeiss));
        EXPECT_EQ(feld->palette().color(QPalette::Base), AlsQColor(kFarbeWeiss));

        HBRUSH& weiss = Dlg().*Pinselzugriff::kWeiss;
        const HBRUSH alt = weiss;
        weiss = CreateSolidBrush(RGB(200, 0, 0));
        EXPECT_EQ(links(), AlsQColor(kFarbeWeiss));
        EXPECT_EQ(zaehler.anzahl, 0);
        Klicke(IDC_TASTE_5);
        EXPECT_EQ(links(), QColor(200, 0, 0));
        EXPECT_EQ(zaehler.anzahl, 1);
        weiss = alt;
        Klicke(IDC_TASTE_5);
        EXPECT_EQ(links(), AlsQColor(kFarbeWeiss));
        EXPECT_EQ(zaehler.anzahl, 2);
        feld->removeEventFilter(&zaehler);
    });
}

// The edit's text stands where the line edit puts its caret and maps clicks, whether centred
// as the program wrote it or scrolled to its end while typing.
TEST_F(Hauptdialog, EingabeZeigtIhrenTextWoDieZeileIhnFuehrt) {
    Laufe([&] {
        auto* feld = Element<QLineEdit>(IDC_GRUNDKAPITAL);
        ASSERT_NE(feld, nullptr);
        // The first and last column with the field's blue text.
        auto textspalten = [&] {
            const QImage bild = feld->grab().toImage();
            int links = bild.width(), rechts = -1;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    if (IstBlau(bild.pixelColor(x, y))) {
                        links = std::min(links, x);
                        rechts = std::max(rechts, x);
                    }
            return std::pair{links, rechts};
        };
        auto schreibmarke = [&] { return feld->inputMethodQuery(Qt::ImCursorRectangle).toRect(); };

        Dlg().SetDlgItemText(IDC_GRUNDKAPITAL, "888888");
        const auto [links, rechts] = textspalten();
        EXPECT_NEAR(links + rechts, feld->width(), 3) << "centred";
        ASSERT_EQ(feld->cursorPosition(), 0);
        EXPECT_GE(links, schreibmarke().left());
        EXPECT_LE(links, schreibmarke().right());

        Tippe(IDC_GRUNDKAPITAL, "1234567890123456789012345");
        ASSERT_EQ(feld->cursorPosition(), 25);
        const int ende = textspalten().second;
        EXPECT_GE(ende, schreibmarke().left());
        EXPECT_LE(ende, schreibmarke().right());
        EXPECT_EQ(feld->cursorPositionAt(schreibmarke().center()), 25);
    });
}

// What an input method is composing shows in the field, in its colours, before anything is
// typed: the field's text and the dialog's data change only once the input method commits.
TEST_F(Hauptdialog, EingabeZeigtWasDieEingabemethodeZusammensetzt) {
    Laufe([&] {
        auto* feld = Element<QLineEdit>(IDC_GRUNDKAPITAL);
        ASSERT_NE(feld, nullptr);
        Tippe(IDC_GRUNDKAPITAL, "1");
        auto blau = [&] { return Zaehle(feld->grab().toImage(), feld->rect()).blau; };
        const int vorher = blau();
        ASSERT_GT(vorher, 0);

        QInputMethodEvent zusammensetzen(QStringLiteral("234"), {});
        QApplication::sendEvent(feld, &zusammensetzen);
        EXPECT_GT(blau(), vorher + vorher / 2) << "the composing text does not show";
        EXPECT_EQ(feld->text(), "1");
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL), "1");

        QInputMethodEvent festlegen;
        festlegen.setCommitString(QStringLiteral("234"));
        QApplication::sendEvent(feld, &festlegen);
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL), "1234");
        Klicke(IDC_TASTE_5);
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL), "12345") << "the keypad edits the committed text";
    });
}
