// The year-by-year course of the last "=": the capital after each pass exactly as "=" computed
// it, the inputs as it read them, and the rows the program shows of it.
#pragma once

#include <array>
#include <vector>

#include "CString.h"
#include "Modulzustand.h"

struct Zinsverlauf {
    enum class Stand {
        KeineBerechnung,   // no "=" yet
        LaufzeitUeber100,  // the last "=" refused the term
        KeinJahr,          // the last "=" ran no pass (a term of 0 or below)
        Jahre,             // the last "=" ran `jahre` passes
    };
    Stand stand = Stand::KeineBerechnung;
    // The inputs as "=" read them, and the path it took.
    double grundkapital = 0.0;
    double zinssatz = 0.0;
    double laufzeit = 0.0;
    bool zinseszins = true;
    // kapital[0] is the principal, kapital[k] the running capital after pass k.
    int jahre = 0;
    std::array<double, kMaxJahre + 1> kapital{};

    // What "=" calls as it goes: a new computation, then one call per pass.
    void Beginne(double k0, double r, double t, bool mitZinseszins);
    void Passage(double k) {
        if (jahre < kMaxJahre) kapital[static_cast<std::size_t>(++jahre)] = k;
    }
    void Schliesse();  // after the passes: the state says whether there are rows
};

// The course of the last "=", module state like the query table: written by "=" alone, kept
// through "C ALL", the check box and every edit.
extern Zinsverlauf g_Zinsverlauf;

// Row k of the table: K(k-1), K(k) - K(k-1), K(k) - K0, K(k).
struct Jahreszeile {
    int jahr;
    double anfang;
    double zinsenImJahr;
    double zinsenSeitBeginn;
    double ende;
};

std::vector<Jahreszeile> Jahreszeilen(const Zinsverlauf& verlauf);

// The five cells of a row as the window shows them: the year, then the amounts in the format
// of "=".
inline constexpr int kSpalten = 5;
std::array<CString, kSpalten> Zellen(const Jahreszeile& zeile);

// An amount as a spreadsheet cell: the rounding of "=", a decimal comma, no currency sign.
CString Tabellenbetrag(double value);
