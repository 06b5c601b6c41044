#include "Symbolmotor.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "Backend.h"

namespace {

QImage Dekodiere(const Symbolbild& bild) {
    if (bild.istPng) {
        QImage png;
        png.loadFromData(bild.daten.data(), static_cast<int>(bild.daten.size()), "PNG");
        return png;
    }
    const std::optional<RgbaBild> rgba = DibSymbolAlsRgba(bild.daten);
    if (!rgba) return {};
    return QImage(rgba->pixel.data(), rgba->breite, rgba->hoehe, rgba->breite * 4,
                  QImage::Format_RGBA8888)
        .copy();
}

// What every copy of one icon shares: the images, and those decoded so far.
struct Vorrat {
    std::vector<Symbolbild> bilder;  // those with data
    std::map<size_t, QImage> dekodiert;
    std::map<std::pair<int, int>, QPixmap> fertig;  // by size, in the normal look

    // The image for a square of `seite` device pixels: the smallest at least that large, else
    // the largest; of equal sizes the one with the most colours.
    const QImage& Fuer(int seite) {
        size_t beste = 0;
        const auto besser = [seite](const Symbolbild& a, const Symbolbild& b) {
            const bool aReicht = a.Breite() >= seite;
            const bool bReicht = b.Breite() >= seite;
            if (aReicht != bReicht) return aReicht;
            if (a.Breite() != b.Breite())
                return aReicht ? a.Breite() < b.Breite() : a.Breite() > b.Breite();
            return a.bitsProPixel > b.bitsProPixel;
        };
        for (size_t i = 1; i < bilder.size(); ++i)
            if (besser(bilder[i], bilder[beste])) beste = i;
        auto it = dekodiert.find(beste);
        if (it == dekodiert.end()) it = dekodiert.emplace(beste, Dekodiere(bilder[beste])).first;
        return it->second;
    }
};

class Symbolmotor : public QIconEngine {
public:
    explicit Symbolmotor(std::shared_ptr<Vorrat> vorrat) : m_vorrat(std::move(vorrat)) {}

    QIconEngine* clone() const override { return new Symbolmotor(m_vorrat); }
    bool isNull() override { return m_vorrat->bilder.empty(); }
    QSize actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) override { return groesse; }

    // The sizes a window system may want for this screen: up to the large icon at the
    // largest scale, and the next larger image to draw that from. Some window systems take
    // every size listed, so the 256-pixel image stays out of it on unscaled screens.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        qreal massstab = 1.0;
        for (const QScreen* bildschirm : QGuiApplication::screens())
            massstab = std::max(massstab, bildschirm->devicePixelRatio());
        const int noetig = qCeil(GetSystemMetrics(SM_CXICON) * massstab);
        std::set<int> seiten;
        int naechste = 0;
        for (const Symbolbild& bild : m_vorrat->bilder) {
            if (bild.Breite() <= noetig)
                seiten.insert(bild.Breite());
            else if (naechste == 0 || bild.Breite() < naechste)
                naechste = bild.Breite();
        }
        if (naechste != 0) seiten.insert(naechste);
        QList<QSize> liste;
        for (const int seite : seiten) liste.append(QSize(seite, seite));
        return liste;
    }

    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State) override {
        if (groesse.isEmpty() || m_vorrat->bilder.empty()) return {};
        const std::pair<int, int> schluessel{groesse.width(), groesse.height()};
        QPixmap bild;
        if (const auto it = m_vorrat->fertig.find(schluessel); it != m_vorrat->fertig.end()) {
            bild = it->second;
        } else {
            const QImage& quelle = m_vorrat->Fuer(std::max(groesse.width(), groesse.height()));
            if (quelle.isNull()) return {};
            bild = QPixmap::fromImage(
                quelle.size() == groesse
                    ? quelle
                    : quelle.scaled(groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            m_vorrat->fertig[schluessel] = bild;
        }
        if (modus != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            bild = QApplication::style()->generatedIconPixmap(modus, bild, &option);
        }
        return bild;
    }

    void paint(QPainter* maler, const QRect& rect, QIcon::Mode modus,
               QIcon::State zustand) override {
        const qreal dpr = maler->device() != nullptr ? maler->device()->devicePixelRatioF() : 1.0;
        QPixmap bild =
            pixmap(QSize(qRound(rect.width() * dpr), qRound(rect.height() * dpr)), modus, zustand);
        bild.setDevicePixelRatio(dpr);
        maler->drawPixmap(rect, bild);
    }

private:
    std::shared_ptr<Vorrat> m_vorrat;
};

}  // namespace

namespace backend {

QIcon SymbolAusGruppe(const Symbolgruppe& gruppe) {
    auto vorrat = std::make_shared<Vorrat>();
    for (const Symbolbild& bild : gruppe.bilder)
        if (!bild.daten.empty()) vorrat->bilder.push_back(bild);
    if (vorrat->bilder.empty()) return {};
    return QIcon(new Symbolmotor(std::move(vorrat)));
}

}  // namespace backend
