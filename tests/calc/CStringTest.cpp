#include <gtest/gtest.h>

#include <string>

#include "CString.h"

namespace {

struct Umwandlung {
    const char* utf8;
    std::string bytes;  // Windows-1252
};

class Utf8Nach1252 : public ::testing::TestWithParam<Umwandlung> {};

TEST_P(Utf8Nach1252, Wandelt) {
    EXPECT_EQ(CString::FromUtf8(GetParam().utf8).Bytes(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Utf8Nach1252,
    ::testing::Values(Umwandlung{"", ""}, Umwandlung{"Zinsen 12,5", "Zinsen 12,5"},
                      Umwandlung{"€", "\x80"}, Umwandlung{"ö", "\xF6"},
                      Umwandlung{"Überlauf",
                                 "\xDC"
                                 "berlauf"},
                      Umwandlung{"ß‰ŸÿÄ", "\xDF\x89\x9F\xFF\xC4"},
                      // outside the code page: one "?" per character, whatever its length
                      Umwandlung{"a中b😀c", "a?b?c"}, Umwandlung{"\u0080\u0101", "??"},
                      // invalid UTF-8: every byte that starts no valid sequence is a "?"
                      Umwandlung{"\xFF", "?"}, Umwandlung{"\xE2\x82", "??"},
                      Umwandlung{"x\xC0\xAFy", "x??y"}, Umwandlung{"\xED\xA0\x80", "???"},
                      Umwandlung{"\x80"
                                 "5",
                                 "?5"}));

TEST(CString, JedesByteUeberstehtDenWegUeberUtf8) {
    std::string alle;
    for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
    const CString text{alle};
    const std::string utf8 = text.ToUtf8();
    EXPECT_EQ(CString::FromUtf8(utf8).Bytes(), alle);
    EXPECT_EQ(CString("\x80\xF6").ToUtf8(), "€ö");
    EXPECT_EQ(CString("\x81").ToUtf8(), "\u0081");
}

TEST(CString, HatWertsemantik) {
    CString a = "12,5";
    CString b = a;
    b += '0';
    EXPECT_EQ(a, "12,5");
    EXPECT_EQ(b, "12,50");
    a = b;
    b.Empty();
    EXPECT_EQ(a, "12,50");
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(b, "");
}

TEST(CString, SuchenErsetzenEntfernen) {
    CString t = "1,0,5";
    EXPECT_EQ(t.Find(','), 1);
    EXPECT_EQ(t.Find(',', 2), 3);
    EXPECT_EQ(t.Find(',', 4), -1);
    EXPECT_EQ(t.Find(',', 99), -1);
    EXPECT_EQ(t.Replace(',', '.'), 2);
    EXPECT_EQ(t, "1.0.5");
    EXPECT_EQ(t.Replace(',', '.'), 0);
    CString u = ",1,,5,";
    EXPECT_EQ(u.Remove(','), 4);
    EXPECT_EQ(u, "15");
}

}  // namespace
