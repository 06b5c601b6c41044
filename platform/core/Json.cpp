#include "Json.h"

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
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            m_text += '\\';
            m_text += c;
        } else if (c == '\n') {
            m_text += "\\n";
        } else if (c == '\r') {
            m_text += "\\r";
        } else if (c == '\t') {
            m_text += "\\t";
        } else if (b < 0x20 || b == 0x7F) {
            m_text += "\\u00";
            m_text += kHex[b >> 4];
            m_text += kHex[b & 0xF];
        } else {
            m_text += c;
        }
    }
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
    m_text += std::to_string(zahl);
    return *this;
}

JsonSchreiber& JsonSchreiber::Wahrheit(bool ja) {
    Wert();
    m_text += ja ? "true" : "false";
    return *this;
}
