// The program's dialogs as a user meets them, on whichever backend the test program is built
// for: one driver per backend starts the program as it starts and works its window with that
// system's own input, so that the scenarios of Konformitaet.cpp are written once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CString.h"
#include "Ferolant.h"
#include "Formular.h"
#include "Grundtypen.h"
#include "Modulzustand.h"
#include "resource.h"

namespace konformitaet {

// The keys whose meaning the dialog manager gives, pressed on the control with the focus.
enum class Taste { Enter, Escape, Leertaste, Tab, UmschaltTab, F1, AltF4 };

// A message box as it opened: what it said, whether it showed the information icon, whether
// the main dialog owns it, and the six edit fields' texts while it was open (in kFelder order).
struct Meldung {
    CString text;
    CString caption;
    bool information = false;
    bool vomHauptdialog = false;
    std::vector<CString> felder;
};

// An entry of the main dialog's system menu as the user finds it.
struct Menuepunkt {
    bool trenner = false;
    UINT id = 0;
    CString text;
};

// The colours a control shows after the dialog's colour answer: its surface, and its text
// where the backend draws the text in the answer's colour (a push button on Qt keeps its
// face's).
struct Farben {
    COLORREF flaeche = 0;
    std::optional<COLORREF> text;
    // The background behind the text, where the backend draws one.
    std::optional<COLORREF> textHintergrund;
};

// The main dialog's form data as they were when it ended (its read step's).
using Enddaten = FerolantFormular;

// What only the program holds: the field it takes as the active one, what the application
// object registered, and whether it still has its main dialog.
struct Programmzustand {
    AktivesFeld aktivesFeld = AktivesFeld::Keins;
    CString registrierschluessel;
    DWORD neustart = 0;
    bool hauptfenster = false;
};

// What a backend's windows may have no counterpart for at all.
enum class Fensterteil { Schliessknopf, Schliessanfrage, Minimieren };

class Treiber {
public:
    virtual ~Treiber() = default;

    // Starts the program as it starts (theApp through AfxWinMain); schritte run once the main
    // dialog shows. Should it still run afterwards, "Beenden" is clicked. Returns AfxWinMain's
    // status once the program has ended.
    virtual int Laufe(const std::function<void()>& schritte) = 0;
    // Runs for each dialog the main dialog opens (not the message boxes, which are answered
    // with OK), with its template id, while it is up: the actions below then go to it, and the
    // handler must end it.
    virtual void BeiUnterdialog(std::function<void(UINT vorlage)> handler) = 0;

    // The user's actions on the dialog in front. Each returns once the dialog has handled it.
    // A click in the middle of the control.
    virtual void Klicke(int id) = 0;
    // Clicks into the field, selects its whole text and types text (UTF-8) key by key.
    virtual void Tippe(int id, const std::string& text) = 0;
    virtual void Druecke(Taste taste) = 0;
    // The focus moved to the control without a click, as the dialog manager moves it.
    virtual void Fokussiere(int id) = 0;
    // A click on a control of the main dialog while another dialog is in front of it.
    virtual void KlickeImHauptdialog(int id) = 0;
    // The caption's close button.
    virtual void Schliessknopf() = 0;
    // The window system's request to close the window (WM_CLOSE), as a task bar sends it.
    virtual void Schliessanfrage() = 0;
    // A command of the window's system menu, as the system sends it.
    virtual void Systembefehl(UINT befehl) = 0;
    // The program writes a control's text.
    virtual void SetzeText(int id, const CString& text) = 0;

    // What the dialog in front shows. id 0: the dialog itself.
    virtual CString Text(int id) = 0;
    virtual bool Sichtbar(int id) = 0;
    virtual bool Bedienbar(int id) = 0;
    virtual bool Angehakt(int id) = 0;
    // The control with the keyboard focus, 0 for none of the dialog in front.
    virtual int Fokus() = 0;
    virtual std::optional<Farben> FarbenVon(int id) = 0;
    // The main dialog's system menu.
    virtual std::vector<Menuepunkt> Systemmenue() = 0;

    // Whether the main dialog still runs; whether the last system command left it minimised;
    // whether it takes input (no other dialog of the program over it).
    virtual bool Laeuft() = 0;
    virtual bool Minimiert() = 0;
    virtual bool NimmtEingaben() = 0;
    // Warning beeps since the program started.
    virtual int Signaltoene() = 0;
    // The message boxes since the program started, in order.
    virtual std::vector<Meldung> Meldungen() = 0;
    // The main dialog's data when it ended.
    virtual Enddaten Ende() = 0;
    // As the program holds it now; read in this process where the program runs in it.
    virtual Programmzustand Programm() {
        return {AktivesEingabefeld(), theApp.m_strRegistryKey,
                theApp.m_dwRestartManagerSupportFlags, theApp.m_pMainWnd != nullptr};
    }
    // Why the backend has no such thing; empty where it has.
    virtual std::string Fehlt(Fensterteil) { return {}; }
};

std::unique_ptr<Treiber> NeuerTreiber();

// The six edit fields, in the order of the data exchange.
inline constexpr int kFelder[] = {IDC_GRUNDKAPITAL, IDC_ZINSSATZ,  IDC_LAUFZEIT,
                                  IDC_ERGEBNIS,     IDC_ZINSJAHRE, IDC_ZINSEN_NACH};

}  // namespace konformitaet
