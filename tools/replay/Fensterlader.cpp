// On Linux the window is the Qt dialog, played in this process by a module of its own
// (ferolant-replay-qt.so beside the executable) that is loaded only for --window: played
// without the window, the tool opens no library of the toolkit. The module carries its own copy
// of the layer and the shell on the Qt backend and shares nothing with the dialog in memory
// here but the script being read and the output.
#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "Fensterziel.h"

namespace replay {

bool SpieleImFenster(Skriptleser& leser, Ausgabe& ausgabe, std::string& fehler) {
    std::error_code problem;
    const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", problem);
    const std::filesystem::path modul = selbst.parent_path() / "ferolant-replay-qt.so";
    if (problem || !std::filesystem::exists(modul, problem)) {
        fehler = "this build has no window to play against";
        return false;
    }
    void* geladen = dlopen(modul.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto spiele =
        geladen != nullptr
            ? reinterpret_cast<FensterspielEinstieg*>(dlsym(geladen, kFensterspielEinstieg))
            : nullptr;
    if (spiele == nullptr) {
        const char* grund = dlerror();
        fehler = "cannot load the window: " + std::string(grund != nullptr ? grund : "?");
        return false;
    }
    // The module stays loaded: the toolkit's exit handlers run at the process's end.
    return spiele(leser, ausgabe, fehler);
}

}  // namespace replay
