// ferolant-bildpruefung SCREENSHOT: checks a screenshot of the X server in which the program
// has just started. Runs on that same server, so that fonts and resolution are the program's.
//
// The window's client area is found as the region of the dialog colour; its size must be
// template 102's, converted from dialog units through the dialog font as the platform does,
// and it must be centred on the screen. The four input fields must be white and the two result
// fields green inside their edges. On success prints the screen position of the middle of
// "Beenden" ("X Y"); otherwise the faults on standard error, exit status 1.
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <cstdint>
#include <iostream>
#include <optional>

#include "EingebetteteRessourcen.h"
#include "Ressourcen.h"
#include "resource.h"

namespace {

constexpr QRgb kFlaeche = qRgb(0, 164, 211);
constexpr QRgb kGruen = qRgb(0, 255, 0);
constexpr QRgb kWeiss = qRgb(255, 255, 255);
constexpr int kBeenden = 1;  // IDOK

int MulDiv(int a, int b, int c) {
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    return static_cast<int>((2 * p + c) / (2 * c));
}

struct Einheiten {
    int x = 0;
    int y = 0;
};

// The dialog font's base units: the average width of the 52 letters, rounded, and the height.
// "Microsoft Sans Serif" where it is installed, else its metric stand-in Liberation Sans.
Einheiten Basiseinheiten(int punkte) {
    const bool original = QFontDatabase::families().contains("Microsoft Sans Serif");
    QFont schrift(original ? "Microsoft Sans Serif" : "Liberation Sans");
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    schrift.setPixelSize(MulDiv(punkte, dpi, 72));
    const QFontMetrics m(schrift);
    const int breite = m.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {(breite + 26) / 52, m.height()};
}

QRect InPixeln(const Einheiten& e, int x, int y, int cx, int cy) {
    return QRect(MulDiv(x, e.x, 4), MulDiv(y, e.y, 8), MulDiv(cx, e.x, 4), MulDiv(cy, e.y, 8));
}

// The smallest rectangle holding every pixel of the colour.
QRect Umriss(const QImage& bild, QRgb farbe) {
    int links = bild.width(), oben = bild.height(), rechts = -1, unten = -1;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            if ((zeile[x] & 0xFFFFFF) != (farbe & 0xFFFFFF)) continue;
            links = std::min(links, x);
            rechts = std::max(rechts, x);
            oben = std::min(oben, y);
            unten = std::max(unten, y);
        }
    }
    return rechts < 0 ? QRect() : QRect(QPoint(links, oben), QPoint(rechts, unten));
}

// The share of the rectangle's pixels that have the colour.
double Anteil(const QImage& bild, const QRect& rect, QRgb farbe) {
    int treffer = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if ((bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF)) ++treffer;
    return rect.isEmpty() ? 0.0 : static_cast<double>(treffer) / (rect.width() * rect.height());
}

const char* Name(QRgb farbe) { return farbe == kGruen ? "green" : "white"; }

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: ferolant-bildpruefung SCREENSHOT\n";
        return 2;
    }
    const QImage bild =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (bild.isNull()) {
        std::cerr << argv[1] << ": no image\n";
        return 2;
    }
    const Ressourcen ressourcen(FerolantRessourcen());
    const std::optional<Dialogvorlage> vorlage = ressourcen.Dialog(IDD_FEROLANT_DIALOG);
    if (!vorlage) {
        std::cerr << "template 102 is missing\n";
        return 2;
    }

    bool gut = true;
    auto fehler = [&gut](const auto&... teile) {
        (std::cerr << ... << teile) << '\n';
        gut = false;
    };

    const Einheiten e = Basiseinheiten(vorlage->punktgroesse);
    const QSize soll = InPixeln(e, 0, 0, vorlage->cx, vorlage->cy).size();
    const QRect client = Umriss(bild, kFlaeche);
    if (client.isEmpty()) {
        std::cerr << "no pixel of the dialog colour RGB(0, 164, 211) on the screen\n";
        return 1;
    }
    if (client.size() != soll)
        fehler("the dialog colour covers ", client.width(), "x", client.height(),
               " pixels, the client area should be ", soll.width(), "x", soll.height(),
               " (base units ", e.x, ", ", e.y, ")");
    const QPoint mitte = QRect(QPoint(0, 0), bild.size()).center();
    if ((client.center() - mitte).manhattanLength() > 2)
        fehler("the window is not centred on the screen: client area at ", client.x(), ",",
               client.y());

    struct Feld {
        int id;
        QRgb farbe;
    };
    constexpr Feld kFelder[] = {{IDC_GRUNDKAPITAL, kWeiss}, {IDC_ZINSSATZ, kWeiss},
                                {IDC_LAUFZEIT, kWeiss},     {IDC_ZINSJAHRE, kWeiss},
                                {IDC_ERGEBNIS, kGruen},     {IDC_ZINSEN_NACH, kGruen}};
    QPoint beenden;
    for (const DialogElement& element : vorlage->elemente) {
        const QRect rect =
            InPixeln(e, element.x, element.y, element.cx, element.cy).translated(client.topLeft());
        if (element.id == kBeenden) beenden = rect.center();
        for (const Feld& feld : kFelder) {
            if (feld.id != element.id) continue;
            // Inside the sunken edge the field is one colour: it is empty at start.
            const double anteil = Anteil(bild, rect.adjusted(3, 3, -3, -3), feld.farbe);
            if (anteil < 0.98)
                fehler("field ", feld.id, " is ", Name(feld.farbe), " in only ",
                       qRound(anteil * 100), " % of its inside");
        }
    }
    if (!gut) return 1;
    std::cout << beenden.x() << ' ' << beenden.y() << '\n';
    return 0;
}
