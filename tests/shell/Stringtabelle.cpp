// The test program's own AfxLoadString: it takes the place of the backend's, which lives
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

BOOL AfxLoadString(UINT nIDS, CString& rString) {
    rString.Empty();
    if (const auto it = Ersetzte().find(nIDS); it != Ersetzte().end()) {
        rString = it->second;
        return rString.IsEmpty() ? FALSE : TRUE;
    }
    static const Ressourcen ressourcen(FerolantRessourcen());
    const std::optional<CString> text = ressourcen.LadeString(static_cast<std::uint16_t>(nIDS));
    if (text) rString = *text;
    return rString.IsEmpty() ? FALSE : TRUE;
}
