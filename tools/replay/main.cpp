// ferolant-replay [--window] SCRIPT: plays a user's actions against the calculator and prints
// what the user sees. Without --window against the real dialog in memory, with no window
// system; with it against the real program's window.
#include <exception>
#include <iostream>
#include <string_view>

#include "Ausgabe.h"
#include "Dialogziel.h"
#include "Fensterziel.h"
#include "Skript.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <csignal>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // The lines end in "\n" alone, as on every other system.
    _setmode(_fileno(stdout), _O_BINARY);
#else
    // A reader that goes away is an output that cannot be written: status 1, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const bool fenster = argc == 3 && std::string_view(argv[1]) == "--window";
    if (argc != 2 && !fenster) {
        std::cerr << "usage: ferolant-replay [--window] SCRIPT\n";
        return 2;
    }
    const std::string pfad = argv[argc - 1];
    replay::Skriptdatei datei(pfad);
    if (!datei.Offen()) {
        std::cerr << "ferolant-replay: " << pfad << ":1: cannot open the file\n";
        return 2;
    }
    // The script plays as it is read: only the line being played is held.
    std::istream ein(&datei);
    replay::Skriptleser skript(ein);

    replay::Ausgabe ausgabe(std::cout);
    try {
        std::string fehler;
        const bool gespielt = fenster ? replay::SpieleImFenster(skript, ausgabe, fehler)
                                      : replay::SpieleImDialog(skript, ausgabe, fehler);
        if (!gespielt) {
            std::cout.flush();
            std::cerr << "ferolant-replay: " << fehler << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "ferolant-replay: " << e.what() << '\n';
        return 1;
    }
    std::cout.flush();
    // A full disk, say: what was played is not all there, and the user is told.
    const bool geschrieben = static_cast<bool>(std::cout);
    if (!geschrieben) std::cerr << "ferolant-replay: cannot write the output\n";

    if (const auto& falsch = skript.Fehler()) {
        std::cerr << "ferolant-replay: " << pfad << ":" << falsch->zeile << ": " << falsch->grund
                  << '\n';
        return 2;
    }
    return geschrieben ? 0 : 1;
}
