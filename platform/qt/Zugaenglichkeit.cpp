#include "Zugaenglichkeit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleHintReturnMask>
#include <QTimer>

#include "Bedienhilfen.h"
#include "Steuerelemente.h"

using namespace backend;

namespace {

// --- statics: the toolkit sees plain widgets, a screen reader wants labels

QString OhneMnemonik(const QString& text) {
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        ergebnis += text[i];
    }
    return ergebnis;
}

class StatikZugang : public QAccessibleWidget {
public:
    explicit StatikZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        const HWND__* f = RecordVon(widget());
        if (f == nullptr) return QAccessible::StaticText;
        switch (f->stil & SS_TYPEMASK) {
            case SS_ICON:
                return QAccessible::Graphic;
            case SS_ETCHEDHORZ:
                return QAccessible::Separator;
            default:
                return QAccessible::StaticText;
        }
    }

    QString text(QAccessible::Text t) const override {
        const HWND__* f = RecordVon(widget());
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && f != nullptr &&
            role() == QAccessible::StaticText) {
            const QString text = AlsQString(f->text);
            return (f->stil & SS_NOPREFIX) ? text : OhneMnemonik(text);
        }
        return QAccessibleWidget::text(t);
    }
};

// --- read-only edits: their value is what "=" announces. The toolkit's own interface for line
// edits has no value, and without one the value change never leaves the process.

// The amount a result text begins with ("1157.63 €"), or none.
QVariant Betrag(const QString& text) {
    bool ok = false;
    const double wert =
        QLocale::c().toDouble(text.section(u' ', 0, 0, QString::SectionSkipEmpty), &ok);
    return ok ? QVariant(wert) : QVariant();
}

class ErgebnisZugang : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleValueInterface {
public:
    explicit ErgebnisZugang(QLineEdit* feld) : QAccessibleWidget(feld, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Feld()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }

    // text
    void selection(int index, int* anfang, int* ende) const override {
        *anfang = *ende = 0;
        if (index != 0 || !Feld()->hasSelectedText()) return;
        *anfang = Feld()->selectionStart();
        *ende = Feld()->selectionEnd();
    }
    int selectionCount() const override { return Feld()->hasSelectedText() ? 1 : 0; }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int index) override {
        if (index == 0) Feld()->deselect();
    }
    void setSelection(int index, int anfang, int ende) override {
        if (index == 0) Feld()->setSelection(anfang, ende - anfang);
    }
    int cursorPosition() const override { return Feld()->cursorPosition(); }
    void setCursorPosition(int position) override { Feld()->setCursorPosition(position); }
    QString text(int anfang, int ende) const override {
        return Feld()->text().mid(anfang, ende - anfang);
    }
    int characterCount() const override { return static_cast<int>(Feld()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString t = Feld()->text();
        if (offset < 0 || offset >= t.size()) return {};
        // One line: the caret's place, moved by the advance between it and the character.
        const QFontMetrics m(Feld()->font());
        const QRect caret = Feld()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.x() + m.horizontalAdvance(t.left(offset)) -
                      m.horizontalAdvance(t.left(Feld()->cursorPosition()));
        const QRect r(x, caret.y(), m.horizontalAdvance(t.mid(offset, 1)), caret.height());
        return QRect(Feld()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& punkt) const override {
        return Feld()->cursorPositionAt(Feld()->mapFromGlobal(punkt));
    }
    void scrollToSubstring(int anfang, int ende) override {
        Feld()->setCursorPosition(ende);
        Feld()->setCursorPosition(anfang);
    }
    QString attributes(int, int* anfang, int* ende) const override {
        // Plain text: one run without attributes.
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

    // value
    QVariant currentValue() const override { return Betrag(Feld()->text()); }
    void setCurrentValue(const QVariant&) override {}  // read-only
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    QLineEdit* Feld() const { return static_cast<QLineEdit*>(widget()); }
};

// The dialog's window is a plain widget to the toolkit.
class DialogZugang : public QAccessibleWidget {
public:
    explicit DialogZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Dialog) {}
};

bool Zustaendig(QObject* objekt) {
    if (dynamic_cast<Statik*>(objekt) != nullptr) return true;
    if (dynamic_cast<Dialogfenster*>(objekt) != nullptr) return true;
    const auto* eingabe = dynamic_cast<Eingabe*>(objekt);
    return eingabe != nullptr && eingabe->isReadOnly();
}

QAccessibleInterface* Fabrik(const QString&, QObject* objekt) {
    if (auto* statik = dynamic_cast<Statik*>(objekt)) return new StatikZugang(statik);
    if (auto* fenster = dynamic_cast<Dialogfenster*>(objekt)) return new DialogZugang(fenster);
    if (auto* eingabe = dynamic_cast<Eingabe*>(objekt); eingabe != nullptr && eingabe->isReadOnly())
        return new ErgebnisZugang(eingabe);
    return nullptr;
}

bool Eigen(QAccessibleInterface* schnittstelle) {
    return dynamic_cast<StatikZugang*>(schnittstelle) != nullptr ||
           dynamic_cast<DialogZugang*>(schnittstelle) != nullptr ||
           dynamic_cast<ErgebnisZugang*>(schnittstelle) != nullptr;
}

// The factory goes in after the toolkit's own, so that it is asked first. A screen reader that
// runs already may have had the toolkit make interfaces while the controls were built; those
// are replaced before the window shows.
void Erneuere(QWidget* w) {
    if (!Zustaendig(w)) return;
    QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(w);
    if (alt == nullptr || Eigen(alt)) return;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
    QAccessible::queryAccessibleInterface(w);
}

// --- names and descriptions from the table

const Bedienhilfe* EintragFuer(const HWND__* dialog, UINT vorlage, int id) {
    for (const Bedienhilfe& h : kBedienhilfen) {
        if (h.vorlage != static_cast<int>(vorlage) || h.id != id) continue;
        if (h.solange == 0) return &h;
        for (const auto& e : dialog->elemente)
            if (e->id == h.solange && e->widget && !e->widget->isHidden()) return &h;
    }
    return nullptr;
}

void Benenne(const HWND__* dialog, UINT vorlage) {
    if (dialog->abgebaut) return;
    for (const auto& e : dialog->elemente) {
        QWidget* w = e->widget;
        if (w == nullptr || e->id == -1) continue;
        const Bedienhilfe* h = EintragFuer(dialog, vorlage, e->id);
        if (h == nullptr) continue;
        const QString name = h->name != nullptr ? QString::fromUtf8(h->name) : QString();
        const QString beschreibung =
            h->beschreibung != nullptr ? QString::fromUtf8(h->beschreibung) : QString();
        // Setting them tells a screen reader only when they change.
        if (w->accessibleName() != name) w->setAccessibleName(name);
        if (w->accessibleDescription() != beschreibung) w->setAccessibleDescription(beschreibung);
    }
}

// Names that hold only while a label shows follow that label.
class Namenswaechter : public QObject {
public:
    Namenswaechter(const HWND__* dialog, UINT vorlage)
        : QObject(dialog->widget), m_dialog(dialog), m_vorlage(vorlage) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            Benenne(m_dialog, m_vorlage);
        return QObject::eventFilter(objekt, event);
    }

private:
    const HWND__* m_dialog;
    UINT m_vorlage;
};

// --- the keyboard comes back: when a message box or the About box over the dialog closes, the
// dialog has the keyboard again, with the focus where it was, as with the platform's dialogs.
// Where the window system does not see to it, the keyboard would be nowhere.

class Tastaturweg : public QObject {
public:
    explicit Tastaturweg(QWidget* fenster) : QObject(fenster), m_fenster(fenster) {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (objekt == m_fenster && event->type() == QEvent::WindowUnblocked) {
            // Once the box has gone: while it is being hidden it may still count as active.
            QTimer::singleShot(0, this, [this] {
                const QWidget* aktiv = QApplication::activeWindow();
                if ((aktiv == nullptr || !aktiv->isVisible()) && m_fenster->isVisible())
                    m_fenster->activateWindow();
            });
        }
        return false;
    }

private:
    QWidget* m_fenster;
};

// --- the focus frame: black, two pixels wide, just outside the control, so that it stands
// out on the dialog's colour whatever the style draws inside. Where the dialog's edge cuts it
// off ("Beenden" in its corner), that side runs just inside the control instead.

constexpr int kRahmenbreite = 2;

QRegion Ring(const QWidget* rahmen) {
    QRect sichtbar = rahmen->rect();
    if (const QWidget* eltern = rahmen->parentWidget())
        sichtbar &= QRect(rahmen->mapFromParent(QPoint(0, 0)), eltern->size());
    return QRegion(sichtbar) -
           QRegion(sichtbar.adjusted(kRahmenbreite, kRahmenbreite, -kRahmenbreite, -kRahmenbreite));
}

class Rahmenstil : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metrik, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metrik == PM_FocusFrameHMargin || metrik == PM_FocusFrameVMargin) return kRahmenbreite;
        return QProxyStyle::pixelMetric(metrik, option, widget);
    }
    int styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* antwort) const override {
        if (hinweis == SH_FocusFrame_AboveWidget) return 1;
        if (hinweis == SH_FocusFrame_Mask && widget != nullptr) {
            if (auto* maske = qstyleoption_cast<QStyleHintReturnMask*>(antwort))
                maske->region = Ring(widget);
            return 1;
        }
        return QProxyStyle::styleHint(hinweis, option, widget, antwort);
    }
};

class Fokusrahmen : public QFocusFrame {
public:
    explicit Fokusrahmen(QWidget* dialog) : QFocusFrame(dialog) {
        // One style for every frame, never freed, as it must outlive them all.
        static auto* stil = new Rahmenstil();
        setStyle(stil);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        maler.setClipRegion(Ring(this));
        maler.fillRect(rect(), Qt::black);
    }
};

void FolgeDemFokus(HWND__* dialog) {
    QWidget* fenster = dialog->widget;
    auto* rahmen = new Fokusrahmen(fenster);
    // Hidden until a control has the focus: a window that is never activated (a compositor
    // without a seat) would show it in the corner, where setWidget(nullptr) leaves it.
    rahmen->hide();
    const auto folge = [dialog, rahmen](QWidget* jetzt) {
        const HWND__* f = jetzt != nullptr ? RecordVon(jetzt) : nullptr;
        const bool eigenes =
            f != nullptr && f != dialog && f->dialog == dialog && !dialog->abgebaut;
        rahmen->setWidget(eigenes ? jetzt : nullptr);
    };
    QObject::connect(qApp, &QApplication::focusChanged, rahmen,
                     [folge](QWidget*, QWidget* jetzt) { folge(jetzt); });
    folge(QApplication::focusWidget());
}

// --- announcements: a result field's new value. The toolkit tells of the new text by itself;
// the value goes out as soon as the text is in place, so that it is never the old one.

void KuendigeAn(HWND__* element) {
    auto* feld = static_cast<Eingabe*>(element->widget.data());
    QObject::connect(feld, &QLineEdit::textChanged, feld, [feld] {
        QAccessibleValueChangeEvent event(feld, Betrag(feld->text()));
        QAccessible::updateAccessibility(&event);
    });
}

}  // namespace

namespace backend {

void RichteZugaenglichkeitEin(HWND__* dialog, UINT vorlage) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&Fabrik);
        return true;
    }();
    (void)eingerichtet;

    auto* waechter = new Namenswaechter(dialog, vorlage);
    for (const Bedienhilfe& h : kBedienhilfen) {
        if (h.vorlage != static_cast<int>(vorlage) || h.solange == 0) continue;
        for (const auto& e : dialog->elemente)
            if (e->id == h.solange && e->widget) e->widget->installEventFilter(waechter);
    }
    Erneuere(dialog->widget);
    for (const auto& e : dialog->elemente) {
        if (!e->widget) continue;
        Erneuere(e->widget);
        if (e->art == Fensterart::Eingabe && (e->stil & ES_READONLY)) KuendigeAn(e.get());
    }
    Benenne(dialog, vorlage);
    FolgeDemFokus(dialog);
    new Tastaturweg(dialog->widget);
}

}  // namespace backend
