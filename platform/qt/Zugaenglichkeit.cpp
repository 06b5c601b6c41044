#include "Zugaenglichkeit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleHintReturnMask>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "Bedienhilfe.h"
#include "Steuerelemente.h"

using namespace backend;

namespace {

// --- read-only edits: text that a screen reader reads, and nothing to change it with. The
// toolkit's own interface for line edits would let a client write into them.

class ErgebnisZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ErgebnisZugang(QLineEdit* feld) : QAccessibleWidget(feld, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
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

private:
    QLineEdit* Feld() const { return static_cast<QLineEdit*>(widget()); }
};

// --- the check box: the toolkit's Toggle only flips the tick; here it clicks, as a user does,
// so that the dialog hears of it. The click runs once the client's call has returned.

class HakenZugang : public QAccessibleWidget {
public:
    explicit HakenZugang(QAbstractButton* haken)
        : QAccessibleWidget(haken, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && Haken()->accessibleName().isEmpty())
            return AlsQString(dialogmanager::OhneZugriffstaste(AlsCString(Haken()->text())));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Haken()->isChecked();
        return s;
    }

    QStringList actionNames() const override {
        QStringList namen;
        if (Haken()->isEnabled()) namen << toggleAction();
        return namen + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& aktion) override {
        if (aktion != toggleAction()) {
            QAccessibleWidget::doAction(aktion);
            return;
        }
        if (!Haken()->isEnabled()) return;
        QMetaObject::invokeMethod(Haken(), &QAbstractButton::click, Qt::QueuedConnection);
    }

private:
    QAbstractButton* Haken() const { return static_cast<QAbstractButton*>(widget()); }
};

// The etched line is a plain frame to the toolkit.
class LinienZugang : public QAccessibleWidget {
public:
    explicit LinienZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Separator) {}
};

// --- announcements: a notification that a screen reader speaks as it appears. It is no widget
// and belongs to the application, not to the dialog: inside the dialog a screen reader would
// read the dialog's title before each message.

class Ansage : public QObject {
public:
    using QObject::QObject;
    QString text;
    bool zeigt = false;
};

class AnsageZugang : public QAccessibleObject {
public:
    explicit AnsageZugang(Ansage* ansage) : QAccessibleObject(ansage) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Objekt()->text : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !Objekt()->zeigt;
        return s;
    }

private:
    Ansage* Objekt() const { return static_cast<Ansage*>(object()); }
};

void Zeige(Ansage* ansage, bool zeigen) {
    if (ansage->zeigt == zeigen) return;
    ansage->zeigt = zeigen;
    QAccessibleEvent event(ansage, zeigen ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

void Sage(Ansage* ansage, const QString& text) {
    Zeige(ansage, false);
    ansage->text = text;
    QAccessibleEvent event(ansage, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    Zeige(ansage, true);
}

bool Zustaendig(QObject* objekt) {
    if (dynamic_cast<Linie*>(objekt) != nullptr) return true;
    if (dynamic_cast<Haken*>(objekt) != nullptr) return true;
    const auto* eingabe = dynamic_cast<Eingabe*>(objekt);
    return eingabe != nullptr && eingabe->isReadOnly();
}

QAccessibleInterface* Fabrik(const QString&, QObject* objekt) {
    if (auto* ansage = dynamic_cast<Ansage*>(objekt)) return new AnsageZugang(ansage);
    if (auto* linie = dynamic_cast<Linie*>(objekt)) return new LinienZugang(linie);
    if (auto* haken = dynamic_cast<Haken*>(objekt)) return new HakenZugang(haken);
    if (auto* eingabe = dynamic_cast<Eingabe*>(objekt); eingabe != nullptr && eingabe->isReadOnly())
        return new ErgebnisZugang(eingabe);
    return nullptr;
}

bool Eigen(QAccessibleInterface* schnittstelle) {
    return dynamic_cast<AnsageZugang*>(schnittstelle) != nullptr ||
           dynamic_cast<LinienZugang*>(schnittstelle) != nullptr ||
           dynamic_cast<HakenZugang*>(schnittstelle) != nullptr ||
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

// --- names, label relations and descriptions from the application's table

Widgetfenster* Element(const Widgetfenster* dialog, int id) {
    for (const auto& e : dialog->elemente)
        if (e->id == id) return W(e.get());
    return nullptr;
}

QString Beschreibung(const Bedienhilfe* h) {
    return h != nullptr && h->beschreibung != nullptr ? QString::fromUtf8(h->beschreibung)
                                                      : QString();
}

// The state of one dialog: what its table says, the result fields a command changed and the
// notification that tells of them.
class Zugang : public QObject {
public:
    Zugang(Widgetfenster* dialog, UINT vorlage)
        : QObject(dialog->widget),
          m_dialog(dialog),
          m_vorlage(vorlage),
          m_ansage(new Ansage(this)) {}

    // Each label that shows is its control's label, and the control's name is what the labels
    // that show say. A control whose labels are all hidden (with it) keeps the name of all.
    void Benenne() {
        if (m_dialog->abgebaut) return;
        for (const Bedienhilfe& h : AfxGetBedienhilfen()) {
            if (h.vorlage != static_cast<int>(m_vorlage)) continue;
            Widgetfenster* element = Element(m_dialog, h.id);
            if (element == nullptr || !element->widget) continue;
            QWidget* w = element->widget;
            // A label that shows is its control's label; a hidden one stands for nothing.
            bool beschriftet = false;
            for (const Beschriftung& b : h.beschriftungen) {
                HWND__* label = dialogmanager::Beschriftungsfenster(m_dialog, b);
                auto* text =
                    label != nullptr ? dynamic_cast<QLabel*>(W(label)->widget.data()) : nullptr;
                if (text == nullptr) continue;
                beschriftet = true;
                const bool zeigt = IstSichtbar(label);
                if (text->buddy() != (zeigt ? w : nullptr)) text->setBuddy(zeigt ? w : nullptr);
            }
            // Without labels the toolkit's own name stands.
            const QString name =
                beschriftet ? AlsQString(dialogmanager::Zugriffsname(element)) : QString();
            // Setting them tells a screen reader only when they change.
            if (w->accessibleName() != name) w->setAccessibleName(name);
            const QString beschreibung = Beschreibung(&h);
            if (w->accessibleDescription() != beschreibung)
                w->setAccessibleDescription(beschreibung);
        }
    }

    // Names that hold only while a label shows follow that label.
    void Beobachte() {
        for (const Bedienhilfe& h : AfxGetBedienhilfen()) {
            if (h.vorlage != static_cast<int>(m_vorlage)) continue;
            for (const Beschriftung& b : h.beschriftungen)
                if (HWND__* label = dialogmanager::Beschriftungsfenster(m_dialog, b);
                    label != nullptr && W(label)->widget)
                    W(label)->widget->installEventFilter(this);
        }
    }

    void Geaendert(Widgetfenster* feld) {
        if (std::find(m_geaendert.begin(), m_geaendert.end(), feld) == m_geaendert.end())
            m_geaendert.push_back(feld);
    }

    // A screen reader speaks a change of the object that has the focus only; a notification
    // it speaks as it appears, wherever the focus is.
    void SageAn() {
        if (m_geaendert.empty() || m_dialog->abgebaut) return;
        std::vector<Ergebnisstand> felder;
        for (const auto& e : m_dialog->elemente) {
            if (std::find(m_geaendert.begin(), m_geaendert.end(), e.get()) == m_geaendert.end())
                continue;
            QWidget* feld = W(e.get())->widget;
            const QString name =
                QAccessible::queryAccessibleInterface(feld)->text(QAccessible::Name);
            felder.push_back(
                {name.toStdString(), static_cast<QLineEdit*>(feld)->text().toStdString()});
        }
        m_geaendert.clear();
        if (const std::string satz = Ergebnisansage(felder); !satz.empty())
            Sage(m_ansage, QString::fromStdString(satz));
    }

    // Once the focus moves on, the last announcement is over.
    void FokusWeg() { Zeige(m_ansage, false); }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            Benenne();
        return QObject::eventFilter(objekt, event);
    }

private:
    Widgetfenster* m_dialog;
    UINT m_vorlage;
    Ansage* m_ansage;
    std::vector<Widgetfenster*> m_geaendert;
};

Zugang* ZugangVon(const Widgetfenster* dialog) {
    if (!dialog->widget) return nullptr;
    for (QObject* kind : dialog->widget->children())
        if (auto* zugang = dynamic_cast<Zugang*>(kind)) return zugang;
    return nullptr;
}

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

void FolgeDemFokus(Widgetfenster* dialog) {
    QWidget* fenster = dialog->widget;
    auto* rahmen = new Fokusrahmen(fenster);
    // Hidden until a control has the focus: a window that is never activated (a compositor
    // without a seat) would show it in the corner, where setWidget(nullptr) leaves it.
    rahmen->hide();
    const auto folge = [dialog, rahmen](QWidget* jetzt) {
        const Widgetfenster* f = jetzt != nullptr ? RecordVon(jetzt) : nullptr;
        const bool eigenes =
            f != nullptr && f != dialog && f->dialog == dialog && !dialog->abgebaut;
        rahmen->setWidget(eigenes ? jetzt : nullptr);
    };
    QObject::connect(qApp, &QApplication::focusChanged, rahmen,
                     [folge](QWidget*, QWidget* jetzt) { folge(jetzt); });
    folge(QApplication::focusWidget());
}

}  // namespace

namespace backend {

void RichteZugaenglichkeitEin(Widgetfenster* dialog, UINT vorlage) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&Fabrik);
        return true;
    }();
    (void)eingerichtet;

    auto* zugang = new Zugang(dialog, vorlage);
    Erneuere(dialog->widget);
    for (const auto& e : dialog->elemente) {
        if (!W(e.get())->widget) continue;
        Erneuere(W(e.get())->widget);
        if (e->art == Fensterart::Eingabe && (e->stil & ES_READONLY)) {
            Widgetfenster* feld = W(e.get());
            QObject::connect(static_cast<QLineEdit*>(feld->widget.data()), &QLineEdit::textChanged,
                             zugang, [zugang, feld] { zugang->Geaendert(feld); });
        }
    }
    zugang->Benenne();
    zugang->Beobachte();
    QObject::connect(qApp, &QApplication::focusChanged, zugang,
                     [zugang](QWidget*, QWidget*) { zugang->FokusWeg(); });
    FolgeDemFokus(dialog);
    new Tastaturweg(dialog->widget);
}

void SageErgebnisseAn(Widgetfenster* dialog) {
    if (dialog == nullptr || !dialog->Aktiv()) return;
    if (Zugang* zugang = ZugangVon(dialog)) zugang->SageAn();
}

}  // namespace backend
