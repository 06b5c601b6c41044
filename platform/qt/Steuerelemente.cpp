#include "Steuerelemente.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <limits>

#include "Zugaenglichkeit.h"

using namespace backend;
using dialogmanager::Taste;

// --- push button

Knopf::Knopf(Widgetfenster* fenster, QWidget* parent) : QPushButton(parent), m_fenster(fenster) {
    // Enter on a focused button is handled below, so that the default button keeps its look
    // while the focus is elsewhere.
    setAutoDefault(false);
    setDefault((fenster->stil & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    // What the answer's brush fills is the button's background, around its face.
    setBackgroundRole(QPalette::Window);
    connect(this, &QPushButton::clicked, this, [this] {
        Benachrichtige(m_fenster, BN_CLICKED);
        SageErgebnisseAn(W(m_fenster->dialog));
    });
}

void Knopf::keyPressEvent(QKeyEvent* event) {
    // Enter on a focused push button presses it: the dialog manager's rule, before the
    // toolkit's own default-button handling.
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        mods == Qt::NoModifier && Druecke(W(m_fenster->dialog), Taste::Enter))
        return;
    QPushButton::keyPressEvent(event);
}

void Knopf::paintEvent(QPaintEvent*) {
    // The face inside the edges, in the standard colours whatever the answer says.
    const int rand = Randbreite(m_fenster->stil, m_fenster->exStil);
    QStylePainter maler(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = rect().adjusted(rand, rand, -rand, -rand);
    const QPalette::ColorGroup gruppe = option.palette.currentColorGroup();
    option.palette = QApplication::palette(this);
    option.palette.setCurrentColorGroup(gruppe);
    maler.drawControl(QStyle::CE_PushButton, option);
    ZeichneRand(maler, rect(), m_fenster->stil, m_fenster->exStil);
}

// --- check box

Haken::Haken(Widgetfenster* fenster, QWidget* parent) : QCheckBox(parent), m_fenster(fenster) {
    connect(this, &QCheckBox::clicked, this, [this] { Benachrichtige(m_fenster, BN_CLICKED); });
}

void Haken::nextCheckState() {
    // A plain BS_CHECKBOX only notifies; its owner sets the tick.
    if ((m_fenster->stil & BS_TYPEMASK) == BS_CHECKBOX) return;
    QCheckBox::nextCheckState();
}

// --- edit control

QValidator::State Cp1252Pruefer::validate(QString& input, int& pos) const {
    const QString sicher = AlsQString(AlsCString(input));
    if (sicher != input) {
        pos = static_cast<int>(AlsQString(AlsCString(input.left(pos))).size());
        input = sicher;
    }
    return Acceptable;
}

Eingabe::Eingabe(Widgetfenster* fenster, QWidget* parent) : QLineEdit(parent), m_fenster(fenster) {
    const DWORD stil = fenster->stil;
    setFrame(false);
    // The edges are drawn inside the control; the text keeps the platform's small margin.
    const int rand = Randbreite(stil, fenster->exStil);
    setTextMargins(rand + 1, rand, rand + 1, rand);
    if (stil & ES_CENTER)
        setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    else if (stil & ES_RIGHT)
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    else
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setReadOnly((stil & ES_READONLY) != 0);
    // The toolkit would cut every text to 32767 characters, even one the program writes; the
    // platform's edit keeps whatever it is given.
    setMaxLength(std::numeric_limits<int>::max());
    if (stil & ES_PASSWORD) setEchoMode(QLineEdit::Password);
    setValidator(&m_pruefer);
    connect(this, &QLineEdit::textEdited, this, [this] { Benachrichtige(m_fenster, EN_CHANGE); });
}

void Eingabe::SetzeText(const QString& text) {
    setText(text);
    // A text the program writes shows from its first character, as the platform's edit shows
    // it; the toolkit would put the caret at its end and scroll the start away.
    home(false);
    Benachrichtige(m_fenster, EN_CHANGE);
}

void Eingabe::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter maler(this);
    ZeichneRand(maler, rect(), m_fenster->stil, m_fenster->exStil);
}

void Eingabe::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A closing popup menu hands the focus back; the platform's edit never lost it. A dialog
    // that shows sends its focus widget a focus event of its own before the focus is there.
    if (event->reason() != Qt::PopupFocusReason && hasFocus())
        Benachrichtige(m_fenster, EN_SETFOCUS);
}

// --- static controls

namespace {

// A static without SS_NOPREFIX shows "&&" as "&" and drops every other "&".
QString OhnePraefix(const QString& text) {
    QString gezeigt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size()) break;
        gezeigt += text[i];
    }
    return gezeigt;
}

}  // namespace

Statik::Statik(Widgetfenster* fenster, QWidget* parent) : QLabel(parent), m_fenster(fenster) {
    // Statics let clicks through to the dialog, as the platform's do.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    const DWORD typ = fenster->stil & SS_TYPEMASK;
    if (typ == SS_ICON) {
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (const QIcon* symbol = SymbolVon(fenster->symbol))
            setPixmap(symbol->pixmap(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
        return;
    }
    if (typ == SS_CENTER)
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    else if (typ == SS_RIGHT)
        setAlignment(Qt::AlignRight | Qt::AlignTop);
    else
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetzeText(fenster->text);
}

void Statik::SetzeText(const CString& text) {
    m_fenster->text = text;
    const QString t = AlsQString(text);
    const QString gezeigt = m_fenster->stil & SS_NOPREFIX ? t : OhnePraefix(t);
    setText(gezeigt);
    // The toolkit reads "&" as a mnemonic in every label's name; this one shows it as it is.
    const QString name = gezeigt.contains(u'&') ? gezeigt : QString();
    if (accessibleName() != name) setAccessibleName(name);
}

Linie::Linie(QWidget* parent) : QFrame(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::HLine | QFrame::Sunken);
}

// --- the dialog window

Dialogfenster::Dialogfenster(Widgetfenster* fenster, QWidget* owner, Qt::WindowFlags flags)
    : QDialog(owner, flags), m_fenster(fenster) {
    // The program ends when its start-up routine returns, not when its last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void Dialogfenster::reject() {
    // Escape, and whatever else rejects the dialog: the cancel command, with the cancel button
    // as sender.
    if (m_fenster->Aktiv()) Druecke(m_fenster, Taste::Escape);
}

void Dialogfenster::paintEvent(QPaintEvent* event) {
    if (!m_fenster->Aktiv()) return;
    QPainter maler(this);
    m_fenster->maler = &maler;
    m_fenster->malBegonnen = false;
    m_fenster->malRect = event->rect();
    Sende(m_fenster, WM_PAINT);
    m_fenster->maler = nullptr;
}

void Dialogfenster::closeEvent(QCloseEvent* event) {
    // The close button asks the dialog, which decides through SC_CLOSE and IDCANCEL.
    event->ignore();
    if (m_fenster->Aktiv()) Schicke(m_fenster, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void Dialogfenster::keyPressEvent(QKeyEvent* event) {
    if (!m_fenster->Aktiv()) return;
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // The keys of the dialog manager, as the toolkit hands them over; Escape rejects the dialog
    // (below), Tab and Space stay the toolkit's own (its focus chain is the template order, its
    // buttons click on Space).
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
        Druecke(m_fenster, Taste::Enter);
    } else if (key == Qt::Key_F4 && mods == Qt::AltModifier) {
        Druecke(m_fenster, Taste::AltF4);
    } else if (key == Qt::Key_F1 && mods == Qt::NoModifier) {
        Druecke(m_fenster, Taste::F1);
    } else if (key == Qt::Key_F10 && mods == Qt::ShiftModifier) {
        QWidget* ort = QApplication::focusWidget();
        if (ort == nullptr || ort->window() != this) ort = this;
        if (const UINT befehl = ZeigeSystemmenue(m_fenster, ort->mapToGlobal(QPoint(0, 0))))
            Schicke(m_fenster, WM_SYSCOMMAND, befehl, 0);
    } else {
        // Escape rejects the dialog.
        QDialog::keyPressEvent(event);
    }
}

bool Dialogfenster::event(QEvent* event) {
    // An owner that a modal box or dialog blocks hands the activation on to that box, as the
    // platform's disabled owners do; else the keyboard would go nowhere.
    if (event->type() == QEvent::WindowActivate) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != this && modal->isVisible()) {
            for (QWidget* owner = modal->parentWidget(); owner != nullptr;
                 owner = owner->parentWidget())
                if (owner == this) {
                    modal->activateWindow();
                    break;
                }
        }
    }
    return QDialog::event(event);
}

void Dialogfenster::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_fenster->Aktiv()) return;
    if (const UINT befehl = ZeigeSystemmenue(m_fenster, event->globalPos()))
        Schicke(m_fenster, WM_SYSCOMMAND, befehl, 0);
}

namespace backend {

UINT ZeigeSystemmenue(Widgetfenster* dialog, const QPoint& global) {
    if (!dialog->systemmenue || !dialog->widget) return 0;
    QMenu menue(dialog->widget);
    for (const auto& eintrag : dialog->systemmenue->eintraege) {
        if (eintrag.flags & MF_SEPARATOR)
            menue.addSeparator();
        else {
            QAction* aktion = menue.addAction(AlsQString(eintrag.text));
            aktion->setData(eintrag.id);
            aktion->setEnabled((eintrag.flags & MF_GRAYED) == 0);
        }
    }
    // The choice counts however the entry was triggered; the command goes out once the menu
    // has closed, as the platform's menus do. An entry a screen reader triggers by its action
    // leaves the toolkit's menu open: the choice closes it.
    UINT gewaehlt = 0;
    QObject::connect(&menue, &QMenu::triggered, [&gewaehlt, &menue](QAction* aktion) {
        gewaehlt = aktion->data().toUInt();
        menue.close();
    });
    // Opened from the keyboard, the menu starts on its first entry, as the platform's does; a
    // screen reader hears it open by that entry's focus.
    if (QApplication::mouseButtons() == Qt::NoButton && !menue.actions().isEmpty()) {
        QTimer::singleShot(0, &menue, [&menue] {
            for (QAction* aktion : menue.actions())
                if (!aktion->isSeparator() && aktion->isEnabled()) {
                    menue.setActiveAction(aktion);
                    break;
                }
        });
    }
    menue.exec(global);
    return gewaehlt;
}

}  // namespace backend
