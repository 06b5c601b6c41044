// What a replay script can do to the calculator, independent of whether it is played against
// the dialog in memory or against the real window.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CString.h"
#include "Modulzustand.h"

namespace replay {

// The six edit fields, in the order "show" prints them.
enum class Feld { Grundkapital, Zinssatz, Laufzeit, Ergebnis, ZinsJahre, ZinsenNach };
inline constexpr std::array<Feld, 6> kAlleFelder = {Feld::Grundkapital, Feld::Zinssatz,
                                                    Feld::Laufzeit,     Feld::Ergebnis,
                                                    Feld::ZinsJahre,    Feld::ZinsenNach};

// The name a script uses for the field ("Grundkapital", ...).
std::string_view Name(Feld feld);
std::optional<Feld> FeldNamens(std::string_view name);
bool IstNurLesbar(Feld feld);  // the two result fields
// The field that the calculator's flags make the active one, or none.
std::optional<Feld> FeldVon(AktivesFeld aktiv);

// The keypad's fourteen keys.
enum class Taste {
    Ziffer0,
    Ziffer1,
    Ziffer2,
    Ziffer3,
    Ziffer4,
    Ziffer5,
    Ziffer6,
    Ziffer7,
    Ziffer8,
    Ziffer9,
    Komma,
    C,
    CAll,
    Gleich
};

// The key's label: "0" to "9", ",", "C", "C ALL", "=".
std::string_view Beschriftung(Taste taste);
std::optional<Taste> TasteMit(std::string_view beschriftung);

// What the user sees: the text of each edit control (Windows-1252), the check box and the
// active input field (none until an input field had the focus).
struct Zustand {
    std::array<CString, 6> texte;  // in the order of kAlleFelder
    bool zinseszins = true;
    std::optional<Feld> aktiv;
};

// What the window "Zinsentwicklung" shows: its top line (or the sentence that stands in for a
// table), and each row's five cells as the user sees them.
struct Entwicklung {
    CString kopf;
    std::vector<std::array<CString, 5>> zeilen;
};

// A dialog a script is played against. Message boxes that open while an action runs go,
// as they open, to the Meldungsempfaenger the target was built with; the target then closes
// each with OK.
class Spielziel {
public:
    virtual ~Spielziel() = default;

    // Moves the keyboard focus into the field. false: the user cannot do that now (the years
    // field is hidden); nothing changed.
    virtual bool Fokus(Feld feld) = 0;
    // Focuses the field as Fokus does, then replaces its whole text by typing text, one
    // character after the other. text holds only characters an edit control takes (no control
    // characters). false: refused (hidden or read-only field); nothing changed.
    virtual bool Tippe(Feld feld, const CString& text) = 0;
    // Clicks a keypad key.
    virtual void Klicke(Taste taste) = 0;
    // Clicks the check box "Berechnung mit".
    virtual void Haken() = 0;
    virtual Zustand Zeige() = 0;
    // Opens "Zinsentwicklung" through the menu entry, reads it and closes it with "Schließen".
    virtual Entwicklung Zinsentwicklung();
    // Opens it, presses "Speichern...", answers the save dialog with the path (UTF-8) and
    // closes it. false: the button could not be pressed (no rows); nothing was saved.
    virtual bool Speichere(const std::string& pfad);
};

}  // namespace replay
