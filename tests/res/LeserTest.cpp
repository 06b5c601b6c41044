// The resource reader on hand-made and damaged data.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EingebetteteRessourcen.h"
#include "Ressourcen.h"
#include "Versionsblock.h"
#include "resource.h"

namespace {

// Little-endian byte builder for resource data.
struct Bytes {
    std::vector<unsigned char> d;

    Bytes& B(unsigned wert) {
        d.push_back(static_cast<unsigned char>(wert));
        return *this;
    }
    Bytes& W(unsigned wert) { return B(wert & 0xFF).B((wert >> 8) & 0xFF); }
    Bytes& D(std::uint32_t wert) { return W(wert & 0xFFFF).W(wert >> 16); }
    Bytes& Text(std::u16string_view text) {
        for (char16_t c : text) W(c);
        return W(0);
    }
    Bytes& Zahl(unsigned wert) { return W(0xFFFF).W(wert); }
    Bytes& Id(const RessourcenId& id) { return id.istZahl ? Zahl(id.zahl) : Text(id.name); }
    Bytes& Ausrichten() {
        while (d.size() % 4) d.push_back(0);
        return *this;
    }
    Bytes& Anhaengen(const Bytes& andere) {
        d.insert(d.end(), andere.d.begin(), andere.d.end());
        return *this;
    }
    std::span<const unsigned char> Span() const { return d; }
};

// Appends one .res entry.
void Eintrag(Bytes& res, const RessourcenId& typ, const RessourcenId& name, std::uint16_t sprache,
             const Bytes& inhalt) {
    Bytes kopf;
    kopf.Id(typ).Id(name).Ausrichten().D(0).W(0x1030).W(sprache).D(0).D(0);
    res.D(static_cast<std::uint32_t>(inhalt.d.size()))
        .D(static_cast<std::uint32_t>(8 + kopf.d.size()))
        .Anhaengen(kopf)
        .Anhaengen(inhalt)
        .Ausrichten();
}

Bytes LeererAnfang() {
    Bytes res;
    Eintrag(res, RessourcenId::Zahl(0), RessourcenId::Zahl(0), 0, {});
    return res;
}

TEST(Leser, NamedTypesAndNamesWithPadding) {
    Bytes res = LeererAnfang();
    // Odd name lengths force padding after the names.
    Eintrag(res, RessourcenId::Name(u"DATEN"), RessourcenId::Name(u"ABC"), 0x0407,
            Bytes().B(1).B(2).B(3));
    Eintrag(res, RessourcenId::Name(u"DATEN"), RessourcenId::Name(u"ABC"), 0x0409, Bytes().B(9));
    Eintrag(res, RessourcenId::Zahl(10), RessourcenId::Zahl(7), 0x0407, Bytes().B(4));
    const Ressourcen r(res.Span());
    EXPECT_TRUE(r.Vollstaendig());
    ASSERT_EQ(r.Eintraege().size(), 4u);

    const auto* erster = r.Finde(RessourcenId::Name(u"DATEN"), RessourcenId::Name(u"ABC"));
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(erster->sprache, 0x0407);
    EXPECT_EQ(erster->speicherFlags, 0x1030);
    EXPECT_EQ(std::vector<unsigned char>(erster->daten.begin(), erster->daten.end()),
              (std::vector<unsigned char>{1, 2, 3}));
    const auto* englisch =
        r.Finde(RessourcenId::Name(u"DATEN"), RessourcenId::Name(u"ABC"), 0x0409);
    ASSERT_NE(englisch, nullptr);
    EXPECT_EQ(englisch->daten[0], 9);
    EXPECT_EQ(r.Finde(RessourcenId::Name(u"DATEN"), RessourcenId::Name(u"ABC"), 0x040C), nullptr);
    ASSERT_NE(r.Finde(10, 7), nullptr);
    EXPECT_EQ(r.Finde(10, 7)->daten[0], 4);
    // A number and a name are never the same resource.
    EXPECT_EQ(r.Finde(RessourcenId::Zahl(10), RessourcenId::Name(u"7")), nullptr);
}

// Damaged entry headers: the entries before the damage stay, nothing after it is read.
TEST(Leser, BadEntryLengthsStopTheFile) {
    struct Fall {
        const char* name;
        std::uint32_t datenGroesse;
        std::uint32_t kopfGroesse;
    };
    const Fall faelle[] = {
        {"data beyond the end", 1000, 32},
        {"huge data size", 0xFFFFFFFF, 32},
        {"header too short", 0, 8},
        {"header beyond the end", 0, 0xFFFFFFF0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Bytes res = LeererAnfang();
        Eintrag(res, RessourcenId::Zahl(10), RessourcenId::Zahl(1), 0, Bytes().D(42));
        res.D(f.datenGroesse).D(f.kopfGroesse).Zahl(10).Zahl(2).D(0).W(0).W(0).D(0).D(0).D(7);
        const Ressourcen r(res.Span());
        EXPECT_FALSE(r.Vollstaendig());
        EXPECT_EQ(r.Eintraege().size(), 2u);
        EXPECT_NE(r.Finde(10, 1), nullptr);
        EXPECT_EQ(r.Finde(10, 2), nullptr);
    }
}

TEST(Leser, EveryTruncationOfTheRealFileKeepsOnlyWholeEntries) {
    const auto voll = FerolantRessourcen();
    const Ressourcen ganz(voll);
    for (std::size_t laenge = 0; laenge < voll.size(); ++laenge) {
        const Ressourcen teil(voll.first(laenge));
        ASSERT_LE(teil.Eintraege().size(), ganz.Eintraege().size());
        for (std::size_t i = 0; i < teil.Eintraege().size(); ++i) {
            // Each entry that is read is whole and the same as in the full file.
            ASSERT_EQ(teil.Eintraege()[i].daten.data(), ganz.Eintraege()[i].daten.data());
            ASSERT_EQ(teil.Eintraege()[i].daten.size(), ganz.Eintraege()[i].daten.size());
        }
    }
}

// Cutting a template anywhere gives nothing rather than a partial or wrong template.
TEST(Leser, TruncatedTemplatesAndVersionBlocksGiveNothing) {
    const Ressourcen r(FerolantRessourcen());
    for (std::uint16_t id : {std::uint16_t{IDD_ABOUTBOX}, std::uint16_t{IDD_FEROLANT_DIALOG}}) {
        const auto* eintrag = r.Finde(RT_DIALOG_NR, id);
        ASSERT_NE(eintrag, nullptr);
        const auto voll = LiesDialogvorlage(eintrag->daten);
        ASSERT_TRUE(voll.has_value());
        for (std::size_t laenge = 0; laenge < eintrag->daten.size(); ++laenge) {
            const auto teil = LiesDialogvorlage(eintrag->daten.first(laenge));
            if (teil) {
                // Only padding may be missing at the end.
                EXPECT_EQ(*teil, *voll) << "template " << id << " cut at " << laenge;
            }
        }
    }
    const auto* version = r.Finde(RT_VERSION_NR, 1);
    ASSERT_NE(version, nullptr);
    for (std::size_t laenge = 0; laenge < version->daten.size(); ++laenge) {
        EXPECT_FALSE(LiesVersionsinfo(version->daten.first(laenge)).has_value()) << laenge;
    }
}

// A template whose item count promises more items than the data holds.
TEST(Leser, ItemCountBeyondTheData) {
    Bytes dlg;
    dlg.W(1).W(0xFFFF).D(0).D(0).D(0x80C80000).W(0xFFFF).W(0).W(0).W(10).W(10);
    dlg.W(0).W(0).Text(u"T");
    EXPECT_FALSE(LiesDialogvorlage(dlg.Span()).has_value());
}

// The classic template layout and the less usual item fields, built by hand.
TEST(Leser, ClassicTemplateAndNamedClasses) {
    Bytes dlg;
    dlg.D(0x80C80040).D(0x00000008).W(2).W(1).W(2).W(100).W(50);  // DS_SETFONT
    dlg.Zahl(5).Text(u"MeineKlasse").Text(u"Titel \u20AC").W(9).Text(u"Tahoma");
    dlg.Ausrichten();
    dlg.D(0x50000000).D(0x200).W(3).W(4).W(30).W(12).W(0xFFFF);  // id -1 in 16 bits
    dlg.Zahl(KLASSE_STATIC).Text(u"a\u0101").W(0);
    dlg.Ausrichten();
    dlg.D(0x50010000).D(0).W(5).W(6).W(7).W(8).W(1234);
    dlg.Text(u"Eigene").Zahl(77).W(2).B(0xAB).B(0xCD);
    const auto v = LiesDialogvorlage(dlg.Span());
    ASSERT_TRUE(v.has_value());
    EXPECT_FALSE(v->erweitert);
    EXPECT_EQ(v->stil, 0x80C80040u);
    EXPECT_EQ(v->exStil, 8u);
    EXPECT_EQ(v->cx, 100);
    EXPECT_EQ(v->menue, RessourcenId::Zahl(5));
    EXPECT_EQ(v->klasse.Text(), CString("MeineKlasse"));
    EXPECT_EQ(v->titel.Bytes(), "Titel \x80");
    ASSERT_TRUE(v->hatSchrift);
    EXPECT_EQ(v->punktgroesse, 9);
    EXPECT_EQ(v->schriftart, CString("Tahoma"));
    ASSERT_EQ(v->elemente.size(), 2u);
    EXPECT_EQ(v->elemente[0].id, -1);
    EXPECT_EQ(v->elemente[0].exStil, 0x200u);
    EXPECT_EQ(v->elemente[0].klasse, RessourcenId::Zahl(KLASSE_STATIC));
    EXPECT_EQ(v->elemente[0].titel.Text().Bytes(), "a?");
    EXPECT_EQ(v->elemente[1].id, 1234);
    EXPECT_EQ(v->elemente[1].klasse, RessourcenId::Name(u"Eigene"));
    EXPECT_EQ(v->elemente[1].titel, RessourcenId::Zahl(77));
    EXPECT_EQ(v->elemente[1].erzeugungsDaten, (std::vector<unsigned char>{0xAB, 0xCD}));
}

Bytes Stringblock(const std::vector<std::u16string>& texte) {
    Bytes block;
    for (const auto& t : texte) {
        block.W(static_cast<unsigned>(t.size()));
        for (char16_t c : t) block.W(c);
    }
    return block;
}

TEST(Leser, StringsByBlockAndIndex) {
    std::vector<std::u16string> texte(16);
    texte[0] = u"null";
    texte[15] = u"f\u00FCnfzehn";
    Bytes res = LeererAnfang();
    Eintrag(res, RessourcenId::Zahl(RT_STRING_NR), RessourcenId::Zahl(3), 0x0407,
            Stringblock(texte));  // ids 32 to 47
    // A block that ends after its fifth string: the rest is damaged, not empty.
    std::vector<std::u16string> kurz(5);
    kurz[4] = u"vier";
    Eintrag(res, RessourcenId::Zahl(RT_STRING_NR), RessourcenId::Zahl(4), 0x0407,
            Stringblock(kurz));
    // A length word that runs past the block.
    Eintrag(res, RessourcenId::Zahl(RT_STRING_NR), RessourcenId::Zahl(5), 0x0407,
            Bytes().W(500).W('x'));
    const Ressourcen r(res.Span());
    ASSERT_TRUE(r.Vollstaendig());
    EXPECT_EQ(r.LadeString(32), CString("null"));
    EXPECT_EQ(r.LadeString(47)->Bytes(), "f\xFCnfzehn");
    EXPECT_FALSE(r.LadeString(33).has_value());  // empty in its block
    EXPECT_FALSE(r.LadeString(31).has_value());  // block missing
    EXPECT_EQ(r.LadeString(52), CString("vier"));
    EXPECT_FALSE(r.LadeString(53).has_value());
    EXPECT_FALSE(r.LadeString(64).has_value());
}

TEST(Leser, IconGroupWithMissingImageAndDamagedDirectory) {
    Bytes gruppe;
    gruppe.W(0).W(1).W(2);
    gruppe.B(16).B(16).B(0).B(0).W(1).W(32).D(4).W(1);
    gruppe.B(0).B(0).B(0).B(0).W(1).W(32).D(8).W(2);  // its RT_ICON 2 is missing
    Bytes res = LeererAnfang();
    Eintrag(res, RessourcenId::Zahl(RT_ICON_NR), RessourcenId::Zahl(1), 0x0407, Bytes().D(40));
    Eintrag(res, RessourcenId::Zahl(RT_GROUP_ICON_NR), RessourcenId::Zahl(128), 0x0407, gruppe);
    Bytes kaputt;
    kaputt.W(0).W(1).W(3).B(16).B(16);  // promises three entries, holds part of one
    Eintrag(res, RessourcenId::Zahl(RT_GROUP_ICON_NR), RessourcenId::Zahl(129), 0x0407, kaputt);
    const Ressourcen r(res.Span());

    const auto g = r.Symbole(128);
    ASSERT_TRUE(g.has_value());
    ASSERT_EQ(g->bilder.size(), 2u);
    EXPECT_EQ(g->bilder[0].daten.size(), 4u);
    EXPECT_FALSE(g->bilder[0].istPng);
    EXPECT_EQ(g->bilder[1].Breite(), 256);
    EXPECT_TRUE(g->bilder[1].daten.empty());
    EXPECT_FALSE(r.Symbole(129).has_value());
    EXPECT_FALSE(r.Symbole(130).has_value());
}

// A 2 x 2 image at 4 bits per pixel with a mask, and a 32-bit one whose alpha is unused.
TEST(Leser, DibImagesDecodeWithTheirMasks) {
    auto kopf = [](Bytes& b, unsigned bits, unsigned farben) {
        b.D(40).D(2).D(4).W(1).W(bits).D(0).D(0).D(0).D(0).D(farben).D(0);
    };
    Bytes vier;
    kopf(vier, 4, 2);
    vier.B(0x00).B(0x00).B(0xFF).B(0);  // palette 0: red (stored blue, green, red)
    vier.B(0xFF).B(0x00).B(0x00).B(0);  // palette 1: blue
    // Colour rows bottom-up: bottom row "1 0", top row "0 1".
    vier.B(0x10).B(0).B(0).B(0);
    vier.B(0x01).B(0).B(0).B(0);
    // Mask rows bottom-up: bottom-left pixel transparent.
    vier.B(0x80).B(0).B(0).B(0);
    vier.B(0x00).B(0).B(0).B(0);
    const auto bild = DibSymbolAlsRgba(vier.Span());
    ASSERT_TRUE(bild.has_value());
    EXPECT_EQ(bild->pixel, (std::vector<unsigned char>{
                               255, 0, 0, 255, 0, 0, 255, 255,  // top: red, blue
                               0, 0, 255, 0, 255, 0, 0, 255,    // bottom: blue (masked), red
                           }));

    Bytes zweiunddreissig;
    kopf(zweiunddreissig, 32, 0);
    for (int i = 0; i < 4; ++i) zweiunddreissig.B(10).B(20).B(30).B(0);
    zweiunddreissig.B(0x40).B(0).B(0).B(0);  // bottom-right transparent
    zweiunddreissig.B(0x00).B(0).B(0).B(0);
    const auto alt = DibSymbolAlsRgba(zweiunddreissig.Span());
    ASSERT_TRUE(alt.has_value());
    EXPECT_EQ(alt->pixel[3], 255);
    EXPECT_EQ(alt->pixel[0], 30);
    EXPECT_EQ(alt->pixel[15], 0);

    // Without its mask a 4-bit image is damaged; cut headers and PNG data give nothing.
    EXPECT_FALSE(DibSymbolAlsRgba(std::span(vier.d).first(vier.d.size() - 4)).has_value());
    EXPECT_FALSE(DibSymbolAlsRgba(std::span(vier.d).first(30)).has_value());
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0};
    EXPECT_FALSE(DibSymbolAlsRgba(png).has_value());
}

TEST(Leser, Utf16ToWindows1252) {
    EXPECT_EQ(Utf16ZuCString(u"\u20AC \u00F6\u00FC\u00E4\u00DF").Bytes(), "\x80 \xF6\xFC\xE4\xDF");
    EXPECT_EQ(Utf16ZuCString(u"\u0100\u4E2D").Bytes(), "??");
    // A surrogate pair is one character outside the code page, a lone surrogate one too.
    EXPECT_EQ(Utf16ZuCString(u"a\U0001F600b").Bytes(), "a?b");
    const char16_t einsam[] = {u'x', 0xD800, u'y', 0xDC00, 0};
    EXPECT_EQ(Utf16ZuCString(einsam).Bytes(), "x?y?");
}

}  // namespace
