// Reader for compiled resources in the binary .res format: the dialog templates, strings,
// icons, version block and manifest, decoded as the platform's resource loader sees them.
// Every read is bounds-checked: damaged or truncated data yields "not found", never a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CString.h"

// Standard resource types.
inline constexpr std::uint16_t RT_ICON_NR = 3;
inline constexpr std::uint16_t RT_DIALOG_NR = 5;
inline constexpr std::uint16_t RT_STRING_NR = 6;
inline constexpr std::uint16_t RT_GROUP_ICON_NR = 14;
inline constexpr std::uint16_t RT_VERSION_NR = 16;
inline constexpr std::uint16_t RT_MANIFEST_NR = 24;

// Predefined window classes of dialog items, stored as ordinals.
inline constexpr std::uint16_t KLASSE_BUTTON = 0x80;
inline constexpr std::uint16_t KLASSE_EDIT = 0x81;
inline constexpr std::uint16_t KLASSE_STATIC = 0x82;
inline constexpr std::uint16_t KLASSE_LISTBOX = 0x83;
inline constexpr std::uint16_t KLASSE_SCROLLBAR = 0x84;
inline constexpr std::uint16_t KLASSE_COMBOBOX = 0x85;

// A resource type, resource name, window class, menu or title: a number or a UTF-16 text.
struct RessourcenId {
    bool istZahl = true;
    std::uint16_t zahl = 0;
    std::u16string name;

    static RessourcenId Zahl(std::uint16_t wert) { return {true, wert, {}}; }
    static RessourcenId Name(std::u16string text) { return {false, 0, std::move(text)}; }

    // The text in Windows-1252 ("?" for characters outside it); empty for a number.
    CString Text() const;
    // A missing menu, class or title is stored as an empty text.
    bool IstLeer() const { return !istZahl && name.empty(); }
    friend bool operator==(const RessourcenId&, const RessourcenId&) = default;
};

// One entry of a .res file.
struct RessourcenEintrag {
    RessourcenId typ;
    RessourcenId name;
    std::uint32_t datenVersion = 0;
    std::uint16_t speicherFlags = 0;
    std::uint16_t sprache = 0;
    std::uint32_t version = 0;
    std::uint32_t merkmale = 0;
    std::span<const unsigned char> daten;
};

struct DialogElement {
    std::uint32_t hilfeId = 0;
    std::uint32_t exStil = 0;
    std::uint32_t stil = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::int32_t id = 0;  // -1 for the unnamed statics
    RessourcenId klasse;
    RessourcenId titel;  // text, or a resource number (the icon of an SS_ICON static)
    std::vector<unsigned char> erzeugungsDaten;
    friend bool operator==(const DialogElement&, const DialogElement&) = default;
};

struct Dialogvorlage {
    bool erweitert = false;  // DLGTEMPLATEEX rather than DLGTEMPLATE
    std::uint32_t hilfeId = 0;
    std::uint32_t exStil = 0;
    std::uint32_t stil = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    RessourcenId menue;
    RessourcenId klasse;
    CString titel;
    bool hatSchrift = false;  // DS_SETFONT: the font fields below are present
    std::uint16_t punktgroesse = 0;
    std::uint16_t gewicht = 0;
    bool kursiv = false;
    std::uint8_t zeichensatz = 0;
    CString schriftart;
    std::vector<DialogElement> elemente;
    friend bool operator==(const Dialogvorlage&, const Dialogvorlage&) = default;
};

// One image of an icon group, as the group's directory describes it, with its RT_ICON data.
struct Symbolbild {
    std::uint8_t breiteRoh = 0;  // 0 stands for 256
    std::uint8_t hoeheRoh = 0;
    std::uint8_t farben = 0;  // colour count, 0 for 256 colours and more
    std::uint8_t reserviert = 0;
    std::uint16_t ebenen = 0;
    std::uint16_t bitsProPixel = 0;
    std::uint32_t groesse = 0;             // bytes of the image as the directory states them
    std::uint16_t symbolId = 0;            // the RT_ICON resource holding the image
    std::span<const unsigned char> daten;  // empty when that resource is missing
    bool istPng = false;

    int Breite() const { return breiteRoh == 0 ? 256 : breiteRoh; }
    int Hoehe() const { return hoeheRoh == 0 ? 256 : hoeheRoh; }
};

struct Symbolgruppe {
    std::vector<Symbolbild> bilder;
};

// Pixels of a decoded image, rows top to bottom, 4 bytes per pixel: red, green, blue, alpha.
struct RgbaBild {
    int breite = 0;
    int hoehe = 0;
    std::vector<unsigned char> pixel;
};

// Decodes an icon image stored as a device-independent bitmap (1, 4, 8, 24 or 32 bits per pixel,
// with its AND mask) into RGBA. PNG images and damaged data give nothing.
std::optional<RgbaBild> DibSymbolAlsRgba(std::span<const unsigned char> daten);

// Converts UTF-16 to Windows-1252; a character outside it (or a lone surrogate) becomes "?".
CString Utf16ZuCString(std::u16string_view text);

class Ressourcen {
public:
    Ressourcen() = default;
    // Parses the entries of a .res file. The bytes must outlive this object.
    explicit Ressourcen(std::span<const unsigned char> resDatei);

    const std::vector<RessourcenEintrag>& Eintraege() const { return m_eintraege; }
    // False when the file ended inside an entry or an entry's lengths were impossible; the
    // entries before the damage are still available.
    bool Vollstaendig() const { return m_vollstaendig; }

    // The entry with this type and name; with a language, only that language, otherwise the
    // first one in the file.
    const RessourcenEintrag* Finde(const RessourcenId& typ, const RessourcenId& name,
                                   std::optional<std::uint16_t> sprache = std::nullopt) const;
    const RessourcenEintrag* Finde(std::uint16_t typ, std::uint16_t name,
                                   std::optional<std::uint16_t> sprache = std::nullopt) const {
        return Finde(RessourcenId::Zahl(typ), RessourcenId::Zahl(name), sprache);
    }

    std::optional<Dialogvorlage> Dialog(std::uint16_t id) const;
    // String id of the string table; nothing when its block or the string is missing or empty.
    std::optional<std::u16string> String(std::uint16_t id) const;
    std::optional<CString> LadeString(std::uint16_t id) const;
    std::optional<Symbolgruppe> Symbole(std::uint16_t id) const;

private:
    std::vector<RessourcenEintrag> m_eintraege;
    bool m_vollstaendig = true;
};

// The decoder of a single template, usable on data taken from elsewhere (an executable, say).
std::optional<Dialogvorlage> LiesDialogvorlage(std::span<const unsigned char> daten);

// The ids of the controls that Tab visits, in template order: the tab stops that the template
// makes visible and enabled.
std::vector<std::int32_t> Tabfolge(const Dialogvorlage& vorlage);
