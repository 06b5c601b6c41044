// The steps of writing a file on POSIX.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "Datei.h"

namespace datei {

namespace {

std::error_code Systemfehler() { return {errno, std::generic_category()}; }

}  // namespace

std::string NameUtf8(const Pfad& pfad) { return pfad.substr(pfad.find_last_of('/') + 1); }

bool IstOrdner(const Pfad& pfad) {
    struct stat info {};
    return ::stat(pfad.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::error_code ErzeugeNeu(const Pfad& pfad, Offen& datei) {
    const int d = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (d < 0) return Systemfehler();
    datei = d;
    return {};
}

std::error_code FuelleUndSchliesse(Offen datei, std::string_view inhalt) {
    const int d = static_cast<int>(datei);
    std::error_code fehler;
    std::size_t geschrieben = 0;
    while (!fehler && geschrieben < inhalt.size()) {
        const ssize_t n = ::write(d, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n > 0) {
            geschrieben += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            fehler = Systemfehler();
        } else if (n == 0) {
            fehler = std::make_error_code(std::errc::io_error);
        }
    }
    if (!fehler && ::fsync(d) != 0) fehler = Systemfehler();
    if (::close(d) != 0 && !fehler) fehler = Systemfehler();
    return fehler;
}

std::error_code Ersetze(const Pfad& von, const Pfad& nach) {
    if (std::rename(von.c_str(), nach.c_str()) != 0) return Systemfehler();
    return {};
}

void Entferne(const Pfad& pfad) { ::unlink(pfad.c_str()); }

}  // namespace datei
