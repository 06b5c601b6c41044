#include "Skript.h"

#include <algorithm>

namespace replay {

namespace {

bool IstLeer(std::string_view zeile) {
    return std::all_of(zeile.begin(), zeile.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

CString Getippt(std::string_view utf8) {
    // An edit control takes no control characters: neither U+0000-U+001F and U+007F nor the
    // C1 controls that the five bytes Windows-1252 leaves undefined stand for.
    std::string bytes = CString::FromUtf8(utf8).Bytes();
    std::erase_if(bytes, [](char c) {
        const char32_t zeichen = Cp1252ToUnicode(static_cast<unsigned char>(c));
        return zeichen < 0x20 || (zeichen >= 0x7F && zeichen <= 0x9F);
    });
    return CString(std::move(bytes));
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
