// What the program does on every backend alike, as the user works it: the start, the keypad
// and its message boxes, the keys the dialog manager gives meaning to, refusing to close, the
// option display, the tab order, the colour answers, the system menu and its commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EingebetteteRessourcen.h"
#include "Farben.h"
#include "Ferolant.h"
#include "Meldungen.h"
#include "Modulzustand.h"
#include "Ressourcen.h"
#include "Treiber.h"

namespace konformitaet {
namespace {

const Dialogvorlage& Hauptvorlage() {
    static const Dialogvorlage vorlage =
        Ressourcen(FerolantRessourcen()).Dialog(IDD_FEROLANT_DIALOG).value();
    return vorlage;
}

CString Utf8(const char* text) { return CString::FromUtf8(text); }

class Konformitaet : public ::testing::Test {
protected:
    void SetUp() override { Neustart(); }

    // The calculator's state at zero and a new driver, for each program run of a table's case.
    void Neustart() {
        ModulzustandNeu();
        m_treiber = NeuerTreiber();
    }

    Treiber& T() { return *m_treiber; }

    // Runs the program with schritte; it must end with status 0.
    void Laufe(const std::function<void()>& schritte) {
        EXPECT_EQ(T().Laufe(schritte), 0);
        EXPECT_FALSE(T().Programm().hauptfenster);  // the dialog went with the program
    }

    // Whether the query row shows as for compound interest (true) or simple interest (false).
    void ErwarteAbfragezeile(bool zinseszins) {
        for (int id : {IDC_LBL_ZINSEN_NACH, IDC_ZINSJAHRE, IDC_LBL_JAHRE_SIND})
            EXPECT_EQ(T().Sichtbar(id), zinseszins) << id;
        for (int id : {IDC_LBL_ZINSEN_PRO_JAHR, IDC_LBL_OHNE_ZINSESZINS})
            EXPECT_EQ(T().Sichtbar(id), !zinseszins) << id;
        for (int id : {IDC_ZINSEN_NACH, IDC_LBL_ZINSESZINSEN}) EXPECT_TRUE(T().Sichtbar(id)) << id;
    }

    std::unique_ptr<Treiber> m_treiber;
};

TEST_F(Konformitaet, StartetWieDasProgramm) {
    Laufe([&] {
        EXPECT_EQ(T().Text(0), Hauptvorlage().titel);
        for (int id : kFelder) EXPECT_EQ(T().Text(id), "") << id;
        EXPECT_TRUE(T().Angehakt(IDC_ZINSESZINS));
        EXPECT_EQ(T().Fokus(), IDOK);  // the first tab stop
        EXPECT_EQ(T().Programm().aktivesFeld, AktivesFeld::Keins);
        ErwarteAbfragezeile(true);
        EXPECT_FALSE(T().Sichtbar(IDCANCEL));
        EXPECT_FALSE(T().Bedienbar(IDCANCEL));
        EXPECT_TRUE(T().Meldungen().empty());
    });
    const Programmzustand programm = T().Programm();
    EXPECT_EQ(programm.registrierschluessel,
              "Vom lokalen Anwendungs-Assistenten generierte Anwendungen");
    EXPECT_EQ(programm.neustart, AFX_RESTART_MANAGER_SUPPORT_RESTART);
}

TEST_F(Konformitaet, TastenfeldRechnetUndLoescht) {
    Laufe([&] {
        T().Klicke(IDC_GRUNDKAPITAL);
        for (int taste : {IDC_TASTE_1, IDC_TASTE_0, IDC_TASTE_0, IDC_TASTE_0}) T().Klicke(taste);
        T().Klicke(IDC_ZINSSATZ);
        T().Klicke(IDC_TASTE_5);
        T().Tippe(IDC_LAUFZEIT, "2");
        T().Klicke(IDC_TASTE_GLEICH);
        EXPECT_EQ(T().Text(IDC_GRUNDKAPITAL), "1000");
        EXPECT_EQ(T().Text(IDC_ERGEBNIS), Utf8("1102.50 €"));
        EXPECT_EQ(T().Text(IDC_ZINSJAHRE), "2");
        EXPECT_EQ(T().Text(IDC_ZINSEN_NACH), Utf8("102.50 €"));
        EXPECT_TRUE(T().Meldungen().empty());

        T().Klicke(IDC_TASTE_C);  // the active field only
        EXPECT_EQ(T().Text(IDC_LAUFZEIT), "");
        EXPECT_EQ(T().Text(IDC_GRUNDKAPITAL), "1000");
        T().Klicke(IDC_TASTE_C_ALL);
        for (int id : kFelder) EXPECT_EQ(T().Text(id), "") << id;
    });
}

// The box opens between the key's read step and its write step, owned by the dialog: the
// fields still show the old text, and the write step appends the digit after it has closed.
TEST_F(Konformitaet, MeldungKommtVorDemSchreibschritt) {
    for (const bool getippt : {false, true}) {
        SCOPED_TRACE(getippt ? "typed" : "keypad");
        Neustart();
        Laufe([&] {
            if (getippt) {
                T().Tippe(IDC_LAUFZEIT, "10");
            } else {
                T().Klicke(IDC_LAUFZEIT);
                T().Klicke(IDC_TASTE_1);
                T().Klicke(IDC_TASTE_0);
            }
            EXPECT_TRUE(T().Meldungen().empty());
            T().Klicke(IDC_TASTE_1);
            ASSERT_EQ(T().Meldungen().size(), 1u);
            const Meldung m = T().Meldungen().front();
            EXPECT_EQ(m.text, meldung::LaufzeitZuHoch().text);
            EXPECT_EQ(m.caption, meldung::LaufzeitZuHoch().caption);
            EXPECT_TRUE(m.information);
            EXPECT_TRUE(m.vomHauptdialog);
            ASSERT_EQ(m.felder.size(), std::size(kFelder));
            EXPECT_EQ(m.felder[2], "10");  // IDC_LAUFZEIT
            EXPECT_EQ(T().Text(IDC_LAUFZEIT), "101");

            // The comma key in the term field: the box, and the comma never shows.
            T().Klicke(IDC_LAUFZEIT);
            T().Klicke(IDC_TASTE_KOMMA);
            ASSERT_EQ(T().Meldungen().size(), 2u);
            EXPECT_EQ(T().Meldungen().back().text, meldung::NurGanzeJahre().text);
            EXPECT_EQ(T().Meldungen().back().caption, "Falsche Eingabe...");
            EXPECT_EQ(T().Meldungen().back().felder[2], "101");
            EXPECT_EQ(T().Text(IDC_LAUFZEIT), "101");
        });
    }
}

// While "Abbrechen" is disabled, Escape and every way of closing are refused with one beep
// each; the window stays as it was.
enum class Schliessweg { Escape, AltF4, Schliessknopf, WmClose, ScClose };

class SchliessenWirdAbgelehnt : public Konformitaet,
                                public ::testing::WithParamInterface<Schliessweg> {};

TEST_P(SchliessenWirdAbgelehnt, MitEinemSignalton) {
    const Schliessweg weg = GetParam();
    if (weg == Schliessweg::Schliessknopf || weg == Schliessweg::WmClose) {
        const std::string grund =
            T().Fehlt(weg == Schliessweg::Schliessknopf ? Fensterteil::Schliessknopf
                                                        : Fensterteil::Schliessanfrage);
        if (!grund.empty()) GTEST_SKIP() << grund;
    }
    Laufe([&] {
        T().Tippe(IDC_ZINSSATZ, "3");
        const int vorher = T().Signaltoene();
        switch (weg) {
            case Schliessweg::Escape:
                T().Druecke(Taste::Escape);
                break;
            case Schliessweg::AltF4:
                T().Druecke(Taste::AltF4);
                break;
            case Schliessweg::Schliessknopf:
                T().Schliessknopf();
                break;
            case Schliessweg::WmClose:
                T().Schliessanfrage();
                break;
            case Schliessweg::ScClose:
                T().Systembefehl(SC_CLOSE);
                break;
        }
        EXPECT_EQ(T().Signaltoene(), vorher + 1);
        EXPECT_TRUE(T().Laeuft());
        EXPECT_TRUE(T().Sichtbar(0));
        EXPECT_TRUE(T().NimmtEingaben());
        EXPECT_TRUE(T().Meldungen().empty());
        EXPECT_EQ(T().Text(IDC_ZINSSATZ), "3");
    });
}

std::string Wegname(const ::testing::TestParamInfo<Schliessweg>& weg) {
    static const char* const namen[] = {"Escape", "AltF4", "Schliessknopf", "WmClose", "ScClose"};
    return namen[static_cast<int>(weg.param)];
}

INSTANTIATE_TEST_SUITE_P(Konformitaet, SchliessenWirdAbgelehnt,
                         ::testing::Values(Schliessweg::Escape, Schliessweg::AltF4,
                                           Schliessweg::Schliessknopf, Schliessweg::WmClose,
                                           Schliessweg::ScClose),
                         Wegname);

// Enter on a field or the check box presses "Beenden", which reads the controls first; on a
// keypad key it presses that key, as Space does.
TEST_F(Konformitaet, EnterImFeldBeendetNachDemLeseschritt) {
    for (const int id : {IDC_GRUNDKAPITAL, IDC_ZINSSATZ, IDC_LAUFZEIT, IDC_ZINSJAHRE, IDC_ERGEBNIS,
                         IDC_ZINSEN_NACH, IDC_ZINSESZINS}) {
        SCOPED_TRACE(id);
        Neustart();
        const bool beschreibbar =
            id != IDC_ERGEBNIS && id != IDC_ZINSEN_NACH && id != IDC_ZINSESZINS;
        Laufe([&] {
            if (beschreibbar)
                T().Tippe(id, "42");
            else
                T().Klicke(id);
            ASSERT_EQ(T().Fokus(), id);
            T().Druecke(Taste::Enter);
            EXPECT_FALSE(T().Laeuft());
        });
        const Enddaten daten = T().Ende();
        EXPECT_EQ(daten.m_Grundkapital, id == IDC_GRUNDKAPITAL ? "42" : "");
        EXPECT_EQ(daten.m_Zinssatz, id == IDC_ZINSSATZ ? "42" : "");
        EXPECT_EQ(daten.m_ZinsJahre, id == IDC_ZINSJAHRE ? "42" : "");
        EXPECT_EQ(daten.m_bZinseszins, id == IDC_ZINSESZINS ? 0 : 1);  // the click unticked it
    }
}

TEST_F(Konformitaet, EnterUndLeertasteAufEinerTasteDrueckenSie) {
    Laufe([&] {
        T().Klicke(IDC_GRUNDKAPITAL);
        T().Fokussiere(IDC_TASTE_7);
        T().Druecke(Taste::Enter);
        EXPECT_EQ(T().Text(IDC_GRUNDKAPITAL), "7");
        T().Druecke(Taste::Leertaste);
        EXPECT_EQ(T().Text(IDC_GRUNDKAPITAL), "77");
        EXPECT_TRUE(T().Laeuft());
    });
}

// F1 goes to the application's help, which brings no content: nothing opens, nothing changes.
TEST_F(Konformitaet, F1AendertNichts) {
    Laufe([&] {
        T().Klicke(IDC_ZINSSATZ);
        T().Druecke(Taste::F1);
        T().Fokussiere(IDOK);
        T().Druecke(Taste::F1);
        EXPECT_TRUE(T().Laeuft());
        EXPECT_TRUE(T().NimmtEingaben());
        EXPECT_EQ(T().Fokus(), IDOK);
        EXPECT_TRUE(T().Meldungen().empty());
        EXPECT_EQ(T().Signaltoene(), 0);
    });
}

// The check box switches the query row, and Space on it as a click does; no text changes, the
// hidden years field keeps its own and takes no focus; a key's write step keeps the display.
TEST_F(Konformitaet, HakenSchaltetDieAbfragezeile) {
    Laufe([&] {
        T().SetzeText(IDC_ZINSJAHRE, "4");
        T().SetzeText(IDC_ZINSEN_NACH, "12.00");
        T().Klicke(IDC_ZINSJAHRE);
        T().Klicke(IDC_ZINSESZINS);
        EXPECT_FALSE(T().Angehakt(IDC_ZINSESZINS));
        ErwarteAbfragezeile(false);
        EXPECT_EQ(T().Text(IDC_ZINSJAHRE), "4");
        EXPECT_EQ(T().Text(IDC_ZINSEN_NACH), "12.00");

        T().Klicke(IDC_ZINSJAHRE);  // hidden: the click goes to whatever lies there
        EXPECT_NE(T().Fokus(), IDC_ZINSJAHRE);
        EXPECT_EQ(T().Programm().aktivesFeld, AktivesFeld::ZinsJahre);  // still the one before

        T().Fokussiere(IDC_ZINSESZINS);
        T().Druecke(Taste::Leertaste);
        EXPECT_TRUE(T().Angehakt(IDC_ZINSESZINS));
        ErwarteAbfragezeile(true);

        T().Klicke(IDC_ZINSESZINS);
        T().Tippe(IDC_GRUNDKAPITAL, "1");
        T().Klicke(IDC_TASTE_4);
        EXPECT_FALSE(T().Angehakt(IDC_ZINSESZINS));
        ErwarteAbfragezeile(false);

        T().Klicke(IDC_ZINSESZINS);
        T().Tippe(IDC_ZINSJAHRE, "5");
        EXPECT_EQ(T().Text(IDC_ZINSJAHRE), "5");
        EXPECT_EQ(T().Programm().aktivesFeld, AktivesFeld::ZinsJahre);
    });
}

// Result fields can be focused but take no typing; only a focus moves the active field, and
// leaving a field changes nothing.
TEST_F(Konformitaet, NurEinFokusMachtEinFeldAktiv) {
    Laufe([&] {
        T().Tippe(IDC_GRUNDKAPITAL, "5");
        T().Klicke(IDC_LAUFZEIT);
        EXPECT_EQ(T().Programm().aktivesFeld, AktivesFeld::Laufzeit);
        T().Tippe(IDC_ERGEBNIS, "7");
        EXPECT_EQ(T().Fokus(), IDC_ERGEBNIS);
        EXPECT_EQ(T().Text(IDC_ERGEBNIS), "");
        T().Klicke(IDC_ZINSESZINS);
        T().Klicke(IDC_ZINSESZINS);
        T().Klicke(IDC_TASTE_9);
        EXPECT_EQ(T().Programm().aktivesFeld, AktivesFeld::Laufzeit);
        EXPECT_EQ(T().Text(IDC_LAUFZEIT), "9");
        EXPECT_EQ(T().Text(IDC_GRUNDKAPITAL), "5");
    });
}

// Characters outside Windows-1252 become "?" as they are typed, the euro sign and umlauts
// stay, and the keypad goes on appending at the end of what was typed.
TEST_F(Konformitaet, GetippteZeichenBleibenInWindows1252) {
    Laufe([&] {
        T().Tippe(IDC_GRUNDKAPITAL, "1Ω2€\U0001F600ä中");
        EXPECT_EQ(T().Text(IDC_GRUNDKAPITAL), Utf8("1?2€?ä?"));
        T().Klicke(IDC_TASTE_3);
        EXPECT_EQ(T().Text(IDC_GRUNDKAPITAL), Utf8("1?2€?ä?3"));
    });
}

// Far beyond a toolkit's usual limit of 32767 characters for a line edit, through the data
// exchange and a key's write step unshortened.
TEST_F(Konformitaet, LangeTexteGehenDurchDenDatenaustauschUngekuerzt) {
    const std::string lang(40000, '7');
    Laufe([&] {
        T().SetzeText(IDC_GRUNDKAPITAL, CString(lang));
        T().Klicke(IDC_GRUNDKAPITAL);
        T().Klicke(IDC_TASTE_1);
        EXPECT_EQ(T().Text(IDC_GRUNDKAPITAL).Bytes(), lang + "1");
    });
}

// From "Beenden", the template's first tab stop, once round back to it, and with Shift+Tab
// once round the other way; tabbing into the fields makes each the active one in turn. With
// simple interest the hidden years field drops out of the round.
TEST_F(Konformitaet, TabFolgtDerVorlage) {
    std::vector<int> stopps;
    for (const std::int32_t id : Tabfolge(Hauptvorlage())) stopps.push_back(id);
    ASSERT_EQ(stopps.front(), IDOK);
    // The focus after each press of taste, once for every stop.
    auto gehe = [&](Taste taste, const std::vector<int>& erwartet) {
        std::vector<int> gesehen;
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            T().Druecke(taste);
            gesehen.push_back(T().Fokus());
        }
        EXPECT_EQ(gesehen, erwartet) << (taste == Taste::Tab ? "Tab" : "Shift+Tab");
    };
    // Forwards past the last stop on to the first, backwards past the first on to the last.
    auto vor = [](std::vector<int> reihe) {
        std::rotate(reihe.begin(), reihe.begin() + 1, reihe.end());
        return reihe;
    };
    auto zurueck = [](const std::vector<int>& reihe) {
        return std::vector<int>(reihe.rbegin(), reihe.rend());
    };
    Laufe([&] {
        ASSERT_EQ(T().Fokus(), IDOK);
        gehe(Taste::Tab, vor(stopps));
        EXPECT_EQ(T().Programm().aktivesFeld, AktivesFeld::ZinsJahre);
        gehe(Taste::UmschaltTab, zurueck(stopps));
        EXPECT_EQ(T().Programm().aktivesFeld, AktivesFeld::Grundkapital);

        T().Klicke(IDC_ZINSESZINS);
        T().Fokussiere(IDOK);
        std::vector<int> ohneJahre = stopps;
        std::erase(ohneJahre, IDC_ZINSJAHRE);
        gehe(Taste::Tab, vor(ohneJahre));
        gehe(Taste::UmschaltTab, zurueck(ohneJahre));
    });
}

// The dialog answers each control's colour request with the shell's rule for it: the surface
// in the brush's colour, the text in the rule's.
TEST_F(Konformitaet, FarbenNachDenRegelnDerShell) {
    Laufe([&] {
        const std::optional<Farben> flaeche = T().FarbenVon(0);
        ASSERT_TRUE(flaeche);
        EXPECT_EQ(flaeche->flaeche, kFarbeHintergrund);
        EXPECT_FALSE(flaeche->text) << "the dialog's answer sets a text colour";
        for (const DialogElement& e : Hauptvorlage().elemente) {
            const Farbregel* regel = FarbregelFuer(e.id);
            ASSERT_NE(regel, nullptr) << e.id;
            const std::optional<Farben> farben = T().FarbenVon(e.id);
            ASSERT_TRUE(farben) << e.id;
            EXPECT_EQ(farben->flaeche, regel->textHintergrund) << e.id;
            if (farben->text) {
                EXPECT_EQ(*farben->text, regel->textFarbe) << e.id;
            }
            if (farben->textHintergrund) {
                EXPECT_EQ(*farben->textHintergrund, regel->textHintergrund) << e.id;
            }
        }
    });
}

// The system menu ends in a separator, "Zinsentwicklung..." and the About entry, from the
// string table.
TEST_F(Konformitaet, SystemmenueEndetInZinsentwicklungUndInfo) {
    Laufe([&] {
        const std::vector<Menuepunkt> menue = T().Systemmenue();
        ASSERT_GE(menue.size(), 3u);
        const Menuepunkt* ende = menue.data() + menue.size() - 3;
        EXPECT_TRUE(ende[0].trenner);
        EXPECT_EQ(ende[1].id, static_cast<UINT>(IDM_ZINSENTWICKLUNG));
        EXPECT_EQ(ende[1].text, Utf8("&Zinsentwicklung..."));
        EXPECT_EQ(ende[2].id, static_cast<UINT>(IDM_ABOUTBOX));
        EXPECT_EQ(ende[2].text, Utf8("&Info über Ferolant..."));
    });
}

// System commands 16 to 31 open the About box, 32 to 47 the year-by-year window (the low four
// bits are the system's, the high word too), each modal over the dialog, which takes no input
// meanwhile and keeps its text; other commands go to the system and open nothing.
TEST_F(Konformitaet, SystembefehleOeffnenInfofensterUndZinsentwicklung) {
    struct Fall {
        UINT befehl;
        UINT vorlage;  // 0: none opens
    };
    const Fall faelle[] = {
        {0x0010, IDD_ABOUTBOX},
        {0x0011, IDD_ABOUTBOX},
        {0x001F, IDD_ABOUTBOX},
        {0x10010, IDD_ABOUTBOX},
        {0x0020, IDD_ZINSENTWICKLUNG},
        {0x002F, IDD_ZINSENTWICKLUNG},
        {0x10020, IDD_ZINSENTWICKLUNG},
        {0x000F, 0},
        {0x0030, 0},
    };
    std::vector<UINT> geoeffnet;
    T().BeiUnterdialog([&](UINT vorlage) {
        geoeffnet.push_back(vorlage);
        EXPECT_FALSE(T().NimmtEingaben());
        T().KlickeImHauptdialog(IDC_TASTE_1);  // blocked
        T().Klicke(vorlage == IDD_ABOUTBOX ? IDOK : IDCANCEL);
    });
    Laufe([&] {
        T().Tippe(IDC_GRUNDKAPITAL, "5");
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.befehl);
            const std::size_t vorher = geoeffnet.size();
            T().Systembefehl(fall.befehl);
            ASSERT_EQ(geoeffnet.size(), vorher + (fall.vorlage != 0 ? 1 : 0));
            if (fall.vorlage != 0) {
                EXPECT_EQ(geoeffnet.back(), fall.vorlage);
            }
            EXPECT_TRUE(T().Laeuft());
            EXPECT_TRUE(T().NimmtEingaben());
            EXPECT_FALSE(T().Minimiert());
            EXPECT_EQ(T().Text(IDC_GRUNDKAPITAL), "5");
        }
    });
}

// Where the backend cannot minimise at all, the commands leave the dialog shown as it was.
TEST_F(Konformitaet, MinimierenUndWiederherstellenAlsSystembefehle) {
    const std::string ohne = T().Fehlt(Fensterteil::Minimieren);
    Laufe([&] {
        T().Systembefehl(SC_MINIMIZE);
        EXPECT_EQ(T().Minimiert(), ohne.empty());
        T().Systembefehl(SC_RESTORE);
        EXPECT_FALSE(T().Minimiert());
        T().Klicke(IDC_GRUNDKAPITAL);
        T().Klicke(IDC_TASTE_1);
        EXPECT_EQ(T().Text(IDC_GRUNDKAPITAL), "1");
        EXPECT_TRUE(T().Laeuft());
    });
    if (!ohne.empty()) GTEST_SKIP() << "the dialog stayed as it was; minimising left out: " << ohne;
}

}  // namespace
}  // namespace konformitaet
