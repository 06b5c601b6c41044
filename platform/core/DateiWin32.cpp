// The steps of writing a file on Win32.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "Datei.h"

namespace datei {

namespace {

// The system's numbers for what no std::errc says, shown as they are: compared with a
// std::errc they never match, as the same number of another meaning would.
class Win32Kategorie final : public std::error_category {
public:
    const char* name() const noexcept override { return "win32"; }
    std::string message(int fehler) const override {
        return "Win32 error " + std::to_string(fehler);
    }
};

const std::error_category& Win32() {
    static const Win32Kategorie kategorie;
    return kategorie;
}

std::error_code Systemfehler() {
    struct Bedeutung {
        DWORD fehler;
        std::errc als;
    };
    static constexpr Bedeutung kBedeutungen[] = {
        {ERROR_FILE_EXISTS, std::errc::file_exists},
        {ERROR_ALREADY_EXISTS, std::errc::file_exists},
        {ERROR_ACCESS_DENIED, std::errc::permission_denied},
        {ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory},
        {ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory},
        {ERROR_INVALID_DRIVE, std::errc::no_such_file_or_directory},
        {ERROR_BAD_NETPATH, std::errc::no_such_file_or_directory},
        {ERROR_BAD_NET_NAME, std::errc::no_such_file_or_directory},
        {ERROR_DIRECTORY, std::errc::not_a_directory},
        {ERROR_DISK_FULL, std::errc::no_space_on_device},
        {ERROR_HANDLE_DISK_FULL, std::errc::no_space_on_device},
        {ERROR_WRITE_PROTECT, std::errc::read_only_file_system},
        {ERROR_FILENAME_EXCED_RANGE, std::errc::filename_too_long},
        {ERROR_WRITE_FAULT, std::errc::io_error},
        {ERROR_IO_DEVICE, std::errc::io_error},
    };
    const DWORD fehler = GetLastError();
    for (const Bedeutung& b : kBedeutungen)
        if (b.fehler == fehler) return std::make_error_code(b.als);
    return {static_cast<int>(fehler), Win32()};
}

HANDLE Handle(Offen datei) { return reinterpret_cast<HANDLE>(datei); }

constexpr std::size_t kTeil = std::size_t{1} << 30;  // what one WriteFile takes at most

}  // namespace

std::string NameUtf8(const Pfad& pfad) {
    const std::size_t trenner = pfad.find_last_of(L"\\/:");
    const std::wstring_view name =
        std::wstring_view(pfad).substr(trenner == Pfad::npos ? 0 : trenner + 1);
    if (name.empty()) return {};
    const int laenge = WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()),
                                           nullptr, 0, nullptr, nullptr);
    if (laenge <= 0) return {};
    std::string utf8(static_cast<std::size_t>(laenge), '\0');
    WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), utf8.data(), laenge,
                        nullptr, nullptr);
    return utf8;
}

bool IstOrdner(const Pfad& pfad) {
    const DWORD attribute = GetFileAttributesW(pfad.c_str());
    return attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::error_code ErzeugeNeu(const Pfad& pfad, Offen& datei) {
    const HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return Systemfehler();
    datei = reinterpret_cast<Offen>(h);
    return {};
}

std::error_code FuelleUndSchliesse(Offen datei, std::string_view inhalt) {
    std::error_code fehler;
    while (!fehler && !inhalt.empty()) {
        const auto teil = static_cast<DWORD>(inhalt.size() < kTeil ? inhalt.size() : kTeil);
        DWORD geschrieben = 0;
        if (!WriteFile(Handle(datei), inhalt.data(), teil, &geschrieben, nullptr))
            fehler = Systemfehler();
        else if (geschrieben == 0)
            fehler = std::make_error_code(std::errc::io_error);
        inhalt.remove_prefix(geschrieben);
    }
    if (!fehler && !FlushFileBuffers(Handle(datei))) fehler = Systemfehler();
    if (!CloseHandle(Handle(datei)) && !fehler) fehler = Systemfehler();
    return fehler;
}

std::error_code Ersetze(const Pfad& von, const Pfad& nach) {
    if (!MoveFileExW(von.c_str(), nach.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Systemfehler();
    return {};
}

void Entferne(const Pfad& pfad) { DeleteFileW(pfad.c_str()); }

}  // namespace datei
