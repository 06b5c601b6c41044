#include "Modulzustand.h"

#include <algorithm>

#include "Zinsverlauf.h"

bool g_bKapitalAktiv = false;
bool g_bZinssatzAktiv = false;
bool g_bLaufzeitAktiv = false;
bool g_bZinsJahreAktiv = false;

double g_Startkapital = 0.0;
double g_JahresZinsen[kMaxJahre] = {};
bool g_bJahreFehler = false;
Zinsverlauf g_Zinsverlauf;

AktivesFeld AktivesEingabefeld() {
    if (g_bKapitalAktiv) return AktivesFeld::Grundkapital;
    if (g_bZinssatzAktiv) return AktivesFeld::Zinssatz;
    if (g_bLaufzeitAktiv) return AktivesFeld::Laufzeit;
    if (g_bZinsJahreAktiv) return AktivesFeld::ZinsJahre;
    return AktivesFeld::Keins;
}

void ModulzustandNeu() {
    g_bKapitalAktiv = false;
    g_bZinssatzAktiv = false;
    g_bLaufzeitAktiv = false;
    g_bZinsJahreAktiv = false;
    g_Startkapital = 0.0;
    std::fill_n(g_JahresZinsen, kMaxJahre, 0.0);
    g_bJahreFehler = false;
    g_Zinsverlauf = Zinsverlauf();
}
