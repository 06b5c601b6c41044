// The application object, strings, icons and the start-up facilities in the page.
#include <cstdint>
#include <map>
#include <memory>

#include "Backend.h"
#include "Seite.h"

namespace {

// An .ico file of the group's images, which the page shows as it shows any icon file.
std::vector<unsigned char> IcoDatei(const Symbolgruppe& gruppe) {
    std::vector<const Symbolbild*> bilder;
    for (const Symbolbild& b : gruppe.bilder)
        if (!b.daten.empty()) bilder.push_back(&b);
    std::size_t groesse = 6 + 16 * bilder.size();
    for (const Symbolbild* b : bilder) groesse += b->daten.size();
    std::vector<unsigned char> ico;
    ico.reserve(groesse);
    const auto wort = [&ico](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) ico.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    wort(0, 2);
    wort(1, 2);
    wort(static_cast<std::uint32_t>(bilder.size()), 2);
    std::uint32_t versatz = 6 + 16 * static_cast<std::uint32_t>(bilder.size());
    for (const Symbolbild* b : bilder) {
        ico.push_back(b->breiteRoh);
        ico.push_back(b->hoeheRoh);
        ico.push_back(b->farben);
        ico.push_back(0);
        wort(b->ebenen, 2);
        wort(b->bitsProPixel, 2);
        wort(static_cast<std::uint32_t>(b->daten.size()), 4);
        wort(versatz, 4);
        versatz += static_cast<std::uint32_t>(b->daten.size());
    }
    // The images go in as blocks of bytes, not byte by byte.
    for (const Symbolbild* b : bilder)
        ico.insert(ico.end(), b->daten.data(), b->daten.data() + b->daten.size());
    return ico;
}

}  // namespace

namespace backend {

const Ressourcen& Programmressourcen() { return AfxGetResources(); }

HICON LadeSymbol(UINT id) {
    static std::map<UINT, std::unique_ptr<HICON__>> geladen;
    if (const auto it = geladen.find(id); it != geladen.end()) return it->second.get();
    const std::optional<Symbolgruppe> gruppe =
        Programmressourcen().Symbole(static_cast<std::uint16_t>(id));
    if (!gruppe || gruppe->bilder.empty()) return nullptr;
    const std::vector<unsigned char> ico = IcoDatei(*gruppe);
    auto symbol = std::make_unique<HICON__>();
    Uebergib();
    symbol->nummer = ferolant_seite_symbolgruppe(ico.data(), static_cast<int>(ico.size()));
    return (geladen[id] = std::move(symbol)).get();
}

void Signalton() {
    Uebergib();
    ferolant_seite_signalton();
}

}  // namespace backend

void Warnton() { backend::Signalton(); }

HBRUSH CreateSolidBrush(COLORREF color) {
    // Brushes live as long as the program; it makes three.
    return new HBRUSH__{color};
}

int GetSystemMetrics(int nIndex) {
    switch (nIndex) {
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        default:
            return 0;
    }
}

BOOL CWinApp::InitInstance() {
    // No restart registration: the browser restores its pages by itself. The default name is
    // the program's, as the executable's is elsewhere.
    if (m_strAppName.IsEmpty()) m_strAppName = "ferolant";
    return TRUE;
}

int CWinApp::Run() {
    // The dialogs run their own loops; with none left there is nothing to wait for.
    return ExitInstance();
}

HICON CWinApp::LoadIcon(UINT nIDResource) const { return backend::LadeSymbol(nIDResource); }

void ZeigeHilfe() {
    // The program brings no help content, so there is nothing to show.
}
