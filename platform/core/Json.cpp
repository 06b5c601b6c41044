#include "Json.h"

#include <charconv>
#include <iterator>

void JsonSchreiber::Wert() {
    if (m_nachSchluessel) {
        m_nachSchluessel = false;
        return;
    }
    if (!m_offen.empty()) {
        if (m_offen.back().belegt) m_text += ',';
        m_offen.back().belegt = true;
    }
}

void JsonSchreiber::Zeichenkette(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    m_text += '"';
    // The characters that go in as they are, in runs: one append each, not one per character.
    std::size_t lauf = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != 0x7F && c != '"' && c != '\\') continue;
        m_text.append(utf8.data() + lauf, i - lauf);
        lauf = i + 1;
        if (c == '"' || c == '\\') {
            m_text += '\\';
            m_text += c;
        } else if (c == '\n') {
            m_text += "\\n";
        } else if (c == '\r') {
            m_text += "\\r";
        } else if (c == '\t') {
            m_text += "\\t";
        } else {
            m_text += "\\u00";
            m_text += kHex[b >> 4];
            m_text += kHex[b & 0xF];
        }
    }
    m_text.append(utf8.data() + lauf, utf8.size() - lauf);
    m_text += '"';
}

JsonSchreiber& JsonSchreiber::Objekt() {
    Wert();
    m_text += '{';
    m_offen.push_back({'}', false});
    return *this;
}

JsonSchreiber& JsonSchreiber::Liste() {
    Wert();
    m_text += '[';
    m_offen.push_back({']', false});
    return *this;
}

JsonSchreiber& JsonSchreiber::Ende() {
    if (m_offen.empty()) return *this;
    m_text += m_offen.back().zu;
    m_offen.pop_back();
    return *this;
}

JsonSchreiber& JsonSchreiber::Schluessel(std::string_view name) {
    Wert();
    Zeichenkette(name);
    m_text += ':';
    m_nachSchluessel = true;
    return *this;
}

JsonSchreiber& JsonSchreiber::Text(std::string_view utf8) {
    Wert();
    Zeichenkette(utf8);
    return *this;
}

JsonSchreiber& JsonSchreiber::Zahl(long long zahl) {
    Wert();
    char ziffern[24];
    m_text.append(ziffern, std::to_chars(std::begin(ziffern), std::end(ziffern), zahl).ptr);
    return *this;
}

JsonSchreiber& JsonSchreiber::Wahrheit(bool ja) {
    Wert();
    m_text += ja ? "true" : "false";
    return *this;
}
