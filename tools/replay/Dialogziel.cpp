#include "Dialogziel.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "Ferolant.h"
#include "FileDialog.h"
#include "Headless.h"
#include "Kennungen.h"
#include "Modulzustand.h"
#include "Spieler.h"

namespace replay {

namespace {

class Dialogziel : public Spielziel {
public:
    explicit Dialogziel(CDialog& dlg) : m_dlg(dlg) {}

    bool Fokus(Feld feld) override { return headless::Klicke(Element(ControlId(feld))); }

    bool Tippe(Feld feld, const CString& text) override {
        CWnd& edit = Element(ControlId(feld));
        if (headless::IstNurLesbar(edit) || !headless::Klicke(edit)) return false;
        return headless::Tippe(edit, text);
    }

    void Klicke(Taste taste) override { headless::Klicke(Element(ControlId(taste))); }

    void Haken() override { headless::Klicke(Element(IDC_ZINSESZINS)); }

    Zustand Zeige() override {
        Zustand z;
        for (std::size_t i = 0; i < kAlleFelder.size(); ++i)
            m_dlg.GetDlgItemText(ControlId(kAlleFelder[i]), z.texte[i]);
        z.zinseszins = m_dlg.IsDlgButtonChecked(IDC_ZINSESZINS) == BST_CHECKED;
        z.aktiv = FeldVon(AktivesEingabefeld());
        return z;
    }

    Entwicklung Zinsentwicklung() override {
        Entwicklung e;
        Oeffne([&](CDialog& dlg) {
            dlg.GetDlgItemText(IDC_ENTWICKLUNG_KOPF, e.kopf);
            CWnd* tabelle = dlg.GetDlgItem(IDC_ENTWICKLUNG_TABELLE);
            const Listendaten* liste = tabelle != nullptr ? headless::Liste(*tabelle) : nullptr;
            if (liste == nullptr) throw std::runtime_error("the window shows no table");
            for (const auto& zeile : liste->zeilen) {
                std::array<CString, 5> zellen;
                for (std::size_t i = 0; i < zellen.size() && i < zeile.size(); ++i)
                    zellen[i] = zeile[i];
                e.zeilen.push_back(zellen);
            }
        });
        return e;
    }

    bool Speichere(const std::string& pfad) override {
        bool gedrueckt = false;
        const auto vorher = headless::SetzeDateidialogtreiber(
            [&](const CFileDialog&) -> std::optional<std::filesystem::path> {
                return std::filesystem::path(
                    std::u8string(reinterpret_cast<const char8_t*>(pfad.data()), pfad.size()));
            });
        try {
            Oeffne([&](CDialog& dlg) {
                CWnd* speichern = dlg.GetDlgItem(IDC_ENTWICKLUNG_SPEICHERN);
                gedrueckt = speichern != nullptr && headless::Klicke(*speichern);
            });
        } catch (...) {
            headless::SetzeDateidialogtreiber(vorher);
            throw;
        }
        headless::SetzeDateidialogtreiber(vorher);
        return gedrueckt;
    }

private:
    // Opens "Zinsentwicklung" through the system menu, runs lies inside its modal loop and
    // closes it with "Schließen".
    void Oeffne(const std::function<void(CDialog&)>& lies) {
        bool offen = false;
        bool geschlossen = false;
        std::exception_ptr problem;
        const headless::Dialogtreiber vorher = headless::SetzeDialogtreiber([&](CDialog& dlg) {
            if (dlg.GetTemplateID() != IDD_ZINSENTWICKLUNG || offen) return;
            offen = true;
            try {
                lies(dlg);
            } catch (...) {
                problem = std::current_exception();
            }
            CWnd* schliessen = dlg.GetDlgItem(IDCANCEL);
            geschlossen =
                schliessen != nullptr && headless::Klicke(*schliessen) && headless::Beendet(dlg);
        });
        const bool gewaehlt = headless::WaehleSystemmenue(m_dlg, IDM_ZINSENTWICKLUNG);
        headless::SetzeDialogtreiber(vorher);
        if (problem) std::rethrow_exception(problem);
        if (!gewaehlt || !offen)
            throw std::runtime_error("the menu does not open \"Zinsentwicklung\"");
        if (!geschlossen)
            throw std::runtime_error("\"Schließen\" does not close \"Zinsentwicklung\"");
    }

    CWnd& Element(int id) const {
        CWnd* element = m_dlg.GetDlgItem(id);
        if (element == nullptr)
            throw std::runtime_error("the dialog has no control " + std::to_string(id));
        return *element;
    }

    CDialog& m_dlg;
};

// Puts the backend's driver and observer back, however the run ends.
struct Treiberwache {
    headless::Dialogtreiber treiber;
    headless::Meldungsbeobachter beobachter;
    ~Treiberwache() {
        headless::SetzeDialogtreiber(std::move(treiber));
        headless::SetzeMeldungsbeobachter(std::move(beobachter));
    }
};

}  // namespace

bool LaufeDialog(Meldungsempfaenger& meldungen, const std::function<void(Spielziel&)>& schritte,
                 std::string& fehler) {
    bool gelaufen = false;
    bool beendet = false;
    std::exception_ptr problem;
    const Treiberwache wache{
        headless::SetzeDialogtreiber([&](CDialog& dialog) {
            if (&dialog != theApp.m_pMainWnd || gelaufen) return;  // a script opens no other
            gelaufen = true;
            try {
                Dialogziel ziel(dialog);
                schritte(ziel);
            } catch (...) {
                problem = std::current_exception();
            }
            // The end as the user makes it.
            CWnd* ende = dialog.GetDlgItem(IDOK);
            beendet = ende != nullptr && headless::Klicke(*ende) && headless::Beendet(dialog);
        }),
        headless::SetzeMeldungsbeobachter([&meldungen](const headless::Meldung& m) {
            meldungen.Meldung(m.text, m.caption);
            headless::LoescheMeldungen();  // printed: a long script keeps no record of them
        })};

    ModulzustandNeu();
    AfxWinMain();
    if (problem) std::rethrow_exception(problem);
    if (!gelaufen) {
        fehler = "the dialog did not start";
        return false;
    }
    if (!beendet) {
        fehler = "\"Beenden\" does not end the dialog";
        return false;
    }
    return true;
}

bool SpieleImDialog(Skriptleser& leser, Ausgabe& ausgabe, std::string& fehler) {
    return LaufeDialog(
        ausgabe, [&](Spielziel& ziel) { Spiele(leser, ziel, ausgabe); }, fehler);
}

}  // namespace replay
