// The resources the application hands over, kept for the backends that read them as data.
#include "Resource.h"

#include <optional>

#include "Ressourcen.h"

namespace {

struct Programmressourcen {
    std::span<const unsigned char> daten;
    std::optional<Ressourcen> gelesen;  // parsed on first use: Win32 never asks
};

// Never destroyed, so that a window painting late in the program's end still finds them.
Programmressourcen& Ablage() {
    static auto* ablage = new Programmressourcen();
    return *ablage;
}

}  // namespace

bool CString::LoadString(unsigned int id) { return AfxLoadString(id, *this) != FALSE; }

void AfxSetResourceData(std::span<const unsigned char> resFile) {
    Ablage().daten = resFile;
    Ablage().gelesen.reset();
}

const Ressourcen& AfxGetResources() {
    Programmressourcen& ablage = Ablage();
    if (!ablage.gelesen) ablage.gelesen.emplace(ablage.daten);
    return *ablage.gelesen;
}
