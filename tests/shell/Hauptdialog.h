// The main dialog run as the program runs it: a test's steps run inside its modal loop and
// work the real window with the mouse and the keyboard.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "Fensterzugang.h"
#include "FerolantDlg.h"

class Hauptdialog : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the dialog with DoModal; schritte run once it shows. If they leave it running it is
    // ended through "Beenden". Returns what DoModal returned.
    INT_PTR Laufe(const std::function<void()>& schritte);

    CFerolantDlg& Dlg() { return *m_dlg; }
    QWidget& Fenster() const;
    QWidget* Element(int id) const;
    template <class T>
    T* Element(int id) const {
        return qobject_cast<T*>(Element(id));
    }
    // What the control shows, as the dialog's data exchange reads it.
    CString Text(int id) const;
    // A click with the left button in the middle of the control (Qtbedienung.h).
    void Klicke(int id);
    // Clicks into the field, selects its text and types text as key presses.
    void Tippe(int id, const QString& text);
    // A key press on the widget that has the keyboard focus.
    void Taste(Qt::Key taste, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // Whether the dialog still runs its loop.
    bool Laeuft() const;

    // A message box as it showed, with the six fields' texts while it was open.
    struct Meldung {
        CString text;
        CString caption;
        bool information = false;
        bool modal = false;
        QWidget* owner = nullptr;
        std::map<int, CString> felder;
    };
    std::vector<Meldung> m_meldungen;

    // Runs inside the loop of every other dialog that opens (the About box); it must end it.
    std::function<void(CDialog&)> m_unterdialog;

    std::optional<CFerolantDlg> m_dlg;
};

// The six edit fields, in the order of the data exchange.
inline constexpr int kFelder[] = {1003, 1001, 1002, 1000, 1016, 1017};
