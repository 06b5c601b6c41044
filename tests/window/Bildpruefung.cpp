// ferolant-bildpruefung SCREENSHOT: checks a screenshot of the X server in which the program
// has just started. Runs on that same server, so that fonts and resolution are the program's.
//
// The window's client area is found as the region of the dialog colour; its size must be
// template 102's, converted from dialog units through the dialog font as the platform does,
// and it must be centred on the screen. Inside their edges the edit fields must have the
// colours that the shell's colour rules give them. On success prints the screen position of the
// middle of "Beenden" ("X Y"); otherwise the faults on standard error, exit status 1.
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <iostream>
#include <optional>
#include <string_view>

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
    if (argc != 2) {
        std::cerr << "usage: ferolant-bildpruefung SCREENSHOT | --caption\n";
        return 2;
    }
    const QImage bild =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (bild.isNull()) {
        std::cerr << argv[1] << ": no image\n";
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
    if ((client.center() - mitte).manhattanLength() > 2)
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
