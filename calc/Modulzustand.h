// State that outlives one command: the active input field and the table of the last
// computation. One instance for the whole run, zero when the program is loaded.
#pragma once

inline constexpr int kMaxJahre = 100;

// The active input field: at most one flag is set; none until an input field had the focus.
extern bool g_bKapitalAktiv;
extern bool g_bZinssatzAktiv;
extern bool g_bLaufzeitAktiv;
extern bool g_bZinsJahreAktiv;

// Which input field the flags make the active one: the one place that reads them. Should more
// than one flag be set, the first in this order wins.
enum class AktivesFeld { Keins, Grundkapital, Zinssatz, Laufzeit, ZinsJahre };
AktivesFeld AktivesEingabefeld();

// The principal of the last computation; in simple mode replaced by one year's interest.
extern double g_Startkapital;
// Element k-1: interest accumulated over years 1..k of the last compound computation.
extern double g_JahresZinsen[kMaxJahre];
// Set and cleared again within one "=": the query years exceed the term.
extern bool g_bJahreFehler;

// The year-by-year course of the last "=" is module state too: g_Zinsverlauf (Zinsverlauf.h).

// Puts the module state back to its load-time zeros, for a run that starts afresh (a replay
// session, a test case).
void ModulzustandNeu();
