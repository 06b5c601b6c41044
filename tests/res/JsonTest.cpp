// The JSON writer through which the browser edition hands texts and structures to its page.
#include <gtest/gtest.h>

#include "Json.h"

namespace {

TEST(Json, CommasAndBracketsFollowTheNesting) {
    JsonSchreiber j;
    j.Objekt()
        .Feld("art", "Knopf")
        .Feld("id", 1018)
        .Feld("sichtbar", true)
        .Schluessel("leer")
        .Liste()
        .Ende()
        .Schluessel("eintraege")
        .Liste()
        .Objekt()
        .Feld("trenner", true)
        .Ende()
        .Objekt()
        .Feld("id", -16)
        .Feld("gesperrt", false)
        .Ende()
        .Zahl(3)
        .Ende()
        .Ende();
    EXPECT_EQ(j.Ergebnis(), R"({"art":"Knopf","id":1018,"sichtbar":true,"leer":[],)"
                            R"("eintraege":[{"trenner":true},{"id":-16,"gesperrt":false},3]})");
}

TEST(Json, TextsAreEscaped) {
    struct Fall {
        const char* was;
        std::string text;
        const char* json;
    };
    const Fall faelle[] = {
        {"quote and backslash", "a\"b\\c", R"("a\"b\\c")"},
        {"a menu entry's tab", "Schließen\tAlt+F4", R"("Schließen\tAlt+F4")"},
        {"a message's line ends", "Zeile 1 \nZeile 2\r\n", R"("Zeile 1 \nZeile 2\r\n")"},
        {"other control characters", std::string("\x01\x1f\x7f\0x", 5),
         R"("\u0001\u001f\u007f\u0000x")"},
        {"UTF-8 stays as it is", "1157.63 \xe2\x82\xac", "\"1157.63 \xe2\x82\xac\""},
        {"a script end tag stays text", "</script>", R"("</script>")"},
        {"empty", "", R"("")"},
    };
    for (const Fall& f : faelle) {
        JsonSchreiber j;
        j.Text(f.text);
        EXPECT_EQ(j.Ergebnis(), f.json) << f.was;
    }
    JsonSchreiber schluessel;
    schluessel.Objekt().Feld("a\"", "b").Ende();
    EXPECT_EQ(schluessel.Ergebnis(), R"({"a\"":"b"})");
}

}  // namespace
