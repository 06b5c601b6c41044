// What the Qt backend keeps behind the layer's handles: one record per window (a dialog or one
// of its controls), drawing contexts, menus, icons and brushes, and the few services the widget
// classes share (sending messages, applying the colour answers, drawing edges).
#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Afx.h"
#include "Dialogmanager.h"
#include "Fensterrecord.h"
#include "Ressourcen.h"

class QPainter;

struct HICON__ {
    QIcon icon;
};

// A drawing context: the colours a colour answer sets, and while painting the painter.
struct Malkontext : HDC__ {
    QPainter* maler = nullptr;
    QWidget* widget = nullptr;
};

namespace backend {

// The answer of the dialog to a colour request for one of its windows. The text background
// colour is not kept: the toolkit draws text cells on the widget's own background.
struct Farbantwort {
    bool gesetzt = false;  // false: no brush came back, the toolkit's colours apply
    QColor pinsel;
    QColor text;
    bool operator==(const Farbantwort&) const = default;
};

}  // namespace backend

// The record of a window: its widget, and what the widget does not keep.
struct Widgetfenster : HWND__ {
    QPointer<QWidget> widget;
    DWORD exStil = 0;
    CString text;                 // the text of a static (other kinds keep it in the widget)
    HICON symbol = nullptr;       // the icon of an SS_ICON static
    backend::Farbantwort farben;  // the answer its palette shows

    // Dialogs only.
    QPainter* maler = nullptr;  // while a paint event runs
    bool malBegonnen = false;   // BeginPaint has run during it
    QRect malRect;
};

// Every record and drawing context of this backend is one of these.
inline Widgetfenster* W(HWND__* f) { return static_cast<Widgetfenster*>(f); }
inline const Widgetfenster* W(const HWND__* f) { return static_cast<const Widgetfenster*>(f); }
inline Malkontext* M(HDC__* dc) { return static_cast<Malkontext*>(dc); }

namespace backend {

Widgetfenster* RecordVon(const QWidget* widget);
void Anmelden(Widgetfenster* fenster);
void Abmelden(Widgetfenster* fenster);

// Asks the dialog for the colours of itself and of each control and applies each answer that
// changed to the widget's palette. Runs once the dialog is initialised and after every message
// from the toolkit's side, since any handler may change what the answer says.
void Faerbe(Widgetfenster* dialog);
// A message or a control's notification from the toolkit's side, then Faerbe.
LRESULT Schicke(Widgetfenster* ziel, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void Benachrichtige(Widgetfenster* element, UINT code);
// A key that the dialog manager turns into a command, then Faerbe.
bool Druecke(Widgetfenster* dialog, dialogmanager::Taste taste);
// The application's palette with every role the widget's own, so that nothing of the
// dialog's colours reaches a control through its parent.
QPalette Standardpalette();

QColor AlsFarbe(COLORREF farbe);
std::optional<COLORREF> PinselFarbe(HBRUSH pinsel);

// The width of the edges the styles ask for, and the edges themselves, drawn inside rect.
int Randbreite(DWORD stil, DWORD exStil);
void ZeichneRand(QPainter& maler, const QRect& rect, DWORD stil, DWORD exStil);

const Ressourcen& Programmressourcen();
HICON LadeSymbol(UINT id);
const QIcon* SymbolVon(HICON symbol);

void Signalton();

// Gives a top-level window the fixed frame its window flags ask for: no resizing in the window
// manager's hints, and for an owned window without a minimise button a return whenever the
// window manager iconifies it.
void RichteRahmenEin(QWidget& fenster);

// The dialog's right-click, Shift+F10 and menu-key menu: the system menu's entries. Returns
// the command chosen, 0 for none.
UINT ZeigeSystemmenue(Widgetfenster* dialog, const QPoint& global);

// Text conversions at the toolkit's edge.
QString AlsQString(const CString& text);
CString AlsCString(const QString& text);

}  // namespace backend
