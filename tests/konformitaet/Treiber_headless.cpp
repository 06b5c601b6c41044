// The driver on the in-memory backend: the program runs in this thread, and the steps run
// inside the main dialog's modal loop as the backend delivers the user's clicks, typing and
// keys.
#include "Headless.h"
#include "Schleifentreiber.h"

namespace konformitaet {
namespace {

class Headlesstreiber : public Schleifentreiber {
public:
    ~Headlesstreiber() override {
        headless::SetzeDialogtreiber(nullptr);
        headless::SetzeMeldungsbeobachter(nullptr);
    }

    int Laufe(const std::function<void()>& schritte) override {
        headless::LoescheMeldungen();
        m_signaltoeneBeimStart = headless::Signaltoene();
        headless::SetzeMeldungsbeobachter([this](const headless::Meldung& box) {
            NotiereBox({box.text,
                        box.caption,
                        (box.typ & MB_ICONINFORMATION) != 0,
                        m_haupt != nullptr && box.owner == m_haupt->GetSafeHwnd(),
                        {}});
        });
        headless::SetzeDialogtreiber(
            [this, &schritte](CDialog& dialog) { ImDialog(dialog, schritte); });
        return Starte();
    }

    void Klicke(int id) override {
        if (CWnd* element = m_vorn->GetDlgItem(id)) headless::Klicke(*element);
    }
    void KlickeImHauptdialog(int id) override {
        if (CWnd* element = m_haupt->GetDlgItem(id)) headless::Klicke(*element);
    }
    void Tippe(int id, const std::string& text) override {
        Klicke(id);
        if (CWnd* element = m_vorn->GetDlgItem(id))
            headless::Tippe(*element, CString::FromUtf8(text));
    }
    void Druecke(Taste taste) override {
        headless::Druecke(*m_vorn, [taste] {
            switch (taste) {
                case Taste::Enter:
                    return headless::Taste::Enter;
                case Taste::Escape:
                    return headless::Taste::Escape;
                case Taste::Leertaste:
                    return headless::Taste::Leertaste;
                case Taste::Tab:
                    return headless::Taste::Tab;
                case Taste::UmschaltTab:
                    return headless::Taste::UmschaltTab;
                case Taste::F1:
                    return headless::Taste::F1;
                case Taste::AltF4:
                    break;
            }
            return headless::Taste::AltF4;
        }());
    }
    void Fokussiere(int id) override { Fenster(id).SetFocus(); }
    // Without a caption of its own the close button is the window system's close request.
    void Schliessknopf() override { Schliessanfrage(); }
    void Schliessanfrage() override { m_vorn->SendMessage(WM_CLOSE); }
    void Systembefehl(UINT befehl) override { m_haupt->SendMessage(WM_SYSCOMMAND, befehl, 0); }
    void SetzeText(int id, const CString& text) override { m_vorn->SetDlgItemText(id, text); }

    CString Text(int id) override { return TextIn(*m_vorn, id); }
    bool Sichtbar(int id) override { return Fenster(id).IsWindowVisible() != FALSE; }
    bool Bedienbar(int id) override { return Fenster(id).IsWindowEnabled() != FALSE; }
    bool Angehakt(int id) override { return m_vorn->IsDlgButtonChecked(id) == BST_CHECKED; }
    int Fokus() override {
        CWnd* fokus = CWnd::GetFocus();
        if (fokus == nullptr) return 0;
        const int id = fokus->GetDlgCtrlID();
        return m_vorn->GetDlgItem(id) == fokus ? id : 0;
    }
    std::optional<Farben> FarbenVon(int id) override {
        const headless::Farbantwort antwort = headless::FrageFarben(Fenster(id));
        if (!antwort.gesetzt) return std::nullopt;
        if (id == 0) return Farben{antwort.pinsel, std::nullopt, std::nullopt};
        return Farben{antwort.pinsel, antwort.text, antwort.textHintergrund};
    }
    std::vector<Menuepunkt> Systemmenue() override {
        std::vector<Menuepunkt> punkte;
        for (const Menueeintrag& e :
             headless::Menueeintraege(m_haupt->GetSystemMenu(FALSE)->m_hMenu))
            punkte.push_back({e.flags == MF_SEPARATOR, e.id, e.text});
        return punkte;
    }

    bool Laeuft() override { return ImLauf(*m_haupt); }
    bool Minimiert() override { return m_haupt->IsIconic() != FALSE; }
    bool NimmtEingaben() override { return m_haupt->IsWindowEnabled() != FALSE; }
    int Signaltoene() override { return headless::Signaltoene() - m_signaltoeneBeimStart; }

protected:
    bool ImLauf(const CDialog& dialog) override { return !headless::Beendet(dialog); }
    CString Feldtext(CDialog& dialog, int id) override { return TextIn(dialog, id); }

private:
    static CString TextIn(CWnd& dialog, int id) {
        CString text;
        if (id == 0)
            dialog.GetWindowText(text);
        else
            dialog.GetDlgItemText(id, text);
        return text;
    }
    CWnd& Fenster(int id) {
        CWnd* fenster = id == 0 ? m_vorn : m_vorn->GetDlgItem(id);
        EXPECT_NE(fenster, nullptr) << id;
        return *fenster;
    }

    int m_signaltoeneBeimStart = 0;
};

}  // namespace

std::unique_ptr<Treiber> NeuerTreiber() { return std::make_unique<Headlesstreiber>(); }

}  // namespace konformitaet
