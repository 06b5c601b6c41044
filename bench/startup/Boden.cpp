// The toolkit's floor for the start-up benchmark: the main window's 34 controls as plain Qt
// widgets, in the window's font at the template's places, in a modal dialog, with nothing
// else: no resources, no colours, no platform layer.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>

namespace {

struct Element {
    enum Art { Taste, Eingabe, Ausgabe, Text, VerborgenerText, Linie, Kasten } art;
    const char* text;
    int x, y, breite, hoehe;
};

// The template in dialog units, in its order.
constexpr Element kElemente[] = {
    {Element::Taste, "Beenden", 127, 0, 51, 14},
    {Element::Eingabe, "", 24, 22, 72, 14},
    {Element::Eingabe, "", 42, 52, 36, 14},
    {Element::Eingabe, "", 42, 85, 36, 14},
    {Element::Eingabe, "", 48, 161, 22, 14},
    {Element::Taste, "Abbrechen", 7, 0, 6, 14},
    {Element::Ausgabe, "", 24, 125, 72, 14},
    {Element::Taste, "5", 32, 205, 24, 14},
    {Element::Taste, "6", 58, 205, 24, 14},
    {Element::Taste, "1", 6, 221, 24, 14},
    {Element::Taste, "2", 32, 221, 24, 14},
    {Element::Taste, "0", 6, 237, 24, 14},
    {Element::Taste, "7", 6, 189, 24, 14},
    {Element::Taste, "3", 58, 221, 24, 14},
    {Element::Taste, ",", 32, 237, 24, 14},
    {Element::Taste, "4", 6, 205, 24, 14},
    {Element::Taste, "8", 32, 189, 24, 14},
    {Element::Taste, "9", 58, 189, 24, 14},
    {Element::Taste, "C", 58, 237, 24, 14},
    {Element::Text, "Ergebnis", 46, 115, 27, 8},
    {Element::Text, "Grundkapital", 41, 12, 39, 8},
    {Element::Text, "Zinssatz in %", 39, 42, 41, 8},
    {Element::Text, "Laufzeit ( Jahre )", 33, 75, 53, 8},
    {Element::Linie, "", 26, 107, 68, 1},
    {Element::Text, "Zinsen nach", 8, 163, 37, 8},
    {Element::Linie, "", 27, 150, 66, 1},
    {Element::Text, "Jahr(en) sind", 73, 163, 41, 8},
    {Element::Ausgabe, "", 115, 161, 60, 14},
    {Element::Taste, "=", 86, 189, 24, 61},
    {Element::Kasten, "Berechnung mit", 119, 213, 63, 10},
    {Element::Text, "Zinseszinsen", 128, 223, 40, 8},
    {Element::VerborgenerText, "Zinsen pro Jahr", 122, 144, 51, 8},
    {Element::VerborgenerText, "ohne Zinseszins", 122, 152, 53, 8},
    {Element::Taste, "C ALL", 58, 253, 24, 14},
};

QWidget* Baue(const Element& e, QDialog* dialog) {
    const QString text = QString::fromUtf8(e.text);
    switch (e.art) {
        case Element::Taste:
            return new QPushButton(text, dialog);
        case Element::Eingabe:
        case Element::Ausgabe: {
            auto* feld = new QLineEdit(dialog);
            feld->setAlignment(Qt::AlignCenter);
            feld->setReadOnly(e.art == Element::Ausgabe);
            return feld;
        }
        case Element::Linie: {
            auto* linie = new QFrame(dialog);
            linie->setFrameStyle(QFrame::HLine | QFrame::Sunken);
            return linie;
        }
        case Element::Kasten: {
            auto* kasten = new QCheckBox(text, dialog);
            kasten->setChecked(true);
            return kasten;
        }
        case Element::Text:
        case Element::VerborgenerText:
            break;
    }
    return new QLabel(text, dialog);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Quarvel          Brellmoor"));

    // The window's font, 10 point on this screen, and its dialog units: a quarter of the
    // average width of the letters, an eighth of the height.
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(qRound(10.0 * dialog.logicalDpiY() / 72.0));
    dialog.setFont(schrift);
    const QFontMetrics fm(schrift);
    const double ex = fm.horizontalAdvance(
                          QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                      52.0 / 4.0;
    const double ey = fm.height() / 8.0;
    auto px = [](double einheiten, double masz) {
        return static_cast<int>(einheiten * masz + 0.5);
    };
    dialog.setFixedSize(px(178, ex), px(274, ey));
    QWidget* widgets[std::size(kElemente)] = {};
    for (std::size_t i = 0; i < std::size(kElemente); ++i) {
        const Element& e = kElemente[i];
        widgets[i] = Baue(e, &dialog);
        widgets[i]->setGeometry(px(e.x, ex), px(e.y, ey), px(e.breite, ex), px(e.hoehe, ey));
        if (e.art == Element::VerborgenerText) widgets[i]->hide();
    }
    static_cast<QPushButton*>(widgets[0])->setDefault(true);  // "Beenden"
    widgets[5]->setEnabled(false);                            // "Abbrechen"
    widgets[5]->hide();
    return dialog.exec();
}
