#include "Skript.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ios>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace replay {

namespace {

bool IstLeer(std::string_view zeile) {
    return std::all_of(zeile.begin(), zeile.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The length of the UTF-8 sequence that begins at text[i], or 0 when none valid begins there.
std::size_t Utf8Laenge(std::string_view text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = 0;
    char32_t zeichen = 0;
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        zeichen = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        zeichen = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        zeichen = b & 0x07u;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto folge = static_cast<unsigned char>(text[i + k]);
        if ((folge & 0xC0) != 0x80) return 0;
        zeichen = zeichen << 6 | (folge & 0x3Fu);
    }
    // Overlong forms, surrogates and code points beyond Unicode.
    if ((n == 3 && zeichen < 0x800) || (n == 4 && (zeichen < 0x10000 || zeichen > 0x10FFFF)) ||
        (zeichen >= 0xD800 && zeichen <= 0xDFFF))
        return 0;
    return n;
}

std::string Hex(unsigned wert, int stellen) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, stellen == 2 ? "\\x%02X" : "\\u%04X", wert);
    return puffer;
}

}  // namespace

std::string Zitat(std::string_view text) {
    constexpr int kZeichen = 80;
    std::string aus = "\"";
    int gezeigt = 0;
    std::size_t i = 0;
    while (i < text.size() && gezeigt < kZeichen) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t n = Utf8Laenge(text, i);
        if (n == 0 || b < 0x20 || b == 0x7F) {
            aus += Hex(b, 2);  // a control byte or one that is no UTF-8
            i += 1;
        } else if (n == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            aus += Hex(static_cast<unsigned char>(text[i + 1]), 4);  // a C1 control
            i += 2;
        } else if (b == '"' || b == '\\') {
            aus += '\\';
            aus += text[i];
            i += 1;
        } else {
            aus.append(text.substr(i, n));
            i += n;
        }
        ++gezeigt;
    }
    aus += '"';
    if (i < text.size())
        aus.insert(aus.size() - 1, "...") += " (" + std::to_string(text.size()) + " bytes)";
    return aus;
}

CString Getippt(std::string_view utf8) {
    // An edit control takes no control characters: U+0000-U+001F, U+007F and the C1 controls
    // U+0080-U+009F (in UTF-8 the bytes C2 80 to C2 9F) are not typed at all.
    std::string zeichen;
    zeichen.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x20 || b == 0x7F) continue;
        if (b == 0xC2 && i + 1 < utf8.size()) {
            const auto folge = static_cast<unsigned char>(utf8[i + 1]);
            if (folge >= 0x80 && folge <= 0x9F) {
                ++i;
                continue;
            }
        }
        zeichen += utf8[i];
    }
    return CString::FromUtf8(zeichen);
}

std::optional<Aktion> LiesZeile(std::string zeile, int nummer,
                                std::optional<Skriptfehler>& fehler) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (IstLeer(zeile) || zeile.front() == '#') return std::nullopt;

    Aktion aktion;
    aktion.nummer = nummer;
    auto schlecht = [&](std::string grund) {
        fehler = Skriptfehler{nummer, std::move(grund) + ": " + Zitat(zeile)};
        return std::nullopt;
    };
    // A tab where the line must have one blank: named as such, since it looks like a blank.
    auto tabStattBlank = [&](std::string_view teil, std::string_view wonach) {
        const auto tab = teil.find('\t');
        if (tab == std::string_view::npos) return false;
        fehler = Skriptfehler{
            nummer, "a tab instead of a blank after " + std::string(wonach) + ": " + Zitat(zeile)};
        return true;
    };

    if (zeile.front() == ' ' || zeile.front() == '\t')
        return schlecht(zeile.front() == ' ' ? "the line begins with a blank"
                                             : "the line begins with a tab");

    const std::string_view ganz = zeile;
    const auto blank = ganz.find(' ');
    const std::string_view wort = ganz.substr(0, blank);
    const std::string_view rest =
        blank == std::string_view::npos ? std::string_view{} : ganz.substr(blank + 1);
    const bool hatRest = blank != std::string_view::npos;

    if (const auto tab = wort.find('\t'); tab != std::string_view::npos) {
        const std::string_view vorTab = wort.substr(0, tab);
        if (vorTab == "focus" || vorTab == "type" || vorTab == "key" || vorTab == "check" ||
            vorTab == "show" || vorTab == "table" || vorTab == "save") {
            std::string genannt(1, '"');
            genannt.append(vorTab).push_back('"');
            tabStattBlank(wort, genannt);
            return std::nullopt;
        }
    }

    if (wort == "focus" || wort == "type") {
        if (!hatRest) return schlecht("field name missing");
        const auto blank2 = rest.find(' ');
        const std::string_view name = rest.substr(0, blank2);
        const auto feld = FeldNamens(name);
        if (!feld) {
            const auto tab = name.find('\t');
            if (tab != std::string_view::npos && FeldNamens(name.substr(0, tab))) {
                tabStattBlank(name, "the field name");
                return std::nullopt;
            }
            return schlecht("unknown field " + Zitat(name));
        }
        aktion.feld = *feld;
        if (wort == "focus") {
            if (blank2 != std::string_view::npos) return schlecht("text after the field name");
            aktion.art = Aktion::Art::Fokus;
        } else {
            aktion.art = Aktion::Art::Tippe;
            if (blank2 != std::string_view::npos) aktion.text = Getippt(rest.substr(blank2 + 1));
        }
        aktion.zeile = std::move(zeile);
        return aktion;
    }
    if (wort == "key") {
        const auto taste = TasteMit(rest);
        if (!hatRest || !taste) return schlecht("unknown key " + Zitat(rest));
        aktion.art = Aktion::Art::Klicke;
        aktion.taste = *taste;
        aktion.zeile = std::move(zeile);
        return aktion;
    }
    if (wort == "save") {
        if (rest.empty()) return schlecht("file name missing");
        aktion.art = Aktion::Art::Speichere;
        aktion.pfad = std::string(rest);
        aktion.zeile = std::move(zeile);
        return aktion;
    }
    if (wort == "check" || wort == "show" || wort == "table") {
        if (hatRest) return schlecht("text after \"" + std::string(wort) + "\"");
        aktion.art = wort == "check"  ? Aktion::Art::Haken
                     : wort == "show" ? Aktion::Art::Zeige
                                      : Aktion::Art::Tabelle;
        aktion.zeile = std::move(zeile);
        return aktion;
    }
    return schlecht("unknown action " + Zitat(wort));
}

namespace {

enum class Zeilenende { Zeile, Dateiende, ZuLang, Lesefehler };

// Reads up to the next "\n" (dropped) or the end of the file, but never more than
// kZeileHoechstens bytes.
Zeilenende NaechsteZeile(std::istream& ein, std::string& zeile) {
    zeile.clear();
    std::streambuf* puffer = ein.rdbuf();
    if (puffer == nullptr || !ein.good())
        return ein.bad() ? Zeilenende::Lesefehler : Zeilenende::Dateiende;
    try {
        for (;;) {
            const int c = puffer->sbumpc();
            if (c == std::char_traits<char>::eof()) {
                ein.setstate(std::ios::eofbit);
                return zeile.empty() ? Zeilenende::Dateiende : Zeilenende::Zeile;
            }
            if (c == '\n') return Zeilenende::Zeile;
            if (zeile.size() == kZeileHoechstens) return Zeilenende::ZuLang;
            zeile.push_back(static_cast<char>(c));
        }
    } catch (...) {
        // The file's buffer reports a failed read (a folder, an I/O error) by throwing.
        ein.setstate(std::ios::badbit);
        return Zeilenende::Lesefehler;
    }
}

}  // namespace

std::optional<Aktion> Skriptleser::Naechste() {
    while (!m_ende) {
        const Zeilenende ende = NaechsteZeile(m_ein, m_zeile);
        if (ende == Zeilenende::Dateiende) break;
        ++m_nummer;
        if (ende == Zeilenende::Lesefehler) {
            m_fehler = Skriptfehler{m_nummer, "cannot read the file"};
            break;
        }
        if (ende == Zeilenende::ZuLang) {
            m_fehler = Skriptfehler{m_nummer, "the line is longer than 64 MiB"};
            break;
        }
        // Some editors begin a UTF-8 file with a byte order mark.
        if (m_nummer == 1 && m_zeile.starts_with("\xEF\xBB\xBF")) m_zeile.erase(0, 3);
        std::optional<Aktion> aktion = LiesZeile(std::move(m_zeile), m_nummer, m_fehler);
        // A long line's buffer goes with it: what is held is the line being read.
        m_zeile = std::string();
        if (m_fehler) break;
        if (aktion) return aktion;
    }
    m_ende = true;
    return std::nullopt;
}

bool Skriptleser::MussWarten() const {
    std::streambuf* puffer = m_ein.rdbuf();
    return !m_ende && puffer != nullptr && m_ein.good() && puffer->in_avail() == 0;
}

Skriptdatei::Skriptdatei(const std::string& pfad) {
#ifdef _WIN32
    m_datei = _open(pfad.c_str(), _O_RDONLY | _O_BINARY);
#else
    m_datei = open(pfad.c_str(), O_RDONLY);
#endif
}

Skriptdatei::~Skriptdatei() {
#ifdef _WIN32
    if (m_datei >= 0) _close(m_datei);
#else
    if (m_datei >= 0) close(m_datei);
#endif
}

Skriptdatei::int_type Skriptdatei::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (m_datei < 0) return traits_type::eof();
        // Whatever has arrived, without waiting for a whole piece: a pipe's writer may be slow.
#ifdef _WIN32
    const int n = _read(m_datei, m_puffer.data(), static_cast<unsigned>(m_puffer.size()));
#else
    ssize_t n = 0;
    do {
        n = read(m_datei, m_puffer.data(), m_puffer.size());
    } while (n < 0 && errno == EINTR);
#endif
    if (n < 0) throw std::ios_base::failure("cannot read the file");
    if (n == 0) return traits_type::eof();
    setg(m_puffer.data(), m_puffer.data(), m_puffer.data() + n);
    return traits_type::to_int_type(m_puffer[0]);
}

Skript LiesSkript(std::istream& ein) {
    Skript skript;
    Skriptleser leser(ein);
    while (auto aktion = leser.Naechste()) skript.aktionen.push_back(std::move(*aktion));
    skript.fehler = leser.Fehler();
    return skript;
}

}  // namespace replay
