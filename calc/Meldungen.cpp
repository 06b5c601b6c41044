// Every text the calculator shows besides numbers, written here once in UTF-8 and held in
// Windows-1252 like the field texts.
#include "Meldungen.h"

namespace {

Meldungstext Text(const char* text, const char* caption) {
    return {CString::FromUtf8(text), CString::FromUtf8(caption)};
}

}  // namespace

namespace meldung {

const Meldungstext& LaufzeitUeber100() {
    static const Meldungstext t =
        Text("Es können maximal 100 Jahre Laufzeit \neingegeben werden.", "Laufzeit");
    return t;
}

const Meldungstext& JahreUeberLaufzeit() {
    // Each line is padded to 33 characters so the box keeps its width.
    static const Meldungstext t = Text(
        "Die eingegebenen Jahre sind      \n"
        "mehr, als die Laufzeit!          \n"
        "                                 \n"
        "Geben Sie höchstens die Anzahl   \n"
        "der Laufzeit ein.                \n",
        "Zinsen pro Jahr...");
    return t;
}

const Meldungstext& LaufzeitZuHoch() {
    static const Meldungstext t =
        Text("Höchste Laufzeit sind  \n100 Jahre.             \n", "Wert zu hoch...");
    return t;
}

const Meldungstext& NurGanzeJahre() {
    static const Meldungstext t =
        Text("Es können nur ganze Jahre \neingegeben werden.        \n", "Falsche Eingabe...");
    return t;
}

}  // namespace meldung

namespace feldtext {

const CString& EingabeFehler() {
    static const CString t = CString::FromUtf8("Eingabe-Fehler");
    return t;
}

const CString& Ueberlauf() {
    static const CString t = CString::FromUtf8("Überlauf");
    return t;
}

}  // namespace feldtext
