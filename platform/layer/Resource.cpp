// The resources the application hands over, kept for the backends that read them as data.
#include "Resource.h"

#include <memory>

#include "Ressourcen.h"

namespace {

// Never destroyed, so that a window painting late in the program's end still finds them.
std::unique_ptr<Ressourcen>& Programmressourcen() {
    static auto* ressourcen = new std::unique_ptr<Ressourcen>(std::make_unique<Ressourcen>());
    return *ressourcen;
}

}  // namespace

bool CString::LoadString(unsigned int id) { return AfxLoadString(id, *this) != FALSE; }

void AfxSetResourceData(std::span<const unsigned char> resFile) {
    Programmressourcen() = std::make_unique<Ressourcen>(resFile);
}

const Ressourcen& AfxGetResources() { return *Programmressourcen(); }
