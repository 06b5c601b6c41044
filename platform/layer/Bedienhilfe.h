// What a screen reader is told of a dialog's controls beyond their own texts: the labels that
// name a control and a description for a key whose label is terse. The application hands its
// table to the layer at start; a backend whose toolkit needs it reads it from here.
#pragma once

#include <span>
#include <string>

// A label of a dialog template: by its control id, or, for a label without one (IDC_STATIC),
// by its place in the template (0 for the first control).
struct Beschriftung {
    int id = 0;  // 0: no label
    int platz = -1;
};

struct Bedienhilfe {
    int vorlage;  // the dialog template
    int id;       // the control
    // The labels beside the control that say what it is, in reading order. The control's name
    // is its own text followed by the texts of those of them that show, and each of them that
    // shows is the control's label; a hidden one stands for nothing.
    Beschriftung beschriftungen[3];
    const char* beschreibung;  // UTF-8; nullptr: none
};

// The table stays the caller's and must outlive every dialog.
void AfxSetBedienhilfen(std::span<const Bedienhilfe> tabelle);
std::span<const Bedienhilfe> AfxGetBedienhilfen();

// A result field that a command changed: what a screen reader calls it and what it shows now,
// both UTF-8.
struct Ergebnisstand {
    std::string name;
    std::string text;
};

// The sentence that tells a screen reader of new results: each field that shows a text, by its
// name and text, in the order given ("Ergebnis 1157.63 €, Jahr(en) sind 157.63 €"). Empty when
// none shows one.
std::string Ergebnisansage(std::span<const Ergebnisstand> felder);
