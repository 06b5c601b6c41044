// Narrow single-byte text in code page Windows-1252, with value semantics.
// All texts of the program's fields and messages are held this way; UTF-8 exists only at the
// edges (the toolkit, files, standard output).
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char* bytes)
        : m_text(bytes ? bytes : "") {}  // NOLINT: implicit like the platform's
    CString(const char* bytes, std::size_t length) : m_text(bytes, length) {}
    explicit CString(std::string bytes) : m_text(std::move(bytes)) {}

    // Conversions at the edges. A character outside Windows-1252 becomes "?"; invalid UTF-8
    // sequences count as such characters. U+0000 is dropped: a text the platform passes on ends
    // at its first NUL, so one kept here would cut off everything after it at the next step.
    static CString FromUtf8(std::string_view utf8);
    // Whether FromUtf8 keeps the text as it is (its ToUtf8 gives utf8 back), without a copy.
    static bool KeepsUtf8(std::string_view utf8);
    std::string ToUtf8() const;

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char GetAt(int index) const { return m_text[static_cast<std::size_t>(index)]; }
    const char* GetString() const { return m_text.c_str(); }
    operator const char*() const { return m_text.c_str(); }  // NOLINT: LPCTSTR conversion
    const std::string& Bytes() const { return m_text; }

    // Index of the first ch at or after start, or -1.
    int Find(char ch, int start = 0) const;
    // Replaces every old by replacement; returns how many were replaced.
    int Replace(char old, char replacement);
    // Removes every ch; returns how many were removed.
    int Remove(char ch);

    // Loads string resource id of the program; the text stays empty when it is missing.
    // Defined by the window layer (platform/layer/Resource.h), whose backend knows where the
    // resources live; code without the layer does not call it.
    bool LoadString(unsigned int id);

    CString& operator+=(const CString& other) {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(const char* other) {
        m_text += other;
        return *this;
    }
    CString& operator+=(char ch) {
        m_text += ch;
        return *this;
    }

    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend auto operator<=>(const CString& a, const CString& b) { return a.m_text <=> b.m_text; }

private:
    std::string m_text;
};

// One Windows-1252 byte as a Unicode code point, and back (returns false when the code point
// has no byte). The five bytes that Windows-1252 leaves undefined map to the C1 code points of
// the same value, as the platform's own conversion does, so every byte survives a round trip.
char32_t Cp1252ToUnicode(unsigned char byte);
bool UnicodeToCp1252(char32_t codePoint, unsigned char& byte);

// Appends the code point's UTF-8 bytes to out.
void HaengeUtf8An(std::string& out, char32_t codePoint);
