#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Ausgabe.h"
#include "Dialogziel.h"
#include "Skript.h"

namespace {

using replay::Aktion;
using replay::Feld;
using replay::Taste;

struct Zeilenfall {
    const char* zeile;
    Aktion::Art art;
    Feld feld;
    Taste taste;
    std::string text;  // Windows-1252
};

class GuteZeile : public ::testing::TestWithParam<Zeilenfall> {};

TEST_P(GuteZeile, WirdGelesen) {
    const Zeilenfall& f = GetParam();
    std::optional<replay::Skriptfehler> fehler;
    const auto aktion = replay::LiesZeile(f.zeile, 3, fehler);
    ASSERT_FALSE(fehler) << fehler->grund;
    ASSERT_TRUE(aktion);
    EXPECT_EQ(aktion->art, f.art);
    EXPECT_EQ(aktion->nummer, 3);
    if (f.art == Aktion::Art::Fokus || f.art == Aktion::Art::Tippe) {
        EXPECT_EQ(aktion->feld, f.feld);
    }
    if (f.art == Aktion::Art::Klicke) {
        EXPECT_EQ(aktion->taste, f.taste);
    }
    EXPECT_EQ(aktion->text.Bytes(), f.text);
}

using A = Aktion::Art;
constexpr Feld G = Feld::Grundkapital;
constexpr Taste X = Taste::Gleich;

INSTANTIATE_TEST_SUITE_P(
    Zeilen, GuteZeile,
    ::testing::Values(Zeilenfall{"focus ZinsenNach", A::Fokus, Feld::ZinsenNach, X, ""},
                      Zeilenfall{"type Zinssatz 3,5", A::Tippe, Feld::Zinssatz, X, "3,5"},
                      Zeilenfall{"type Laufzeit   2 3 ", A::Tippe, Feld::Laufzeit, X, "  2 3 "},
                      Zeilenfall{"type ZinsJahre ", A::Tippe, Feld::ZinsJahre, X, ""},
                      Zeilenfall{"type ZinsJahre", A::Tippe, Feld::ZinsJahre, X, ""},
                      Zeilenfall{"type Ergebnis 5", A::Tippe, Feld::Ergebnis, X, "5"},
                      Zeilenfall{"type Grundkapital 1\t0\x7f"
                                 "0\x01€ö中",
                                 A::Tippe, G, X, "100\x80\xF6?"},
                      // No C1 control is typed; a character outside the code page is "?".
                      Zeilenfall{"type Grundkapital 1\u0081\u009d2\u0080\u0085\u009f3\u2028",
                                 A::Tippe, G, X, "123?"},
                      Zeilenfall{"type Grundkapital 5\r", A::Tippe, G, X, "5"},
                      Zeilenfall{"key 0", A::Klicke, G, Taste::Ziffer0, ""},
                      Zeilenfall{"key 9", A::Klicke, G, Taste::Ziffer9, ""},
                      Zeilenfall{"key ,", A::Klicke, G, Taste::Komma, ""},
                      Zeilenfall{"key C", A::Klicke, G, Taste::C, ""},
                      Zeilenfall{"key C ALL\r", A::Klicke, G, Taste::CAll, ""},
                      Zeilenfall{"key =", A::Klicke, G, Taste::Gleich, ""},
                      Zeilenfall{"check", A::Haken, G, X, ""},
                      Zeilenfall{"show", A::Zeige, G, X, ""},
                      Zeilenfall{"table\r", A::Tabelle, G, X, ""}));

// "save" takes the rest of the line as the file's name, blanks and all, as UTF-8.
TEST(Skript, SaveNimmtDenRestDerZeileAlsPfad) {
    std::optional<replay::Skriptfehler> fehler;
    const auto aktion =
        LiesZeile("save Ordner mit Blank/Zinsentwicklung \xc3\xa4.csv\r", 3, fehler);
    ASSERT_TRUE(aktion);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(aktion->art, A::Speichere);
    EXPECT_EQ(aktion->pfad, "Ordner mit Blank/Zinsentwicklung \xc3\xa4.csv");
}

TEST(Skript, UebergehtEineBytereihenfolgemarkeAmAnfang) {
    std::istringstream ein("\xEF\xBB\xBFshow\n\xEF\xBB\xBFshow\n");
    const replay::Skript skript = replay::LiesSkript(ein);
    ASSERT_EQ(skript.aktionen.size(), 1u);
    ASSERT_TRUE(skript.fehler);
    EXPECT_EQ(skript.fehler->zeile, 2);  // only the file's first line may carry the mark
}

TEST(Skript, UebergehtLeereZeilenUndKommentare) {
    for (const char* zeile : {"", "\r", "   \t", "# type nothing", "#"}) {
        std::optional<replay::Skriptfehler> fehler;
        EXPECT_FALSE(replay::LiesZeile(zeile, 1, fehler)) << zeile;
        EXPECT_FALSE(fehler) << zeile;
    }
}

class SchlechteZeile : public ::testing::TestWithParam<const char*> {};

TEST_P(SchlechteZeile, IstFehlerMitZeilennummer) {
    std::optional<replay::Skriptfehler> fehler;
    EXPECT_FALSE(replay::LiesZeile(GetParam(), 7, fehler));
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->zeile, 7);
}

INSTANTIATE_TEST_SUITE_P(Zeilen, SchlechteZeile,
                         ::testing::Values("focus", "focus ", "focus Nirgends",
                                           "focus Grundkapital x", "focus grundkapital", "type",
                                           "type  5", "type Zinsen 5", "key", "key ", "key 10",
                                           "key c", "key CALL", "key C ALL ", "check now", "show ",
                                           "Show", " show", "press 5", "typeGrundkapital 5",
                                           "table 1", "save", "save ", "Table"));

TEST(Skript, HoertBeimErstenFehlerAuf) {
    std::istringstream ein("show\r\n\n# x\nkey 1\nkey 11\nshow\n");
    const replay::Skript skript = replay::LiesSkript(ein);
    ASSERT_EQ(skript.aktionen.size(), 2u);
    EXPECT_EQ(skript.aktionen[1].nummer, 4);
    ASSERT_TRUE(skript.fehler);
    EXPECT_EQ(skript.fehler->zeile, 5);
}

// What a message says of a bad line: the real fault, and the line quoted short and escaped.
struct Meldungsfall {
    const char* name;
    std::string zeile;
    std::string grund;
};

class Fehlermeldung : public ::testing::TestWithParam<Meldungsfall> {};

TEST_P(Fehlermeldung, NenntDenFehlerUndZitiertDieZeile) {
    std::optional<replay::Skriptfehler> fehler;
    EXPECT_FALSE(replay::LiesZeile(GetParam().zeile, 1, fehler));
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->grund, GetParam().grund);
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, Fehlermeldung,
    ::testing::Values(
        Meldungsfall{"BlankVorne", " show", "the line begins with a blank: \" show\""},
        Meldungsfall{"TabVorne", "\tshow", "the line begins with a tab: \"\\x09show\""},
        Meldungsfall{"TabNachAktion", "focus\tGrundkapital",
                     "a tab instead of a blank after \"focus\": \"focus\\x09Grundkapital\""},
        Meldungsfall{"TabNachFeld", "type Laufzeit\t5",
                     "a tab instead of a blank after the field name: \"type Laufzeit\\x095\""},
        Meldungsfall{"TabNachSave", "save\tx.csv",
                     "a tab instead of a blank after \"save\": \"save\\x09x.csv\""},
        Meldungsfall{"SaveOhnePfad", "save ", "file name missing: \"save \""},
        Meldungsfall{"TabInUnbekanntemWort", "press\t5",
                     "unknown action \"press\\x095\": \"press\\x095\""},
        Meldungsfall{"SteuerzeichenUndC1", "key \x1b[1m\xc2\x85",
                     "unknown key \"\\x1B[1m\\u0085\": \"key \\x1B[1m\\u0085\""},
        Meldungsfall{"KeinUtf8UndZeichenDerZitate", "x\xff\"\\",
                     "unknown action \"x\\xFF\\\"\\\\\": \"x\\xFF\\\"\\\\\""},
        // 80 characters shown, counted as characters, not bytes; then the length in bytes.
        Meldungsfall{"LangeZeileGekuerzt", "key " + std::string(100, 'x'),
                     "unknown key \"" + std::string(80, 'x') + "...\" (100 bytes): \"key " +
                         std::string(76, 'x') + "...\" (104 bytes)"},
        Meldungsfall{"UmlauteZaehlenEinmal", "show" + std::string(30, ' ') + "\xc3\xa4",
                     "text after \"show\": \"show" + std::string(30, ' ') + "\xc3\xa4\""}),
    [](const ::testing::TestParamInfo<Meldungsfall>& fall) { return fall.param.name; });

// A line may be 64 MiB long; one byte more is refused without reading on.
TEST(Skript, ZeileHoechstens64MiB) {
    std::istringstream gerade(std::string(replay::kZeileHoechstens, '#') + "\nshow\n");
    const replay::Skript gut = replay::LiesSkript(gerade);
    EXPECT_FALSE(gut.fehler);
    EXPECT_EQ(gut.aktionen.size(), 1u);

    std::istringstream zuLang("show\n" + std::string(replay::kZeileHoechstens + 1, '#') + "show\n");
    const replay::Skript schlecht = replay::LiesSkript(zuLang);
    ASSERT_TRUE(schlecht.fehler);
    EXPECT_EQ(schlecht.fehler->zeile, 2);
    EXPECT_EQ(schlecht.fehler->grund, "the line is longer than 64 MiB");
    EXPECT_EQ(schlecht.aktionen.size(), 1u);
}

TEST(Ausgabe, MaskiertZeilenumbruchUndBackslash) {
    EXPECT_EQ(replay::Maskiert(CString("a\\b\nc\x80")), "a\\\\b\\nc€");
    std::ostringstream aus;
    replay::Ausgabe ausgabe(aus);
    ausgabe.Meldung("x\n", "T\\");
    ausgabe.Abgelehnt("type Ergebnis 5");
    EXPECT_EQ(aus.str(), "message [T\\\\] x\\n\nrefused: type Ergebnis 5\n");
}

// While a box is open the controls still show the texts from before the command: the write
// step comes after it.
class Schnappschuss : public Meldungsempfaenger {
public:
    void Meldung(const CString&, const CString&) override { bilder.push_back(ziel->Zeige()); }
    replay::Spielziel* ziel = nullptr;
    std::vector<replay::Zustand> bilder;
};

// Runs the steps inside the real dialog's loop; the dialog must then end through "Beenden".
void ImDialog(Schnappschuss& schnappschuss,
              const std::function<void(replay::Spielziel&)>& schritte) {
    std::string fehler;
    EXPECT_TRUE(replay::LaufeDialog(
        schnappschuss,
        [&](replay::Spielziel& ziel) {
            schnappschuss.ziel = &ziel;
            schritte(ziel);
        },
        fehler))
        << fehler;
}

TEST(Dialogziel, BoxZeigtDieFelderVorDemBefehl) {
    Schnappschuss schnappschuss;
    ImDialog(schnappschuss, [&](replay::Spielziel& ziel) {
        ASSERT_TRUE(ziel.Tippe(Feld::Laufzeit, "10"));
        ziel.Klicke(Taste::Ziffer5);
        ASSERT_EQ(schnappschuss.bilder.size(), 1u);
        EXPECT_EQ(schnappschuss.bilder[0].texte[2], "10");
        EXPECT_EQ(ziel.Zeige().texte[2], "105");

        ziel.Klicke(Taste::Gleich);
        ASSERT_EQ(schnappschuss.bilder.size(), 2u);
        EXPECT_EQ(schnappschuss.bilder[1].texte[2], "105");
        EXPECT_EQ(ziel.Zeige().texte[2], "100");
    });
}

// Text typed on the keyboard counts for a key only through the read step, and "C ALL" has
// none: what was typed since the last command is simply gone.
TEST(Dialogziel, CAllVerwirftGetipptesOhneLesen) {
    Schnappschuss schnappschuss;
    ImDialog(schnappschuss, [&](replay::Spielziel& ziel) {
        ASSERT_TRUE(ziel.Tippe(Feld::Zinssatz, "4"));
        ziel.Haken();  // reads the form: the rate member now holds 4
        ASSERT_TRUE(ziel.Tippe(Feld::Zinssatz, "44"));
        ziel.Klicke(Taste::CAll);
        const replay::Zustand z = ziel.Zeige();
        for (const CString& text : z.texte) EXPECT_EQ(text, "");
        EXPECT_FALSE(z.zinseszins);
        EXPECT_EQ(z.aktiv, Feld::Zinssatz);
        EXPECT_FALSE(ziel.Fokus(Feld::ZinsJahre));
        EXPECT_TRUE(ziel.Fokus(Feld::Ergebnis));
        EXPECT_EQ(ziel.Zeige().aktiv, Feld::Zinssatz);
    });
}

// Every run starts as the program does: a session before leaves nothing behind.
TEST(Dialogziel, JederLaufBeginntWieDasProgramm) {
    Schnappschuss schnappschuss;
    ImDialog(schnappschuss, [&](replay::Spielziel& ziel) {
        ASSERT_TRUE(ziel.Tippe(Feld::Grundkapital, "7"));
        ziel.Haken();
    });
    ImDialog(schnappschuss, [&](replay::Spielziel& ziel) {
        const replay::Zustand z = ziel.Zeige();
        for (const CString& text : z.texte) EXPECT_EQ(text, "");
        EXPECT_TRUE(z.zinseszins);
        EXPECT_FALSE(z.aktiv);
    });
}

}  // namespace
