// The application object, strings and the start-up facilities in memory.
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include "Backend.h"
#include "Ressourcen.h"

namespace {

int g_signaltoene = 0;

}  // namespace

void Warnton() { ++g_signaltoene; }

BOOL CWinApp::InitInstance() {
    // The default name is the executable's, as the platform's is, where the system tells it.
    if (m_strAppName.IsEmpty()) {
        std::error_code fehler;
        const std::filesystem::path programm =
            std::filesystem::read_symlink("/proc/self/exe", fehler);
        if (!fehler) m_strAppName = CString(programm.stem().string());
    }
    return TRUE;
}

int CWinApp::Run() {
    // Without a window system there are no messages to wait for.
    return ExitInstance();
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    // One handle per icon group, living until the program ends, as the platform's shared ones.
    static auto* symbole = new std::map<UINT, std::unique_ptr<HICON__>>();
    if (const auto it = symbole->find(nIDResource); it != symbole->end()) return it->second.get();
    if (!AfxGetResources().Symbole(static_cast<std::uint16_t>(nIDResource))) return nullptr;
    auto symbol = std::make_unique<HICON__>();
    symbol->id = nIDResource;
    HICON ergebnis = symbol.get();
    (*symbole)[nIDResource] = std::move(symbol);
    return ergebnis;
}

void ZeigeHilfe() {
    // The program brings no help content, so there is nothing to show.
}

namespace headless {

int Signaltoene() { return g_signaltoene; }

}  // namespace headless
