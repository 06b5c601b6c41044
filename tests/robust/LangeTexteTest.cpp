// Fields of a million characters: "=" and every key still give the right texts, and nothing of
// what the user typed is lost.
#include <string>

#include "Aufzeichnung.h"
#include "Rechner.h"

namespace {

// Other values here depend on this one: the exponent 1e1000003 below cancels exactly this many
// decimal places, and the comma test divides it by four without remainder.
constexpr std::size_t kMillion = 1'000'000;

// A million bytes from the upper half of the code page, none of which can start a number.
std::string HoheBytes() {
    // Cycles through 0x80 to 0xFF, so the text holds no digit, sign, comma or ASCII white space.
    std::string s(kMillion, '\0');
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>(0x80 + i % 0x80);
    return s;
}

class LangeTexte : public Rechnertest {};

TEST_F(LangeTexte, GleichLiestDieFuehrendeZahlUndBehaeltDenRest) {
    const std::string kapital = "1000" + std::string(kMillion, ',');  // 1000 then a million commas
    const std::string zinssatz = "5." + std::string(kMillion, '0');
    const std::string laufzeit = std::string(kMillion, '0') + "3";
    // After the commas become points, the principal reads "1000...." and the number ends at the
    // second point. The term's leading zeros leave 3, so the result is 1000 * 1.05^3 = 1157.625,
    // shown as 1157.63.
    form.m_Grundkapital = CString(kapital);
    form.m_Zinssatz = CString(zinssatz);
    form.m_Laufzeit = CString(laufzeit);
    form.m_bZinseszins = 1;

    Gleich(form, meldungen);

    EXPECT_TRUE(meldungen.boxen.empty());
    EXPECT_EQ(U(form.m_Ergebnis), "1157.63 €");
    EXPECT_EQ(U(form.m_ZinsenNach), "157.63 €");
    EXPECT_EQ(form.m_Grundkapital.Bytes(), "1000" + std::string(kMillion, '.'));
    EXPECT_EQ(form.m_Zinssatz.Bytes(), zinssatz);
    EXPECT_EQ(form.m_Laufzeit.Bytes(), laufzeit);
    EXPECT_EQ(form.m_ZinsJahre.Bytes(), laufzeit);  // the empty query takes the term's text
}

TEST_F(LangeTexte, MillionStelligeZahlenUndFremdeBytes) {
    struct Fall {
        std::string kapital;
        int zinseszins;
        const char* ergebnis;
        const char* zinsenNach;
    };
    // In order: a number too large for a double; one so small that it becomes 0; 10^-1000000 *
    // 10^1000003 = 1000, which at simple interest gives 1100.00 after two years and 50.00 for one;
    // foreign bytes in front, which leave no number and count as 0; and leading spaces, which are
    // skipped, with foreign bytes behind that end the number.
    const Fall faelle[] = {
        {"1" + std::string(kMillion, '0'), 1, "Überlauf", "Überlauf"},
        {"0." + std::string(kMillion, '0') + "1", 1, "0.00 €", "0.00 €"},
        {"0." + std::string(kMillion - 1, '0') + "1e1000003", 0, "1100.00 €", "50.00 €"},
        {HoheBytes() + "1000", 1, "0.00 €", "0.00 €"},
        {std::string(kMillion, ' ') + "1000" + HoheBytes(), 1, "1102.50 €", "102.50 €"},
    };
    for (const Fall& f : faelle) {
        // Shortened, or a failure would print a million characters.
        SCOPED_TRACE(f.kapital.substr(0, 20));
        // A fresh form empties the query years, which "=" filled with the term's text in the
        // previous case. The recorded messages are not reset, so the check after the loop covers
        // all cases.
        form = FerolantFormular{};
        form.m_Grundkapital = CString(f.kapital);
        form.m_Zinssatz = "5";
        form.m_Laufzeit = "2";
        form.m_bZinseszins = f.zinseszins;
        Gleich(form, meldungen);
        EXPECT_EQ(U(form.m_Ergebnis), f.ergebnis);
        EXPECT_EQ(U(form.m_ZinsenNach), f.zinsenNach);
        EXPECT_EQ(form.m_Grundkapital.Bytes(), f.kapital);
    }
    EXPECT_TRUE(meldungen.boxen.empty());
}

TEST_F(LangeTexte, JahreMitEinerMillionStellen) {
    form.m_Grundkapital = "1000";
    form.m_Zinssatz = "5";
    form.m_Laufzeit = "3";
    form.m_ZinsJahre = CString("2," + std::string(kMillion, '0'));
    // The query reads as 2 years: 1000 * 1.05^2 - 1000 = 102.50. That is the compound figure,
    // reached with m_bZinseszins left at its starting value; simple interest would show 50.00.
    Gleich(form, meldungen);
    EXPECT_EQ(U(form.m_ZinsenNach), "102.50 €");
    EXPECT_EQ(form.m_ZinsJahre.Bytes(), "2." + std::string(kMillion, '0'));

    // a million-digit query far above the term
    form.m_ZinsJahre = CString(std::string(kMillion, '9'));
    Gleich(form, meldungen);
    EXPECT_EQ(U(form.m_ZinsenNach), "Eingabe-Fehler");
    // One box in total, so the first "=" with the valid query gave none.
    ASSERT_EQ(meldungen.boxen.size(), 1u);
    EXPECT_EQ(meldungen.boxen[0].caption, meldung::JahreUeberLaufzeit().caption);
}

TEST_F(LangeTexte, ZiffernHaengenAnEineMillionZeichenAn) {
    const std::string lang = HoheBytes();
    form.m_Grundkapital = CString(lang);
    form.m_Zinssatz = CString(std::string(kMillion, '0'));  // many zeros are not a lone "0"
    form.m_Laufzeit = CString(std::string(kMillion, '0') + "50");
    AktiviereGrundkapital();
    // The term reads as 50, so none of the ten digits may warn.
    for (char d = '0'; d <= '9'; ++d) Ziffer(form, d, meldungen);
    EXPECT_EQ(form.m_Grundkapital.Bytes(), lang + "0123456789");
    EXPECT_EQ(form.m_Zinssatz.Bytes(), std::string(kMillion, '0'));
    EXPECT_TRUE(meldungen.boxen.empty());

    // a million-character term above 100 warns on every digit, and keeps its text
    form.m_Laufzeit = CString("1" + std::string(kMillion, '0'));
    // The warning does not hold the digit back: "12" still joins the principal.
    Ziffer(form, '1', meldungen);
    Ziffer(form, '2', meldungen);
    EXPECT_EQ(meldungen.boxen.size(), 2u);
    EXPECT_EQ(form.m_Laufzeit.Bytes(), "1" + std::string(kMillion, '0'));
    EXPECT_EQ(form.m_Grundkapital.Bytes(), lang + "012345678912");
}

TEST_F(LangeTexte, KommaCUndCAll) {
    std::string jahre;
    // Builds "1,1,1,..." with 250,000 ones and as many commas; a single key press removes all the
    // commas and gives one message.
    for (std::size_t i = 0; i < kMillion / 2; ++i) jahre += i % 2 ? ',' : '1';
    form.m_ZinsJahre = CString(jahre);
    AktiviereZinsJahre();
    Komma(form, meldungen);
    EXPECT_EQ(form.m_ZinsJahre.Bytes(), std::string(kMillion / 4, '1'));
    EXPECT_EQ(meldungen.boxen.size(), 1u);

    const std::string ohneKomma(kMillion, '7');
    form.m_Grundkapital = CString(ohneKomma);
    AktiviereGrundkapital();
    Komma(form, meldungen);
    // The second press finds the comma already there and adds no other.
    Komma(form, meldungen);
    EXPECT_EQ(form.m_Grundkapital.Bytes(), ohneKomma + ",");

    // Clears just the active field, the principal; the query years keep their text.
    LoescheFeld(form);
    EXPECT_TRUE(form.m_Grundkapital.IsEmpty());
    EXPECT_EQ(form.m_ZinsJahre.Bytes(), std::string(kMillion / 4, '1'));

    // Filled first, so that the check below shows the result being cleared too.
    form.m_Ergebnis = CString(std::string(kMillion, 'x'));
    LoescheAlles(form);
    EXPECT_TRUE(form.m_ZinsJahre.IsEmpty());
    EXPECT_TRUE(form.m_Ergebnis.IsEmpty());
}

}  // namespace
