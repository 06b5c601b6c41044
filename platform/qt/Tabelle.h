// The list view in report mode (a table with a header row, read-only, whole rows selected) and
// the owner-drawn static, whose owner paints it through WM_DRAWITEM.
#pragma once

#include <QTableWidget>
#include <QWidget>

#include "Backend.h"

class Listenansicht : public QTableWidget {
public:
    Listenansicht(Widgetfenster* fenster, QWidget* parent);

    // Shows the record's columns and rows as they now are.
    void Zeige();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    Widgetfenster* m_fenster;
};

class Bild : public QWidget {
public:
    Bild(Widgetfenster* fenster, QWidget* parent);

    // Its window text, which names the picture.
    QString Name() const { return backend::AlsQString(m_fenster->text); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Widgetfenster* m_fenster;
};
