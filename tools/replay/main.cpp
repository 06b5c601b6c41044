// ferolant-replay SCRIPT: plays a user's actions against the calculator and prints what the
// user sees.
#include <fstream>
#include <iostream>

#include "Ausgabe.h"
#include "Modellziel.h"
#include "Skript.h"
#include "Spieler.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ferolant-replay SCRIPT\n";
        return 2;
    }
    const std::string pfad = argv[1];
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        std::cerr << "ferolant-replay: " << pfad << ": cannot open the file\n";
        return 2;
    }
    const replay::Skript skript = replay::LiesSkript(datei);

    replay::Ausgabe ausgabe(std::cout);
    replay::Modellziel ziel(ausgabe);
    replay::Spiele(skript.aktionen, ziel, ausgabe);
    std::cout.flush();

    if (skript.fehler) {
        std::cerr << "ferolant-replay: " << pfad << ":" << skript.fehler->zeile << ": "
                  << skript.fehler->grund << '\n';
        return 2;
    }
    return std::cout ? 0 : 1;
}
