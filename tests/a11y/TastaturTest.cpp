// The dialog with the keyboard alone: Tab and Shift+Tab run in template order, the focus shows
// as a frame that stands out on the dialog's colour, Space and Enter work the keys and the
// check box, and after a message box the keyboard is back where it was.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "Dialoglauf.h"
#include "EingebetteteRessourcen.h"
#include "Fensterzugang.h"
#include "Ressourcen.h"
#include "resource.h"

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Leuchtdichte(QRgb farbe) {
    const auto kanal = [](int wert) {
        const double c = wert / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) +
           0.0722 * kanal(qBlue(farbe));
}

double Kontrast(QRgb a, QRgb b) {
    const double la = Leuchtdichte(a);
    const double lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr int kBreite = 2;  // of the outline a user must see, in logical pixels

// The outline around a control: kBreite pixels just outside it, and where the window's edge
// leaves no room, just inside; in device pixels.
QRegion Umriss(const QWidget* w, qreal dpr) {
    const QRect fenster = w->window()->rect();
    const QRect aussen = w->geometry().adjusted(-kBreite, -kBreite, kBreite, kBreite) & fenster;
    const QRegion logisch =
        QRegion(aussen) - QRegion(aussen.adjusted(kBreite, kBreite, -kBreite, -kBreite));
    QRegion geraet;
    for (const QRect& r : logisch)
        geraet += QRect(qRound(r.x() * dpr), qRound(r.y() * dpr), qRound(r.width() * dpr),
                        qRound(r.height() * dpr));
    return geraet;
}

}  // namespace

struct Tabzustand {
    int haken;  // Space presses on the check box before the walk
    std::vector<int> reihe;
};

class Tab : public Dialoglauf, public testing::WithParamInterface<Tabzustand> {
protected:
    // Most of the outline has changed from the unfocused look, each pixel with a contrast of
    // at least 3:1 to what it was.
    void PruefeRahmen(int id, const QImage& mit, const QImage& ohne) {
        SCOPED_TRACE(testing::Message() << "focus frame of " << id);
        const QRegion umriss = Umriss(Element(id), mit.devicePixelRatio());
        int alle = 0;
        int deutlich = 0;
        for (const QRect& r : umriss)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    ++alle;
                    if (Kontrast(mit.pixel(x, y), ohne.pixel(x, y)) >= 3.0) ++deutlich;
                }
        ASSERT_GT(alle, 0);
        EXPECT_GE(deutlich, alle * 9 / 10) << deutlich << " of " << alle << " pixels";
    }
};

TEST_P(Tab, FolgtDerVorlageUndZeigtDenFokus) {
    const Tabzustand& folge = GetParam();
    Laufe([&] {
        ASSERT_EQ(Fokus(), IDOK);  // the first tab stop
        for (int i = 0; i < folge.haken; ++i) {
            ASSERT_TRUE(TabZu(IDC_ZINSESZINS));
            Taste(Qt::Key_Space);
        }
        ASSERT_TRUE(TabZu(IDOK));
        const QImage start = Bild();

        std::vector<int> vorwaerts{Fokus()};
        std::vector<QImage> bilder{start};
        for (size_t i = 0; i < folge.reihe.size(); ++i) {
            Taste(Qt::Key_Tab);
            vorwaerts.push_back(Fokus());
            bilder.push_back(Bild());
        }
        std::vector<int> erwartet{IDOK};
        erwartet.insert(erwartet.end(), folge.reihe.begin(), folge.reihe.end());
        EXPECT_EQ(vorwaerts, erwartet);

        // Each control against the look with the focus elsewhere: on "Beenden", and for
        // "Beenden" itself on the principal field.
        if (vorwaerts == erwartet) {
            PruefeRahmen(IDOK, start, bilder[1]);
            for (size_t i = 1; i + 1 < erwartet.size(); ++i)
                PruefeRahmen(erwartet[i], bilder[i], start);
        }

        std::vector<int> rueckwaerts{Fokus()};
        for (size_t i = 0; i < folge.reihe.size(); ++i) {
            Taste(Qt::Key_Backtab, Qt::ShiftModifier);
            rueckwaerts.push_back(Fokus());
        }
        std::reverse(erwartet.begin(), erwartet.end());
        EXPECT_EQ(rueckwaerts, erwartet);
    });
}

// From "Beenden" round to "Beenden": the template's tab stops in its order (so the keys in
// template order, not the keypad's), without the hidden or disabled ones: "Abbrechen" never, the
// years field only while it shows.
std::vector<int> Tabstopps() {
    const std::vector<std::int32_t> folge =
        Tabfolge(Ressourcen(FerolantRessourcen()).Dialog(IDD_FEROLANT_DIALOG).value());
    std::vector<int> reihe(folge.begin(), folge.end());
    // Round from the first one, where the focus is at start.
    std::rotate(reihe.begin(), reihe.begin() + 1, reihe.end());
    return reihe;
}
const std::vector<int> kMitZinseszins = Tabstopps();

std::vector<int> Ohne(std::vector<int> reihe, int id) {
    reihe.erase(std::remove(reihe.begin(), reihe.end(), id), reihe.end());
    return reihe;
}

INSTANTIATE_TEST_SUITE_P(Zustaende, Tab,
                         testing::Values(Tabzustand{0, kMitZinseszins},
                                         Tabzustand{1, Ohne(kMitZinseszins, IDC_ZINSJAHRE)},
                                         Tabzustand{2, kMitZinseszins}));

using Tastatur = Dialoglauf;

TEST_F(Tastatur, EineRechnungOhneMaus) {
    std::vector<CString> meldungen;
    zugang::SetzeMeldungsbeobachter([&](QMessageBox& box, const CString& text, const CString&) {
        meldungen.push_back(text);
        // Closed from the keyboard too: Enter where its focus is, on its OK button.
        EXPECT_TRUE(WarteAufTastatur(box));
        QWidget* ziel = QApplication::focusWidget();
        ASSERT_EQ(ziel, static_cast<QWidget*>(box.button(QMessageBox::Ok)));
        QTest::keyClick(ziel, Qt::Key_Return);
    });
    Laufe([&] {
        ASSERT_TRUE(TabZu(IDC_GRUNDKAPITAL));
        Schreibe("1000");
        Taste(Qt::Key_Tab);
        Schreibe("5");
        Taste(Qt::Key_Tab);
        Schreibe("2");
        Taste(Qt::Key_Tab);  // the years field: the keypad's field from now on
        ASSERT_EQ(Fokus(), IDC_ZINSJAHRE);

        ASSERT_TRUE(TabZu(IDC_TASTE_1));
        Taste(Qt::Key_Return);  // Enter presses the focused key
        EXPECT_EQ(Text(IDC_ZINSJAHRE), "1");
        ASSERT_TRUE(TabZu(IDC_TASTE_GLEICH));
        Taste(Qt::Key_Space);
        EXPECT_EQ(Text(IDC_ERGEBNIS), CString::FromUtf8("1102.50 €"));
        EXPECT_EQ(Text(IDC_ZINSEN_NACH), CString::FromUtf8("50.00 €"));

        // A message box, closed by Enter; then the keyboard is back on the key that raised it.
        ASSERT_TRUE(TabZu(IDC_TASTE_KOMMA));
        Taste(Qt::Key_Space);
        ASSERT_EQ(meldungen.size(), 1u);
        ASSERT_TRUE(WarteAufTastatur(Fenster()));
        EXPECT_EQ(Fokus(), IDC_TASTE_KOMMA);

        // Simple interest through the check box, then "=" again, one Shift+Tab back.
        ASSERT_TRUE(TabZu(IDC_ZINSESZINS));
        Taste(Qt::Key_Space);
        EXPECT_EQ(Dlg().m_bZinseszins, 0);
        EXPECT_TRUE(Element(IDC_LBL_ZINSEN_PRO_JAHR)->isVisible());
        Taste(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(Fokus(), IDC_TASTE_GLEICH);
        Taste(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(Text(IDC_ERGEBNIS), CString::FromUtf8("1100.00 €"));
        EXPECT_EQ(Text(IDC_ZINSEN_NACH), CString::FromUtf8("50.00 €"));
    });
}
