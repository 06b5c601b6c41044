// The program on the in-memory backend, where it differs from the window backends: the
// answers of its action interface, and typing at a length no window is typed at. What every
// backend does alike is the conformance suite's (tests/konformitaet).
#include <gtest/gtest.h>

#include <functional>

#include "Ferolant.h"
#include "Headless.h"
#include "Modulzustand.h"
#include "resource.h"

namespace {

class Programm : public ::testing::Test {
protected:
    void SetUp() override {
        ModulzustandNeu();
        headless::LoescheMeldungen();
    }
    void TearDown() override {
        headless::SetzeDialogtreiber(nullptr);
        headless::SetzeMeldungsbeobachter(nullptr);
    }

    // Starts the program through AfxWinMain; schritte run inside the main dialog's loop, then
    // "Beenden" is clicked should the dialog still run. Every other dialog goes to unterdialog.
    void Laufe(const std::function<void()>& schritte) {
        headless::SetzeDialogtreiber([&](CDialog& dialog) {
            if (&dialog != theApp.m_pMainWnd) {
                ASSERT_TRUE(m_unterdialog) << "an unexpected dialog " << dialog.GetTemplateID();
                m_unterdialog(dialog);
                return;
            }
            m_dlg = &dialog;
            schritte();
            if (!headless::Beendet(dialog)) {
                EXPECT_TRUE(Klicke(IDOK));
            }
            EXPECT_TRUE(headless::Beendet(dialog));
        });
        EXPECT_EQ(AfxWinMain(), 0);
        EXPECT_EQ(theApp.m_pMainWnd, nullptr);  // the dialog went with the program
        m_dlg = nullptr;
    }

    CWnd& Element(int id) const {
        CWnd* element = m_dlg->GetDlgItem(id);
        EXPECT_NE(element, nullptr) << id;
        return *element;
    }
    bool Klicke(int id) { return headless::Klicke(Element(id)); }
    bool Tippe(int id, const char* text) {
        return Klicke(id) && headless::Tippe(Element(id), CString::FromUtf8(text));
    }
    CString Text(int id) const {
        CString text;
        m_dlg->GetDlgItemText(id, text);
        return text;
    }
    static const headless::Meldung& Box(std::size_t i) { return headless::Meldungen().at(i); }

    CDialog* m_dlg = nullptr;
    std::function<void(CDialog&)> m_unterdialog;
};

// A box without a caption says "Fehler", as on every backend.
TEST_F(Programm, MeldungOhneTitelHeisstFehler) {
    Laufe([&] {
        EXPECT_EQ(m_dlg->MessageBox("x"), IDOK);
        ASSERT_EQ(headless::Meldungen().size(), 1u);
        EXPECT_EQ(Box(0).caption, "Fehler");
        EXPECT_EQ(Box(0).typ, MB_OK);
    });
}

// The in-memory backend's answer to an action the user could not take: false, and nothing
// changes. A hidden field, typing into a result field, a minimised dialog and a dialog under a
// modal one refuse.
TEST_F(Programm, AbgewieseneAktionenSagenFalsch) {
    m_unterdialog = [&](CDialog& unter) {
        EXPECT_FALSE(Klicke(IDC_TASTE_1));
        EXPECT_TRUE(headless::Klicke(*unter.GetDlgItem(IDOK)));
    };
    Laufe([&] {
        Klicke(IDC_ZINSESZINS);
        EXPECT_FALSE(Klicke(IDC_ZINSJAHRE));
        EXPECT_FALSE(Tippe(IDC_ZINSJAHRE, "4"));
        Klicke(IDC_ZINSESZINS);
        EXPECT_TRUE(Tippe(IDC_ZINSJAHRE, "4"));

        EXPECT_TRUE(Klicke(IDC_ERGEBNIS));
        EXPECT_FALSE(headless::Tippe(Element(IDC_ERGEBNIS), "7"));

        m_dlg->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
        EXPECT_FALSE(Klicke(IDC_TASTE_1));
        m_dlg->SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
        EXPECT_TRUE(Klicke(IDC_TASTE_1));

        EXPECT_EQ(Text(IDC_ZINSJAHRE), "41");  // the active field took the key
        m_dlg->SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        EXPECT_EQ(Text(IDC_ZINSJAHRE), "41");
    });
}

// 10^6 characters typed and a digit key on them: the text arrives whole.
TEST_F(Programm, LangeTexteKommenGanzAn) {
    const std::string lang(1000000, '7');
    Laufe([&] {
        ASSERT_TRUE(Klicke(IDC_GRUNDKAPITAL));
        ASSERT_TRUE(headless::Tippe(Element(IDC_GRUNDKAPITAL), CString(lang)));
        Klicke(IDC_TASTE_3);
        EXPECT_EQ(Text(IDC_GRUNDKAPITAL).Bytes(), lang + "3");
    });
}

}  // namespace
