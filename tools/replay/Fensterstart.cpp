// On Linux the window is played by ferolant-replay-window beside this executable: its backend
// (Qt) and this one's (in memory) are two implementations of the same layer.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "Fensterziel.h"

namespace replay {

std::optional<int> SpieleFensterAnderswo(char** argv) {
    std::error_code fehler;
    const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", fehler);
    const std::filesystem::path programm = selbst.parent_path() / "ferolant-replay-window";
    if (fehler || !std::filesystem::exists(programm, fehler)) {
        std::cerr << "ferolant-replay: this build has no window to play against\n";
        return 1;
    }
    std::string name = programm.string();
    argv[0] = name.data();
    execv(name.c_str(), argv);
    std::cerr << "ferolant-replay: cannot start " << name << ": " << std::strerror(errno) << '\n';
    return 1;
}

bool SpieleImFenster(Skriptleser&, Ausgabe&, std::string& fehler) {
    fehler = "the window is played by ferolant-replay-window";
    return false;
}

}  // namespace replay
