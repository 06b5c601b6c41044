// ferolant-bildpruefung [--beliebige-lage] SCREENSHOT: checks a screenshot of the screen on
// which the program has just started (an X server, or a Wayland compositor's own picture of its
// output). Runs with the same fonts and resolution as the program.
//
// The window's client area is found as the region of the dialog colour; its size must be
// template 102's, converted from dialog units through the dialog font as the platform does,
// and it must be centred on the screen (unless --beliebige-lage: a Wayland compositor places
// windows where it likes). The four input fields must be white and the two result
// fields green inside their edges. On success prints the screen position of the middle of
// "Beenden" ("X Y"); otherwise the faults on standard error, exit status 1.
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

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

// The rectangle of the rows and columns that are mostly of the colour: the client area, without
// a few pixels of the same colour nearby (the window icon in a title bar).
QRect Umriss(const QImage& bild, QRgb farbe) {
    const auto trifft = [&](int x, int y) {
        return (reinterpret_cast<const QRgb*>(bild.constScanLine(y))[x] & 0xFFFFFF) ==
               (farbe & 0xFFFFFF);
    };
    std::vector<int> zeilen(static_cast<std::size_t>(bild.height()), 0);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (trifft(x, y)) ++zeilen[static_cast<std::size_t>(y)];
    const int breiteste = *std::max_element(zeilen.begin(), zeilen.end());
    if (breiteste == 0) return QRect();
    int oben = -1, unten = -1;
    for (int y = 0; y < bild.height(); ++y)
        if (zeilen[static_cast<std::size_t>(y)] * 4 >= breiteste) {
            if (oben < 0) oben = y;
            unten = y;
        }
    std::vector<int> spalten(static_cast<std::size_t>(bild.width()), 0);
    for (int y = oben; y <= unten; ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (trifft(x, y)) ++spalten[static_cast<std::size_t>(x)];
    const int hoechste = *std::max_element(spalten.begin(), spalten.end());
    int links = -1, rechts = -1;
    for (int x = 0; x < bild.width(); ++x)
        if (spalten[static_cast<std::size_t>(x)] * 4 >= hoechste) {
            if (links < 0) links = x;
            rechts = x;
        }
    return QRect(QPoint(links, oben), QPoint(rechts, unten));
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
    const bool beliebigeLage = argc == 3 && std::string_view(argv[1]) == "--beliebige-lage";
    if (argc != 2 && !beliebigeLage) {
        std::cerr << "usage: ferolant-bildpruefung [--beliebige-lage] SCREENSHOT\n";
        return 2;
    }
    const char* datei = argv[argc - 1];
    const QImage bild = QImage(QString::fromLocal8Bit(datei)).convertToFormat(QImage::Format_RGB32);
    if (bild.isNull()) {
        std::cerr << datei << ": no image\n";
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
    if (!beliebigeLage && (client.center() - mitte).manhattanLength() > 2)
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
