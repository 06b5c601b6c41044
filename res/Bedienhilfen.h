// What a screen reader says for the controls of the dialog templates, beside the templates
// themselves. An edit field has no text of its own that tells what it is, so it is named by the
// labels the user sees beside it; a key whose label is terse gets a description. Controls not
// listed here are named by their own text. The application hands the table to the layer at
// start.
#ifndef FEROLANT_BEDIENHILFEN_H
#define FEROLANT_BEDIENHILFEN_H

#include "Bedienhilfe.h"
#include "resource.h"

// The labels without an id, by their place in template 102.
inline constexpr Beschriftung kLabelErgebnis{IDC_STATIC, 19};
inline constexpr Beschriftung kLabelGrundkapital{IDC_STATIC, 20};
inline constexpr Beschriftung kLabelZinssatz{IDC_STATIC, 21};
inline constexpr Beschriftung kLabelLaufzeit{IDC_STATIC, 22};

inline constexpr Bedienhilfe kBedienhilfen[] = {
    {IDD_FEROLANT_DIALOG, IDC_GRUNDKAPITAL, {kLabelGrundkapital}, nullptr},
    {IDD_FEROLANT_DIALOG, IDC_ZINSSATZ, {kLabelZinssatz}, nullptr},
    {IDD_FEROLANT_DIALOG, IDC_LAUFZEIT, {kLabelLaufzeit}, nullptr},
    {IDD_FEROLANT_DIALOG, IDC_ERGEBNIS, {kLabelErgebnis}, nullptr},
    // The query row reads "Zinsen nach" [years] "Jahr(en) sind" [interest]; with simple
    // interest the two stacked labels stand over the interest field instead.
    {IDD_FEROLANT_DIALOG, IDC_ZINSJAHRE, {{IDC_LBL_ZINSEN_NACH}}, nullptr},
    {IDD_FEROLANT_DIALOG,
     IDC_ZINSEN_NACH,
     {{IDC_LBL_JAHRE_SIND}, {IDC_LBL_ZINSEN_PRO_JAHR}, {IDC_LBL_OHNE_ZINSESZINS}},
     nullptr},
    // The check box's caption runs on in the label under it.
    {IDD_FEROLANT_DIALOG, IDC_ZINSESZINS, {{IDC_LBL_ZINSESZINSEN}}, nullptr},
    {IDD_FEROLANT_DIALOG, IDC_TASTE_C, {}, "Feld löschen"},
    {IDD_FEROLANT_DIALOG, IDC_TASTE_C_ALL, {}, "Alle Felder löschen"},
    {IDD_FEROLANT_DIALOG, IDC_TASTE_GLEICH, {}, "Berechnen"},
};

#endif
