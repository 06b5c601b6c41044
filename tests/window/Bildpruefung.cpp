// ferolant-bildpruefung [--any-position] SCREENSHOT: checks a screenshot of the screen on
// which the program has just started (an X server, or a Wayland compositor's own picture of its
// output). Runs with the same fonts and resolution as the program.
//
// The window's client area is found as the region of the dialog colour; its size must be
// template 102's, converted from dialog units through the dialog font as the platform does,
// and it must be centred on the screen (unless --any-position: a Wayland compositor places
// windows where it likes). Inside their edges the edit fields must have the colours that the
// shell's colour rules give them. On success prints the screen position of the middle of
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

#include "Dialogeinheiten.h"
#include "EingebetteteRessourcen.h"
#include "Farben.h"
#include "Ressourcen.h"
#include "resource.h"

namespace {

constexpr QRgb AlsQRgb(COLORREF farbe) {
    return qRgb(GetRValue(farbe), GetGValue(farbe), GetBValue(farbe));
}

constexpr QRgb kFlaeche = AlsQRgb(kFarbeHintergrund);

// The dialog font's base units. "Microsoft Sans Serif" where it is installed, else its metric
// stand-in Liberation Sans.
dialogeinheiten::Basiseinheiten Basiseinheiten(int punkte) {
    const bool original = QFontDatabase::families().contains("Microsoft Sans Serif");
    QFont schrift(original ? "Microsoft Sans Serif" : "Liberation Sans");
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    schrift.setPixelSize(dialogeinheiten::MulDiv(punkte, dpi, 72));
    const QFontMetrics m(schrift);
    return dialogeinheiten::AusSchrift(
        m.horizontalAdvance(QLatin1StringView(dialogeinheiten::kBuchstaben)), m.height());
}

QRect AlsQRect(const dialogeinheiten::Basiseinheiten& e, int x, int y, int cx, int cy) {
    const dialogeinheiten::Rechteck r = dialogeinheiten::InPixeln(e, x, y, cx, cy);
    return QRect(r.x, r.y, r.breite, r.hoehe);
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

}  // namespace

int main(int argc, char** argv) {
    const Ressourcen ressourcen(FerolantRessourcen());
    const std::optional<Dialogvorlage> vorlage = ressourcen.Dialog(IDD_FEROLANT_DIALOG);
    if (!vorlage) {
        std::cerr << "template 102 is missing\n";
        return 2;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--caption") {
        std::cout << vorlage->titel.ToUtf8() << '\n';
        return 0;
    }
    QGuiApplication app(argc, argv);
    const bool beliebigeLage = argc == 3 && std::string_view(argv[1]) == "--any-position";
    if (argc != 2 && !beliebigeLage) {
        std::cerr << "usage: ferolant-bildpruefung [--any-position] SCREENSHOT | --caption\n";
        return 2;
    }
    const char* datei = argv[argc - 1];
    const QImage bild = QImage(QString::fromLocal8Bit(datei)).convertToFormat(QImage::Format_RGB32);
    if (bild.isNull()) {
        std::cerr << datei << ": no image\n";
        return 2;
    }
    bool gut = true;
    auto fehler = [&gut](const auto&... teile) {
        (std::cerr << ... << teile) << '\n';
        gut = false;
    };

    const dialogeinheiten::Basiseinheiten e = Basiseinheiten(vorlage->punktgroesse);
    const QSize soll = AlsQRect(e, 0, 0, vorlage->cx, vorlage->cy).size();
    const QRect client = Umriss(bild, kFlaeche);
    if (client.isEmpty()) {
        std::cerr << "no pixel of the dialog colour #" << std::hex << (kFlaeche & 0xFFFFFF)
                  << " on the screen\n";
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

    QPoint beenden;
    for (const DialogElement& element : vorlage->elemente) {
        const QRect rect =
            AlsQRect(e, element.x, element.y, element.cx, element.cy).translated(client.topLeft());
        if (element.id == IDOK) beenden = rect.center();
        const Farbregel* regel = FarbregelFuer(element.id);
        if (element.klasse != RessourcenId::Zahl(KLASSE_EDIT) || regel == nullptr) continue;
        // Inside the sunken edge the field is one colour, that of its brush: it is empty at
        // start, and the text background is the brush's colour.
        const QRgb farbe = AlsQRgb(regel->textHintergrund);
        const double anteil = Anteil(bild, rect.adjusted(3, 3, -3, -3), farbe);
        if (anteil < 0.98)
            fehler("field ", element.id, " has its colour #", std::hex, farbe & 0xFFFFFF, std::dec,
                   " in only ", qRound(anteil * 100), " % of its inside");
    }
    if (!gut) return 1;
    std::cout << beenden.x() << ' ' << beenden.y() << '\n';
    return 0;
}
