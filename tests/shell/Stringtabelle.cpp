// The test program's own CString::LoadString: it takes the place of the backend's, which lives
// alone in its object file for this, and reads the same embedded resources unless a test has
// replaced the string.
#include "Stringtabelle.h"

#include <cstdint>
#include <map>

#include "EingebetteteRessourcen.h"
#include "Ressourcen.h"

namespace {

std::map<UINT, CString>& Ersetzte() {
    static auto* ersetzte = new std::map<UINT, CString>();
    return *ersetzte;
}

}  // namespace

Stringersatz::Stringersatz(UINT id, const CString& text) : m_id(id) { Ersetzte()[id] = text; }
Stringersatz::~Stringersatz() { Ersetzte().erase(m_id); }

bool CString::LoadString(unsigned int id) {
    Empty();
    if (const auto it = Ersetzte().find(id); it != Ersetzte().end()) {
        *this = it->second;
        return !IsEmpty();
    }
    static const Ressourcen ressourcen(FerolantRessourcen());
    const std::optional<CString> text = ressourcen.LadeString(static_cast<std::uint16_t>(id));
    if (text) *this = *text;
    return !IsEmpty();
}
