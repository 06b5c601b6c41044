// Tab and Shift+Tab in the program's main dialog on the in-memory backend: once round from
// "Beenden" back to it, both ways, over the template's tab stops (the list the facts file
// carries for the Qt and the page's tests too), with the years field out of the round while
// simple interest hides it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Afx.h"
#include "Headless.h"
#include "Modulzustand.h"
#include "Ressourcen.h"
#include "resource.h"

namespace {

using headless::Taste;

int Fokus() {
    CWnd* fokus = CWnd::GetFocus();
    return fokus != nullptr ? fokus->GetDlgCtrlID() : 0;
}

// The focus after each of anzahl presses of taste.
std::vector<int> Runde(CWnd& dialog, Taste taste, std::size_t anzahl) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < anzahl; ++i) {
        EXPECT_TRUE(headless::Druecke(dialog, taste));
        ids.push_back(Fokus());
    }
    return ids;
}

TEST(Tabfolge, GehtImHauptdialogDieVorlageRundUm) {
    const std::vector<std::int32_t> vorlage =
        Tabfolge(AfxGetResources().Dialog(IDD_FEROLANT_DIALOG).value());
    ASSERT_FALSE(vorlage.empty());
    std::vector<int> ohneJahre(vorlage.begin(), vorlage.end());
    std::erase(ohneJahre, IDC_ZINSJAHRE);
    struct Fall {
        const char* name;
        bool einfacheZinsen;
        std::vector<int> stopps;  // in template order, from the first
    };
    const Fall faelle[] = {
        {"compound interest", false, std::vector<int>(vorlage.begin(), vorlage.end())},
        {"simple interest", true, ohneJahre},
    };

    ModulzustandNeu();
    int laeufe = 0;
    headless::SetzeDialogtreiber([&](CDialog& dialog) {
        ++laeufe;
        EXPECT_EQ(Fokus(), vorlage.front());  // the first tab stop
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.name);
            if (fall.einfacheZinsen) {
                ASSERT_TRUE(headless::Klicke(*dialog.GetDlgItem(IDC_ZINSESZINS)));
            }
            dialog.GetDlgItem(vorlage.front())->SetFocus();
            ASSERT_EQ(Fokus(), vorlage.front());

            // Forwards, round past the last back to the first; backwards, the same reversed.
            std::vector<int> vor = fall.stopps;
            std::rotate(vor.begin(), vor.begin() + 1, vor.end());
            EXPECT_EQ(Runde(dialog, Taste::Tab, vor.size()), vor);
            std::vector<int> zurueck(fall.stopps.rbegin(), fall.stopps.rend());
            EXPECT_EQ(Runde(dialog, Taste::UmschaltTab, zurueck.size()), zurueck);
        }
        EXPECT_TRUE(headless::Klicke(*dialog.GetDlgItem(IDOK)));
    });
    EXPECT_EQ(AfxWinMain(), 0);
    headless::SetzeDialogtreiber(nullptr);
    EXPECT_EQ(laeufe, 1);
}

}  // namespace
