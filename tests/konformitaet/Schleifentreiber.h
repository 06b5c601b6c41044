// What the drivers share whose steps run inside the program's modal loops in this thread (the
// in-memory backend and Qt): the main dialog runs the steps and is ended through "Beenden",
// each dialog it opens goes to the handler, and the boxes are noted as they open.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "Ferolant.h"
#include "FerolantDlg.h"
#include "Treiber.h"

namespace konformitaet {

class Schleifentreiber : public Treiber {
public:
    void BeiUnterdialog(std::function<void(UINT)> handler) override {
        m_unterdialog = std::move(handler);
    }
    std::vector<Meldung> Meldungen() override { return m_meldungen; }
    Enddaten Ende() override { return m_ende; }

protected:
    // Whether the dialog's loop still runs.
    virtual bool ImLauf(const CDialog& dialog) = 0;

    // Starts the program; the backend has its loops call ImDialog once each dialog is up.
    int Starte() {
        m_meldungen.clear();
        const int status = AfxWinMain();
        m_haupt = m_vorn = nullptr;
        return status;
    }

    void ImDialog(CDialog& dialog, const std::function<void()>& schritte) {
        if (&dialog != theApp.m_pMainWnd) {
            ASSERT_TRUE(m_unterdialog) << "an unexpected dialog " << dialog.GetTemplateID();
            CDialog* vorher = std::exchange(m_vorn, &dialog);
            m_unterdialog(dialog.GetTemplateID());
            m_vorn = vorher;
            EXPECT_FALSE(ImLauf(dialog)) << "the handler left the dialog open";
            return;
        }
        m_haupt = m_vorn = &dialog;
        schritte();
        if (ImLauf(dialog)) KlickeImHauptdialog(IDOK);
        EXPECT_FALSE(ImLauf(dialog)) << "\"Beenden\" did not end the dialog";
        m_ende = static_cast<const FerolantFormular&>(static_cast<CFerolantDlg&>(dialog));
    }

    // Notes a box as it opens, with the fields' texts.
    void NotiereBox(Meldung meldung) {
        for (int id : kFelder) meldung.felder.push_back(Feldtext(*m_haupt, id));
        m_meldungen.push_back(std::move(meldung));
    }
    // What the edit shows.
    virtual CString Feldtext(CDialog& dialog, int id) = 0;

    CDialog* m_haupt = nullptr;
    CDialog* m_vorn = nullptr;

private:
    std::function<void(UINT)> m_unterdialog;
    std::vector<Meldung> m_meldungen;
    Enddaten m_ende;
};

}  // namespace konformitaet
