#include "CString.h"

#include <algorithm>
#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::size_t Utf8Laenge(char32_t cp) {
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

// Writes the code point's UTF-8 bytes at out; returns the end of them.
char* SchreibeUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Decodes one code point at in[pos]; advances pos. Malformed input yields U+FFFD for one byte.
char32_t DecodeUtf8(std::string_view in, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(in[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1Fu, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0Fu, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07u, minimum = 0x10000;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (pos + static_cast<std::size_t>(length) > in.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(in[pos + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3Fu);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += static_cast<std::size_t>(length);
    return cp;
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80u];
    return byte;
}

bool UnicodeToCp1252(char32_t codePoint, unsigned char& byte) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        byte = static_cast<unsigned char>(codePoint);
        return true;
    }
    const auto* hit = std::find(kHighControls.begin(), kHighControls.end(), codePoint);
    if (hit == kHighControls.end()) return false;
    byte = static_cast<unsigned char>(0x80 + (hit - kHighControls.begin()));
    return true;
}

CString CString::FromUtf8(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        unsigned char byte = 0;
        const char32_t zeichen = DecodeUtf8(utf8, pos);
        if (zeichen == 0) continue;
        bytes += UnicodeToCp1252(zeichen, byte) ? static_cast<char>(byte) : '?';
    }
    return CString(std::move(bytes));
}

bool CString::KeepsUtf8(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        unsigned char byte = 0;
        const char32_t zeichen = DecodeUtf8(utf8, pos);
        if (zeichen == 0 || !UnicodeToCp1252(zeichen, byte)) return false;
    }
    return true;
}

void HaengeUtf8An(std::string& out, char32_t codePoint) {
    char bytes[4];
    out.append(bytes, SchreibeUtf8(bytes, codePoint));
}

std::string CString::ToUtf8() const {
    // The length first, then the bytes in place: the text is not grown, nor appended to
    // character by character.
    std::size_t laenge = 0;
    for (char ch : m_text) laenge += Utf8Laenge(Cp1252ToUnicode(static_cast<unsigned char>(ch)));
    std::string out(laenge, '\0');
    char* ende = out.data();
    for (char ch : m_text)
        ende = SchreibeUtf8(ende, Cp1252ToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

int CString::Find(char ch, int start) const {
    if (start < 0) start = 0;
    const auto at = m_text.find(ch, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(char old, char replacement) {
    int count = 0;
    for (char& c : m_text) {
        if (c == old) {
            c = replacement;
            ++count;
        }
    }
    return count;
}

int CString::Remove(char ch) {
    const auto before = m_text.size();
    std::erase(m_text, ch);
    return static_cast<int>(before - m_text.size());
}
