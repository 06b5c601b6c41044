// The script played against the real Ferolant.exe: the program runs as a child process and
// the tool works its dialog from outside, by control id, with the messages the user's own
// actions would send.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "Fensterziel.h"
#include "Kennungen.h"
#include "Win32Text.h"
#include "resource.h"

namespace replay {

namespace {

constexpr DWORD kGeduldMs = 30000;     // how long the program may take for one step
constexpr int kMeldungstext = 0xFFFF;  // the text static of a message box

bool IstDialog(HWND hWnd) {
    wchar_t klasse[16] = {};
    GetClassNameW(hWnd, klasse, 16);
    return lstrcmpW(klasse, L"#32770") == 0;
}

struct Suche {
    DWORD prozess = 0;
    HWND owner = nullptr;  // nullptr: the main dialog, else a box owned by this window
    HWND gefunden = nullptr;
};

BOOL CALLBACK PruefeFenster(HWND hWnd, LPARAM lParam) {
    auto& suche = *reinterpret_cast<Suche*>(lParam);
    DWORD prozess = 0;
    GetWindowThreadProcessId(hWnd, &prozess);
    if (prozess != suche.prozess || !IstDialog(hWnd) || !IsWindowVisible(hWnd)) return TRUE;
    const bool passt = suche.owner == nullptr ? GetDlgItem(hWnd, IDC_TASTE_GLEICH) != nullptr
                                              : GetWindow(hWnd, GW_OWNER) == suche.owner;
    if (!passt) return TRUE;
    suche.gefunden = hWnd;
    return FALSE;
}

HWND FindeDialog(DWORD prozess, HWND owner) {
    Suche suche{prozess, owner, nullptr};
    EnumWindows(&PruefeFenster, reinterpret_cast<LPARAM>(&suche));
    return suche.gefunden;
}

// The system's own text for an error code, without its line end.
std::string Systemmeldung(DWORD fehlercode) {
    wchar_t* text = nullptr;
    const DWORD laenge = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, fehlercode, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring meldung(text != nullptr ? text : L"", laenge);
    LocalFree(text);
    while (!meldung.empty() && (meldung.back() == L'\n' || meldung.back() == L'\r' ||
                                meldung.back() == L' ' || meldung.back() == L'.'))
        meldung.pop_back();
    return win32::Schmal(meldung).ToUtf8();
}

// Errors after which the same start may succeed a moment later: the system was short of
// memory or handles, or the file was held by another process just then.
bool IstVoruebergehend(DWORD fehlercode) {
    switch (fehlercode) {
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
        case ERROR_NO_SYSTEM_RESOURCES:
        case ERROR_COMMITMENT_LIMIT:
        case ERROR_NOT_ENOUGH_QUOTA:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return true;
        default:
            return false;
    }
}

std::wstring ProgrammPfad() {
    std::wstring pfad = win32::Modulpfad();
    pfad.erase(pfad.find_last_of(L"\\/") + 1);
    return pfad + L"Ferolant.exe";
}

class Win32Fensterziel : public Spielziel {
public:
    Win32Fensterziel(Meldungsempfaenger& meldungen, const PROCESS_INFORMATION& prozess, HWND dlg)
        : m_meldungen(meldungen), m_prozess(prozess), m_dlg(dlg) {
        SetForegroundWindow(m_dlg);
        // Once this returns the dialog is in its loop; a program that hangs here fails the
        // first action instead.
        DWORD_PTR ergebnis = 0;
        SendMessageTimeoutW(m_dlg, WM_NULL, 0, 0, SMTO_NORMAL, kGeduldMs, &ergebnis);
    }

    Win32Fensterziel(const Win32Fensterziel&) = delete;
    Win32Fensterziel& operator=(const Win32Fensterziel&) = delete;

    ~Win32Fensterziel() override {
        // "Beenden" ends the program as the user would.
        if (HWND beenden = GetDlgItem(m_dlg, IDOK)) PostMessageW(beenden, BM_CLICK, 0, 0);
        if (WaitForSingleObject(m_prozess.hProcess, kGeduldMs) != WAIT_OBJECT_0) {
            fputs("ferolant-replay: Ferolant.exe did not end through \"Beenden\"\n", stderr);
            TerminateProcess(m_prozess.hProcess, 1);
        }
        CloseHandle(m_prozess.hThread);
        CloseHandle(m_prozess.hProcess);
    }

    bool Fokus(Feld feld) override {
        HWND control = Control(ControlId(feld));
        if (!IsWindowVisible(control)) return false;
        // The dialog's own way of moving the focus; the field's focus notification runs
        // before this returns, and a field that has the focus already is not notified again.
        SendMessageW(m_dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
        // Which input field the keypad edits is the program's own state and cannot be read
        // from outside. The program takes it from the focus notifications of the four input
        // fields, and the only notifications are the ones this tool causes, so the last input
        // field focused here is the active one.
        if (!IstNurLesbar(feld)) m_aktiv = feld;
        return true;
    }

    bool Tippe(Feld feld, const CString& text) override {
        if (IstNurLesbar(feld) || !IsWindowVisible(Control(ControlId(feld)))) return false;
        Fokus(feld);
        HWND control = Control(ControlId(feld));
        SendMessageW(control, EM_SETSEL, 0, -1);
        if (text.IsEmpty()) {
            SendMessageW(control, WM_CHAR, VK_BACK, 1);  // clears the selection
            return true;
        }
        for (const wchar_t zeichen : win32::Breit(text)) SendMessageW(control, WM_CHAR, zeichen, 1);
        return true;
    }

    void Klicke(Taste taste) override { Klick(ControlId(taste)); }

    void Haken() override { Klick(IDC_ZINSESZINS); }

    Zustand Zeige() override {
        Zustand z;
        for (std::size_t i = 0; i < kAlleFelder.size(); ++i)
            z.texte[i] = win32::Schmal(win32::FensterText(Control(ControlId(kAlleFelder[i]))));
        z.zinseszins = SendMessageW(Control(IDC_ZINSESZINS), BM_GETCHECK, 0, 0) == BST_CHECKED;
        z.aktiv = m_aktiv;
        return z;
    }

    Entwicklung Zinsentwicklung() override {
        Entwicklung e;
        const HWND fenster = OeffneEntwicklung();
        e.kopf = win32::Schmal(win32::FensterText(Control(fenster, IDC_ENTWICKLUNG_KOPF)));
        const HWND liste = Control(fenster, IDC_ENTWICKLUNG_TABELLE);
        const auto zeilen = static_cast<int>(SendMessageW(liste, LVM_GETITEMCOUNT, 0, 0));
        Fremdspeicher puffer(m_prozess.hProcess);
        for (int zeile = 0; zeile < zeilen; ++zeile) {
            std::array<CString, 5> zellen;
            for (std::size_t spalte = 0; spalte < zellen.size(); ++spalte)
                zellen[spalte] = puffer.Zelle(liste, zeile, static_cast<int>(spalte));
            e.zeilen.push_back(zellen);
        }
        SchliesseEntwicklung(fenster);
        return e;
    }

    bool Speichere(const std::string& pfad) override {
        const HWND fenster = OeffneEntwicklung();
        const HWND speichern = Control(fenster, IDC_ENTWICKLUNG_SPEICHERN);
        const bool moeglich = IsWindowEnabled(speichern) != FALSE;
        if (moeglich) {
            PostMessageW(speichern, BM_CLICK, 0, 0);
            // The save dialog opens owned by the window; it is answered with the path, and a
            // message box the saving causes is read and closed.
            HWND dateiwahl = nullptr;
            const ULONGLONG frist = GetTickCount64() + kGeduldMs;
            while ((dateiwahl = FindeDialog(m_prozess.dwProcessId, fenster)) == nullptr) {
                if (GetTickCount64() > frist) throw std::runtime_error("no save dialog opens");
                Sleep(10);
            }
            Antwort(dateiwahl);
            Beantworte(dateiwahl, pfad);
            while (WarteAufMarke(fenster)) {
            }
        }
        SchliesseEntwicklung(fenster);
        return moeglich;
    }

private:
    // Reads a list view's cells of another process through a buffer in that process.
    class Fremdspeicher {
    public:
        explicit Fremdspeicher(HANDLE prozess) : m_prozess(prozess) {
            m_speicher = VirtualAllocEx(prozess, nullptr, kGroesse, MEM_COMMIT | MEM_RESERVE,
                                        PAGE_READWRITE);
            if (m_speicher == nullptr)
                throw std::runtime_error("cannot read the table of Ferolant.exe");
        }
        ~Fremdspeicher() { VirtualFreeEx(m_prozess, m_speicher, 0, MEM_RELEASE); }
        Fremdspeicher(const Fremdspeicher&) = delete;
        Fremdspeicher& operator=(const Fremdspeicher&) = delete;

        CString Zelle(HWND liste, int zeile, int spalte) {
            auto* text =
                reinterpret_cast<wchar_t*>(static_cast<char*>(m_speicher) + sizeof(LVITEMW));
            LVITEMW zelle{};
            zelle.iSubItem = spalte;
            zelle.pszText = text;
            zelle.cchTextMax = kZeichen;
            SIZE_T geschrieben = 0;
            if (!WriteProcessMemory(m_prozess, m_speicher, &zelle, sizeof(zelle), &geschrieben))
                throw std::runtime_error("cannot read the table of Ferolant.exe");
            const auto laenge = static_cast<std::size_t>(
                SendMessageW(liste, LVM_GETITEMTEXTW, static_cast<WPARAM>(zeile),
                             reinterpret_cast<LPARAM>(m_speicher)));
            std::wstring inhalt(std::min<std::size_t>(laenge, kZeichen - 1), L'\0');
            SIZE_T gelesen = 0;
            if (!inhalt.empty() && !ReadProcessMemory(m_prozess, text, inhalt.data(),
                                                      inhalt.size() * sizeof(wchar_t), &gelesen))
                throw std::runtime_error("cannot read the table of Ferolant.exe");
            return win32::Schmal(inhalt);
        }

    private:
        static constexpr int kZeichen = 1024;
        static constexpr SIZE_T kGroesse = sizeof(LVITEMW) + kZeichen * sizeof(wchar_t);
        HANDLE m_prozess;
        void* m_speicher = nullptr;
    };

    // Chooses "Zinsentwicklung..." in the system menu, as the user does, and waits for the
    // window, owned by the main dialog.
    HWND OeffneEntwicklung() {
        PostMessageW(m_dlg, WM_SYSCOMMAND, IDM_ZINSENTWICKLUNG, 0);
        const ULONGLONG frist = GetTickCount64() + kGeduldMs;
        for (;;) {
            HWND fenster = FindeDialog(m_prozess.dwProcessId, m_dlg);
            if (fenster != nullptr && GetDlgItem(fenster, IDC_ENTWICKLUNG_TABELLE) != nullptr) {
                Antwort(fenster);
                return fenster;
            }
            if (GetTickCount64() > frist)
                throw std::runtime_error("the menu does not open \"Zinsentwicklung\"");
            Sleep(10);
        }
    }

    void SchliesseEntwicklung(HWND fenster) {
        PostMessageW(Control(fenster, IDCANCEL), BM_CLICK, 0, 0);
        const ULONGLONG frist = GetTickCount64() + kGeduldMs;
        while (IsWindow(fenster)) {
            if (GetTickCount64() > frist)
                throw std::runtime_error("\"Schließen\" does not close \"Zinsentwicklung\"");
            Sleep(1);
        }
        Antwort(m_dlg);
    }

    // The file's name into the save dialog's name field, then its OK.
    void Beantworte(HWND dateiwahl, const std::string& pfad) {
        const std::wstring name =
            std::filesystem::path(
                std::u8string(reinterpret_cast<const char8_t*>(pfad.data()), pfad.size()))
                .make_preferred()
                .wstring();
        constexpr int kNamensliste = 0x047C;  // cmb13, the name of the Explorer-style dialog
        constexpr int kNamensfeld = 0x0480;   // edt1, the older dialog's
        HWND feld = GetDlgItem(dateiwahl, kNamensliste);
        if (feld == nullptr) feld = GetDlgItem(dateiwahl, kNamensfeld);
        if (feld == nullptr) throw std::runtime_error("the save dialog has no name field");
        SendMessageW(feld, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
        PostMessageW(dateiwahl, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dateiwahl, IDOK)));
        const ULONGLONG frist = GetTickCount64() + kGeduldMs;
        while (IsWindow(dateiwahl)) {
            if (GetTickCount64() > frist) throw std::runtime_error("the save dialog stays open");
            Sleep(1);
        }
    }

    static HWND Control(HWND fenster, int id) {
        HWND control = GetDlgItem(fenster, id);
        if (control == nullptr)
            throw std::runtime_error("the window has no control " + std::to_string(id));
        return control;
    }

    HWND Control(int id) const {
        HWND control = GetDlgItem(m_dlg, id);
        if (control == nullptr)
            throw std::runtime_error("the dialog has no control " + std::to_string(id));
        return control;
    }

    // Waits until the window's thread has handled everything sent or posted so far (or
    // stopped in a modal loop, which handles messages too).
    void Antwort(HWND hWnd) const {
        DWORD_PTR ergebnis = 0;
        if (SendMessageTimeoutW(hWnd, WM_NULL, 0, 0, SMTO_NORMAL, kGeduldMs, &ergebnis) == 0 &&
            IsWindow(hWnd))
            throw std::runtime_error("Ferolant.exe does not answer");
    }

    // A click is posted: its handler may open message boxes, and a sent click would only
    // return once they were closed.
    void Klick(int id) {
        PostMessageW(Control(id), BM_CLICK, 0, 0);
        for (;;) {
            if (!WarteAufMarke()) return;
        }
    }

    // Posts a mark behind everything posted so far and waits until the program's thread
    // has reached it. A thread reaches it either back in the dialog's loop, the click handled,
    // or in the loop of a message box the handler opened; such a box is read and closed with
    // OK. Returns whether a box was closed, that is, whether the handler goes on.
    //
    // The mark is the pushed state of the hidden, disabled "Abbrechen" button: nothing in the
    // program reads it, and the user can never see or change it.
    bool WarteAufMarke() { return WarteAufMarke(m_dlg); }
    bool WarteAufMarke(HWND owner) {
        HWND marke = Control(IDCANCEL);
        m_marke = !m_marke;
        PostMessageW(marke, BM_SETSTATE, m_marke ? TRUE : FALSE, 0);
        const ULONGLONG frist = GetTickCount64() + kGeduldMs;
        for (;;) {
            const bool erreicht =
                ((SendMessageW(marke, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0) == m_marke;
            // Only after the mark: a box that exists now opened before the thread got there.
            if (erreicht) {
                HWND box = FindeDialog(m_prozess.dwProcessId, owner);
                if (box == nullptr) return false;
                Schliesse(box);
                return true;
            }
            if (GetTickCount64() > frist) throw std::runtime_error("Ferolant.exe does not answer");
            Sleep(1);
        }
    }

    void Schliesse(HWND box) {
        Antwort(box);
        HWND text = GetDlgItem(box, kMeldungstext);
        m_meldungen.Meldung(text != nullptr ? win32::Schmal(win32::FensterText(text)) : CString(),
                            win32::Schmal(win32::FensterText(box)));
        HWND ok = GetDlgItem(box, IDOK);
        if (ok == nullptr) throw std::runtime_error("a message box without OK");
        PostMessageW(ok, BM_CLICK, 0, 0);
        // Only once the box is gone has its loop ended; the next mark goes to the handler.
        const ULONGLONG frist = GetTickCount64() + kGeduldMs;
        while (IsWindow(box)) {
            if (GetTickCount64() > frist) throw std::runtime_error("a message box stays open");
            Sleep(1);
        }
    }

    Meldungsempfaenger& m_meldungen;
    PROCESS_INFORMATION m_prozess;
    HWND m_dlg;
    std::optional<Feld> m_aktiv;
    bool m_marke = false;
};

}  // namespace

std::unique_ptr<Spielziel> StarteFensterziel(Meldungsempfaenger& meldungen, std::string& fehler) {
    std::wstring programm = ProgrammPfad();
    STARTUPINFOW start{};
    start.cb = sizeof(start);
    PROCESS_INFORMATION prozess{};
    // A few tries, each after a longer pause (0.1 s to 1.6 s, 3.1 s in all), only while the
    // error is one that passes.
    DWORD pause = 100;
    while (!CreateProcessW(programm.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &start, &prozess)) {
        const DWORD fehlercode = GetLastError();
        if (!IstVoruebergehend(fehlercode) || pause > 1600) {
            fehler = "cannot start " + win32::Schmal(programm).ToUtf8() + ": " +
                     Systemmeldung(fehlercode) + " (error " + std::to_string(fehlercode) + ")";
            return nullptr;
        }
        Sleep(pause);
        pause *= 2;
    }
    WaitForInputIdle(prozess.hProcess, kGeduldMs);
    const ULONGLONG frist = GetTickCount64() + kGeduldMs;
    HWND dlg = nullptr;
    while ((dlg = FindeDialog(prozess.dwProcessId, nullptr)) == nullptr) {
        if (GetTickCount64() > frist || WaitForSingleObject(prozess.hProcess, 0) == WAIT_OBJECT_0) {
            TerminateProcess(prozess.hProcess, 1);
            CloseHandle(prozess.hThread);
            CloseHandle(prozess.hProcess);
            fehler = "Ferolant.exe shows no dialog";
            return nullptr;
        }
        Sleep(10);
    }
    return std::make_unique<Win32Fensterziel>(meldungen, prozess, dlg);
}

}  // namespace replay
