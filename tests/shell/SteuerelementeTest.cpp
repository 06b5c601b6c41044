// The main window as the template describes it on Qt: every control with its id, kind, text,
// place and state, the default button and the frame.
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "Dialogeinheiten.h"
#include "EingebetteteRessourcen.h"
#include "Hauptdialog.h"
#include "Ressourcen.h"
#include "resource.h"

namespace {

constexpr DWORD kSichtbar = 0x10000000;
constexpr DWORD kGesperrt = 0x08000000;
constexpr std::uint16_t kKnopf = 0x80, kEdit = 0x81;

using dialogeinheiten::MulDiv;

Dialogvorlage Vorlage(std::uint16_t id) {
    const Ressourcen res(FerolantRessourcen());
    const std::optional<Dialogvorlage> vorlage = res.Dialog(id);
    EXPECT_TRUE(vorlage.has_value());
    return vorlage.value_or(Dialogvorlage{});
}

// The kind a control of the template must have in the window.
const char* Art(const DialogElement& e) {
    if (e.klasse.zahl == kEdit) return "edit";
    if (e.klasse.zahl == kKnopf) return (e.stil & 0xF) == 3 ? "check" : "button";
    return "static";
}

const char* Art(QWidget* w) {
    if (qobject_cast<QLineEdit*>(w)) return "edit";
    if (qobject_cast<QCheckBox*>(w)) return "check";
    if (qobject_cast<QPushButton*>(w)) return "button";
    return "static";
}

}  // namespace

TEST_F(Hauptdialog, JedesSteuerelementWieInDerVorlage) {
    const Dialogvorlage vorlage = Vorlage(IDD_FEROLANT_DIALOG);
    ASSERT_EQ(vorlage.elemente.size(), 34u);
    Laufe([&] {
        // The font of the dialog units: the template's face or its stand-in, at 10 points.
        const QFont schrift = Fenster().font();
        const QString familie = QFontInfo(schrift).family();
        EXPECT_TRUE(familie == "Microsoft Sans Serif" || familie == "Liberation Sans")
            << familie.toStdString();
        const int dpi = qRound(Fenster().screen()->logicalDotsPerInchY());
        EXPECT_EQ(schrift.pixelSize(), MulDiv(vorlage.punktgroesse, dpi, 72));
        const QFontMetrics m(schrift);
        const auto einheiten = dialogeinheiten::AusSchrift(
            m.horizontalAdvance(QLatin1StringView(dialogeinheiten::kBuchstaben)), m.height());
        auto inPixeln = [&](int x, int y, int cx, int cy) {
            const auto r = dialogeinheiten::InPixeln(einheiten, x, y, cx, cy);
            return QRect(r.x, r.y, r.breite, r.hoehe);
        };
        EXPECT_EQ(Fenster().size(), inPixeln(0, 0, vorlage.cx, vorlage.cy).size());

        // The children in creation order are the controls in template order; the style may
        // add helpers of its own.
        QList<QWidget*> kinder;
        for (QWidget* w : Fenster().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (zugang::FensterVon(w) != nullptr) kinder.push_back(w);
        ASSERT_EQ(kinder.size(), 34);
        for (std::size_t i = 0; i < vorlage.elemente.size(); ++i) {
            const DialogElement& e = vorlage.elemente[i];
            QWidget* w = kinder[static_cast<qsizetype>(i)];
            SCOPED_TRACE(testing::Message() << "control #" << i + 1 << " id " << e.id);
            CWnd* wnd = zugang::FensterVon(w);
            ASSERT_NE(wnd, nullptr);
            EXPECT_EQ(wnd->GetDlgCtrlID(), e.id);
            EXPECT_STREQ(Art(w), Art(e));
            CString text;
            wnd->GetWindowText(text);
            EXPECT_EQ(text, e.titel.Text());
            EXPECT_EQ(w->geometry(), inPixeln(e.x, e.y, e.cx, e.cy));
            EXPECT_EQ(!w->isHidden(), (e.stil & kSichtbar) != 0);
            EXPECT_EQ(w->isEnabled(), (e.stil & kGesperrt) == 0);
            if (auto* feld = qobject_cast<QLineEdit*>(w)) {
                EXPECT_EQ(feld->isReadOnly(), e.id == IDC_ERGEBNIS || e.id == IDC_ZINSEN_NACH);
                EXPECT_EQ(feld->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            }
            if (auto* knopf = qobject_cast<QPushButton*>(w)) {
                EXPECT_EQ(knopf->isDefault(), e.id == IDOK);
            }
        }
    });
}

TEST_F(Hauptdialog, FensterUndStartzustand) {
    Laufe([&] {
        EXPECT_EQ(Fenster().windowTitle(),
                  QString::fromStdString(Vorlage(IDD_FEROLANT_DIALOG).titel.ToUtf8()));
        EXPECT_EQ(Fenster().minimumSize(), Fenster().maximumSize());
        const Qt::WindowFlags flags = Fenster().windowFlags();
        EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(Fenster().windowIcon().isNull());
    });
}
