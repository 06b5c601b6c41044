// The dialog without a window: six edit controls holding their own texts, the check box with
// its tick, the visibility of the years field and the keyboard focus. As in the real dialog,
// only a read step copies the controls into the form members and only a write step copies them
// back; the handlers run the calculator between the two.
#pragma once

#include <array>

#include "Formular.h"
#include "Meldungen.h"
#include "Spielziel.h"

namespace replay {

class Modellziel : public Spielziel {
public:
    // Starts like the program: module state at zero, the form as constructed, and the first
    // write step, which shows six empty fields and the box ticked.
    explicit Modellziel(Meldungsempfaenger& meldungen);

    bool Fokus(Feld feld) override;
    bool Tippe(Feld feld, const CString& text) override;
    void Klicke(Taste taste) override;
    void Haken() override;
    Zustand Zeige() override;

private:
    // Where the keyboard focus rests: on one of the edit fields, or on a control that is none
    // (at start "Beenden"; after a click the key or the check box).
    enum class Fokusort { Beenden, Feld, Taste, Haken };

    struct Edit {
        CString text;
        bool sichtbar = true;
    };

    Edit& Control(Feld feld) { return m_edits[static_cast<std::size_t>(feld)]; }
    void SetzeText(Feld feld, const CString& text);  // the control's text, with EN_CHANGE

    void UpdateData(bool speichern);  // true: read step (controls into members)

    // Notifications as the dialog's routing delivers them.
    void EnSetfocus(Feld feld);
    void EnChange(Feld feld);
    void BnClicked(Taste taste);

    // The dialog's handlers.
    void OnBnClickedTaste(char ziffer);
    void OnBnClickedTasteKomma();
    void OnBnClickedTasteC();
    void OnBnClickedTasteCAll();
    void OnBnClickedTasteGleich();
    void OnBnClickedZinseszins();

    std::array<Edit, 6> m_edits;
    bool m_haken = false;
    Fokusort m_fokusort = Fokusort::Beenden;
    Feld m_fokusfeld = Feld::Grundkapital;  // when m_fokusort is Feld

    FerolantFormular m_form;
    Meldungsempfaenger& m_meldungen;
};

}  // namespace replay
