// The main dialog run as the program runs it, on Qt's offscreen platform; a test's steps run
// inside its modal loop and work it from the keyboard, the way a user without a mouse does.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "Hauptdialog.h"

// An accessibility event as a screen reader would have received it, with what the object
// showed at that moment.
struct Ereignis {
    QAccessible::Event art;
    QObject* objekt;
    QString wertDanach;  // the object's value (its text) when the event went out
    QString eingefuegt;  // text events: the text inserted and removed
    QString entfernt;
    QVariant wert;                                  // value changes: the value the event carries
    QAccessible::Role rolle = QAccessible::NoRole;  // the object's role and name then
    QString name;
};

// Every accessibility event since the last Vergiss(); the tests' main function makes the
// toolkit send them, as it does while a screen reader runs.
const std::vector<Ereignis>& Ereignisse();
void Vergiss();
void Zeichne(QAccessibleEvent* event);

// The main dialog's fixture, worked from the keyboard: message boxes are left to the test.
class Dialoglauf : public Hauptdialog {
protected:
    void SetUp() override;

    // Runs the dialog; schritte run once it shows and has the keyboard, and the dialog is ended
    // after them.
    void Laufe(const std::function<void()>& schritte);

    // The id of the control that has the keyboard focus, 0 for none of them.
    int Fokus() const;
    // Waits until the window has the keyboard (is the focus window, not just related to it).
    static bool WarteAufTastatur(QWidget& fenster);
    // Tab until the control has the focus; false when it never gets it.
    bool TabZu(int id);
    // Text typed key by key into whatever has the keyboard focus.
    void Schreibe(const char* text);
    // The client area as it is drawn, in device pixels.
    QImage Bild() const;
};
