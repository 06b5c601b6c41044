// The compiled resource script, read back from the bytes linked into the program.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "EingebetteteRessourcen.h"
#include "Ressourcen.h"
#include "Versionsblock.h"
#include "resource.h"

namespace {

constexpr std::uint16_t kDeutsch = 0x0407;
constexpr std::uint16_t kEnglischUsa = 0x0409;

const Ressourcen& Res() {
    static const Ressourcen res(FerolantRessourcen());
    return res;
}

CString Cp1252(std::string_view utf8) { return CString::FromUtf8(utf8); }

TEST(Eingebettet, EveryResourceIsThereInItsLanguage) {
    ASSERT_TRUE(Res().Vollstaendig());
    struct Fall {
        std::uint16_t typ, name, sprache;
    };
    const std::array<Fall, 6> faelle = {{
        {RT_DIALOG_NR, IDD_ABOUTBOX, kDeutsch},
        {RT_DIALOG_NR, IDD_FEROLANT_DIALOG, kDeutsch},
        {RT_STRING_NR, (IDS_ABOUTBOX >> 4) + 1, kDeutsch},
        {RT_GROUP_ICON_NR, IDR_MAINFRAME, kDeutsch},
        {RT_VERSION_NR, 1, kDeutsch},
        {RT_MANIFEST_NR, 1, kEnglischUsa},
    }};
    for (const auto& f : faelle) {
        const auto* eintrag = Res().Finde(f.typ, f.name);
        ASSERT_NE(eintrag, nullptr) << "type " << f.typ << " name " << f.name;
        EXPECT_EQ(eintrag->sprache, f.sprache) << "type " << f.typ << " name " << f.name;
    }
    // No resource in any other language.
    for (const auto& eintrag : Res().Eintraege()) {
        if (eintrag.daten.empty()) continue;  // the file's leading empty entry
        EXPECT_TRUE(
            eintrag.sprache == kDeutsch ||
            (eintrag.typ == RessourcenId::Zahl(RT_MANIFEST_NR) && eintrag.sprache == kEnglischUsa));
    }
}

TEST(Eingebettet, MainTemplateHeader) {
    const auto dlg = Res().Dialog(IDD_FEROLANT_DIALOG);
    ASSERT_TRUE(dlg.has_value());
    EXPECT_TRUE(dlg->erweitert);
    EXPECT_EQ(dlg->stil, 0x90CA08C5u);
    EXPECT_EQ(dlg->exStil, 0x00040000u);
    EXPECT_EQ(dlg->hilfeId, 0u);
    EXPECT_EQ(dlg->x, 0);
    EXPECT_EQ(dlg->y, 0);
    EXPECT_EQ(dlg->cx, 178);
    EXPECT_EQ(dlg->cy, 274);
    EXPECT_TRUE(dlg->menue.IstLeer());
    EXPECT_TRUE(dlg->klasse.IstLeer());
    EXPECT_EQ(dlg->titel, CString("Quarvel          Brellmoor"));
    ASSERT_TRUE(dlg->hatSchrift);
    EXPECT_EQ(dlg->punktgroesse, 10);
    EXPECT_EQ(dlg->gewicht, 400);
    EXPECT_FALSE(dlg->kursiv);
    EXPECT_EQ(dlg->zeichensatz, 0);
    EXPECT_EQ(dlg->schriftart, CString("Microsoft Sans Serif"));
}

struct Steuerelement {
    std::int32_t id;
    std::uint16_t klasse;
    const char* text;  // UTF-8
    std::int16_t x, y, cx, cy;
    std::uint32_t stil, exStil;
};

constexpr std::uint32_t kEingabe = 0x50810081;    // child, visible, border, tab stop, centred
constexpr std::uint32_t kAusgabe = 0x50810881;    // the same, read-only
constexpr std::uint32_t kTaste = 0x50010000;      // child, visible, tab stop, push button
constexpr std::uint32_t kLabel = 0x50020000;      // child, visible, group, left text
constexpr std::uint32_t kVersteckt = 0x40020000;  // the same, not visible
constexpr std::uint32_t kLinie = 0x50000010;      // child, visible, etched horizontal line
constexpr std::uint32_t kVersenkt = 0x00020200;   // client edge and static edge

// In template order, which is the tab order.
constexpr std::array<Steuerelement, 34> kHauptfenster = {{
    {1, KLASSE_BUTTON, "Beenden", 127, 0, 51, 14, 0x50010001, 0},
    {1003, KLASSE_EDIT, "", 24, 22, 72, 14, kEingabe, kVersenkt},
    {1001, KLASSE_EDIT, "", 42, 52, 36, 14, kEingabe, kVersenkt},
    {1002, KLASSE_EDIT, "", 42, 85, 36, 14, kEingabe, kVersenkt},
    {1016, KLASSE_EDIT, "", 48, 161, 22, 14, kEingabe, kVersenkt},
    {2, KLASSE_BUTTON, "Abbrechen", 7, 0, 6, 14, 0x48010000, 0},
    {1000, KLASSE_EDIT, "", 24, 125, 72, 14, kAusgabe, kVersenkt},
    {1004, KLASSE_BUTTON, "5", 32, 205, 24, 14, kTaste, 0},
    {1005, KLASSE_BUTTON, "6", 58, 205, 24, 14, kTaste, 0},
    {1006, KLASSE_BUTTON, "1", 6, 221, 24, 14, kTaste, 0},
    {1007, KLASSE_BUTTON, "2", 32, 221, 24, 14, kTaste, 0},
    {1008, KLASSE_BUTTON, "0", 6, 237, 24, 14, kTaste, 0},
    {1009, KLASSE_BUTTON, "7", 6, 189, 24, 14, kTaste, 0},
    {1010, KLASSE_BUTTON, "3", 58, 221, 24, 14, kTaste, 0},
    {1011, KLASSE_BUTTON, ",", 32, 237, 24, 14, kTaste, 0},
    {1012, KLASSE_BUTTON, "4", 6, 205, 24, 14, kTaste, 0},
    {1013, KLASSE_BUTTON, "8", 32, 189, 24, 14, kTaste, 0},
    {1014, KLASSE_BUTTON, "9", 58, 189, 24, 14, kTaste, 0},
    {1015, KLASSE_BUTTON, "C", 58, 237, 24, 14, kTaste, kVersenkt},
    {-1, KLASSE_STATIC, "Ergebnis", 46, 115, 27, 8, kLabel, 0},
    {-1, KLASSE_STATIC, "Grundkapital", 41, 12, 39, 8, kLabel, 0},
    {-1, KLASSE_STATIC, "Zinssatz in %", 39, 42, 41, 8, kLabel, 0},
    {-1, KLASSE_STATIC, "Laufzeit ( Jahre )", 33, 75, 53, 8, kLabel, 0},
    {-1, KLASSE_STATIC, "", 26, 107, 68, 1, kLinie, 0},
    {1024, KLASSE_STATIC, "Zinsen nach", 8, 163, 37, 8, kLabel, 0},
    {-1, KLASSE_STATIC, "", 27, 150, 66, 1, kLinie, 0},
    {1025, KLASSE_STATIC, "Jahr(en) sind", 73, 163, 41, 8, kLabel, 0},
    {1017, KLASSE_EDIT, "", 115, 161, 60, 14, kAusgabe, kVersenkt},
    {1018, KLASSE_BUTTON, "=", 86, 189, 24, 61, kTaste, 0x00000001},
    {1019, KLASSE_BUTTON, "Berechnung mit", 119, 213, 63, 10, 0x50010003, 0},
    {1020, KLASSE_STATIC, "Zinseszinsen", 128, 223, 40, 8, kLabel, 0},
    {1022, KLASSE_STATIC, "Zinsen pro Jahr", 122, 144, 51, 8, kVersteckt, 0},
    {1023, KLASSE_STATIC, "ohne Zinseszins", 122, 152, 53, 8, kVersteckt, 0},
    {1021, KLASSE_BUTTON, "C ALL", 58, 253, 24, 14, kTaste, kVersenkt},
}};

constexpr std::array<Steuerelement, 4> kInfofenster = {{
    {-1, KLASSE_STATIC, nullptr, 14, 14, 21, 20, 0x50000003, 0},  // the icon, see below
    {-1, KLASSE_STATIC, "Ferolant, Version 1.0", 42, 14, 114, 8, 0x50020080, 0},
    {-1, KLASSE_STATIC, "Copyright (C) 2026", 42, 26, 114, 8, 0x50020000, 0},
    {1, KLASSE_BUTTON, "OK", 113, 41, 50, 14, 0x50030001, 0},
}};

template <std::size_t N>
void PruefeSteuerelemente(const Dialogvorlage& dlg, const std::array<Steuerelement, N>& soll) {
    ASSERT_EQ(dlg.elemente.size(), N);
    for (std::size_t i = 0; i < N; ++i) {
        const auto& ist = dlg.elemente[i];
        const auto& s = soll[i];
        SCOPED_TRACE("control " + std::to_string(i + 1) + " (id " + std::to_string(s.id) + ")");
        EXPECT_EQ(ist.id, s.id);
        EXPECT_EQ(ist.klasse, RessourcenId::Zahl(s.klasse));
        if (s.text) {
            EXPECT_FALSE(ist.titel.istZahl);
            EXPECT_EQ(ist.titel.Text(), Cp1252(s.text));
        }
        EXPECT_EQ(ist.x, s.x);
        EXPECT_EQ(ist.y, s.y);
        EXPECT_EQ(ist.cx, s.cx);
        EXPECT_EQ(ist.cy, s.cy);
        EXPECT_EQ(ist.stil, s.stil) << std::hex << ist.stil;
        EXPECT_EQ(ist.exStil, s.exStil) << std::hex << ist.exStil;
        EXPECT_EQ(ist.hilfeId, 0u);
        EXPECT_TRUE(ist.erzeugungsDaten.empty());
    }
}

TEST(Eingebettet, MainTemplateControls) {
    const auto dlg = Res().Dialog(IDD_FEROLANT_DIALOG);
    ASSERT_TRUE(dlg.has_value());
    PruefeSteuerelemente(*dlg, kHauptfenster);
}

TEST(Eingebettet, AboutTemplate) {
    const auto dlg = Res().Dialog(IDD_ABOUTBOX);
    ASSERT_TRUE(dlg.has_value());
    EXPECT_TRUE(dlg->erweitert);
    EXPECT_EQ(dlg->stil, 0x80C800C8u);
    EXPECT_EQ(dlg->exStil, 0u);
    EXPECT_EQ(dlg->x, 0);
    EXPECT_EQ(dlg->y, 0);
    EXPECT_EQ(dlg->cx, 170);
    EXPECT_EQ(dlg->cy, 62);
    EXPECT_TRUE(dlg->menue.IstLeer());
    EXPECT_TRUE(dlg->klasse.IstLeer());
    EXPECT_EQ(dlg->titel, Cp1252("Info über Ferolant"));
    EXPECT_EQ(dlg->titel.Bytes(),
              "Info \xFC"
              "ber Ferolant");
    ASSERT_TRUE(dlg->hatSchrift);
    EXPECT_EQ(dlg->punktgroesse, 8);
    EXPECT_EQ(dlg->gewicht, 0);
    EXPECT_FALSE(dlg->kursiv);
    EXPECT_EQ(dlg->zeichensatz, 1);
    EXPECT_EQ(dlg->schriftart, CString("MS Shell Dlg"));
    PruefeSteuerelemente(*dlg, kInfofenster);
    // The icon static names the icon group by number.
    EXPECT_EQ(dlg->elemente[0].titel, RessourcenId::Zahl(IDR_MAINFRAME));
}

TEST(Eingebettet, AboutMenuString) {
    const auto text = Res().LadeString(IDS_ABOUTBOX);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->Bytes(),
              "&Info \xFC"
              "ber Ferolant...");
    // Its neighbours in the same block are not the program's.
    EXPECT_FALSE(Res().LadeString(IDS_ABOUTBOX - 1).has_value());
    EXPECT_FALSE(Res().LadeString(IDS_ABOUTBOX + 1).has_value());
}

TEST(Eingebettet, VersionBlock) {
    const auto info = Versionsblock(Res());
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->dateiVersionHoch, 0x00010000u);
    EXPECT_EQ(info->dateiVersionNiedrig, 0x00000001u);
    EXPECT_EQ(info->produktVersionHoch, 0x00010000u);
    EXPECT_EQ(info->produktVersionNiedrig, 0x00000001u);
    EXPECT_EQ(info->flagsMaske, 0x3Fu);
    EXPECT_EQ(info->flags, 0u);
    EXPECT_EQ(info->betriebssystem, 0x00040004u);  // VOS_NT_WINDOWS32
    EXPECT_EQ(info->dateityp, 1u);                 // VFT_APP
    EXPECT_EQ(info->untertyp, 0u);

    ASSERT_EQ(info->tabellen.size(), 1u);
    EXPECT_EQ(info->tabellen[0].schluessel, u"040704b0");
    const std::array<std::pair<std::u16string_view, std::u16string_view>, 7> soll = {{
        {u"CompanyName", u"Brellmoor"},
        {u"FileDescription", u"Ferolant"},
        {u"FileVersion", u"1.0.0.1"},
        {u"InternalName", u"Ferolant.exe"},
        {u"OriginalFilename", u"Ferolant.exe"},
        {u"ProductName", u"Quarvel"},
        {u"ProductVersion", u"1.0.0.1"},
    }};
    ASSERT_EQ(info->tabellen[0].werte.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_EQ(info->tabellen[0].werte[i].schluessel, soll[i].first);
        EXPECT_EQ(info->tabellen[0].werte[i].text, soll[i].second);
    }
    EXPECT_EQ(info->uebersetzungen, std::vector<std::uint32_t>{0x04B00407u});
}

TEST(Eingebettet, Manifest) {
    const auto daten = Manifest(Res());
    ASSERT_FALSE(daten.empty());
    const std::string text(daten.begin(), daten.end());
    const std::array<std::string_view, 11> teile = {
        R"(encoding="UTF-8")",
        R"(version="1.0.0.0")",
        R"(name="Microsoft.Windows.OLEDB")",
        "<description>F\xC3\xBCgen Sie hier die Anwendungsbeschreibung ein</description>",
        R"(name="Microsoft.Windows.Common-Controls")",
        R"(version="6.0.0.0")",
        R"(publicKeyToken="6595b64144ccf1df")",
        R"(language="*")",
        R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)",
        R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>)",
        R"(type="win32")",
    };
    for (const auto teil : teile) EXPECT_NE(text.find(teil), std::string::npos) << teil;
    // The executable is built for x86-64: both identities name that architecture.
    std::size_t anzahl = 0;
    for (auto at = text.find("processorArchitecture="); at != std::string::npos;
         at = text.find("processorArchitecture=", at + 1)) {
        EXPECT_EQ(text.compare(at, 29, R"(processorArchitecture="amd64")"), 0);
        ++anzahl;
    }
    EXPECT_EQ(anzahl, 2u);
}

std::uint32_t Gross32(std::span<const unsigned char> d, std::size_t at) {
    return (std::uint32_t{d[at]} << 24) | (std::uint32_t{d[at + 1]} << 16) |
           (std::uint32_t{d[at + 2]} << 8) | d[at + 3];
}

std::uint32_t Klein32(std::span<const unsigned char> d, std::size_t at) {
    return d[at] | (std::uint32_t{d[at + 1]} << 8) | (std::uint32_t{d[at + 2]} << 16) |
           (std::uint32_t{d[at + 3]} << 24);
}

// Checks a PNG's header block: size, 8 bits per channel, RGBA.
void PruefePngKopf(std::span<const unsigned char> png, std::uint32_t groesse) {
    ASSERT_GE(png.size(), 33u);
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(Gross32(png, 16), groesse);
    EXPECT_EQ(Gross32(png, 20), groesse);
    EXPECT_EQ(png[24], 8);  // bits per channel
    EXPECT_EQ(png[25], 6);  // RGBA
}

TEST(Eingebettet, IconGroupByDepthThenSize) {
    const auto gruppe = Res().Symbole(IDR_MAINFRAME);
    ASSERT_TRUE(gruppe.has_value());
    ASSERT_EQ(gruppe->bilder.size(), 15u);
    const std::array<int, 3> tiefen = {4, 8, 32};
    const std::array<int, 5> groessen = {256, 48, 32, 24, 16};
    for (std::size_t i = 0; i < 15; ++i) {
        const auto& bild = gruppe->bilder[i];
        const int tiefe = tiefen[i / 5];
        const int groesse = groessen[i % 5];
        SCOPED_TRACE("image " + std::to_string(i) + ": " + std::to_string(groesse) + " px, " +
                     std::to_string(tiefe) + " bpp");
        EXPECT_EQ(bild.Breite(), groesse);
        EXPECT_EQ(bild.Hoehe(), groesse);
        EXPECT_EQ(bild.bitsProPixel, tiefe);
        EXPECT_EQ(bild.farben, tiefe == 4 ? 16 : 0);
        EXPECT_EQ(bild.ebenen, 1);
        ASSERT_FALSE(bild.daten.empty());
        EXPECT_EQ(bild.groesse, bild.daten.size());
        EXPECT_EQ(bild.istPng, groesse == 256);
        if (bild.istPng) {
            PruefePngKopf(bild.daten, 256);
            continue;
        }
        // Device-independent bitmap: double height for the mask, the image's own depth.
        ASSERT_GE(bild.daten.size(), 40u);
        EXPECT_EQ(Klein32(bild.daten, 4), static_cast<std::uint32_t>(groesse));
        EXPECT_EQ(Klein32(bild.daten, 8), static_cast<std::uint32_t>(2 * groesse));
        EXPECT_EQ(bild.daten[14], tiefe);
    }
}

// The artwork itself: transparent corners, an opaque middle, and all three depths of a size
// agreeing on which pixels are transparent.
TEST(Eingebettet, IconImagesShowTheArtwork) {
    const auto gruppe = Res().Symbole(IDR_MAINFRAME);
    ASSERT_TRUE(gruppe.has_value());
    for (int groesse : {48, 32, 24, 16}) {
        std::vector<std::vector<bool>> deckung;
        for (const auto& bild : gruppe->bilder) {
            if (bild.Breite() != groesse) continue;
            SCOPED_TRACE(std::to_string(groesse) + " px, " + std::to_string(bild.bitsProPixel) +
                         " bpp");
            const auto rgba = DibSymbolAlsRgba(bild.daten);
            ASSERT_TRUE(rgba.has_value());
            ASSERT_EQ(rgba->breite, groesse);
            ASSERT_EQ(rgba->hoehe, groesse);
            auto alpha = [&](int x, int y) {
                return rgba->pixel[static_cast<std::size_t>((y * groesse + x) * 4 + 3)];
            };
            // The tile's rounded corners leave at most a faint edge in the corner pixels.
            EXPECT_LT(alpha(0, 0), 32);
            EXPECT_LT(alpha(groesse - 1, groesse - 1), 32);
            EXPECT_EQ(alpha(groesse / 2, groesse / 2), 255);
            // Somewhere the dialog's blue shows, more or less exactly.
            bool blau = false;
            for (std::size_t i = 0; i + 3 < rgba->pixel.size(); i += 4) {
                const auto* p = &rgba->pixel[i];
                blau = blau || (p[3] == 255 && p[0] < 30 && std::abs(p[1] - 164) < 30 &&
                                std::abs(p[2] - 211) < 30);
            }
            EXPECT_TRUE(blau);
            std::vector<bool> diese;
            for (std::size_t i = 3; i < rgba->pixel.size(); i += 4) {
                diese.push_back(rgba->pixel[i] != 0);
            }
            deckung.push_back(diese);
        }
        ASSERT_EQ(deckung.size(), 3u);
        EXPECT_EQ(deckung[0], deckung[1]) << groesse << " px: 4 and 8 bpp masks differ";
        // The 32-bit image keeps faint edge pixels that the others drop, never the reverse.
        for (std::size_t i = 0; i < deckung[0].size(); ++i) {
            if (deckung[0][i]) {
                EXPECT_TRUE(deckung[2][i]) << groesse << " px, pixel " << i;
            }
        }
    }
}

TEST(Eingebettet, ThemeIconsInEverySize) {
    for (int groesse : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string ordner = std::to_string(groesse) + "x" + std::to_string(groesse);
        const auto pfad =
            std::filesystem::path(FEROLANT_HICOLOR_DIR) / ordner / "apps" / "ferolant.png";
        std::ifstream datei(pfad, std::ios::binary);
        ASSERT_TRUE(datei) << pfad;
        const std::vector<unsigned char> png((std::istreambuf_iterator<char>(datei)), {});
        SCOPED_TRACE(pfad.string());
        PruefePngKopf(png, static_cast<std::uint32_t>(groesse));
    }
}

}  // namespace
