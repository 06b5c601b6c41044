// The calculator's commands, run between the dialog's read step and write step.
#pragma once

#include "Formular.h"
#include "Meldungen.h"

// "=": normalises commas, converts the inputs, checks term and query years and computes the
// capital year by year, with compound or simple interest.
void Gleich(FerolantFormular& form, Meldungsempfaenger& meldungen);

// Digit key ziffer ('0' to '9'): appends to the active input field, then the term check.
void Ziffer(FerolantFormular& form, char ziffer, Meldungsempfaenger& meldungen);
// "," key: one comma in principal or rate; refused for term and query years.
void Komma(FerolantFormular& form, Meldungsempfaenger& meldungen);
// "C": empties the active input field.
void LoescheFeld(FerolantFormular& form);
// "C ALL": empties all six text fields.
void LoescheAlles(FerolantFormular& form);

// Focus tracking: the input field that received the keyboard focus becomes the active one.
void AktiviereGrundkapital();
void AktiviereZinssatz();
void AktiviereLaufzeit();
void AktiviereZinsJahre();
