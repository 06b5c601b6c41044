#include "Ressourcen.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::uint32_t kDsSetFont = 0x40;

// Little-endian reads from a byte range; every read past the end fails and marks the reader.
class Leser {
public:
    explicit Leser(std::span<const unsigned char> daten) : m_daten(daten) {}

    bool Ok() const { return m_ok; }
    std::size_t Position() const { return m_pos; }
    std::size_t Rest() const { return m_ok ? m_daten.size() - m_pos : 0; }

    std::uint8_t Byte() {
        if (!Brauche(1)) return 0;
        return m_daten[m_pos++];
    }
    std::uint16_t Wort() {
        if (!Brauche(2)) return 0;
        const auto wert = static_cast<std::uint16_t>(m_daten[m_pos] | (m_daten[m_pos + 1] << 8));
        m_pos += 2;
        return wert;
    }
    std::uint32_t Dwort() {
        const std::uint32_t niedrig = Wort();
        const std::uint32_t hoch = Wort();
        return niedrig | (hoch << 16);
    }
    std::int16_t Kurz() { return static_cast<std::int16_t>(Wort()); }

    std::span<const unsigned char> Bytes(std::size_t anzahl) {
        if (!Brauche(anzahl)) return {};
        auto teil = m_daten.subspan(m_pos, anzahl);
        m_pos += anzahl;
        return teil;
    }

    // A NUL-terminated UTF-16 text; the terminator is consumed.
    std::u16string Text() {
        std::u16string text;
        while (m_ok) {
            const char16_t zeichen = Wort();
            if (!m_ok || zeichen == 0) break;
            text += zeichen;
        }
        return text;
    }

    // sz_Or_Ord: 0xFFFF and a number, or a text (an empty text when the first word is 0).
    RessourcenId IdOderText() {
        if (!Brauche(2)) return {};
        if (m_daten[m_pos] == 0xFF && m_daten[m_pos + 1] == 0xFF) {
            m_pos += 2;
            return RessourcenId::Zahl(Wort());
        }
        return RessourcenId::Name(Text());
    }

    // Skips to the next multiple of `grenze` counted from the start of the range.
    void Ausrichten(std::size_t grenze) {
        const std::size_t ziel = (m_pos + grenze - 1) / grenze * grenze;
        if (ziel > m_daten.size()) {
            // Padding at the very end may be left out; nothing follows it anyway.
            m_pos = m_daten.size();
            return;
        }
        m_pos = ziel;
    }

private:
    bool Brauche(std::size_t anzahl) {
        if (!m_ok || anzahl > m_daten.size() - m_pos) {
            m_ok = false;
            return false;
        }
        return true;
    }

    std::span<const unsigned char> m_daten;
    std::size_t m_pos = 0;
    bool m_ok = true;
};

bool IstPng(std::span<const unsigned char> daten) {
    static constexpr std::array<unsigned char, 8> kSignatur = {0x89, 'P',  'N',  'G',
                                                               '\r', '\n', 0x1A, '\n'};
    return daten.size() >= kSignatur.size() &&
           std::equal(kSignatur.begin(), kSignatur.end(), daten.begin());
}

// Bit of pixel `spalte` in a mask row starting at `zeile`; 1 is transparent.
bool MaskenBit(std::span<const unsigned char> daten, std::size_t zeile, std::size_t spalte) {
    const unsigned byte = daten[zeile + spalte / 8];
    return ((byte >> (7u - spalte % 8u)) & 1u) != 0;
}

}  // namespace

CString Utf16ZuCString(std::u16string_view text) {
    // One byte a code point at most, written in place.
    std::string bytes(text.size(), '\0');
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t zeichen = text[i];
        if (zeichen >= 0xD800 && zeichen <= 0xDBFF && i + 1 < text.size() &&
            text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            zeichen = 0x10000 + ((zeichen - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        }
        unsigned char byte = 0;
        bytes[n++] = UnicodeToCp1252(zeichen, byte) ? static_cast<char>(byte) : '?';
    }
    bytes.resize(n);
    return CString(std::move(bytes));
}

CString RessourcenId::Text() const { return istZahl ? CString() : Utf16ZuCString(name); }

Ressourcen::Ressourcen(std::span<const unsigned char> resDatei) {
    std::size_t pos = 0;
    while (pos < resDatei.size()) {
        Leser leser(resDatei.subspan(pos));
        const std::uint32_t datenGroesse = leser.Dwort();
        const std::uint32_t kopfGroesse = leser.Dwort();
        const std::size_t rest = resDatei.size() - pos;
        if (!leser.Ok() || kopfGroesse < 16 || kopfGroesse > rest ||
            datenGroesse > rest - kopfGroesse) {
            m_vollstaendig = false;
            return;
        }
        Leser kopf(resDatei.subspan(pos, kopfGroesse));
        kopf.Bytes(8);
        RessourcenEintrag eintrag;
        eintrag.typ = kopf.IdOderText();
        eintrag.name = kopf.IdOderText();
        kopf.Ausrichten(4);
        eintrag.datenVersion = kopf.Dwort();
        eintrag.speicherFlags = kopf.Wort();
        eintrag.sprache = kopf.Wort();
        eintrag.version = kopf.Dwort();
        eintrag.merkmale = kopf.Dwort();
        if (!kopf.Ok()) {
            m_vollstaendig = false;
            return;
        }
        eintrag.daten = resDatei.subspan(pos + kopfGroesse, datenGroesse);
        m_eintraege.push_back(std::move(eintrag));
        pos += kopfGroesse + datenGroesse;
        pos = std::min((pos + 3) / 4 * 4, resDatei.size());
    }
}

const RessourcenEintrag* Ressourcen::Finde(const RessourcenId& typ, const RessourcenId& name,
                                           std::optional<std::uint16_t> sprache) const {
    for (const auto& eintrag : m_eintraege) {
        if (eintrag.typ == typ && eintrag.name == name &&
            (!sprache || eintrag.sprache == *sprache)) {
            return &eintrag;
        }
    }
    return nullptr;
}

std::optional<Dialogvorlage> LiesDialogvorlage(std::span<const unsigned char> daten) {
    Leser leser(daten);
    Dialogvorlage vorlage;
    std::uint16_t anzahl = 0;
    if (daten.size() >= 4 && daten[0] == 1 && daten[1] == 0 && daten[2] == 0xFF &&
        daten[3] == 0xFF) {
        vorlage.erweitert = true;
        leser.Bytes(4);
        vorlage.hilfeId = leser.Dwort();
        vorlage.exStil = leser.Dwort();
        vorlage.stil = leser.Dwort();
    } else {
        vorlage.stil = leser.Dwort();
        vorlage.exStil = leser.Dwort();
    }
    anzahl = leser.Wort();
    vorlage.x = leser.Kurz();
    vorlage.y = leser.Kurz();
    vorlage.cx = leser.Kurz();
    vorlage.cy = leser.Kurz();
    vorlage.menue = leser.IdOderText();
    vorlage.klasse = leser.IdOderText();
    vorlage.titel = Utf16ZuCString(leser.Text());
    if (vorlage.stil & kDsSetFont) {
        vorlage.hatSchrift = true;
        vorlage.punktgroesse = leser.Wort();
        if (vorlage.erweitert) {
            vorlage.gewicht = leser.Wort();
            vorlage.kursiv = leser.Byte() != 0;
            vorlage.zeichensatz = leser.Byte();
        }
        vorlage.schriftart = Utf16ZuCString(leser.Text());
    }
    if (!leser.Ok()) return std::nullopt;

    // Each item starts on a DWORD boundary; a count beyond the data stops at the damage.
    vorlage.elemente.reserve(std::min<std::size_t>(anzahl, daten.size() / 18));
    for (std::uint16_t i = 0; i < anzahl; ++i) {
        leser.Ausrichten(4);
        DialogElement element;
        if (vorlage.erweitert) {
            element.hilfeId = leser.Dwort();
            element.exStil = leser.Dwort();
            element.stil = leser.Dwort();
        } else {
            element.stil = leser.Dwort();
            element.exStil = leser.Dwort();
        }
        element.x = leser.Kurz();
        element.y = leser.Kurz();
        element.cx = leser.Kurz();
        element.cy = leser.Kurz();
        element.id = vorlage.erweitert ? static_cast<std::int32_t>(leser.Dwort())
                                       : static_cast<std::int32_t>(leser.Kurz());
        element.klasse = leser.IdOderText();
        element.titel = leser.IdOderText();
        const std::uint16_t extra = leser.Wort();
        const auto erzeugung = leser.Bytes(extra);
        element.erzeugungsDaten.assign(erzeugung.begin(), erzeugung.end());
        if (!leser.Ok()) return std::nullopt;
        vorlage.elemente.push_back(std::move(element));
    }
    return vorlage;
}

std::optional<Dialogvorlage> Ressourcen::Dialog(std::uint16_t id) const {
    const auto* eintrag = Finde(RT_DIALOG_NR, id);
    if (!eintrag) return std::nullopt;
    return LiesDialogvorlage(eintrag->daten);
}

std::optional<std::u16string> Ressourcen::String(std::uint16_t id) const {
    const auto block = static_cast<std::uint16_t>((id >> 4) + 1);
    const auto* eintrag = Finde(RT_STRING_NR, block);
    if (!eintrag) return std::nullopt;
    Leser leser(eintrag->daten);
    for (unsigned i = 0; i < 16u; ++i) {
        const std::uint16_t laenge = leser.Wort();
        const auto zeichen = leser.Bytes(std::size_t{laenge} * 2);
        if (!leser.Ok()) return std::nullopt;
        if (i == (id & 15u)) {
            if (laenge == 0) return std::nullopt;
            std::u16string text(laenge, u'\0');
            for (std::size_t k = 0; k < laenge; ++k) {
                text[k] = static_cast<char16_t>(zeichen[2 * k] | (zeichen[2 * k + 1] << 8));
            }
            return text;
        }
    }
    return std::nullopt;
}

std::optional<CString> Ressourcen::LadeString(std::uint16_t id) const {
    auto text = String(id);
    if (!text) return std::nullopt;
    return Utf16ZuCString(*text);
}

std::optional<Symbolgruppe> Ressourcen::Symbole(std::uint16_t id) const {
    const auto* eintrag = Finde(RT_GROUP_ICON_NR, id);
    if (!eintrag) return std::nullopt;
    Leser leser(eintrag->daten);
    const std::uint16_t reserviert = leser.Wort();
    const std::uint16_t typ = leser.Wort();
    const std::uint16_t anzahl = leser.Wort();
    if (!leser.Ok() || reserviert != 0 || typ != 1) return std::nullopt;
    Symbolgruppe gruppe;
    for (std::uint16_t i = 0; i < anzahl; ++i) {
        Symbolbild bild;
        bild.breiteRoh = leser.Byte();
        bild.hoeheRoh = leser.Byte();
        bild.farben = leser.Byte();
        bild.reserviert = leser.Byte();
        bild.ebenen = leser.Wort();
        bild.bitsProPixel = leser.Wort();
        bild.groesse = leser.Dwort();
        bild.symbolId = leser.Wort();
        if (!leser.Ok()) return std::nullopt;
        // The image lives in the RT_ICON of the group's language, or any language if none.
        const auto* daten = Finde(RessourcenId::Zahl(RT_ICON_NR), RessourcenId::Zahl(bild.symbolId),
                                  eintrag->sprache);
        if (!daten) daten = Finde(RT_ICON_NR, bild.symbolId);
        if (daten) {
            bild.daten = daten->daten;
            bild.istPng = IstPng(bild.daten);
        }
        gruppe.bilder.push_back(bild);
    }
    return gruppe;
}

std::optional<RgbaBild> DibSymbolAlsRgba(std::span<const unsigned char> daten) {
    if (IstPng(daten)) return std::nullopt;
    Leser leser(daten);
    const std::uint32_t kopfGroesse = leser.Dwort();
    const auto breite = static_cast<std::int32_t>(leser.Dwort());
    const auto doppelteHoehe = static_cast<std::int32_t>(leser.Dwort());
    leser.Wort();  // planes
    const std::uint16_t bits = leser.Wort();
    const std::uint32_t kompression = leser.Dwort();
    leser.Bytes(12);  // image size, resolution
    std::uint32_t farbenBenutzt = leser.Dwort();
    if (!leser.Ok() || kopfGroesse < 40 || kopfGroesse > daten.size() || kompression != 0 ||
        breite <= 0 || breite > 1024 || doppelteHoehe <= 0 || doppelteHoehe > 2048 ||
        doppelteHoehe % 2 != 0) {
        return std::nullopt;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
    const auto w = static_cast<std::size_t>(breite);
    const auto h = static_cast<std::size_t>(doppelteHoehe / 2);
    std::size_t paletteAnzahl = 0;
    if (bits <= 8) {
        const std::size_t maximal = std::size_t{1} << bits;
        paletteAnzahl =
            farbenBenutzt == 0 ? maximal : std::min<std::size_t>(farbenBenutzt, maximal);
    }
    const std::size_t paletteStart = kopfGroesse;
    const std::size_t bildStart = paletteStart + paletteAnzahl * 4;
    const std::size_t zeileXor = (w * bits + 31) / 32 * 4;
    const std::size_t zeileUnd = (w + 31) / 32 * 4;
    const std::size_t maskeStart = bildStart + zeileXor * h;
    // A 32-bit image may leave out its mask; all others need it.
    const bool hatMaske = maskeStart + zeileUnd * h <= daten.size();
    if (maskeStart > daten.size() || (!hatMaske && bits != 32)) return std::nullopt;

    RgbaBild bild;
    bild.breite = breite;
    bild.hoehe = doppelteHoehe / 2;
    bild.pixel.resize(w * h * 4);
    bool alphaBenutzt = false;
    for (std::size_t zeile = 0; zeile < h; ++zeile) {
        // Rows are stored bottom-up.
        const std::size_t quelle = bildStart + (h - 1 - zeile) * zeileXor;
        const std::size_t maske = maskeStart + (h - 1 - zeile) * zeileUnd;
        for (std::size_t spalte = 0; spalte < w; ++spalte) {
            unsigned char* ziel = &bild.pixel[(zeile * w + spalte) * 4];
            std::size_t farbe = 0;
            if (bits == 32) {
                const unsigned char* p = &daten[quelle + spalte * 4];
                ziel[0] = p[2], ziel[1] = p[1], ziel[2] = p[0], ziel[3] = p[3];
                alphaBenutzt = alphaBenutzt || p[3] != 0;
                continue;
            }
            if (bits == 24) {
                const unsigned char* p = &daten[quelle + spalte * 3];
                ziel[0] = p[2], ziel[1] = p[1], ziel[2] = p[0], ziel[3] = 255;
                continue;
            }
            const std::size_t bitPos = spalte * bits;
            const unsigned byte = daten[quelle + bitPos / 8];
            const unsigned verschiebung = static_cast<unsigned>(8 - bits - bitPos % 8);
            farbe = (byte >> verschiebung) & ((1u << bits) - 1u);
            if (farbe < paletteAnzahl) {
                const std::size_t p = paletteStart + farbe * 4;
                ziel[0] = daten[p + 2], ziel[1] = daten[p + 1], ziel[2] = daten[p];
            }
            ziel[3] = 255;
        }
        if (!hatMaske) continue;
        for (std::size_t spalte = 0; spalte < w; ++spalte) {
            const bool durchsichtig = MaskenBit(daten, maske, spalte);
            if (durchsichtig && bits != 32) bild.pixel[(zeile * w + spalte) * 4 + 3] = 0;
        }
    }
    // A 32-bit image whose alpha is all zero is an old-style image: its mask decides.
    if (bits == 32 && !alphaBenutzt) {
        for (std::size_t zeile = 0; zeile < h; ++zeile) {
            const std::size_t maske = maskeStart + (h - 1 - zeile) * zeileUnd;
            for (std::size_t spalte = 0; spalte < w; ++spalte) {
                const bool durchsichtig = hatMaske && MaskenBit(daten, maske, spalte);
                bild.pixel[(zeile * w + spalte) * 4 + 3] = durchsichtig ? 0 : 255;
            }
        }
    }
    return bild;
}

std::vector<std::int32_t> Tabfolge(const Dialogvorlage& vorlage) {
    constexpr std::uint32_t kTabstopp = 0x00010000;  // WS_TABSTOP
    constexpr std::uint32_t kSichtbar = 0x10000000;  // WS_VISIBLE
    constexpr std::uint32_t kGesperrt = 0x08000000;  // WS_DISABLED
    std::vector<std::int32_t> ids;
    for (const DialogElement& e : vorlage.elemente)
        if ((e.stil & (kTabstopp | kSichtbar | kGesperrt)) == (kTabstopp | kSichtbar))
            ids.push_back(e.id);
    return ids;
}
