// The layer's dialog manager on the in-memory backend, on a dialog template of the test's own:
// which command each key gives, which button is the default, where the focus starts and how
// Tab goes round, and how a label's text reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Afx.h"
#include "Bedienhilfe.h"
#include "Dialogmanager.h"
#include "Headless.h"

namespace {

// --- a compiled resource file with one extended dialog template, as windres writes it

class Resdatei {
public:
    Resdatei() { Eintrag(0, 0, {}); }  // the empty entry a .res file starts with

    struct Element {
        std::uint16_t klasse;  // 0x80 button, 0x81 edit, 0x82 static
        int id;
        DWORD stil;
        const char* text;
    };

    void Dialog(std::uint16_t nummer, const std::vector<Element>& elemente) {
        std::vector<unsigned char> d;
        Wort(d, 1);
        Wort(d, 0xFFFF);
        Dwort(d, 0);  // help id
        Dwort(d, 0);  // extended style
        Dwort(d, WS_POPUP | WS_CAPTION | WS_SYSMENU);
        Wort(d, static_cast<std::uint16_t>(elemente.size()));
        for (int i = 0; i < 4; ++i) Wort(d, 100);
        Wort(d, 0);  // no menu
        Wort(d, 0);  // the dialog class
        Text(d, "Probe");
        for (const Element& e : elemente) {
            while (d.size() % 4) d.push_back(0);
            Dwort(d, 0);
            Dwort(d, 0);
            Dwort(d, WS_CHILD | WS_VISIBLE | e.stil);
            for (int i = 0; i < 4; ++i) Wort(d, 10);
            Dwort(d, static_cast<std::uint32_t>(e.id));
            Wort(d, 0xFFFF);
            Wort(d, e.klasse);
            Text(d, e.text);
            Wort(d, 0);  // no creation data
        }
        Eintrag(5, nummer, d);
    }

    std::vector<unsigned char> bytes;

private:
    static constexpr DWORD WS_POPUP = 0x80000000;
    static constexpr DWORD WS_CHILD = 0x40000000;

    static void Wort(std::vector<unsigned char>& d, std::uint16_t w) {
        d.push_back(static_cast<unsigned char>(w & 0xFF));
        d.push_back(static_cast<unsigned char>(w >> 8));
    }
    static void Dwort(std::vector<unsigned char>& d, std::uint32_t w) {
        Wort(d, static_cast<std::uint16_t>(w & 0xFFFF));
        Wort(d, static_cast<std::uint16_t>(w >> 16));
    }
    static void Text(std::vector<unsigned char>& d, const char* ascii) {
        for (const char* c = ascii; *c != 0; ++c) Wort(d, static_cast<unsigned char>(*c));
        Wort(d, 0);
    }
    void Eintrag(std::uint16_t typ, std::uint16_t name, const std::vector<unsigned char>& daten) {
        std::vector<unsigned char> kopf;
        Dwort(kopf, static_cast<std::uint32_t>(daten.size()));
        Dwort(kopf, 32);
        Wort(kopf, 0xFFFF);
        Wort(kopf, typ);
        Wort(kopf, 0xFFFF);
        Wort(kopf, name);
        Dwort(kopf, 0);
        Wort(kopf, 0x1030);
        Wort(kopf, 1031);
        Dwort(kopf, 0);
        Dwort(kopf, 0);
        bytes.insert(bytes.end(), kopf.begin(), kopf.end());
        bytes.insert(bytes.end(), daten.begin(), daten.end());
        while (bytes.size() % 4) bytes.push_back(0);
    }
};

constexpr std::uint16_t kVorlage = 300;
constexpr int kFeld = 10;
constexpr int kKnopf = 11;
constexpr int kErsterStandard = 12;
constexpr int kZweiterStandard = 13;
constexpr int kHaken = 14;
constexpr int kZweitesLabel = 16;

const Resdatei& Probevorlage() {
    static const Resdatei datei = [] {
        Resdatei d;
        d.Dialog(kVorlage, {
                               {0x82, -1, 0, "&Betrag && Rest"},
                               {0x82, kZweitesLabel, 0, "in Euro"},
                               {0x81, kFeld, WS_TABSTOP | WS_BORDER, ""},
                               {0x80, kKnopf, WS_TABSTOP | BS_PUSHBUTTON, "Knopf"},
                               {0x80, kErsterStandard, WS_TABSTOP | BS_DEFPUSHBUTTON, "Erster"},
                               {0x80, kZweiterStandard, WS_TABSTOP | BS_DEFPUSHBUTTON, "Zweiter"},
                               {0x80, kHaken, WS_TABSTOP | BS_AUTOCHECKBOX, "Haken"},
                               {0x80, IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, "Abbrechen"},
                           });
        return d;
    }();
    return datei;
}

// A dialog that notes the commands it receives instead of acting on them.
struct Befehl {
    UINT message;
    WPARAM wParam;
    friend bool operator==(const Befehl&, const Befehl&) = default;
};

class Probedialog : public CDialog {
public:
    Probedialog() : CDialog(kVorlage) {}
    std::vector<Befehl> befehle;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND || message == WM_SYSCOMMAND) {
            // Focus and change notifications of the edit are not commands of a key.
            if (message == WM_COMMAND && HIWORD(wParam) != BN_CLICKED) return 0;
            befehle.push_back({message, wParam});
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
};

class Dialogmanager : public ::testing::Test {
protected:
    void SetUp() override { AfxSetResourceData(Probevorlage().bytes); }
    void TearDown() override { headless::SetzeDialogtreiber(nullptr); }

    // Runs the dialog with schritte inside its modal loop.
    void Laufe(const std::function<void(Probedialog&)>& schritte) {
        Probedialog dialog;
        headless::SetzeDialogtreiber([&](CDialog&) {
            schritte(dialog);
            dialog.EndDialog(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }

    static int Fokus() {
        CWnd* fokus = CWnd::GetFocus();
        return fokus != nullptr ? fokus->GetDlgCtrlID() : 0;
    }
};

using dialogmanager::Taste;

constexpr WPARAM Klick(int id) { return MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED); }

TEST_F(Dialogmanager, TastenWerdenZuBefehlen) {
    struct Fall {
        const char* name;
        int fokus;  // the control that has the focus as the key goes down
        Taste taste;
        bool genommen;
        std::vector<Befehl> befehle;
    };
    const Fall faelle[] = {
        {"Enter in an edit: the first default button",
         kFeld,
         Taste::Enter,
         true,
         {{WM_COMMAND, Klick(kErsterStandard)}}},
        {"Enter on a push button: that button",
         kKnopf,
         Taste::Enter,
         true,
         {{WM_COMMAND, Klick(kKnopf)}}},
        {"Enter on the second default button: that one",
         kZweiterStandard,
         Taste::Enter,
         true,
         {{WM_COMMAND, Klick(kZweiterStandard)}}},
        {"Enter on a check box: the default button",
         kHaken,
         Taste::Enter,
         true,
         {{WM_COMMAND, Klick(kErsterStandard)}}},
        {"Escape: the cancel command", kFeld, Taste::Escape, true, {{WM_COMMAND, Klick(IDCANCEL)}}},
        {"F1: the help command, from no control",
         kKnopf,
         Taste::F1,
         true,
         {{WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_HELP), 0)}}},
        {"Alt+F4: the close command", kFeld, Taste::AltF4, true, {{WM_SYSCOMMAND, SC_CLOSE}}},
        {"Space on a push button presses it",
         kKnopf,
         Taste::Leertaste,
         true,
         {{WM_COMMAND, Klick(kKnopf)}}},
        {"Space on a check box turns it",
         kHaken,
         Taste::Leertaste,
         true,
         {{WM_COMMAND, Klick(kHaken)}}},
        {"Space in an edit is typing, no command", kFeld, Taste::Leertaste, false, {}},
    };
    for (const Fall& fall : faelle) {
        Laufe([&](Probedialog& dialog) {
            dialog.GetDlgItem(fall.fokus)->SetFocus();
            ASSERT_EQ(Fokus(), fall.fokus) << fall.name;
            EXPECT_EQ(headless::Druecke(dialog, fall.taste), fall.genommen) << fall.name;
            EXPECT_EQ(dialog.befehle, fall.befehle) << fall.name;
        });
    }
}

TEST_F(Dialogmanager, LeertasteDrehtDenHaken) {
    Laufe([&](Probedialog& dialog) {
        dialog.GetDlgItem(kHaken)->SetFocus();
        headless::Druecke(dialog, Taste::Leertaste);
        EXPECT_EQ(dialog.IsDlgButtonChecked(kHaken), BST_CHECKED);
        headless::Druecke(dialog, Taste::Leertaste);
        EXPECT_EQ(dialog.IsDlgButtonChecked(kHaken), BST_UNCHECKED);
    });
}

// The first BS_DEFPUSHBUTTON in template order is the default; a disabled one only beeps.
TEST_F(Dialogmanager, ErsterStandardknopfZaehlt) {
    Laufe([&](Probedialog& dialog) {
        EXPECT_EQ(dialogmanager::Standardknopf(dialog.GetSafeHwnd()),
                  dialog.GetDlgItem(kErsterStandard)->GetSafeHwnd());
        dialog.GetDlgItem(kErsterStandard)->EnableWindow(FALSE);
        dialog.GetDlgItem(kFeld)->SetFocus();
        const int vorher = headless::Signaltoene();
        headless::Druecke(dialog, Taste::Enter);
        EXPECT_TRUE(dialog.befehle.empty());
        EXPECT_EQ(headless::Signaltoene(), vorher + 1);
    });
}

// The focus starts on the first tab stop; Tab skips hidden and disabled controls and goes round
// the end of the dialog both ways.
TEST_F(Dialogmanager, FokusUndTabfolge) {
    Laufe([&](Probedialog& dialog) {
        EXPECT_EQ(Fokus(), kFeld);
        dialog.GetDlgItem(kKnopf)->ShowWindow(SW_HIDE);
        dialog.GetDlgItem(kZweiterStandard)->EnableWindow(FALSE);
        std::vector<int> vorwaerts;
        for (int i = 0; i < 4; ++i) {
            headless::Druecke(dialog, Taste::Tab);
            vorwaerts.push_back(Fokus());
        }
        EXPECT_EQ(vorwaerts, (std::vector<int>{kErsterStandard, kHaken, IDCANCEL, kFeld}));
        headless::Druecke(dialog, Taste::UmschaltTab);
        EXPECT_EQ(Fokus(), IDCANCEL);
        EXPECT_TRUE(dialog.befehle.empty());
    });
}

// A bordered edit gets the sunken edge instead of the line, as dialogs of this look draw it.
TEST(DialogmanagerRegel, RandEinesEingabefelds) {
    DWORD stil = WS_BORDER | WS_TABSTOP;
    DWORD exStil = 0;
    dialogmanager::Randregel(Fensterart::Eingabe, stil, exStil);
    EXPECT_EQ(stil, static_cast<DWORD>(WS_TABSTOP));
    EXPECT_EQ(exStil, WS_EX_CLIENTEDGE);
    stil = WS_BORDER;
    exStil = 0;
    dialogmanager::Randregel(Fensterart::Knopf, stil, exStil);
    EXPECT_EQ(stil, WS_BORDER);
    EXPECT_EQ(exStil, 0u);
}

// The platform's mnemonic rule: "&&" is an "&", a single "&" marks the access key and goes.
TEST(DialogmanagerRegel, TextOhneZugriffstaste) {
    const std::pair<const char*, const char*> faelle[] = {
        {"&Info über Ferolant...", "Info über Ferolant..."},
        {"Zins && Zinseszins", "Zins & Zinseszins"},
        {"&&&Ende", "&Ende"},
        {"a&b&c", "abc"},
        {"Rest&", "Rest"},
        {"&&", "&"},
        {"", ""},
        {"ohne", "ohne"},
    };
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(dialogmanager::OhneZugriffstaste(CString::FromUtf8(text)),
                  CString::FromUtf8(erwartet))
            << text;
}

// A screen reader's name from the names table: an edit is called by its labels that show (all
// of them when none shows), a check box by its own text first; access-key marks go.
TEST_F(Dialogmanager, NameAusDerTabelle) {
    static const Bedienhilfe tabelle[] = {
        {kVorlage, kFeld, {{-1, 0}, {kZweitesLabel, -1}, {}}, nullptr},
        {kVorlage, kHaken, {{kZweitesLabel, -1}, {}, {}}, nullptr},
    };
    AfxSetBedienhilfen(tabelle);
    Laufe([&](Probedialog& dialog) {
        HWND__* feld = dialog.GetDlgItem(kFeld)->GetSafeHwnd();
        HWND__* haken = dialog.GetDlgItem(kHaken)->GetSafeHwnd();
        dialog.SetDlgItemText(kFeld, "1000");
        EXPECT_EQ(dialogmanager::Zugriffsname(feld), "Betrag & Rest in Euro");
        EXPECT_EQ(dialogmanager::Zugriffsname(haken), "Haken in Euro");
        dialog.GetDlgItem(kZweitesLabel)->ShowWindow(SW_HIDE);
        EXPECT_EQ(dialogmanager::Zugriffsname(feld), "Betrag & Rest");
        EXPECT_EQ(dialogmanager::Zugriffsname(haken), "Haken in Euro");
        // A control without an entry has no labels and keeps its own text.
        EXPECT_EQ(dialogmanager::Zugriffsname(dialog.GetDlgItem(kKnopf)->GetSafeHwnd()), "Knopf");
    });
    AfxSetBedienhilfen({});
}

}  // namespace
