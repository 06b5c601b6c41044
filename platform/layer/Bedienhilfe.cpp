#include "Bedienhilfe.h"

namespace {
std::span<const Bedienhilfe> g_bedienhilfen;
}

void AfxSetBedienhilfen(std::span<const Bedienhilfe> tabelle) { g_bedienhilfen = tabelle; }
std::span<const Bedienhilfe> AfxGetBedienhilfen() { return g_bedienhilfen; }

std::string Ergebnisansage(std::span<const Ergebnisstand> felder) {
    std::string satz;
    for (const Ergebnisstand& feld : felder) {
        if (feld.text.empty()) continue;
        if (!satz.empty()) satz += ", ";
        if (!feld.name.empty()) satz += feld.name + ' ';
        satz += feld.text;
    }
    return satz;
}
