// Modal dialogs built at run time from the dialog templates of the embedded resources, the
// way the platform's dialog manager builds them.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "Backend.h"
#include "Dialogeinheiten.h"
#include "Steuerelemente.h"
#include "Tabelle.h"
#include "Zugaenglichkeit.h"

using namespace backend;

namespace {

using dialogeinheiten::Basiseinheiten;
using dialogeinheiten::MulDiv;

// The dialog font. "Microsoft Sans Serif" is used when it is installed. Otherwise Liberation
// Sans (Debian's fonts-liberation) stands in: it has Arial's metrics, and Arial's are close
// to Microsoft Sans Serif's, so the layout in dialog units keeps its proportions. The
// platform's alias "MS Shell Dlg" maps to the same face.
QString Schriftfamilie(const QString& gewuenscht) {
    const QStringList vorhanden = QFontDatabase::families();
    const bool istSansSerif = gewuenscht.compare("MS Shell Dlg", Qt::CaseInsensitive) == 0 ||
                              gewuenscht.compare("MS Shell Dlg 2", Qt::CaseInsensitive) == 0 ||
                              gewuenscht.compare("Microsoft Sans Serif", Qt::CaseInsensitive) == 0;
    if (!istSansSerif && vorhanden.contains(gewuenscht, Qt::CaseInsensitive)) return gewuenscht;
    if (vorhanden.contains("Microsoft Sans Serif", Qt::CaseInsensitive))
        return "Microsoft Sans Serif";
    return "Liberation Sans";
}

QFont Dialogschrift(const Dialogvorlage& vorlage) {
    const bool mitSchrift = vorlage.hatSchrift && (vorlage.stil & DS_SETFONT);
    QFont schrift(Schriftfamilie(mitSchrift ? AlsQString(vorlage.schriftart) : QString()));
    schrift.setStyleHint(QFont::SansSerif);
    // Whole pixels, as the platform rounds the height of a point size.
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    const int dpi = bildschirm != nullptr ? qRound(bildschirm->logicalDotsPerInchY()) : 96;
    schrift.setPixelSize(MulDiv(mitSchrift ? vorlage.punktgroesse : 8, dpi, 72));
    if (mitSchrift) {
        if (vorlage.gewicht >= 600) schrift.setWeight(QFont::Bold);
        schrift.setItalic(vorlage.kursiv);
    }
    return schrift;
}

Basiseinheiten Einheiten(const QFont& schrift) {
    const QFontMetrics m(schrift);
    const QString buchstaben =
        QString::fromLatin1(dialogeinheiten::kBuchstaben.data(),
                            static_cast<qsizetype>(dialogeinheiten::kBuchstaben.size()));
    return dialogeinheiten::AusSchrift(m.horizontalAdvance(buchstaben), m.height());
}

QRect AlsQRect(const Basiseinheiten& e, int x, int y, int cx, int cy) {
    const dialogeinheiten::Rechteck r = dialogeinheiten::InPixeln(e, x, y, cx, cy);
    return QRect(r.x, r.y, r.breite, r.hoehe);
}

// Creates one control of the template as a child of the dialog's window.
std::unique_ptr<Widgetfenster> Baue(Widgetfenster* dialog, const DialogElement& element,
                                    const Basiseinheiten& einheiten) {
    std::unique_ptr<Widgetfenster> f = NeuesElement<Widgetfenster>(dialog, element);
    f->exStil = element.exStil;
    dialogmanager::Randregel(f->art, f->stil, f->exStil);
    const QString text = element.titel.istZahl ? QString() : AlsQString(element.titel.Text());
    QWidget* parent = dialog->widget;
    QWidget* w = nullptr;
    switch (f->art) {
        case Fensterart::Knopf: {
            auto* knopf = new Knopf(f.get(), parent);
            knopf->setText(text);
            w = knopf;
            break;
        }
        case Fensterart::Haken: {
            auto* haken = new Haken(f.get(), parent);
            haken->setText(text);
            w = haken;
            break;
        }
        case Fensterart::Eingabe: {
            auto* eingabe = new Eingabe(f.get(), parent);
            eingabe->setText(text);
            w = eingabe;
            break;
        }
        case Fensterart::Statik: {
            f->text = element.titel.istZahl ? CString() : element.titel.Text();
            if ((element.stil & SS_TYPEMASK) == SS_ICON && element.titel.istZahl)
                f->symbol = LadeSymbol(element.titel.zahl);
            if (f->liste)
                w = new Listenansicht(f.get(), parent);
            else if (IstSelbstgezeichnet(f.get()))
                w = new Bild(f.get(), parent);
            else if ((element.stil & SS_TYPEMASK) == SS_ETCHEDHORZ)
                w = new Linie(parent);
            else
                w = new Statik(f.get(), parent);
            break;
        }
        case Fensterart::Dialog:
            break;
    }
    // A click gives the focus; Tab only in the dialog's tab order (DoModal).
    if (f->art != Fensterart::Statik || f->liste) w->setFocusPolicy(Qt::ClickFocus);
    QRect rect = AlsQRect(einheiten, element.x, element.y, element.cx, element.cy);
    if (f->art == Fensterart::Statik && (element.stil & SS_TYPEMASK) == SS_ICON) {
        // An icon static takes the size of the icon it shows.
        rect.setSize(QSize(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
    }
    w->setGeometry(rect);
    w->setPalette(Standardpalette());
    w->setEnabled((element.stil & WS_DISABLED) == 0);
    w->setVisible((element.stil & WS_VISIBLE) != 0);
    f->widget = w;
    Anmelden(f.get());
    return f;
}

Qt::WindowFlags Fensterflags(const Dialogvorlage& vorlage, bool hatOwner) {
    Qt::WindowFlags flags = hatOwner ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (vorlage.stil & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (vorlage.stil & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

// The top-level window of the owner, which the new dialog's window is transient for.
QWidget* OwnerFuer(const CDialog& dialog) {
    Widgetfenster* f = W(OwnerVon(dialog));
    QWidget* w = f != nullptr ? f->widget.data() : nullptr;
    return w != nullptr ? w->window() : nullptr;
}

// On X11 the toolkit writes the window manager's Motif hints from the window flags, but always
// lets the frame be resized there (it adds MWM_FUNC_RESIZE and MWM_DECOR_RESIZEH whatever the
// flags say). A dialog's frame is fixed, so once the window exists those two bits go.
void OhneGroessenaenderung(QWidget& fenster) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    xcb_connection_t* verbindung = x11->connection();
    static const char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        verbindung, xcb_intern_atom(verbindung, 0, sizeof kName - 1, kName), nullptr);
    if (atom == nullptr) return;
    const auto fensterId = static_cast<xcb_window_t>(fenster.winId());
    xcb_get_property_reply_t* hinweise = xcb_get_property_reply(
        verbindung, xcb_get_property(verbindung, 0, fensterId, atom->atom, atom->atom, 0, 5),
        nullptr);
    if (hinweise != nullptr && xcb_get_property_value_length(hinweise) == 5 * 4) {
        std::uint32_t werte[5];
        std::memcpy(werte, xcb_get_property_value(hinweise), sizeof werte);
        constexpr std::uint32_t kFunktionGroesse = 2;  // MWM_FUNC_RESIZE
        constexpr std::uint32_t kRahmenGroesse = 4;    // MWM_DECOR_RESIZEH
        werte[1] &= ~kFunktionGroesse;
        werte[2] &= ~kRahmenGroesse;
        xcb_change_property(verbindung, XCB_PROP_MODE_REPLACE, fensterId, atom->atom, atom->atom,
                            32, 5, werte);
        xcb_flush(verbindung);
    }
    std::free(hinweise);
    std::free(atom);
}

// An owned dialog without a minimise box cannot be minimised on the platform. A window manager
// that iconifies it anyway takes the owner along (the two are one transient group) and leaves
// nothing on screen, so the dialog comes straight back, and with it its owner.
class Minimiersperre : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* fenster = static_cast<QWidget*>(objekt);
            if (fenster->isMinimized())
                QTimer::singleShot(0, fenster, [fenster] {
                    if (QWidget* owner = fenster->parentWidget();
                        owner != nullptr && owner->isMinimized())
                        owner->showNormal();
                    fenster->showNormal();
                    fenster->activateWindow();
                });
        }
        return false;
    }
};

}  // namespace

namespace backend {

void RichteRahmenEin(QWidget& fenster) {
    if (fenster.parentWidget() != nullptr &&
        !(fenster.windowFlags() & Qt::WindowMinimizeButtonHint))
        fenster.installEventFilter(new Minimiersperre(&fenster));
    OhneGroessenaenderung(fenster);
}

}  // namespace backend

std::unique_ptr<HMENU__> NeuesSystemmenue(DWORD stil) {
    auto menue = std::make_unique<HMENU__>();
    // The window manager keeps the real window menu; these are its entries that a dialog
    // needs, so that the program's own entries have company. As in the platform's system
    // menu, what the window's styles do not allow is greyed out.
    for (const Fensterbefehl& befehl : kFensterbefehle) {
        const bool erlaubt = befehl.id != SC_MINIMIZE || (stil & WS_MINIMIZEBOX);
        menue->eintraege.push_back({erlaubt ? MF_STRING : MF_STRING | MF_GRAYED, befehl.id,
                                    CString::FromUtf8(befehl.text)});
    }
    return menue;
}

INT_PTR CDialog::DoModal() {
    const std::optional<Dialogvorlage> vorlage =
        Programmressourcen().Dialog(static_cast<std::uint16_t>(m_nIDTemplate));
    if (!vorlage) return -1;

    QWidget* owner = OwnerFuer(*this);
    std::unique_ptr<Widgetfenster> dialog = NeuerDialog<Widgetfenster>(*this, *vorlage);
    Widgetfenster* f = dialog.get();
    f->exStil = vorlage->exStil;
    auto* fenster = new Dialogfenster(f, owner, Fensterflags(*vorlage, owner != nullptr));
    f->widget = fenster;
    Anmelden(f);
    m_hWnd = f;

    const QFont schrift = Dialogschrift(*vorlage);
    fenster->setFont(schrift);
    fenster->setWindowTitle(AlsQString(vorlage->titel));
    const Basiseinheiten einheiten = Einheiten(schrift);
    const QRect client = AlsQRect(einheiten, 0, 0, vorlage->cx, vorlage->cy);
    fenster->setFixedSize(client.size());

    for (const DialogElement& element : vorlage->elemente)
        f->elemente.push_back(Baue(f, element, einheiten));
    // The focus chain is the dialog manager's order, the records' (the template's): the
    // toolkit's Tab goes round it inside the window to the controls in the tab order, leaving
    // out what is hidden or disabled at the time; the others take the focus by a click, and
    // Tab from one of them goes on from its place, as the dialog manager does.
    QWidget* vorige = nullptr;
    for (const auto& e : f->elemente) {
        QWidget* w = W(e.get())->widget;
        if (dialogmanager::ImTabkreis(e.get())) w->setFocusPolicy(Qt::StrongFocus);
        if (w->focusPolicy() == Qt::NoFocus) continue;
        if (vorige != nullptr) QWidget::setTabOrder(vorige, w);
        vorige = w;
    }
    RichteZugaenglichkeitEin(f, m_nIDTemplate);

    // Centred on the screen's work area, or over the owner. The client area is placed, since
    // the frame is not known before the window shows.
    QRect bereich;
    if (owner != nullptr && !(vorlage->stil & DS_CENTER)) {
        bereich = owner->geometry();
    } else if (const QScreen* bildschirm =
                   owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen()) {
        bereich = bildschirm->availableGeometry();
    }
    QRect platz(QPoint(0, 0), client.size());
    if (bereich.isValid()) platz.moveCenter(bereich.center());
    fenster->setGeometry(platz);
    // Modal to its owner, as the platform disables the owner while a dialog runs; a dialog
    // without one is modal to the whole program.
    fenster->setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    RichteRahmenEin(*fenster);

    f->beendet = false;
    f->ergebnis = 0;
    if (OnInitDialog()) dialogmanager::ErsterFokus(f);

    // The brushes exist once the dialog is initialised.
    Faerbe(f);

    // The window shows once it is initialised, whether or not its template has WS_VISIBLE,
    // unless OnInitDialog showed it already, and runs until EndDialog.
    if (!f->beendet) {
        fenster->show();
        if (QGuiApplication::platformName() != "offscreen") fenster->raise();
        fenster->activateWindow();
        fenster->exec();
    }

    // Destroy the window: from here on no message leaves it.
    const INT_PTR ergebnis = f->ergebnis;
    f->abgebaut = true;
    for (const auto& e : f->elemente) Abmelden(W(e.get()));
    Abmelden(f);
    delete fenster;
    Abbauen(*this, std::move(dialog));
    return ergebnis;
}

void CDialog::EndDialog(int nResult) {
    Widgetfenster* f = W(GetSafeHwnd());
    if (f == nullptr) return;
    f->Beende(nResult);
    if (auto* fenster = qobject_cast<QDialog*>(f->widget.data())) fenster->done(nResult);
}
