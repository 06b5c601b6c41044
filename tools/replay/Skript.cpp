#include "Skript.h"

#include <algorithm>

namespace replay {

namespace {

bool IstLeer(std::string_view zeile) {
    return std::all_of(zeile.begin(), zeile.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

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
    aktion.zeile = zeile;
    aktion.nummer = nummer;
    auto schlecht = [&](std::string grund) {
        fehler = Skriptfehler{nummer, std::move(grund) + ": " + zeile};
        return std::nullopt;
    };

    const std::string_view ganz = zeile;
    const auto blank = ganz.find(' ');
    const std::string_view wort = ganz.substr(0, blank);
    const std::string_view rest =
        blank == std::string_view::npos ? std::string_view{} : ganz.substr(blank + 1);
    const bool hatRest = blank != std::string_view::npos;

    if (wort == "focus" || wort == "type") {
        if (!hatRest) return schlecht("field name missing");
        const auto blank2 = rest.find(' ');
        const std::string_view name = rest.substr(0, blank2);
        const auto feld = FeldNamens(name);
        if (!feld) return schlecht("unknown field \"" + std::string(name) + "\"");
        aktion.feld = *feld;
        if (wort == "focus") {
            if (blank2 != std::string_view::npos) return schlecht("text after the field name");
            aktion.art = Aktion::Art::Fokus;
        } else {
            aktion.art = Aktion::Art::Tippe;
            if (blank2 != std::string_view::npos) aktion.text = Getippt(rest.substr(blank2 + 1));
        }
        return aktion;
    }
    if (wort == "key") {
        const auto taste = TasteMit(rest);
        if (!hatRest || !taste) return schlecht("unknown key \"" + std::string(rest) + "\"");
        aktion.art = Aktion::Art::Klicke;
        aktion.taste = *taste;
        return aktion;
    }
    if (wort == "check" || wort == "show") {
        if (hatRest) return schlecht("text after \"" + std::string(wort) + "\"");
        aktion.art = wort == "check" ? Aktion::Art::Haken : Aktion::Art::Zeige;
        return aktion;
    }
    return schlecht("unknown action \"" + std::string(wort) + "\"");
}

Skript LiesSkript(std::istream& ein) {
    Skript skript;
    std::string zeile;
    int nummer = 0;
    while (std::getline(ein, zeile)) {
        ++nummer;
        // Some editors begin a UTF-8 file with a byte order mark.
        if (nummer == 1 && zeile.starts_with("\xEF\xBB\xBF")) zeile.erase(0, 3);
        if (auto aktion = LiesZeile(std::move(zeile), nummer, skript.fehler)) {
            skript.aktionen.push_back(std::move(*aktion));
        }
        if (skript.fehler) return skript;
        zeile.clear();
    }
    if (ein.bad()) skript.fehler = Skriptfehler{nummer + 1, "cannot read the file"};
    return skript;
}

}  // namespace replay
