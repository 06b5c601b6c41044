// The conversion of dialog units that every backend uses, and the tab order a template gives.
#include <gtest/gtest.h>

#include "Dialogeinheiten.h"
#include "Ressourcen.h"

namespace {

using dialogeinheiten::Basiseinheiten;
using dialogeinheiten::Rechteck;

TEST(Dialogeinheiten, MulDivRoundsHalvesAwayFromZero) {
    struct Fall {
        const char* was;
        int a, b, c, ergebnis;
    };
    const Fall faelle[] = {
        {"exact", 8, 6, 4, 12},
        {"below a half rounds down", 5, 7, 4, 9},                 // 8.75
        {"a half rounds up", 3, 6, 4, 5},                         // 4.5
        {"a negative half rounds away from zero", -3, 6, 4, -5},  // -4.5
        {"beyond 32 bits in between", 1 << 20, 1 << 20, 1 << 20, 1 << 20},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(dialogeinheiten::MulDiv(f.a, f.b, f.c), f.ergebnis) << f.was;
}

TEST(Dialogeinheiten, AverageWidthRoundsToTheNearestPixel) {
    EXPECT_EQ(dialogeinheiten::AusSchrift(52 * 7, 16).x, 7);
    EXPECT_EQ(dialogeinheiten::AusSchrift(52 * 7 + 25, 16).x, 7);
    EXPECT_EQ(dialogeinheiten::AusSchrift(52 * 7 + 26, 16).x, 8);
    EXPECT_EQ(dialogeinheiten::AusSchrift(52 * 7, 16).y, 16);
}

TEST(Dialogeinheiten, QuarterWidthAndEighthHeight) {
    const Basiseinheiten e{7, 16};
    // x 127 -> 127 * 7 / 4 = 222.25; width 51 -> 89.25; y 189 -> 378; height 61 -> 122.
    EXPECT_EQ(dialogeinheiten::InPixeln(e, 127, 189, 51, 61), (Rechteck{222, 378, 89, 122}));
    EXPECT_EQ(dialogeinheiten::InPixeln(e, 2, 1, 0, 0), (Rechteck{4, 2, 0, 0}));  // 3.5 and 2
}

DialogElement Element(std::int32_t id, std::uint32_t stil) {
    DialogElement e;
    e.id = id;
    e.stil = stil;
    return e;
}

TEST(Tabfolge, VisibleEnabledTabStopsInTemplateOrder) {
    constexpr std::uint32_t kKind = 0x40000000, kSichtbar = 0x10000000, kTab = 0x00010000;
    constexpr std::uint32_t kGesperrt = 0x08000000;
    Dialogvorlage vorlage;
    vorlage.elemente = {
        Element(7, kKind | kSichtbar | kTab),
        Element(3, kKind | kSichtbar),                     // no tab stop: a label
        Element(9, kKind | kTab),                          // hidden
        Element(2, kKind | kSichtbar | kTab | kGesperrt),  // disabled
        Element(1, kKind | kSichtbar | kTab),              // template order, not id order
    };
    EXPECT_EQ(Tabfolge(vorlage), (std::vector<std::int32_t>{7, 1}));
}

}  // namespace
