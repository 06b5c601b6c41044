// What a screen reader says for the controls of the dialog templates, beside the templates
// themselves. An edit field has no text of its own that tells what it is, so it takes the words
// of the labels the user sees beside it; a key whose label is terse gets a description.
// Controls not listed here are named by their own text.
#ifndef FEROLANT_BEDIENHILFEN_H
#define FEROLANT_BEDIENHILFEN_H

#include "resource.h"

struct Bedienhilfe {
    int vorlage;  // the dialog template
    int id;       // the control
    // 0, or a label: the entry holds only while that label is shown. Of a control's entries
    // the first that holds applies.
    int solange;
    const char* name;          // UTF-8; nullptr: the control's own text
    const char* beschreibung;  // UTF-8; nullptr: none
};

inline constexpr Bedienhilfe kBedienhilfen[] = {
    {IDD_FEROLANT_DIALOG, IDC_GRUNDKAPITAL, 0, "Grundkapital", nullptr},
    {IDD_FEROLANT_DIALOG, IDC_ZINSSATZ, 0, "Zinssatz in %", nullptr},
    {IDD_FEROLANT_DIALOG, IDC_LAUFZEIT, 0, "Laufzeit ( Jahre )", nullptr},
    {IDD_FEROLANT_DIALOG, IDC_ERGEBNIS, 0, "Ergebnis", nullptr},
    // The query row reads "Zinsen nach" [years] "Jahr(en) sind" [interest].
    {IDD_FEROLANT_DIALOG, IDC_ZINSJAHRE, 0, "Zinsen nach … Jahr(en)", nullptr},
    // With simple interest the two stacked labels stand over the interest field instead.
    {IDD_FEROLANT_DIALOG, IDC_ZINSEN_NACH, IDC_LBL_ZINSEN_PRO_JAHR,
     "Zinsen pro Jahr ohne Zinseszins", nullptr},
    {IDD_FEROLANT_DIALOG, IDC_ZINSEN_NACH, 0, "Jahr(en) sind", nullptr},
    // The check box's caption runs on in the label under it.
    {IDD_FEROLANT_DIALOG, IDC_ZINSESZINS, 0, "Berechnung mit Zinseszinsen", nullptr},
    {IDD_FEROLANT_DIALOG, IDC_TASTE_C, 0, nullptr, "Feld löschen"},
    {IDD_FEROLANT_DIALOG, IDC_TASTE_C_ALL, 0, nullptr, "Alle Felder löschen"},
    {IDD_FEROLANT_DIALOG, IDC_TASTE_GLEICH, 0, nullptr, "Berechnen"},
};

#endif
