// The toolkit's floor for the start-up benchmark: the main window's 34 controls as plain Qt
// widgets, in the window's font at the template's places, in a modal dialog, with nothing
// else: no colours, no message maps, no platform layer. The controls come from the compiled
// template, read once at start (a few microseconds).
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Dialogeinheiten.h"
#include "EingebetteteRessourcen.h"
#include "Ressourcen.h"
#include "resource.h"

namespace {

constexpr std::uint32_t kSichtbar = 0x10000000;  // WS_VISIBLE
constexpr std::uint32_t kGesperrt = 0x08000000;  // WS_DISABLED
constexpr std::uint32_t kKnopfart = 0x0000000F;  // BS_TYPEMASK
constexpr std::uint32_t kVorgabe = 0x00000001;   // BS_DEFPUSHBUTTON
constexpr std::uint32_t kHaken = 0x00000003;     // BS_AUTOCHECKBOX
constexpr std::uint32_t kNurLesen = 0x00000800;  // ES_READONLY
constexpr std::uint32_t kLinie = 0x00000010;     // SS_ETCHEDHORZ

QWidget* Baue(const DialogElement& e, QDialog* dialog) {
    const QString text = QString::fromStdString(e.titel.Text().ToUtf8());
    if (e.klasse == RessourcenId::Zahl(KLASSE_BUTTON)) {
        if ((e.stil & kKnopfart) == kHaken) {
            auto* kasten = new QCheckBox(text, dialog);
            kasten->setChecked(true);
            return kasten;
        }
        auto* knopf = new QPushButton(text, dialog);
        knopf->setDefault((e.stil & kKnopfart) == kVorgabe);
        return knopf;
    }
    if (e.klasse == RessourcenId::Zahl(KLASSE_EDIT)) {
        auto* feld = new QLineEdit(dialog);
        feld->setAlignment(Qt::AlignCenter);
        feld->setReadOnly((e.stil & kNurLesen) != 0);
        return feld;
    }
    if ((e.stil & 0x1F) == kLinie) {
        auto* linie = new QFrame(dialog);
        linie->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        return linie;
    }
    return new QLabel(text, dialog);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const Dialogvorlage vorlage =
        Ressourcen(FerolantRessourcen()).Dialog(IDD_FEROLANT_DIALOG).value();
    QDialog dialog;
    dialog.setWindowTitle(QString::fromStdString(vorlage.titel.ToUtf8()));

    // The window's font on this screen, and its dialog units.
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(qRound(vorlage.punktgroesse * dialog.logicalDpiY() / 72.0));
    dialog.setFont(schrift);
    const QFontMetrics fm(schrift);
    const dialogeinheiten::Basiseinheiten einheiten = dialogeinheiten::AusSchrift(
        fm.horizontalAdvance(QLatin1StringView(dialogeinheiten::kBuchstaben)), fm.height());
    const dialogeinheiten::Rechteck client =
        dialogeinheiten::InPixeln(einheiten, 0, 0, vorlage.cx, vorlage.cy);
    dialog.setFixedSize(client.breite, client.hoehe);
    for (const DialogElement& e : vorlage.elemente) {
        QWidget* w = Baue(e, &dialog);
        const dialogeinheiten::Rechteck r =
            dialogeinheiten::InPixeln(einheiten, e.x, e.y, e.cx, e.cy);
        w->setGeometry(r.x, r.y, r.breite, r.hoehe);
        w->setEnabled((e.stil & kGesperrt) == 0);
        if ((e.stil & kSichtbar) == 0) w->hide();
    }
    return dialog.exec();
}
