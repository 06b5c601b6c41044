// Start-up benchmark: runs each program N times, alternating, and reports the median time from
// just before it is started to its first painted frame, and the median of its peak resident
// memory. Each program prints the monotonic clock when its first frame is done and exits
// (ErsterFrame.cpp); its peak memory comes from the kernel when it has ended.
//
//   ferolant-startup [-n RUNS] [NAME=PROGRAM ...]
//
// Without programs it compares the two harnesses it was built with. Every child gets the same
// environment; QT_QPA_PLATFORM is "offscreen" unless the caller set it. All runs share one CPU,
// the one the benchmark starts on, so that moves between cores do not blur the figures.
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Programm {
    std::string name;
    std::string pfad;
    std::vector<double> ms;
    std::vector<double> mib;
};

double Jetzt() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One run: false when the program did not report a frame.
bool Starte(Programm& p) {
    int rohr[2];
    if (pipe(rohr) != 0) return false;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    posix_spawn_file_actions_addclose(&aktionen, rohr[1]);
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {p.pfad.data(), nullptr};

    pid_t kind = 0;
    const double start = Jetzt();
    const int fehler = posix_spawn(&kind, p.pfad.c_str(), &aktionen, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[1]);
    if (fehler != 0) {
        close(rohr[0]);
        std::fprintf(stderr, "%s: cannot start: %s\n", p.pfad.c_str(), std::strerror(fehler));
        return false;
    }

    std::string ausgabe;
    char puffer[256];
    ssize_t n = 0;
    while ((n = read(rohr[0], puffer, sizeof puffer)) > 0) ausgabe.append(puffer, puffer + n);
    close(rohr[0]);
    int status = 0;
    rusage nutzung{};
    wait4(kind, &status, 0, &nutzung);

    const double frame = std::strtod(ausgabe.c_str(), nullptr);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || frame <= start) {
        std::fprintf(stderr, "%s: no frame reported (status %d)\n", p.pfad.c_str(), status);
        return false;
    }
    p.ms.push_back((frame - start) * 1000.0);
    p.mib.push_back(static_cast<double>(nutzung.ru_maxrss) / 1024.0);  // ru_maxrss is in KiB
    return true;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
    int runden = 21;
    std::vector<Programm> programme;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-n" && i + 1 < argc) {
            runden = std::max(1, std::atoi(argv[++i]));
        } else if (const auto gleich = arg.find('='); gleich != std::string::npos) {
            programme.push_back({arg.substr(0, gleich), arg.substr(gleich + 1), {}, {}});
        } else {
            std::fprintf(stderr, "usage: %s [-n RUNS] [NAME=PROGRAM ...]\n", argv[0]);
            return 2;
        }
    }
    if (programme.empty()) {
        programme.push_back({"floor: bare Qt dialog, 34 widgets", FEROLANT_STARTUP_BODEN, {}, {}});
        programme.push_back({"ferolant", FEROLANT_STARTUP_FEROLANT, {}, {}});
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    cpu_set_t cpu;
    CPU_ZERO(&cpu);
    CPU_SET(static_cast<std::size_t>(std::max(0, sched_getcpu())), &cpu);
    sched_setaffinity(0, sizeof cpu, &cpu);  // inherited by every child

    // One run each to warm the file cache, then the measured runs, alternating.
    for (Programm& p : programme) {
        if (!Starte(p)) return 1;
        p.ms.clear();
        p.mib.clear();
    }
    for (int r = 0; r < runden; ++r) {
        for (Programm& p : programme) {
            if (!Starte(p)) return 1;
        }
    }

    std::printf("start-up to the first painted frame, median of %d runs, QT_QPA_PLATFORM=%s\n",
                runden, std::getenv("QT_QPA_PLATFORM"));
    std::printf("%-36s %10s %14s\n", "program", "time ms", "peak RSS MiB");
    for (const Programm& p : programme) {
        std::printf("%-36s %10.1f %14.1f\n", p.name.c_str(), Median(p.ms), Median(p.mib));
    }
    const Programm& boden = programme.front();
    for (std::size_t i = 1; i < programme.size(); ++i) {
        const Programm& p = programme[i];
        std::printf("%-36s %+9.1f%% %+13.1f%%\n", (p.name + " against the floor").c_str(),
                    (Median(p.ms) / Median(boden.ms) - 1.0) * 100.0,
                    (Median(p.mib) / Median(boden.mib) - 1.0) * 100.0);
    }
    return 0;
}
