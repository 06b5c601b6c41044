// The message boxes of the calculator and the field texts that are not numbers.
#pragma once

#include "CString.h"

// Where the logic shows a message: the dialog turns it into a modal information box with one
// OK button, and returns once the user has closed it.
class Meldungsempfaenger {
public:
    virtual void Meldung(const CString& text, const CString& caption) = 0;

protected:
    ~Meldungsempfaenger() = default;
};

struct Meldungstext {
    CString text;
    CString caption;
};

namespace meldung {
const Meldungstext& LaufzeitUeber100();    // "=" with a term above 100
const Meldungstext& JahreUeberLaufzeit();  // "=" with query years above the term
const Meldungstext& LaufzeitZuHoch();      // digit key while the term is above 100
const Meldungstext& NurGanzeJahre();       // comma key in the term or the query years
}  // namespace meldung

namespace feldtext {
const CString& EingabeFehler();  // "Eingabe-Fehler"
const CString& Ueberlauf();      // "Überlauf": a result beyond the range of a double
}  // namespace feldtext
