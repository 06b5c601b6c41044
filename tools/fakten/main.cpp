// ferolant-fakten: the facts that the scripts, the tests and the page read, written once from
// the program's own sources: the compiled resource script through the resource reader, the
// numbers of res/resource.h, the shell's colour table and the dialog-unit letters. Prints one
// JSON document; the replay scripts' names come as arguments (from tests/replay/Skripte.cmake).
//
//   ferolant-fakten SCRIPT...
#include <cstdio>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Dialogeinheiten.h"
#include "EingebetteteRessourcen.h"
#include "Farben.h"
#include "Fensterrecord.h"
#include "Ressourcen.h"
#include "resource.h"

namespace {

// A JSON writer: values are written in order, commas and escapes are its business.
class Json {
public:
    explicit Json(std::ostream& aus) : m_aus(aus) {}

    Json& Objekt() { return Oeffne('{'); }
    Json& Feld() { return Oeffne('['); }
    Json& Ende() {
        const char zu = m_offen.back() == '{' ? '}' : ']';
        m_offen.pop_back();
        m_erstes = false;
        m_aus << zu;
        return *this;
    }
    Json& Schluessel(std::string_view name) {
        Trenner();
        Text(name);
        m_aus << ':';
        m_nachSchluessel = true;
        return *this;
    }
    Json& Wert(std::string_view text) {
        Trenner();
        Text(text);
        return *this;
    }
    Json& Wert(const char* text) { return Wert(std::string_view(text)); }
    Json& Wert(long long zahl) {
        Trenner();
        m_aus << zahl;
        return *this;
    }
    Json& Wert(bool ja) {
        Trenner();
        m_aus << (ja ? "true" : "false");
        return *this;
    }
    Json& Null() {
        Trenner();
        m_aus << "null";
        return *this;
    }

private:
    Json& Oeffne(char auf) {
        Trenner();
        m_aus << auf;
        m_offen.push_back(auf);
        m_erstes = true;
        return *this;
    }
    void Trenner() {
        if (m_nachSchluessel) {
            m_nachSchluessel = false;
            return;
        }
        if (!m_offen.empty() && !m_erstes) m_aus << ',';
        m_erstes = false;
    }
    void Text(std::string_view text) {
        m_aus << '"';
        for (const char c : text) {
            const auto b = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                m_aus << '\\' << c;
            } else if (b < 0x20) {
                char puffer[8];
                std::snprintf(puffer, sizeof puffer, "\\u%04x", b);
                m_aus << puffer;
            } else {
                m_aus << c;
            }
        }
        m_aus << '"';
    }

    std::ostream& m_aus;
    std::vector<char> m_offen;
    bool m_erstes = true;
    bool m_nachSchluessel = false;
};

#define FEROLANT_NAME(n) \
    { #n, n }
// The names of res/resource.h (Kennungen.inc, the list of its names that the build writes),
// their numbers from the header itself, and the platform's own that the templates use.
constexpr std::pair<const char*, int> kKennungen[] = {
#include "Kennungen.inc"
    FEROLANT_NAME(IDOK),
    FEROLANT_NAME(IDCANCEL),
};
constexpr std::pair<const char*, COLORREF> kFarben[] = {
    {"hintergrund", kFarbeHintergrund}, {"gruen", kFarbeGruen}, {"weiss", kFarbeWeiss},
    {"schwarz", kFarbeSchwarz},         {"blau", kFarbeBlau},   {"kapital", kFarbeKapital},
    {"zinsen", kFarbeZinsen},
};

// Style bits by name: those of every window, of the dialog, and of each control kind.
struct Stilname {
    const char* name;
    DWORD bits;
    DWORD maske;  // the bits compared; a type field rather than a flag
};
constexpr Stilname kFensterstile[] = {
    {"WS_VISIBLE", WS_VISIBLE, WS_VISIBLE},
    {"WS_DISABLED", WS_DISABLED, WS_DISABLED},
};
constexpr Stilname kDialogstile[] = {
    {"WS_CAPTION", WS_CAPTION, WS_CAPTION},
    {"WS_SYSMENU", WS_SYSMENU, WS_SYSMENU},
    {"WS_THICKFRAME", WS_THICKFRAME, WS_THICKFRAME},
    {"WS_MINIMIZEBOX", WS_MINIMIZEBOX, WS_MINIMIZEBOX},
    {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX, WS_MAXIMIZEBOX},
};
constexpr Stilname kElementstile[] = {
    {"WS_BORDER", WS_BORDER, WS_BORDER},
    {"WS_TABSTOP", WS_TABSTOP, WS_TABSTOP},
    {"WS_GROUP", WS_GROUP, WS_GROUP},
};
constexpr Stilname kKnopfstile[] = {
    {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON, BS_TYPEMASK},
    {"BS_CHECKBOX", BS_CHECKBOX, BS_TYPEMASK},
    {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX, BS_TYPEMASK},
};
constexpr Stilname kEingabestile[] = {
    {"ES_CENTER", ES_CENTER, ES_CENTER},
    {"ES_RIGHT", ES_RIGHT, ES_RIGHT},
    {"ES_PASSWORD", ES_PASSWORD, ES_PASSWORD},
    {"ES_READONLY", ES_READONLY, ES_READONLY},
};
constexpr Stilname kStatikstile[] = {
    {"SS_CENTER", SS_CENTER, SS_TYPEMASK},     {"SS_RIGHT", SS_RIGHT, SS_TYPEMASK},
    {"SS_ICON", SS_ICON, SS_TYPEMASK},         {"SS_ETCHEDHORZ", SS_ETCHEDHORZ, SS_TYPEMASK},
    {"SS_NOPREFIX", SS_NOPREFIX, SS_NOPREFIX},
};

void Stile(Json& j, DWORD stil, std::initializer_list<std::span<const Stilname>> tafeln) {
    j.Feld();
    for (const auto tafel : tafeln)
        for (const Stilname& s : tafel)
            if ((stil & s.maske) == s.bits) j.Wert(s.name);
    j.Ende();
}

const char* Name(int id) {
    for (const auto& [name, wert] : kKennungen)
        if (wert == id) return name;
    return nullptr;
}

void Farbe(Json& j, COLORREF c) {
    j.Feld().Wert(static_cast<long long>(GetRValue(c))).Wert(static_cast<long long>(GetGValue(c)));
    j.Wert(static_cast<long long>(GetBValue(c))).Ende();
}

void Rechteck(Json& j, int x, int y, int cx, int cy) {
    j.Schluessel("x").Wert(static_cast<long long>(x));
    j.Schluessel("y").Wert(static_cast<long long>(y));
    j.Schluessel("breite").Wert(static_cast<long long>(cx));
    j.Schluessel("hoehe").Wert(static_cast<long long>(cy));
}

bool Dialog(Json& j, const Dialogvorlage& v) {
    j.Objekt();
    j.Schluessel("titel").Wert(v.titel.ToUtf8());
    Rechteck(j, v.x, v.y, v.cx, v.cy);
    j.Schluessel("stil").Wert(static_cast<long long>(v.stil));
    j.Schluessel("stile");
    Stile(j, v.stil, {kFensterstile, kDialogstile});
    j.Schluessel("schrift").Wert(v.schriftart.ToUtf8());
    j.Schluessel("punkte").Wert(static_cast<long long>(v.punktgroesse));
    j.Schluessel("tabfolge").Feld();
    for (const std::int32_t id : Tabfolge(v)) j.Wert(static_cast<long long>(id));
    j.Ende();
    bool alleBenannt = true;
    j.Schluessel("elemente").Feld();
    for (const DialogElement& e : v.elemente) {
        const char* name = Name(e.id);
        if (name == nullptr) {
            std::cerr << "ferolant-fakten: control " << e.id
                      << " has no name in the tool's table\n";
            alleBenannt = false;
        }
        const Fensterart art = ArtVon(e);
        j.Objekt();
        j.Schluessel("id").Wert(static_cast<long long>(e.id));
        j.Schluessel("name").Wert(name ? name : "");
        j.Schluessel("art").Wert(ArtName(art));
        j.Schluessel("titel").Wert(e.titel.istZahl ? std::string() : e.titel.Text().ToUtf8());
        Rechteck(j, e.x, e.y, e.cx, e.cy);
        j.Schluessel("stil").Wert(static_cast<long long>(e.stil));
        j.Schluessel("exStil").Wert(static_cast<long long>(e.exStil));
        j.Schluessel("stile");
        switch (art) {
            case Fensterart::Knopf:
            case Fensterart::Haken:
                Stile(j, e.stil, {kFensterstile, kElementstile, kKnopfstile});
                break;
            case Fensterart::Eingabe:
                Stile(j, e.stil, {kFensterstile, kElementstile, kEingabestile});
                break;
            default:
                Stile(j, e.stil, {kFensterstile, kElementstile, kStatikstile});
        }
        j.Schluessel("farbe");
        if (const Farbregel* regel = FarbregelFuer(e.id)) {
            j.Objekt();
            j.Schluessel("text");
            Farbe(j, regel->textFarbe);
            j.Schluessel("hintergrund");
            Farbe(j, regel->textHintergrund);
            j.Ende();
        } else {
            j.Null();
        }
        j.Ende();
    }
    j.Ende();
    j.Ende();
    return alleBenannt;
}

}  // namespace

int main(int argc, char** argv) {
    const Ressourcen res(FerolantRessourcen());
    std::ostringstream text;
    Json j(text);
    bool gut = res.Vollstaendig();
    j.Objekt();
    j.Schluessel("buchstaben").Wert(dialogeinheiten::kBuchstaben);
    j.Schluessel("farben").Objekt();
    for (const auto& [name, farbe] : kFarben) {
        j.Schluessel(name);
        Farbe(j, farbe);
    }
    j.Ende();
    j.Schluessel("kennungen").Objekt();
    for (const auto& [name, wert] : kKennungen)
        j.Schluessel(name).Wert(static_cast<long long>(wert));
    j.Ende();
    j.Schluessel("strings").Objekt();
    for (const auto& [name, id] : kKennungen) {
        if (std::string_view(name).substr(0, 4) != "IDS_") continue;
        const auto s = res.LadeString(static_cast<std::uint16_t>(id));
        gut = gut && s.has_value();
        j.Schluessel(name).Wert(s ? s->ToUtf8() : std::string());
    }
    j.Ende();
    j.Schluessel("dialoge").Objekt();
    for (const auto& [name, id] : kKennungen) {
        if (std::string_view(name).substr(0, 4) != "IDD_") continue;
        const auto vorlage = res.Dialog(static_cast<std::uint16_t>(id));
        if (!vorlage) {
            std::cerr << "ferolant-fakten: no template " << name << "\n";
            return 1;
        }
        j.Schluessel(name);
        gut = Dialog(j, *vorlage) && gut;
    }
    j.Ende();
    j.Schluessel("replay_skripte").Feld();
    for (int i = 1; i < argc; ++i) j.Wert(argv[i]);
    j.Ende();
    j.Ende();
    if (!gut) return 1;
    std::cout << text.str() << '\n';
    return std::cout.flush() ? 0 : 1;
}
