#include "Modellziel.h"

#include "Modulzustand.h"
#include "Rechner.h"

namespace replay {

Modellziel::Modellziel(Meldungsempfaenger& meldungen) : m_meldungen(meldungen) {
    ModulzustandNeu();
    UpdateData(false);
}

void Modellziel::SetzeText(Feld feld, const CString& text) {
    Control(feld).text = text;
    EnChange(feld);
}

void Modellziel::UpdateData(bool speichern) {
    if (speichern) {
        m_form.m_Grundkapital = Control(Feld::Grundkapital).text;
        m_form.m_Zinssatz = Control(Feld::Zinssatz).text;
        m_form.m_Laufzeit = Control(Feld::Laufzeit).text;
        m_form.m_Ergebnis = Control(Feld::Ergebnis).text;
        m_form.m_ZinsJahre = Control(Feld::ZinsJahre).text;
        m_form.m_ZinsenNach = Control(Feld::ZinsenNach).text;
        m_form.m_bZinseszins = m_haken ? 1 : 0;
    } else {
        SetzeText(Feld::Grundkapital, m_form.m_Grundkapital);
        SetzeText(Feld::Zinssatz, m_form.m_Zinssatz);
        SetzeText(Feld::Laufzeit, m_form.m_Laufzeit);
        SetzeText(Feld::Ergebnis, m_form.m_Ergebnis);
        SetzeText(Feld::ZinsJahre, m_form.m_ZinsJahre);
        SetzeText(Feld::ZinsenNach, m_form.m_ZinsenNach);
        m_haken = m_form.m_bZinseszins == 1;
    }
}

bool Modellziel::Fokus(Feld feld) {
    if (!Control(feld).sichtbar) return false;
    // A control that already has the focus is not notified again.
    if (m_fokusort == Fokusort::Feld && m_fokusfeld == feld) return true;
    m_fokusort = Fokusort::Feld;
    m_fokusfeld = feld;
    EnSetfocus(feld);
    return true;
}

bool Modellziel::Tippe(Feld feld, const CString& text) {
    if (IstNurLesbar(feld) || !Control(feld).sichtbar) return false;
    Fokus(feld);
    // Select all, then type: the first key (or Delete, for an empty text) replaces the whole
    // selection; every further key appends one character. Each change is a notification.
    CString getippt;
    if (text.IsEmpty()) {
        SetzeText(feld, getippt);
        return true;
    }
    for (int i = 0; i < text.GetLength(); ++i) {
        getippt += text.GetAt(i);
        SetzeText(feld, getippt);
    }
    return true;
}

void Modellziel::Klicke(Taste taste) {
    m_fokusort = Fokusort::Taste;  // a clicked key takes the focus
    BnClicked(taste);
}

void Modellziel::Haken() {
    m_fokusort = Fokusort::Haken;
    m_haken = !m_haken;
    OnBnClickedZinseszins();
}

Zustand Modellziel::Zeige() {
    Zustand z;
    for (std::size_t i = 0; i < kAlleFelder.size(); ++i) z.texte[i] = Control(kAlleFelder[i]).text;
    z.zinseszins = m_haken;
    if (g_bKapitalAktiv) z.aktiv = Feld::Grundkapital;
    if (g_bZinssatzAktiv) z.aktiv = Feld::Zinssatz;
    if (g_bLaufzeitAktiv) z.aktiv = Feld::Laufzeit;
    if (g_bZinsJahreAktiv) z.aktiv = Feld::ZinsJahre;
    return z;
}

void Modellziel::EnSetfocus(Feld feld) {
    switch (feld) {
        case Feld::Grundkapital:
            AktiviereGrundkapital();
            break;
        case Feld::Zinssatz:
            AktiviereZinssatz();
            break;
        case Feld::Laufzeit:
            AktiviereLaufzeit();
            break;
        case Feld::ZinsJahre:
            AktiviereZinsJahre();
            break;
        case Feld::Ergebnis:
        case Feld::ZinsenNach:
            break;  // the result fields have no focus handler
    }
}

void Modellziel::EnChange(Feld feld) {
    // Only the term field has a change handler, and it does nothing.
    (void)feld;
}

void Modellziel::BnClicked(Taste taste) {
    switch (taste) {
        case Taste::Komma:
            OnBnClickedTasteKomma();
            break;
        case Taste::C:
            OnBnClickedTasteC();
            break;
        case Taste::CAll:
            OnBnClickedTasteCAll();
            break;
        case Taste::Gleich:
            OnBnClickedTasteGleich();
            break;
        default:
            OnBnClickedTaste(static_cast<char>('0' + static_cast<int>(taste) -
                                               static_cast<int>(Taste::Ziffer0)));
            break;
    }
}

void Modellziel::OnBnClickedTaste(char ziffer) {
    UpdateData(true);
    Ziffer(m_form, ziffer, m_meldungen);
    UpdateData(false);
}

void Modellziel::OnBnClickedTasteKomma() {
    UpdateData(true);
    Komma(m_form, m_meldungen);
    UpdateData(false);
}

void Modellziel::OnBnClickedTasteC() {
    UpdateData(true);
    LoescheFeld(m_form);
    UpdateData(false);
}

void Modellziel::OnBnClickedTasteCAll() {
    // No read step: whatever was typed since the last command is discarded with the rest.
    LoescheAlles(m_form);
    UpdateData(false);
}

void Modellziel::OnBnClickedTasteGleich() {
    UpdateData(true);
    Gleich(m_form, m_meldungen);
    UpdateData(false);
}

void Modellziel::OnBnClickedZinseszins() {
    // Read step only: the members take the new tick, the controls are not written back.
    UpdateData(true);
    // Of the five controls the option switches, only the years field can take input; the
    // labels have no part in what a script can do or see.
    Control(Feld::ZinsJahre).sichtbar = m_form.m_bZinseszins == 1;
}

}  // namespace replay
