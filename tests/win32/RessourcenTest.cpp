// The resources of the built Ferolant.exe, read with the Windows loader: the same entries,
// byte for byte, as the compiled script that the Linux build embeds, and readable by the
// system's own functions.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "EingebetteteRessourcen.h"
#include "Ressourcen.h"
#include "Versionsblock.h"
#include "resource.h"
#include "wintypes.h"

namespace {

const char* g_programm = nullptr;

constexpr WORD kDeutsch = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);
constexpr WORD kEnglisch = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

std::wstring Breit(const std::u16string& text) { return {text.begin(), text.end()}; }

class Programm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(g_programm, nullptr) << "usage: ferolant_win32_ressourcen_tests FEROLANT.EXE";
        m_modul = LoadLibraryExA(g_programm, nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(m_modul, nullptr) << g_programm;
    }
    void TearDown() override {
        if (m_modul != nullptr) FreeLibrary(m_modul);
    }

    // The data of a resource, empty when it is missing.
    std::span<const unsigned char> Daten(LPCWSTR typ, LPCWSTR name, WORD sprache) const {
        HRSRC info = FindResourceExW(m_modul, typ, name, sprache);
        if (info == nullptr) return {};
        HGLOBAL geladen = LoadResource(m_modul, info);
        const auto* p = static_cast<const unsigned char*>(LockResource(geladen));
        return {p, SizeofResource(m_modul, info)};
    }
    std::span<const unsigned char> Daten(WORD typ, WORD name, WORD sprache) const {
        return Daten(MAKEINTRESOURCEW(typ), MAKEINTRESOURCEW(name), sprache);
    }

    HMODULE m_modul = nullptr;
};

LPCWSTR Als(const RessourcenId& id, std::wstring& speicher) {
    if (id.istZahl) return MAKEINTRESOURCEW(id.zahl);
    speicher = Breit(id.name);
    return speicher.c_str();
}

BOOL CALLBACK ZaehleSprachen(HMODULE, LPCWSTR, LPCWSTR, WORD, LONG_PTR anzahl) {
    ++*reinterpret_cast<int*>(anzahl);
    return TRUE;
}
BOOL CALLBACK ZaehleNamen(HMODULE modul, LPCWSTR typ, LPWSTR name, LONG_PTR anzahl) {
    EnumResourceLanguagesW(modul, typ, name, &ZaehleSprachen, anzahl);
    return TRUE;
}
BOOL CALLBACK ZaehleTypen(HMODULE modul, LPWSTR typ, LONG_PTR anzahl) {
    EnumResourceNamesW(modul, typ, &ZaehleNamen, anzahl);
    return TRUE;
}

TEST_F(Programm, HoldsExactlyTheCompiledResources) {
    const Ressourcen res(FerolantRessourcen());
    ASSERT_TRUE(res.Vollstaendig());
    int erwartet = 0;
    for (const RessourcenEintrag& e : res.Eintraege()) {
        if (e.typ == RessourcenId::Zahl(0)) continue;  // the empty entry that opens a .res
        ++erwartet;
        std::wstring typ, name;
        const auto daten = Daten(Als(e.typ, typ), Als(e.name, name), e.sprache);
        SCOPED_TRACE("type " + std::to_string(e.typ.zahl) + " name " + std::to_string(e.name.zahl));
        ASSERT_EQ(daten.size(), e.daten.size());
        EXPECT_EQ(std::memcmp(daten.data(), e.daten.data(), daten.size()), 0);
    }
    int vorhanden = 0;
    EnumResourceTypesW(m_modul, &ZaehleTypen, reinterpret_cast<LONG_PTR>(&vorhanden));
    EXPECT_EQ(vorhanden, erwartet);
}

// What the Windows loader finds in the executable, decoded, is what the Linux build reads from
// the embedded script.
TEST_F(Programm, DialogTemplatesAsTheEmbeddedScript) {
    const Ressourcen res(FerolantRessourcen());
    for (const int id : {IDD_FEROLANT_DIALOG, IDD_ABOUTBOX}) {
        SCOPED_TRACE(id);
        const auto geladen = LiesDialogvorlage(Daten(5, static_cast<WORD>(id), kDeutsch));
        ASSERT_TRUE(geladen.has_value());
        const auto eingebettet = res.Dialog(static_cast<std::uint16_t>(id));
        ASSERT_TRUE(eingebettet.has_value());
        EXPECT_EQ(*geladen, *eingebettet);
        EXPECT_FALSE(geladen->titel.IsEmpty());
    }
}

TEST_F(Programm, AboutMenuStringThroughLoadString) {
    const wchar_t* text = nullptr;
    const int laenge = LoadStringW(m_modul, IDS_ABOUTBOX, reinterpret_cast<LPWSTR>(&text), 0);
    ASSERT_GT(laenge, 0);
    const auto eingebettet = Ressourcen(FerolantRessourcen()).String(IDS_ABOUTBOX);
    ASSERT_TRUE(eingebettet.has_value());
    EXPECT_EQ(std::wstring(text, static_cast<std::size_t>(laenge)), Breit(*eingebettet));
}

TEST_F(Programm, VersionBlockThroughTheVersionFunctions) {
    const std::wstring pfad(g_programm, g_programm + std::strlen(g_programm));
    const DWORD groesse = GetFileVersionInfoSizeW(pfad.c_str(), nullptr);
    ASSERT_GT(groesse, 0u);
    std::vector<unsigned char> block(groesse);
    ASSERT_TRUE(GetFileVersionInfoW(pfad.c_str(), 0, groesse, block.data()));

    VS_FIXEDFILEINFO* fest = nullptr;
    UINT laenge = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fest), &laenge));
    EXPECT_EQ(fest->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fest->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fest->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fest->dwProductVersionLS, 0x00000001u);
    EXPECT_EQ(fest->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
    EXPECT_EQ(fest->dwFileType, static_cast<DWORD>(VFT_APP));

    DWORD* uebersetzung = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&uebersetzung), &laenge));
    ASSERT_EQ(laenge, 4u);
    EXPECT_EQ(*uebersetzung, 0x04B00407u);  // German, Unicode

    // Every text of the block, as the system's functions find it, is the one the script gave.
    const auto eingebettet = Versionsblock(Ressourcen(FerolantRessourcen()));
    ASSERT_TRUE(eingebettet.has_value());
    ASSERT_EQ(eingebettet->tabellen.size(), 1u);
    ASSERT_EQ(eingebettet->tabellen[0].werte.size(), 7u);
    for (const auto& wert : eingebettet->tabellen[0].werte) {
        const std::wstring pfadImBlock = L"\\StringFileInfo\\" +
                                         Breit(eingebettet->tabellen[0].schluessel) + L"\\" +
                                         Breit(wert.schluessel);
        wchar_t* text = nullptr;
        ASSERT_TRUE(VerQueryValueW(block.data(), pfadImBlock.c_str(),
                                   reinterpret_cast<void**>(&text), &laenge))
            << static_cast<int>(pfadImBlock.size());
        EXPECT_EQ(std::wstring(text), Breit(wert.text));
    }
}

TEST_F(Programm, ManifestNamesTheExecutablesProcessor) {
    const auto daten = Daten(24, 1, kEnglisch);
    ASSERT_FALSE(daten.empty());
    const std::string text(daten.begin(), daten.end());

    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(GetModuleHandleW(nullptr));
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        reinterpret_cast<const unsigned char*>(dos) + dos->e_lfanew);
    // This test is built like the program, so its own machine is the program's.
    ASSERT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
    std::size_t anzahl = 0;
    for (auto pos = text.find("processorArchitecture=\""); pos != std::string::npos;
         pos = text.find("processorArchitecture=\"", pos + 1)) {
        ++anzahl;
        EXPECT_EQ(text.compare(pos, 29, "processorArchitecture=\"amd64\""), 0);
    }
    EXPECT_EQ(anzahl, 2u);  // the program's identity and the common-controls dependency
    EXPECT_NE(text.find("F\xC3\xBCgen Sie hier"), std::string::npos);  // "ü" in UTF-8
}

TEST_F(Programm, IconGroupServesEverySizeInEveryDepth) {
    const auto gruppe = Daten(14, IDR_MAINFRAME, kDeutsch);
    ASSERT_GE(gruppe.size(), 6u);
    EXPECT_EQ(gruppe[4] | (gruppe[5] << 8), 15);  // idCount of the group directory
    auto* verzeichnis = const_cast<PBYTE>(gruppe.data());
    for (const int groesse : {16, 24, 32, 48, 256}) {
        SCOPED_TRACE(groesse);
        // The system's own choice of image for the size, at full colour depth.
        const int id =
            LookupIconIdFromDirectoryEx(verzeichnis, TRUE, groesse, groesse, LR_DEFAULTCOLOR);
        ASSERT_GT(id, 0);
        const auto bild = Daten(3, static_cast<WORD>(id), kDeutsch);
        ASSERT_FALSE(bild.empty());
        HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(bild.data()),
                                              static_cast<DWORD>(bild.size()), TRUE, 0x00030000,
                                              groesse, groesse, LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bitmap),
                   &bitmap);
        EXPECT_EQ(bitmap.bmWidth, groesse);
        if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) g_programm = argv[1];
    return RUN_ALL_TESTS();
}
