// The page as the conformance suite drives it (Treiber_web.cpp): the program as it ships, and an
// entry through which the suite reads what only the program holds, and writes a control's text
// as the program does. Called from the page's script while the program waits for an event, or
// while the main dialog goes.
#include <emscripten/emscripten.h>

#include <string>

#include "Backend.h"
#include "Ferolant.h"
#include "FerolantDlg.h"
#include "Json.h"
#include "Modulzustand.h"

namespace {

std::string g_antwort;

CFerolantDlg* Hauptdialog() { return static_cast<CFerolantDlg*>(theApp.m_pMainWnd); }

}  // namespace

extern "C" {

// The active field, what the application object registered, and the main dialog's form data
// while it exists, as JSON (valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* ferolant_pruefling_zustand() {
    JsonSchreiber j;
    j.Objekt()
        .Feld("aktivesFeld", static_cast<int>(AktivesEingabefeld()))
        .Feld("registrierschluessel", theApp.m_strRegistryKey.ToUtf8())
        .Feld("neustart", static_cast<long long>(theApp.m_dwRestartManagerSupportFlags));
    if (const CFerolantDlg* dlg = Hauptdialog()) {
        const FerolantFormular& f = *dlg;
        j.Schluessel("formular")
            .Objekt()
            .Feld("grundkapital", f.m_Grundkapital.ToUtf8())
            .Feld("zinssatz", f.m_Zinssatz.ToUtf8())
            .Feld("laufzeit", f.m_Laufzeit.ToUtf8())
            .Feld("ergebnis", f.m_Ergebnis.ToUtf8())
            .Feld("zinsJahre", f.m_ZinsJahre.ToUtf8())
            .Feld("zinsenNach", f.m_ZinsenNach.ToUtf8())
            .Feld("zinseszins", static_cast<int>(f.m_bZinseszins))
            .Feld("reserve", f.m_Reserve.ToUtf8())
            .Ende();
    }
    j.Ende();
    g_antwort = j.Ergebnis();
    return g_antwort.c_str();
}

// The program writes the text (UTF-8) of the main dialog's control id; 0 when there is none.
EMSCRIPTEN_KEEPALIVE int ferolant_pruefling_setze_text(int id, const char* utf8) {
    CFerolantDlg* dlg = Hauptdialog();
    if (dlg == nullptr || dlg->GetDlgItem(id) == nullptr) return 0;
    dlg->SetDlgItemText(id, CString::FromUtf8(utf8));
    // The page shows the change now, not only once the program next waits.
    backend::Uebergib();
    return 1;
}
}
