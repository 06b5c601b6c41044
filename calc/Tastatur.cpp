// The keypad and the tracking of the active input field.
#include "Modulzustand.h"
#include "Rechner.h"
#include "Zahlen.h"

namespace {

void Zeige(Meldungsempfaenger& meldungen, const Meldungstext& m) {
    meldungen.Meldung(m.text, m.caption);
}

// The active input field, or nullptr while none has had the focus.
CString* AktivesFormularfeld(FerolantFormular& form) {
    switch (AktivesEingabefeld()) {
        case AktivesFeld::Grundkapital:
            return &form.m_Grundkapital;
        case AktivesFeld::Zinssatz:
            return &form.m_Zinssatz;
        case AktivesFeld::Laufzeit:
            return &form.m_Laufzeit;
        case AktivesFeld::ZinsJahre:
            return &form.m_ZinsJahre;
        case AktivesFeld::Keins:
            break;
    }
    return nullptr;
}

void Aktiviere(bool kapital, bool zinssatz, bool laufzeit, bool zinsJahre) {
    g_bKapitalAktiv = kapital;
    g_bZinssatzAktiv = zinssatz;
    g_bLaufzeitAktiv = laufzeit;
    g_bZinsJahreAktiv = zinsJahre;
}

}  // namespace

void Ziffer(FerolantFormular& form, char ziffer, Meldungsempfaenger& meldungen) {
    // A lone "0" in any input field gives way, so the active one never gets a second
    // leading zero.
    if (ziffer == '0') {
        for (CString* feld :
             {&form.m_Grundkapital, &form.m_Zinssatz, &form.m_Laufzeit, &form.m_ZinsJahre}) {
            if (*feld == "0") feld->Empty();
        }
    }
    if (CString* feld = AktivesFormularfeld(form)) *feld += ziffer;

    // The term is checked on every digit, whichever field took it; the text stays as typed.
    if (FeldZahl(form.m_Laufzeit) > 100.0) Zeige(meldungen, meldung::LaufzeitZuHoch());
}

void Komma(FerolantFormular& form, Meldungsempfaenger& meldungen) {
    if (g_bKapitalAktiv && form.m_Grundkapital.Find(',') < 0) form.m_Grundkapital += ',';
    if (g_bZinssatzAktiv && form.m_Zinssatz.Find(',') < 0) form.m_Zinssatz += ',';
    if (g_bZinsJahreAktiv) {
        Zeige(meldungen, meldung::NurGanzeJahre());
        form.m_ZinsJahre.Remove(',');
    }
    if (g_bLaufzeitAktiv) {
        Zeige(meldungen, meldung::NurGanzeJahre());
        form.m_Laufzeit.Remove(',');
    }
}

void LoescheFeld(FerolantFormular& form) {
    if (CString* feld = AktivesFormularfeld(form)) feld->Empty();
}

void LoescheAlles(FerolantFormular& form) {
    form.m_Grundkapital.Empty();
    form.m_Zinssatz.Empty();
    form.m_Laufzeit.Empty();
    form.m_ZinsJahre.Empty();
    form.m_Ergebnis.Empty();
    form.m_ZinsenNach.Empty();
}

void AktiviereGrundkapital() { Aktiviere(true, false, false, false); }
void AktiviereZinssatz() { Aktiviere(false, true, false, false); }
void AktiviereLaufzeit() { Aktiviere(false, false, true, false); }
void AktiviereZinsJahre() { Aktiviere(false, false, false, true); }
