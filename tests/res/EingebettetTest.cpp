// The compiled resource script, read back from the bytes linked into the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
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
    EXPECT_TRUE(dlg->menue.IstLeer());
    EXPECT_TRUE(dlg->klasse.IstLeer());
    EXPECT_FALSE(dlg->titel.IsEmpty());
    ASSERT_TRUE(dlg->hatSchrift);
    EXPECT_EQ(dlg->punktgroesse, 10);
    EXPECT_EQ(dlg->gewicht, 400);
    EXPECT_FALSE(dlg->kursiv);
    EXPECT_EQ(dlg->zeichensatz, 0);
    EXPECT_EQ(dlg->schriftart, CString("Microsoft Sans Serif"));
}

constexpr std::uint32_t kEingabe = 0x50810081;    // child, visible, border, tab stop, centred
constexpr std::uint32_t kAusgabe = 0x50810881;    // the same, read-only
constexpr std::uint32_t kTaste = 0x50010000;      // child, visible, tab stop, push button
constexpr std::uint32_t kLabel = 0x50020000;      // child, visible, group, left text
constexpr std::uint32_t kVersteckt = 0x40020000;  // the same, not visible
constexpr std::uint32_t kLinie = 0x50000010;      // child, visible, etched horizontal line
constexpr std::uint32_t kVersenkt = 0x00020200;   // client edge and static edge

// A kind of control: its class and the style words the compiler must give it.
struct Art {
    const char* name;
    std::uint16_t klasse;
    std::uint32_t stil, exStil;
    int anzahl;  // controls of this kind in the template
};

// Each control of the template has exactly one of the kinds, and each kind its number of
// controls, whatever their places and texts: compilers differ in the default bits they keep
// when a statement names a style, and a statement with a wrong word shows here.
void PruefeArten(const Dialogvorlage& dlg, std::span<const Art> arten) {
    std::vector<int> gezaehlt(arten.size(), 0);
    for (const DialogElement& e : dlg.elemente) {
        SCOPED_TRACE("control " + std::to_string(e.id) + " " + e.titel.Text().ToUtf8());
        int treffer = 0;
        for (std::size_t i = 0; i < arten.size(); ++i) {
            const Art& a = arten[i];
            if (e.klasse == RessourcenId::Zahl(a.klasse) && e.stil == a.stil &&
                e.exStil == a.exStil) {
                ++gezaehlt[i];
                ++treffer;
            }
        }
        EXPECT_EQ(treffer, 1) << std::hex << "style " << e.stil << ", extended " << e.exStil;
        EXPECT_EQ(e.hilfeId, 0u);
        EXPECT_TRUE(e.erzeugungsDaten.empty());
    }
    for (std::size_t i = 0; i < arten.size(); ++i)
        EXPECT_EQ(gezaehlt[i], arten[i].anzahl) << arten[i].name;
}

TEST(Eingebettet, MainTemplateControlsCarryTheStylesOfTheirKind) {
    const auto dlg = Res().Dialog(IDD_FEROLANT_DIALOG);
    ASSERT_TRUE(dlg.has_value());
    const Art arten[] = {
        {"input field", KLASSE_EDIT, kEingabe, kVersenkt, 4},
        {"result field, read-only", KLASSE_EDIT, kAusgabe, kVersenkt, 2},
        {"default button", KLASSE_BUTTON, 0x50010001, 0, 1},
        {"hidden disabled button", KLASSE_BUTTON, 0x48010000, 0, 1},
        {"key", KLASSE_BUTTON, kTaste, 0, 11},
        {"key with a sunken edge", KLASSE_BUTTON, kTaste, kVersenkt, 2},
        {"key with a raised edge", KLASSE_BUTTON, kTaste, 0x00000001, 1},
        {"check box", KLASSE_BUTTON, 0x50010003, 0, 1},
        {"label", KLASSE_STATIC, kLabel, 0, 7},
        {"hidden label", KLASSE_STATIC, kVersteckt, 0, 2},
        {"separator", KLASSE_STATIC, kLinie, 0, 2},
    };
    PruefeArten(*dlg, arten);
    for (const DialogElement& e : dlg->elemente) EXPECT_FALSE(e.titel.istZahl) << e.id;
}

// Controls are found by id: each named control once, the unnamed statics as -1.
TEST(Eingebettet, MainTemplateIdsAreUnique) {
    const auto dlg = Res().Dialog(IDD_FEROLANT_DIALOG);
    ASSERT_TRUE(dlg.has_value());
    std::vector<std::int32_t> ids;
    for (const DialogElement& e : dlg->elemente)
        if (e.id != -1) ids.push_back(e.id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST(Eingebettet, AboutTemplate) {
    const auto dlg = Res().Dialog(IDD_ABOUTBOX);
    ASSERT_TRUE(dlg.has_value());
    EXPECT_TRUE(dlg->erweitert);
    EXPECT_EQ(dlg->stil, 0x80C800C8u);
    EXPECT_EQ(dlg->exStil, 0u);
    EXPECT_EQ(dlg->x, 0);
    EXPECT_EQ(dlg->y, 0);
    EXPECT_TRUE(dlg->menue.IstLeer());
    EXPECT_TRUE(dlg->klasse.IstLeer());
    // The script is UTF-8: its "ü" must come out as one character, 0xFC in Windows-1252.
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
    const Art arten[] = {
        {"icon", KLASSE_STATIC, 0x50000003, 0, 1},
        {"label without mnemonics", KLASSE_STATIC, 0x50020080, 0, 1},
        {"label", KLASSE_STATIC, kLabel, 0, 1},
        {"default button", KLASSE_BUTTON, 0x50030001, 0, 1},
    };
    PruefeArten(*dlg, arten);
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
