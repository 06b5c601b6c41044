#include "Win32Text.h"

#include <vector>

namespace win32 {

namespace {
constexpr UINT kCp1252 = 1252;
}

std::wstring Breit(const char* text) {
    if (text == nullptr || *text == '\0') return {};
    const int laenge = static_cast<int>(std::char_traits<char>::length(text));
    const int noetig = MultiByteToWideChar(kCp1252, 0, text, laenge, nullptr, 0);
    std::wstring breit(static_cast<std::size_t>(noetig), L'\0');
    MultiByteToWideChar(kCp1252, 0, text, laenge, breit.data(), noetig);
    return breit;
}

CString Schmal(const wchar_t* text, int laenge) {
    if (text == nullptr || laenge <= 0) return {};
    // No best fit: a character that 1252 lacks is "?", not a look-alike letter.
    const int noetig =
        WideCharToMultiByte(kCp1252, WC_NO_BEST_FIT_CHARS, text, laenge, nullptr, 0, "?", nullptr);
    std::string schmal(static_cast<std::size_t>(noetig), '\0');
    WideCharToMultiByte(kCp1252, WC_NO_BEST_FIT_CHARS, text, laenge, schmal.data(), noetig, "?",
                        nullptr);
    return CString(std::move(schmal));
}

CString Schmal(const std::wstring& text) {
    return Schmal(text.c_str(), static_cast<int>(text.size()));
}

bool InCp1252(wchar_t zeichen) {
    if (zeichen >= 0xD800 && zeichen <= 0xDFFF) return false;
    char byte = 0;
    BOOL ersatz = FALSE;
    const int n =
        WideCharToMultiByte(kCp1252, WC_NO_BEST_FIT_CHARS, &zeichen, 1, &byte, 1, "?", &ersatz);
    return n == 1 && !ersatz;
}

std::wstring FensterText(HWND hWnd) {
    const LRESULT laenge = SendMessageW(hWnd, WM_GETTEXTLENGTH, 0, 0);
    if (laenge <= 0) return {};
    std::vector<wchar_t> puffer(static_cast<std::size_t>(laenge) + 1, L'\0');
    const LRESULT gelesen = SendMessageW(hWnd, WM_GETTEXT, static_cast<WPARAM>(puffer.size()),
                                         reinterpret_cast<LPARAM>(puffer.data()));
    return std::wstring(puffer.data(), static_cast<std::size_t>(gelesen > 0 ? gelesen : 0));
}

std::wstring Modulpfad() {
    std::wstring pfad(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, pfad.data(), static_cast<DWORD>(pfad.size()));
        if (n < pfad.size()) {
            pfad.resize(n);
            return pfad;
        }
        pfad.resize(pfad.size() * 2);
    }
}

}  // namespace win32
