// The widgets a dialog is built from. Each one turns the user's actions into the notifications
// of its kind; the colours its dialog answers for it reach it as its palette (backend::Faerbe).
#pragma once

#include <QCheckBox>
#include <QDialog>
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
    // The line edit's own painting, then the edges the styles ask for.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    Widgetfenster* m_fenster;
    Cp1252Pruefer m_pruefer;
};

// Static control with a text (SS_LEFT, SS_CENTER, SS_RIGHT) or an icon (SS_ICON).
class Statik : public QLabel {
public:
    Statik(Widgetfenster* fenster, QWidget* parent);

    // WM_SETTEXT
    void SetzeText(const CString& text);

private:
    Widgetfenster* m_fenster;
};

// Static control drawn as an etched line (SS_ETCHEDHORZ).
class Linie : public QFrame {
public:
    explicit Linie(QWidget* parent);
};

// The top-level window of a dialog, run modally with exec(). Closing, Escape, Enter and the
// help key become the platform's commands; the toolkit never closes it by itself, and
// rejecting it is the cancel command, which the dialog may refuse.
class Dialogfenster : public QDialog {
public:
    Dialogfenster(Widgetfenster* fenster, QWidget* owner, Qt::WindowFlags flags);

    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    Widgetfenster* m_fenster;
};
