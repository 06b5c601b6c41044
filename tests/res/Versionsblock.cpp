/*
 * Decodes the bytes of a version resource into a Versionsinfo and gives out the raw bytes of a
 * manifest. The version block is a tree whose nodes share one header: LiesKnoten reads a node,
 * LiesKinder walks its siblings, and LiesVersionsinfo descends from the root to the texts and
 * translations. Each level works on a span cut from its parent's range. Child ranges and nodes
 * start at multiples of four from the root, so padding can be counted from each node's own start.
 */
#include "Versionsblock.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kVersionSignatur = 0xFEEF04BD;

// Little-endian, without a bounds check: the caller makes sure that at + 1 is inside d.
std::uint16_t Wort(std::span<const unsigned char> d, std::size_t at) {
    return static_cast<std::uint16_t>(d[at] | (d[at + 1] << 8));
}

std::uint32_t Dwort(std::span<const unsigned char> d, std::size_t at) {
    return static_cast<std::uint32_t>(Wort(d, at)) |
           (static_cast<std::uint32_t>(Wort(d, at + 2)) << 16);
}

// One node of a version block: wLength, wValueLength, wType, szKey, padding, value, padding,
// children. Values are located from the layout, not from wValueLength, whose unit differs
// between compilers for text values.
struct VersionsKnoten {
    std::u16string schluessel;
    std::uint16_t wertLaenge = 0;
    std::uint16_t typ = 0;
    std::span<const unsigned char> wertUndKinder;  // everything after the key's padding
};

// Reads the node at the start of daten, which may go on with further siblings. A block cut short
// fails at its root, whose length word still states the full size.
std::optional<VersionsKnoten> LiesKnoten(std::span<const unsigned char> daten) {
    if (daten.size() < 6) return std::nullopt;
    const std::uint16_t laenge = Wort(daten, 0);
    VersionsKnoten knoten;
    knoten.wertLaenge = Wort(daten, 2);
    knoten.typ = Wort(daten, 4);
    if (laenge < 6 || laenge > daten.size()) return std::nullopt;
    // The key, NUL-terminated inside the node, then padding to a DWORD boundary (which may be
    // left out at the node's very end).
    std::size_t pos = 6;
    for (;;) {
        // The limit is the node's own length, not daten.size(), so an unterminated key cannot run
        // into the next sibling.
        if (pos + 2 > laenge) return std::nullopt;
        const auto zeichen = static_cast<char16_t>(Wort(daten, pos));
        pos += 2;
        if (zeichen == 0) break;
        knoten.schluessel += zeichen;
    }
    // For the root, header and key take 6 + 32 = 38 bytes, so the value starts at 40. Without the
    // cap, a node ending unpadded would put subspan out of range.
    pos = std::min<std::size_t>((pos + 3) / 4 * 4, laenge);
    knoten.wertUndKinder = daten.subspan(pos, laenge - pos);
    return knoten;
}

// The nodes that follow each other in a range, each starting on a DWORD boundary.
std::vector<VersionsKnoten> LiesKinder(std::span<const unsigned char> daten) {
    std::vector<VersionsKnoten> kinder;
    std::size_t pos = 0;
    while (pos + 6 <= daten.size()) {
        auto knoten = LiesKnoten(daten.subspan(pos));
        // An unreadable node ends the list; the nodes before it are kept.
        if (!knoten) break;
        const std::size_t laenge = static_cast<std::size_t>(daten[pos] | (daten[pos + 1] << 8));
        kinder.push_back(std::move(*knoten));
        // An accepted node has at least 6 bytes, so pos grows by 8 or more and the loop ends.
        // Rounding may carry pos past the end, which the loop condition catches.
        pos = (pos + laenge + 3) / 4 * 4;
    }
    return kinder;
}

// The text value of a String node, up to its terminator or the end of the node.
std::u16string KnotenText(const VersionsKnoten& knoten) {
    std::u16string text;
    const auto& d = knoten.wertUndKinder;
    for (std::size_t i = 0; i + 1 < d.size(); i += 2) {
        const auto zeichen = static_cast<char16_t>(d[i] | (d[i + 1] << 8));
        if (zeichen == 0) break;
        text += zeichen;
    }
    return text;
}

// Skips the value and its padding: 52 stays 52, 54 becomes 56.
std::span<const unsigned char> NachWert(const VersionsKnoten& knoten, std::size_t wertBytes) {
    const std::size_t start = std::min((wertBytes + 3) / 4 * 4, knoten.wertUndKinder.size());
    return knoten.wertUndKinder.subspan(start);
}

}  // namespace

std::optional<std::u16string> Versionsinfo::Text(std::u16string_view schluessel) const {
    for (const auto& tabelle : tabellen) {
        for (const auto& wert : tabelle.werte) {
            if (wert.schluessel == schluessel) return wert.text;
        }
    }
    return std::nullopt;
}

std::optional<Versionsinfo> LiesVersionsinfo(std::span<const unsigned char> daten) {
    auto wurzel = LiesKnoten(daten);
    if (!wurzel || wurzel->schluessel != u"VS_VERSION_INFO") return std::nullopt;
    Versionsinfo info;
    const auto& wert = wurzel->wertUndKinder;
    std::size_t festBytes = 0;
    // VS_FIXEDFILEINFO has 52 bytes. The size checks stand before Dwort, which does not check its
    // range. A root with value length 0 is accepted and leaves these fields at zero; any other
    // mismatch rejects the block.
    if (wurzel->wertLaenge >= 52 && wert.size() >= 52 && Dwort(wert, 0) == kVersionSignatur) {
        festBytes = wurzel->wertLaenge;
        info.dateiVersionHoch = Dwort(wert, 8);
        info.dateiVersionNiedrig = Dwort(wert, 12);
        info.produktVersionHoch = Dwort(wert, 16);
        info.produktVersionNiedrig = Dwort(wert, 20);
        info.flagsMaske = Dwort(wert, 24);
        info.flags = Dwort(wert, 28);
        info.betriebssystem = Dwort(wert, 32);
        info.dateityp = Dwort(wert, 36);
        info.untertyp = Dwort(wert, 40);
        info.datumHoch = Dwort(wert, 44);
        info.datumNiedrig = Dwort(wert, 48);
    } else if (wurzel->wertLaenge != 0) {
        return std::nullopt;
    }
    for (const auto& block : LiesKinder(NachWert(*wurzel, festBytes))) {
        if (block.schluessel == u"StringFileInfo") {
            for (const auto& tabelleKnoten : LiesKinder(block.wertUndKinder)) {
                Versionsinfo::Tabelle tabelle;
                tabelle.schluessel = tabelleKnoten.schluessel;
                for (const auto& eintrag : LiesKinder(tabelleKnoten.wertUndKinder)) {
                    tabelle.werte.push_back({eintrag.schluessel, KnotenText(eintrag)});
                }
                info.tabellen.push_back(std::move(tabelle));
            }
        } else if (block.schluessel == u"VarFileInfo") {
            for (const auto& var : LiesKinder(block.wertUndKinder)) {
                if (var.schluessel != u"Translation") continue;
                // The value is binary, so its length counts bytes. An incomplete last entry is
                // dropped: 10 bytes give two translations.
                const std::size_t bytes =
                    std::min<std::size_t>(var.wertLaenge, var.wertUndKinder.size());
                for (std::size_t i = 0; i + 4 <= bytes; i += 4) {
                    info.uebersetzungen.push_back(Dwort(var.wertUndKinder, i));
                }
            }
        }
    }
    return info;
}

std::optional<Versionsinfo> Versionsblock(const Ressourcen& ressourcen, std::uint16_t id) {
    const auto* eintrag = ressourcen.Finde(RT_VERSION_NR, id);
    if (!eintrag) return std::nullopt;
    return LiesVersionsinfo(eintrag->daten);
}

std::span<const unsigned char> Manifest(const Ressourcen& ressourcen, std::uint16_t id) {
    const auto* eintrag = ressourcen.Finde(RT_MANIFEST_NR, id);
    return eintrag ? eintrag->daten : std::span<const unsigned char>();
}
