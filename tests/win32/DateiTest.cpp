// Writing a file whole through the Win32 calls: the content lands under the name given (any
// name the system allows), replaces what was there, and a failure names its reason and leaves
// neither a half-written file nor the helper beside it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Datei.h"

namespace {

class Datei : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH + 1] = {};
        ASSERT_NE(GetTempPathW(MAX_PATH + 1, temp), 0u);
        m_ordner = std::wstring(temp) + L"ferolant-datei-" + std::to_wstring(GetCurrentProcessId());
        ASSERT_TRUE(CreateDirectoryW(m_ordner.c_str(), nullptr));
    }
    void TearDown() override {
        for (const std::wstring& name : Dateien()) {
            const std::wstring pfad = In(name);
            SetFileAttributesW(pfad.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (!DeleteFileW(pfad.c_str())) RemoveDirectoryW(pfad.c_str());
        }
        RemoveDirectoryW(m_ordner.c_str());
    }

    std::wstring In(const std::wstring& name) const { return m_ordner + L"\\" + name; }

    std::vector<std::wstring> Dateien() const {
        std::vector<std::wstring> namen;
        WIN32_FIND_DATAW daten;
        HANDLE suche = FindFirstFileW(In(L"*").c_str(), &daten);
        if (suche == INVALID_HANDLE_VALUE) return namen;
        do {
            const std::wstring name = daten.cFileName;
            if (name != L"." && name != L"..") namen.push_back(name);
        } while (FindNextFileW(suche, &daten));
        FindClose(suche);
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    static std::string Lies(const std::wstring& pfad) {
        HANDLE h = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) return "(missing)";
        std::string inhalt(1 << 16, '\0');
        DWORD gelesen = 0;
        ReadFile(h, inhalt.data(), static_cast<DWORD>(inhalt.size()), &gelesen, nullptr);
        CloseHandle(h);
        inhalt.resize(gelesen);
        return inhalt;
    }

    static void Schreibe(const std::wstring& pfad, const std::string& inhalt) {
        HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        DWORD geschrieben = 0;
        WriteFile(h, inhalt.data(), static_cast<DWORD>(inhalt.size()), &geschrieben, nullptr);
        CloseHandle(h);
    }

    std::wstring m_ordner;
};

// A new name and an old file, each written whole; a helper name someone else holds stays theirs.
TEST_F(Datei, SchreibtGanzUndErsetzt) {
    const std::wstring neu = L"Zinsentwicklung \u00E4\u20AC\u03A9.csv";
    const std::string inhalt = "\xEF\xBB\xBFJahr;Kapital\r\n1;1050,00\r\n";
    EXPECT_EQ(datei::SchreibeGanz(In(neu), inhalt), std::error_code());
    EXPECT_EQ(Lies(In(neu)), inhalt);
    EXPECT_EQ(datei::NameUtf8(In(neu)), "Zinsentwicklung \xC3\xA4\xE2\x82\xAC\xCE\xA9.csv");

    Schreibe(In(L"alt.csv"), std::string(5000, 'x'));
    Schreibe(In(L"alt.csv.0.tmp"), "fremd");
    EXPECT_EQ(datei::SchreibeGanz(In(L"alt.csv"), "kurz"), std::error_code());
    EXPECT_EQ(Lies(In(L"alt.csv")), "kurz");
    EXPECT_EQ(Lies(In(L"alt.csv.0.tmp")), "fremd");
    EXPECT_EQ(Dateien(), (std::vector<std::wstring>{neu, L"alt.csv", L"alt.csv.0.tmp"}));
}

// Each failure by the reason a message names, and nothing left behind but what was there.
TEST_F(Datei, FehlerMitGrundOhneReste) {
    ASSERT_TRUE(CreateDirectoryW(In(L"Ordner.csv").c_str(), nullptr));
    struct Fall {
        std::wstring ziel;
        std::errc grund;
    };
    std::vector<Fall> faelle = {
        {In(L"fehlt\\z.csv"), std::errc::no_such_file_or_directory},
        {In(L"Ordner.csv"), std::errc::is_a_directory},
        {m_ordner + L"\\", std::errc::is_a_directory},
    };
    // A folder nobody may write to: under Wine, which maps the root of the Unix file system
    // to Z:, sysfs refuses new files even to the superuser.
    if (const DWORD sys = GetFileAttributesW(L"Z:\\sys\\kernel");
        sys != INVALID_FILE_ATTRIBUTES && (sys & FILE_ATTRIBUTE_DIRECTORY) != 0)
        faelle.push_back({L"Z:\\sys\\z.csv", std::errc::permission_denied});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(datei::NameUtf8(f.ziel));
        EXPECT_EQ(datei::SchreibeGanz(f.ziel, "neu"), std::make_error_code(f.grund));
    }
    EXPECT_EQ(Dateien(), std::vector<std::wstring>{L"Ordner.csv"});
}

}  // namespace
