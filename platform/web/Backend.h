// What the browser backend keeps behind the layer's handles: one record per window (a dialog
// or one of its controls), each drawn as an element of the page with the record's number;
// menus, icons and brushes; and the event loop that the modal loops share.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Afx.h"
#include "Dialogmanager.h"
#include "Fensterrecord.h"
#include "Json.h"
#include "Ressourcen.h"

struct HICON__ {
    int nummer = -1;  // the icon group as the page keeps it (an .ico file)
};

struct Seitenfenster : HWND__ {
    int nummer = 0;  // the element's number in the page
    DWORD exStil = 0;
    CString text;  // all kinds but edits, whose text the page holds; a result's while it is short
    bool textBekannt = false;  // a result (a read-only edit) whose text is the one above

    // What the page was last told of the window's name, and of its colours (none: the page's
    // standard look).
    std::string name;
    int benanntBei = -1;  // the state of the names it was last worked out for (Namensstand)
    bool gefaerbt = false;
    bool mitPinsel = false;
    COLORREF pinselfarbe = 0;
    COLORREF textfarbe = 0;

    LONG breite = 0;  // the client area in pixels
    LONG hoehe = 0;

    // Dialogs only.
    Seitenfenster* owner = nullptr;  // disabled while this dialog runs
};

// Every record of this backend is a Seitenfenster.
inline Seitenfenster* S(HWND__* f) { return static_cast<Seitenfenster*>(f); }
inline const Seitenfenster* S(const HWND__* f) { return static_cast<const Seitenfenster*>(f); }

namespace backend {

int NeueNummer();
void Anmelden(Seitenfenster* fenster);
void Abmelden(Seitenfenster* fenster);
Seitenfenster* RecordVon(int nummer);

// Asks the dialog for the colours of each of its windows and hands them to the page.
void Faerbe(Seitenfenster* dialog);
// The names a screen reader gives the controls follow what is shown and what the statics say:
// each change of either counts here, and the names are worked out again after it.
void NamenGeaendert();

// The write step's changes (texts, ticks, visibility, colours, names, new controls) go to the
// page together, in one call, in the order they were made: they are collected until the
// program next asks the page anything, changes it otherwise or waits for it. Aendere starts
// the entry of one change, by the page's name for it and the window's number; the caller adds
// its fields, and Sammle closes the entry and collects it, whole or not at all.
JsonSchreiber Aendere(const char* was, int nummer);
void Sammle(JsonSchreiber& eintrag);
// Hands what was collected to the page; every other call into the page comes after it.
void Uebergib();
// Keeps the text of a result (a read-only edit) as the program sets it: the page's own, which
// only the program changes.
void MerkeErgebnis(Seitenfenster* f, const CString& text);

const Ressourcen& Programmressourcen();
HICON LadeSymbol(UINT id);

void Signalton();

// The table or canvas of a list view or owner-drawn static, once its element exists; and the
// owner drawing each owner-drawn static of the dialog, once the dialog shows.
void BaueSonderelement(Seitenfenster* f);
void MaleSelbstgezeichnete(Seitenfenster* dialog);
// A list view's table as its record now holds it; the list views changed since the page last
// waited, each once (WarteAufEreignis does this before it waits).
void ZeigeListe(Seitenfenster* liste);
void ZeigeGeaenderteListen();

// One user action of the page, as the page's event queue hands it over.
struct Ereignis {
    enum Art {
        Klick = 1,      // a button or check box was pressed
        Fokus = 2,      // an edit field got the keyboard focus
        Aenderung = 3,  // the user changed an edit field's text
        Befehl = 4,     // a key of the dialog's keyboard (wert: its dialogmanager::Taste)
        Menue = 5,      // the window menu was asked for
        Menuewahl = 6,  // an entry of the window menu was chosen (wert: its id, 0: none)
    };
    int art = 0;
    int nummer = 0;  // the window it happened in
    int wert = 0;
};

// What the page knows of the program by name, handed over before the first window: the kinds
// of event and the keys of the dialog's keyboard with their numbers, and the letters of the
// dialog font's average width.
std::string Kennungen();

// Waits for the page's next event; the program stays suspended (Asyncify) meanwhile.
Ereignis WarteAufEreignis();

// Runs the modal loop of dialog: every event goes to the window it belongs to; events of
// other windows (the disabled owner's) are dropped, as a disabled window takes no input.
void ModaleSchleife(Seitenfenster* dialog, const bool& beendet);

}  // namespace backend
