#include "Spieler.h"

namespace replay {

namespace {

void Spiele(const Aktion& a, Spielziel& ziel, Ausgabe& ausgabe) {
    switch (a.art) {
        case Aktion::Art::Fokus:
            if (!ziel.Fokus(a.feld)) ausgabe.Abgelehnt(a.zeile);
            break;
        case Aktion::Art::Tippe:
            if (!ziel.Tippe(a.feld, a.text)) ausgabe.Abgelehnt(a.zeile);
            break;
        case Aktion::Art::Klicke:
            ziel.Klicke(a.taste);
            break;
        case Aktion::Art::Haken:
            ziel.Haken();
            break;
        case Aktion::Art::Zeige:
            ausgabe.Zeige(ziel.Zeige());
            break;
        case Aktion::Art::Tabelle:
            ausgabe.Tabelle(ziel.Zinsentwicklung());
            break;
        case Aktion::Art::Speichere:
            if (!ziel.Speichere(a.pfad)) ausgabe.Abgelehnt(a.zeile);
            break;
    }
}

}  // namespace

void Spiele(Skriptleser& leser, Spielziel& ziel, Ausgabe& ausgabe) {
    for (;;) {
        if (leser.MussWarten()) ausgabe.Leere();
        if (!ausgabe.Geschrieben()) return;
        const std::optional<Aktion> a = leser.Naechste();
        if (!a) return;
        Spiele(*a, ziel, ausgabe);
    }
}

void Spiele(const std::vector<Aktion>& aktionen, Spielziel& ziel, Ausgabe& ausgabe) {
    for (const Aktion& a : aktionen) Spiele(a, ziel, ausgabe);
}

}  // namespace replay
