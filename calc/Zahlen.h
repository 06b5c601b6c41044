// Turning field texts into numbers and numbers into amount texts.
#pragma once

#include <string_view>

#include "CString.h"

// Reads the leading number of a text as the C library's atof does in the "C" locale: leading
// white space, optional sign, digits with an optional "." and fraction, an optional exponent
// introduced by e, E, d or D. No hexadecimal, no infinity or not-a-number words. A text without
// a leading number gives 0. Correctly rounded, whatever the process locale.
double LiesZahl(std::string_view text);

// Replaces every "," by "."; returns whether there was one.
bool KommaZuPunkt(CString& text);

// The decimal-comma rule: the number a field's text stands for.
double FeldZahl(const CString& text);

// "%.2f €" in Windows-1252: the value is first written with 17 significant digits, then cut
// after the second decimal, rounding a dropped 5 or more away from zero. A value that is not
// finite gives "Überlauf".
CString Betrag(double value);
