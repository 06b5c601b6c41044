// The window reached from outside: the backend's records behind the widgets, and an event filter
// on the application that notices dialogs and message boxes as the toolkit shows them.
#include "Fensterzugang.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "Backend.h"

namespace zugang {

namespace {

constexpr int kOhneAktivierungMs = 2000;
constexpr char kGesehen[] = "zugang.gesehen";

Meldungsbeobachter& Meldungen() {
    static auto* b = new Meldungsbeobachter();
    return *b;
}

Dialogbeobachter& Dialoge() {
    static auto* b = new Dialogbeobachter();
    return *b;
}

CDialog* DialogVon(QWidget* widget) {
    HWND__* f = backend::RecordVon(widget);
    if (f == nullptr || f->art != Fensterart::Dialog || f->wnd == nullptr) return nullptr;
    return dynamic_cast<CDialog*>(f->wnd);
}

// Calls the dialog observer once per dialog window, from the event loop.
void Melde(QWidget* fenster) {
    if (fenster->property(kGesehen).toBool()) return;
    fenster->setProperty(kGesehen, true);
    QTimer::singleShot(0, fenster, [fenster] {
        CDialog* dialog = DialogVon(fenster);
        if (dialog != nullptr && ImLauf(*dialog) && Dialoge()) Dialoge()(*dialog);
    });
}

class Wache : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (!objekt->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(objekt);
        if (!widget->isWindow()) return false;
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                QPointer<QMessageBox> zeiger(box);
                QTimer::singleShot(0, box, [zeiger] {
                    if (zeiger.isNull() || !zeiger->isVisible() || !Meldungen()) return;
                    Meldungen()(*zeiger, backend::AlsCString(zeiger->text()),
                                backend::AlsCString(zeiger->windowTitle()));
                });
            } else if (DialogVon(widget) != nullptr && !widget->property(kGesehen).toBool()) {
                QPointer<QWidget> zeiger(widget);
                QTimer::singleShot(kOhneAktivierungMs, widget, [zeiger] {
                    if (!zeiger.isNull()) Melde(zeiger);
                });
            }
        } else if (event->type() == QEvent::WindowActivate && DialogVon(widget) != nullptr) {
            Melde(widget);
        }
        return false;
    }
};

// One watch per application object; it goes with the application.
void Wacheinrichten() {
    static QPointer<Wache> wache;
    if (wache.isNull() || wache->parent() != qApp) {
        wache = new Wache(qApp);
        qApp->installEventFilter(wache);
    }
}

}  // namespace

QWidget* Widget(HWND hWnd) { return hWnd != nullptr ? W(hWnd)->widget.data() : nullptr; }
QWidget* Widget(const CWnd& wnd) { return Widget(wnd.GetSafeHwnd()); }

CWnd* FensterVon(const QWidget* widget) {
    HWND__* f = backend::RecordVon(widget);
    return f != nullptr ? f->Fenster() : nullptr;
}

bool ImLauf(const CDialog& dialog) {
    const HWND__* f = dialog.GetSafeHwnd();
    return f != nullptr && !f->beendet && !f->abgebaut;
}

Meldungsbeobachter SetzeMeldungsbeobachter(Meldungsbeobachter beobachter) {
    Wacheinrichten();
    return std::exchange(Meldungen(), std::move(beobachter));
}

Dialogbeobachter SetzeDialogbeobachter(Dialogbeobachter beobachter) {
    Wacheinrichten();
    return std::exchange(Dialoge(), std::move(beobachter));
}

}  // namespace zugang
