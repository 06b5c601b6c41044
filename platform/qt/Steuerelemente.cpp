#include "Steuerelemente.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTextLayout>
#include <QTimer>
#include <QTimerEvent>
#include <QtMath>
#include <algorithm>
#include <limits>
#include <optional>

#include "Dialogmanager.h"
#include "Zugaenglichkeit.h"

using namespace backend;
using dialogmanager::Taste;

// --- push button

Knopf::Knopf(Widgetfenster* fenster, QWidget* parent) : QPushButton(parent), m_fenster(fenster) {
    // Enter on a focused button is handled below, so that the default button keeps its look
    // while the focus is elsewhere.
    setAutoDefault(false);
    setDefault((fenster->stil & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    connect(this, &QPushButton::clicked, this, [this] {
        Melde(m_fenster, BN_CLICKED);
        SageErgebnisseAn(W(m_fenster->dialog));
    });
}

void Knopf::keyPressEvent(QKeyEvent* event) {
    // Enter on a focused push button presses it: the dialog manager's rule, before the
    // toolkit's own default-button handling.
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        mods == Qt::NoModifier && dialogmanager::Druecke(m_fenster->dialog, Taste::Enter))
        return;
    QPushButton::keyPressEvent(event);
}

void Knopf::paintEvent(QPaintEvent*) {
    // The answer's brush fills what lies around the face; the face keeps the standard look.
    const Farbantwort farben = FrageFarben(m_fenster);
    const int rand = Randbreite(m_fenster->stil, m_fenster->exStil);
    QStylePainter maler(this);
    if (farben.gesetzt) maler.fillRect(rect(), farben.pinsel);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = rect().adjusted(rand, rand, -rand, -rand);
    maler.drawControl(QStyle::CE_PushButton, option);
    ZeichneRand(maler, rect(), m_fenster->stil, m_fenster->exStil);
}

// --- check box

Haken::Haken(Widgetfenster* fenster, QWidget* parent) : QCheckBox(parent), m_fenster(fenster) {
    connect(this, &QCheckBox::clicked, this, [this] { Melde(m_fenster, BN_CLICKED); });
}

void Haken::nextCheckState() {
    // A plain BS_CHECKBOX only notifies; its owner sets the tick.
    if ((m_fenster->stil & BS_TYPEMASK) == BS_CHECKBOX) return;
    QCheckBox::nextCheckState();
}

void Haken::paintEvent(QPaintEvent*) {
    // Check boxes ask as statics do.
    const Farbantwort farben = FrageFarben(m_fenster);
    QStylePainter maler(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (farben.gesetzt) {
        maler.fillRect(rect(), farben.pinsel);
        option.palette.setColor(QPalette::WindowText, farben.text);
        option.palette.setColor(QPalette::ButtonText, farben.text);
    }
    maler.drawControl(QStyle::CE_CheckBox, option);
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
    connect(this, &QLineEdit::textEdited, this, [this] { Melde(m_fenster, EN_CHANGE); });
    connect(this, &QLineEdit::cursorPositionChanged, this, &Eingabe::BlinkeNeu);
    connect(this, &QLineEdit::textChanged, this, &Eingabe::BlinkeNeu);
}

void Eingabe::SetzeText(const QString& text) {
    setText(text);
    // A text the program writes shows from its first character, as the platform's edit shows
    // it; the toolkit would put the caret at its end and scroll the start away.
    setCursorPosition(0);
    Melde(m_fenster, EN_CHANGE);
}

namespace {

// The line edit's own gap between its contents rectangle and the text, across and down.
constexpr int kTextabstandX = 2;
constexpr int kTextabstandY = 1;

}  // namespace

void Eingabe::paintEvent(QPaintEvent* event) {
    // The line edit keeps the scroll offset that maps clicks and its repaints to the text only
    // in its own paint, so that runs first; this paint then covers all of it.
    QLineEdit::paintEvent(event);

    // Read-only and disabled edits ask as statics do.
    const Farbantwort farben = FrageFarben(m_fenster);
    const QPalette& standard = palette();
    QPainter maler(this);
    maler.fillRect(rect(), farben.gesetzt ? farben.pinsel : standard.color(QPalette::Base));

    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inhalt = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                             .marginsRemoved(textMargins());

    // One line laid out as the line edit lays out its display text.
    QTextLayout layout(displayText(), font());
    QTextOption textOption = layout.textOption();
    textOption.setTextDirection(layoutDirection());
    textOption.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(textOption);
    layout.beginLayout();
    const QTextLine zeile = layout.createLine();
    layout.endLayout();

    const QFontMetrics fm = fontMetrics();
    const int hoehe = std::max(fm.boundingRect(text()).height(), fm.height());
    const Qt::Alignment ausrichtung = QStyle::visualAlignment(layoutDirection(), alignment());
    int y = inhalt.y() + (inhalt.height() - hoehe + 1) / 2;
    if (ausrichtung & Qt::AlignTop)
        y = inhalt.y() + kTextabstandY;
    else if (ausrichtung & Qt::AlignBottom)
        y = inhalt.bottom() + 1 - hoehe - kTextabstandY;
    const QRect zeilenRect(inhalt.x() + kTextabstandX, y, inhalt.width() - 2 * kTextabstandX,
                           hoehe);

    // Across, the line edit's rule: a text that fits stands where the alignment puts it; a
    // longer one scrolls only as far as keeps the caret in view.
    const int cix = qRound(zeile.cursorToX(cursorPosition()));
    const int breite = qRound(zeile.naturalTextWidth()) + 1;
    int& x = m_verschiebung;
    if (breite <= zeilenRect.width()) {
        if (ausrichtung & Qt::AlignRight)
            x = breite - zeilenRect.width() + 1;
        else if (ausrichtung & Qt::AlignHCenter)
            x = (breite - zeilenRect.width()) / 2;
        else
            x = 0;
    } else if (cix - x >= zeilenRect.width()) {
        x = cix - zeilenRect.width() + 1;
    } else if (cix - x < 0 && x < breite) {
        x = cix;
    } else if (breite - x < zeilenRect.width()) {
        x = breite - zeilenRect.width() + 1;
    } else {
        x = std::max(0, x);
    }
    const QPoint ursprung = zeilenRect.topLeft() - QPoint(x, qRound(zeile.ascent()) - fm.ascent());

    // Text is drawn opaque, its cells filled with the text background colour; a selection in
    // the standard highlight, as the platform's edit draws it whatever its colours.
    maler.setClipRect(inhalt, Qt::IntersectClip);
    if (farben.gesetzt)
        maler.fillRect(QRectF(ursprung, QSizeF(zeile.naturalTextWidth(), zeile.height())),
                       farben.textHintergrund);
    QList<QTextLayout::FormatRange> auswahl;
    if (hasSelectedText()) {
        QTextLayout::FormatRange bereich;
        bereich.start = selectionStart();
        bereich.length = selectionLength();
        bereich.format.setBackground(standard.brush(QPalette::Highlight));
        bereich.format.setForeground(standard.brush(QPalette::HighlightedText));
        auswahl.push_back(bereich);
    }
    maler.setPen(farben.gesetzt ? farben.text : standard.color(QPalette::Text));
    layout.draw(&maler, ursprung, auswahl, inhalt);

    const bool mitSchreibmarke =
        hasFocus() && !isReadOnly() &&
        (!hasSelectedText() ||
         style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this));
    const int markenbreite = style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this);
    m_schreibmarke =
        QRect(ursprung.x() + cix - 2, ursprung.y(), markenbreite + 4, qCeil(zeile.height()) + 1);
    if (mitSchreibmarke && m_schreibmarkeAn)
        layout.drawCursor(&maler, ursprung, cursorPosition(), markenbreite);

    maler.setClipping(false);
    ZeichneRand(maler, rect(), m_fenster->stil, m_fenster->exStil);
}

void Eingabe::BlinkeNeu() {
    m_schreibmarkeAn = true;
    const int halbeZeit = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (hasFocus() && halbeZeit > 0)
        m_blinken.start(halbeZeit, this);
    else
        m_blinken.stop();
    update(m_schreibmarke);
}

void Eingabe::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_blinken.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    m_schreibmarkeAn = !m_schreibmarkeAn;
    update(m_schreibmarke);
}

void Eingabe::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    BlinkeNeu();
    // A closing popup menu hands the focus back; the platform's edit never lost it.
    if (event->reason() != Qt::PopupFocusReason) Melde(m_fenster, EN_SETFOCUS);
}

void Eingabe::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_blinken.stop();
    m_schreibmarkeAn = false;
    update(m_schreibmarke);
}

// --- static controls

Statik::Statik(Widgetfenster* fenster, QWidget* parent) : QLabel(parent), m_fenster(fenster) {
    // Statics let clicks through to the dialog, as the platform's do.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    if ((fenster->stil & SS_TYPEMASK) == SS_ICON) {
        if (const QIcon* symbol = SymbolVon(fenster->symbol))
            setPixmap(symbol->pixmap(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
        return;
    }
    SetzeText(fenster->text);
}

void Statik::SetzeText(const CString& text) {
    m_fenster->text = text;
    const QString t = AlsQString(text);
    setText(t);
    // The toolkit reads "&" as a mnemonic in every label's name; this one shows it as it is.
    if (m_fenster->stil & SS_NOPREFIX) setAccessibleName(t.contains(u'&') ? t : QString());
}

void Statik::paintEvent(QPaintEvent*) {
    const DWORD stil = m_fenster->stil;
    const DWORD typ = stil & SS_TYPEMASK;
    const Farbantwort farben = FrageFarben(m_fenster);
    QPainter maler(this);
    if (farben.gesetzt) maler.fillRect(rect(), farben.pinsel);

    if (typ == SS_ICON) {
        if (const QIcon* symbol = SymbolVon(m_fenster->symbol)) {
            const int cx = GetSystemMetrics(SM_CXICON);
            const int cy = GetSystemMetrics(SM_CYICON);
            symbol->paint(&maler, QRect(0, 0, cx, cy));
        }
        return;
    }

    int flags = Qt::TextWordWrap | Qt::AlignTop;
    if (typ == SS_CENTER)
        flags |= Qt::AlignHCenter;
    else if (typ == SS_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if (!(stil & SS_NOPREFIX)) flags |= Qt::TextShowMnemonic;
    if (farben.gesetzt) {
        // Text is drawn opaque, its cells filled with the text background colour.
        maler.setBackgroundMode(Qt::OpaqueMode);
        maler.setBackground(farben.textHintergrund);
        maler.setPen(farben.text);
    } else {
        maler.setPen(palette().color(QPalette::WindowText));
    }
    maler.setFont(font());
    maler.drawText(contentsRect(), flags, text());
}

Linie::Linie(Widgetfenster* fenster, QWidget* parent) : QFrame(parent), m_fenster(fenster) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // The line is the standard one, whatever the dialog's colours.
    setPalette(QApplication::palette());
}

void Linie::paintEvent(QPaintEvent*) {
    const Farbantwort farben = FrageFarben(m_fenster);
    QPainter maler(this);
    if (farben.gesetzt) maler.fillRect(rect(), farben.pinsel);
    drawFrame(&maler);
}

// --- the dialog window

Dialogfenster::Dialogfenster(Widgetfenster* fenster, QWidget* owner, Qt::WindowFlags flags)
    : QWidget(owner, flags), m_fenster(fenster) {}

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
    if (m_fenster->Aktiv()) Sende(m_fenster, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void Dialogfenster::keyPressEvent(QKeyEvent* event) {
    if (!m_fenster->Aktiv()) return;
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // The keys of the dialog manager, as the toolkit hands them over; Tab and Space stay the
    // toolkit's own (its focus chain is the template order, its buttons click on Space).
    std::optional<Taste> taste;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier)
        taste = Taste::Enter;
    else if (key == Qt::Key_Escape && mods == Qt::NoModifier)
        taste = Taste::Escape;
    else if (key == Qt::Key_F4 && mods == Qt::AltModifier)
        taste = Taste::AltF4;
    else if (key == Qt::Key_F1 && mods == Qt::NoModifier)
        taste = Taste::F1;
    if (taste) {
        dialogmanager::Druecke(m_fenster, *taste);
    } else if (key == Qt::Key_F10 && mods == Qt::ShiftModifier) {
        QWidget* ort = QApplication::focusWidget();
        if (ort == nullptr || ort->window() != this) ort = this;
        if (const UINT befehl = ZeigeSystemmenue(m_fenster, ort->mapToGlobal(QPoint(0, 0))))
            Sende(m_fenster, WM_SYSCOMMAND, befehl, 0);
    } else {
        QWidget::keyPressEvent(event);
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
    return QWidget::event(event);
}

void Dialogfenster::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_fenster->Aktiv()) return;
    if (const UINT befehl = ZeigeSystemmenue(m_fenster, event->globalPos()))
        Sende(m_fenster, WM_SYSCOMMAND, befehl, 0);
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
    // has closed, as the platform's menus do.
    UINT gewaehlt = 0;
    QObject::connect(&menue, &QMenu::triggered,
                     [&gewaehlt](QAction* aktion) { gewaehlt = aktion->data().toUInt(); });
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
