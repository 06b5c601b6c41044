// The widgets a dialog is built from. Each one turns the user's actions into the notifications
// of its kind and asks its dialog for its colours before it paints, as the platform's controls
// do.
#pragma once

#include <QBasicTimer>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QWidget>

#include "Backend.h"

// Push button (BS_PUSHBUTTON, BS_DEFPUSHBUTTON).
class Knopf : public QPushButton {
public:
    Knopf(Widgetfenster* fenster, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Widgetfenster* m_fenster;
};

// Check box (BS_AUTOCHECKBOX).
class Haken : public QCheckBox {
public:
    Haken(Widgetfenster* fenster, QWidget* parent);

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    Widgetfenster* m_fenster;
};

// Keeps an edit's text within Windows-1252: every other character becomes "?" as it is typed.
class Cp1252Pruefer : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// Single-line edit control.
class Eingabe : public QLineEdit {
public:
    Eingabe(Widgetfenster* fenster, QWidget* parent);

    // WM_SETTEXT: the text, then EN_CHANGE, as for typing.
    void SetzeText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Shows the caret and starts its blinking over, as each move of it does.
    void BlinkeNeu();

    Widgetfenster* m_fenster;
    Cp1252Pruefer m_pruefer;
    // The text drawn in the answer's colours follows the line edit's own layout: the same
    // scroll offset, kept from paint to paint as the line edit keeps it, and its caret.
    int m_verschiebung = 0;
    QBasicTimer m_blinken;
    bool m_schreibmarkeAn = false;
    QRect m_schreibmarke;  // where the caret was drawn, for the blinking's repaints
};

// Static control with a text (SS_LEFT, SS_CENTER, SS_RIGHT) or an icon (SS_ICON).
class Statik : public QLabel {
public:
    Statik(Widgetfenster* fenster, QWidget* parent);

    // WM_SETTEXT
    void SetzeText(const CString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Widgetfenster* m_fenster;
};

// Static control drawn as an etched line (SS_ETCHEDHORZ).
class Linie : public QFrame {
public:
    Linie(Widgetfenster* fenster, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Widgetfenster* m_fenster;
};

// The top-level window of a dialog. Closing, Escape, Enter and the help key become the
// platform's commands; the toolkit never closes it by itself.
class Dialogfenster : public QWidget {
public:
    Dialogfenster(Widgetfenster* fenster, QWidget* owner, Qt::WindowFlags flags);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    Widgetfenster* m_fenster;
};
