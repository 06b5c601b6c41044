// The window at 100 %, 150 % and 200 % (the toolkit's scale factor; CTest runs this suite once
// per factor, set in the toolkit's own variable): the template's proportions in dialog units,
// every text whole and drawn at the screen's resolution, and the icon from its larger images;
// the window "Zinsentwicklung" in its template's proportions, its chart drawn at the screen's
// resolution.
#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <cmath>

#include "Afx.h"
#include "Dialogeinheiten.h"
#include "Dialoglauf.h"
#include "EingebetteteRessourcen.h"
#include "Farben.h"
#include "Fensterzugang.h"
#include "Ressourcen.h"
#include "resource.h"

namespace {

// The factor the run asks the toolkit for, 1 when it asks for none.
double Massstab() {
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        bool ok = false;
        const double f = qEnvironmentVariable(name).toDouble(&ok);
        if (ok) return f;
    }
    return 1.0;
}

Dialogvorlage VorlageVon(uint16_t id) {
    return Ressourcen(FerolantRessourcen()).Dialog(id).value();
}

const Dialogvorlage& Vorlage() {
    static const Dialogvorlage vorlage = VorlageVon(IDD_FEROLANT_DIALOG);
    return vorlage;
}

constexpr QRgb AlsQRgb(COLORREF farbe) {
    return qRgb(GetRValue(farbe), GetGValue(farbe), GetBValue(farbe));
}
constexpr QRgb kHintergrund = AlsQRgb(kFarbeHintergrund);

// The colour the shell's rules give a field's surface (its text background is its brush's).
QRgb Feldfarbe(int id) { return AlsQRgb(FarbregelFuer(id)->textHintergrund); }

// The bounding box of whatever in the area is not the dialog's blue.
QRect Tinte(const QImage& bild, const QRect& bereich) {
    QRect box;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (bild.pixel(x, y) != kHintergrund) box |= QRect(x, y, 1, 1);
    return box;
}

// The energy of the steps between neighbouring pixels: a blurred edge spreads one step over
// several smaller ones and has less of it.
double Kantenschaerfe(const QImage& bild) {
    const QImage b = bild.convertToFormat(QImage::Format_ARGB32);
    double summe = 0;
    for (int y = 0; y + 1 < b.height(); ++y)
        for (int x = 0; x + 1 < b.width(); ++x) {
            const QRgb p = b.pixel(x, y);
            for (const QRgb q : {b.pixel(x + 1, y), b.pixel(x, y + 1)}) {
                const int d[] = {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q),
                                 qAlpha(p) - qAlpha(q)};
                for (const int k : d) summe += static_cast<double>(k) * k;
            }
        }
    return summe / (b.width() * b.height());
}

bool IstSymbol(const DialogElement& e) {
    return e.klasse.istZahl && e.klasse.zahl == KLASSE_STATIC && (e.stil & 0x1F) == SS_ICON;
}

bool IstTextstatik(const DialogElement& e) {
    return e.klasse.istZahl && e.klasse.zahl == KLASSE_STATIC && (e.stil & 0x1F) == 0 &&
           !e.titel.Text().IsEmpty();
}

}  // namespace

class Skalierung : public Dialoglauf {
protected:
    // The controls' widgets of a window in template order, the main dialog's unless given.
    std::vector<QWidget*> Elemente(const QWidget* fenster = nullptr) const {
        std::vector<QWidget*> liste;
        for (QObject* kind : (fenster != nullptr ? *fenster : Fenster()).children()) {
            auto* w = qobject_cast<QWidget*>(kind);
            if (w != nullptr && zugang::FensterVon(w) != nullptr) liste.push_back(w);
        }
        return liste;
    }

    // The window the template's size in dialog units of its font, the template's points at
    // the screen's logical resolution whatever the scale (a quarter of its average character
    // width, an eighth of its height), and every control where the template puts it, relative
    // to the client area (the dialog units' rounding moves an edge by a pixel at most).
    void HaeltDieVorlage(const QWidget& fenster, const Dialogvorlage& v) const {
        const std::vector<QWidget*> elemente = Elemente(&fenster);
        ASSERT_EQ(elemente.size(), v.elemente.size());
        const QFont schrift = fenster.font();
        EXPECT_EQ(schrift.pixelSize(), qRound(v.punktgroesse * fenster.logicalDpiY() / 72.0));
        const QFontMetrics m(schrift);
        const dialogeinheiten::Rechteck client = dialogeinheiten::InPixeln(
            dialogeinheiten::AusSchrift(
                m.horizontalAdvance(QLatin1StringView(dialogeinheiten::kBuchstaben)), m.height()),
            0, 0, v.cx, v.cy);
        EXPECT_EQ(fenster.width(), client.breite);
        EXPECT_EQ(fenster.height(), client.hoehe);
        const double sx = static_cast<double>(fenster.width()) / v.cx;
        const double sy = static_cast<double>(fenster.height()) / v.cy;
        for (size_t i = 0; i < elemente.size(); ++i) {
            const DialogElement& e = v.elemente[i];
            const QRect g = elemente[i]->geometry();
            SCOPED_TRACE(testing::Message() << "control " << i << " (" << e.id << ")");
            EXPECT_NEAR(g.x(), e.x * sx, 1.0);
            EXPECT_NEAR(g.y(), e.y * sy, 1.0);
            // An icon is as large as its image, as on the platform.
            if (IstSymbol(e)) continue;
            EXPECT_NEAR(g.x() + g.width(), (e.x + e.cx) * sx, 1.5);
            EXPECT_NEAR(g.y() + g.height(), (e.y + e.cy) * sy, 1.5);
        }
    }

    // Drawn at the screen's resolution, not enlarged afterwards.
    static void InGeraeteaufloesung(const QImage& bild, const QWidget& fenster) {
        const double f = Massstab();
        ASSERT_DOUBLE_EQ(bild.devicePixelRatio(), f);
        EXPECT_EQ(bild.width(), qRound(fenster.width() * f));
        EXPECT_EQ(bild.height(), qRound(fenster.height() * f));
    }

    // A point given in dialog units, in the screenshot's pixels, by the proportions alone.
    QPoint ImBild(const QImage& bild, double x, double y) const {
        return QPoint(static_cast<int>(x / Vorlage().cx * bild.width()),
                      static_cast<int>(y / Vorlage().cy * bild.height()));
    }

    QRect InGeraetepixeln(const QRect& r, double dpr) const {
        return QRect(QPoint(qRound(r.left() * dpr), qRound(r.top() * dpr)),
                     QPoint(qRound((r.right() + 1) * dpr) - 1, qRound((r.bottom() + 1) * dpr) - 1));
    }

    void Speichere(const QImage& bild, const char* name = "hauptfenster") const {
        const QString ordner = qEnvironmentVariable("FEROLANT_BILDER", FEROLANT_BILDER);
        QDir().mkpath(ordner);
        bild.save(ordner + QString("/%1-%2.png").arg(QLatin1StringView(name)).arg(Massstab()));
    }
};

TEST_F(Skalierung, HaeltDieVorlageInDialogeinheiten) {
    Laufe([&] {
        const QImage bild = Bild();
        Speichere(bild);
        InGeraeteaufloesung(bild, Fenster());
        // The main dialog's font is of 10 points.
        HaeltDieVorlage(Fenster(), Vorlage());
        const double sx = static_cast<double>(Fenster().width()) / Vorlage().cx;
        const double sy = static_cast<double>(Fenster().height()) / Vorlage().cy;

        // And so in the picture: at the proportional places, the fields' colours, the keys'
        // faces and the dialog's blue between them.
        const struct {
            double x, y;
            QRgb farbe;
        } punkte[] = {
            {60, 29, Feldfarbe(IDC_GRUNDKAPITAL)},
            {60, 59, Feldfarbe(IDC_ZINSSATZ)},
            {50, 92, Feldfarbe(IDC_LAUFZEIT)},
            {53, 168, Feldfarbe(IDC_ZINSJAHRE)},
            {30, 132, Feldfarbe(IDC_ERGEBNIS)},
            {165, 168, Feldfarbe(IDC_ZINSEN_NACH)},
            {10, 100, kHintergrund},
            {150, 100, kHintergrund},
            {115, 200, kHintergrund},
            {170, 262, kHintergrund},
            {4, 5, kHintergrund},
        };
        for (const auto& p : punkte) {
            const QPoint q = ImBild(bild, p.x, p.y);
            EXPECT_EQ(bild.pixel(q), p.farbe) << "at " << p.x << ", " << p.y << " units";
        }
        for (int id : {IDC_TASTE_7, IDC_TASTE_5, IDC_TASTE_0, IDC_TASTE_C_ALL, IDOK}) {
            const QRect r = Element(id)->geometry();
            const QPoint q =
                ImBild(bild, (r.center().x() - r.width() / 4) / sx, r.center().y() / sy);
            EXPECT_NE(bild.pixel(q), kHintergrund) << "face of key " << id;
        }
    });
}

TEST_F(Skalierung, TexteBleibenGanz) {
    Laufe([&] {
        const QImage bild = Bild().convertToFormat(QImage::Format_RGB32);
        const double f = bild.devicePixelRatio();
        const std::vector<QWidget*> elemente = Elemente();
        const Dialogvorlage& v = Vorlage();
        ASSERT_EQ(elemente.size(), v.elemente.size());
        for (size_t i = 0; i < elemente.size(); ++i) {
            QWidget* w = elemente[i];
            if (!IstTextstatik(v.elemente[i]) || w->isHidden()) continue;
            const QString text = w->accessibleName().isEmpty()
                                     ? QString::fromStdString(v.elemente[i].titel.Text().ToUtf8())
                                     : w->accessibleName();
            SCOPED_TRACE(text.toStdString());
            // The text as it comes out without any clipping, at the same resolution: it fits
            // the label, and the screenshot shows all of it. (Where a label starts at a
            // fractional device pixel, the two may be a pixel apart, and an edge pixel of the
            // ink come or go.)
            const QRect r = InGeraetepixeln(w->geometry(), f);
            QImage frei((r.size() + QSize(40, 40)) * 1, QImage::Format_RGB32);
            frei.setDevicePixelRatio(f);
            frei.fill(kHintergrund);
            {
                QPainter maler(&frei);
                maler.setFont(w->font());
                maler.setPen(Qt::black);
                maler.drawText(QRectF(QPointF(0, 0), frei.deviceIndependentSize()),
                               Qt::AlignLeft | Qt::AlignTop, text);
            }
            const QRect tinte = Tinte(frei, frei.rect());
            ASSERT_FALSE(tinte.isEmpty());
            EXPECT_LE(tinte.width(), r.width());
            EXPECT_LE(tinte.height(), r.height());
            const QRect gezeigt = Tinte(bild, r);
            EXPECT_NEAR(gezeigt.width(), tinte.width(), 1);
            EXPECT_NEAR(gezeigt.height(), tinte.height(), 1);
        }
        // Keys and "Beenden": the label within the face.
        for (QWidget* w : elemente) {
            auto* knopf = qobject_cast<QAbstractButton*>(w);
            if (knopf == nullptr || knopf->isHidden()) continue;
            SCOPED_TRACE(knopf->text().toStdString());
            const int rand = knopf->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, knopf);
            if (qobject_cast<QPushButton*>(knopf) != nullptr) {
                EXPECT_LE(knopf->fontMetrics().horizontalAdvance(knopf->text()) + rand,
                          knopf->width());
            } else {
                // The check box runs past the window's edge; its caption must not.
                const int text = knopf->fontMetrics().horizontalAdvance(knopf->text());
                const int haken =
                    knopf->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, knopf) +
                    knopf->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, knopf);
                EXPECT_LE(knopf->x() + haken + text, Fenster().width());
            }
        }
    });
}

TEST_F(Skalierung, DasSymbolKommtAusDenGrossenBildern) {
    Laufe([&] {
        const double f = Massstab();
        const QIcon symbol = Fenster().windowIcon();
        ASSERT_FALSE(symbol.isNull());
        // At the large-icon size of 32 units, with as many pixels as the screen has there.
        const QPixmap bild = symbol.pixmap(QSize(32, 32), f);
        EXPECT_EQ(bild.width(), qRound(32 * f));
        EXPECT_EQ(bild.height(), qRound(32 * f));
        EXPECT_DOUBLE_EQ(bild.devicePixelRatio(), f);
        // From a larger image, not the 32-pixel one enlarged: its edges are as sharp as the
        // pixels allow.
        if (f > 1.0) {
            const QImage vergroessert =
                symbol.pixmap(QSize(32, 32), 1.0)
                    .toImage()
                    .scaled(bild.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_GT(Kantenschaerfe(bild.toImage()), 1.3 * Kantenschaerfe(vergroessert));
        }
        // The task bar's and the window list's sizes come from their own images too.
        for (const int groesse : {16, 24, 48, 256})
            EXPECT_EQ(symbol.pixmap(QSize(groesse, groesse), 1.0).width(), groesse);
    });
}

// "Zinsentwicklung" after 1000, 5 % and 3 years: the window in its template's proportions at the
// screen's resolution, and the chart drawn there too, its bars' and axes' edges as sharp as the
// pixels allow, not the chart of 100 % enlarged.
TEST_F(Skalierung, ZinsentwicklungHaeltDieVorlageUndDasDiagrammBleibtScharf) {
    int geoeffnet = 0;
    m_unterdialog = [&](CDialog& dialog) {
        ++geoeffnet;
        ASSERT_EQ(dialog.GetTemplateID(), static_cast<UINT>(IDD_ZINSENTWICKLUNG));
        QWidget& fenster = *zugang::Widget(dialog);
        const QImage bild = fenster.grab().toImage();
        Speichere(bild, "zinsentwicklung");
        InGeraeteaufloesung(bild, fenster);
        HaeltDieVorlage(fenster, VorlageVon(IDD_ZINSENTWICKLUNG));

        QWidget& diagramm = *zugang::Widget(*dialog.GetDlgItem(IDC_ENTWICKLUNG_DIAGRAMM));
        const QImage scharf = diagramm.grab().toImage();
        InGeraeteaufloesung(scharf, diagramm);
        EXPECT_GT(
            std::count(reinterpret_cast<const QRgb*>(scharf.constBits()),
                       reinterpret_cast<const QRgb*>(scharf.constBits()) + scharf.sizeInBytes() / 4,
                       AlsQRgb(kFarbeKapital) | 0xFF000000u),
            0)
            << "no bar of the capital";
        if (Massstab() > 1.0) {
            QImage einfach(diagramm.size(), QImage::Format_ARGB32);
            einfach.setDevicePixelRatio(1.0);
            diagramm.render(&einfach);
            const QImage vergroessert =
                einfach.scaled(scharf.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_GT(Kantenschaerfe(scharf), 1.3 * Kantenschaerfe(vergroessert));
        }
        dialog.EndDialog(IDCANCEL);
    };
    Laufe([&] {
        Tippe(IDC_GRUNDKAPITAL, "1000");
        Tippe(IDC_ZINSSATZ, "5");
        Tippe(IDC_LAUFZEIT, "3");
        Klicke(IDC_TASTE_GLEICH);
        Dlg().SendMessage(WM_SYSCOMMAND, IDM_ZINSENTWICKLUNG, 0);
        EXPECT_EQ(geoeffnet, 1);
    });
}
