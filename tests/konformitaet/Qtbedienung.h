// The user's input on the Qt window, as the window system delivers it: shared by the
// conformance driver and the Qt backend's own tests.
#pragma once

#include <QString>
#include <Qt>
#include <functional>

class QLineEdit;
class QMenu;
class QWidget;

namespace qtbedienung {

// A click with the left button in the middle of the widget, through its window, so that
// modality applies.
void Klicke(QWidget& widget);
// Selects the field's whole text and types text key by key; characters beyond ASCII come as
// text without a key code, as from an input method.
void Tippe(QLineEdit& feld, const QString& text);
// A key press on the widget with the keyboard focus, else on fallback.
void Druecke(QWidget& fallback, Qt::Key taste, Qt::KeyboardModifiers mods = Qt::NoModifier);
// Runs aktion on the popup menu once one is open (from the event loop of whatever opens it).
void WennMenueOffen(std::function<void(QMenu&)> aktion);

}  // namespace qtbedienung
