// The program on the real window system, for the tests that work it: theApp starts as
// Ferolant.exe starts, on a thread of this process, and the tests work its dialog from the main
// thread with the input and the messages that the user and the system would send.
#pragma once

#include <windows.h>

#include <atomic>
#include <initializer_list>
#include <string>

// Warning beeps (MessageBeep) of the program since the count was last reset.
extern std::atomic<int> g_pieptoene;
// Redirects the import slot through which the layer calls MessageBeep, to count the beeps.
void PiepZaehlen();

// Polls bedingung until it holds or ms have passed.
template <class Bedingung>
bool Warte(Bedingung bedingung, DWORD ms = 5000) {
    const ULONGLONG ende = GetTickCount64() + ms;
    while (!bedingung()) {
        if (GetTickCount64() > ende) return false;
        Sleep(5);
    }
    return true;
}

// Whether the window is a dialog box of the system's dialog class.
bool IstDialog(HWND hWnd);
// Presses the keys in order and lets go of them in reverse, like a chord.
void Druecke(std::initializer_list<WORD> tasten);
// A left click at the screen point, once the pointer stays where it was put.
void Klicke(POINT punkt);
// The caption's close button of a top-level window, found by its own hit test; {-1, -1} for
// none.
POINT Schliessknopf(HWND fenster);
std::wstring Text(HWND hWnd);

class Programmlauf {
public:
    // Starts the program's thread and waits for its main dialog, in front; false when it did
    // not show.
    bool Starte();
    // Ends what still runs: open boxes with OK, then "Beenden". false when it did not end.
    bool Beende();

    bool Beendet(DWORD ms) const { return WaitForSingleObject(m_thread, ms) == WAIT_OBJECT_0; }
    // The main dialog (owner nullptr) or a dialog box it owns, of the program's thread; shown
    // ones only unless auchVerborgen (a dialog box shows once its loop first waits).
    HWND Dialog(HWND owner, bool auchVerborgen = false) const;
    HWND Item(int id) const { return GetDlgItem(m_dlg, id); }
    HWND Fokus() const;
    // Until the program's thread has handled everything posted so far: a mark is posted behind
    // it, in the pushed state of the hidden "Abbrechen" button, which nothing else touches.
    // Returns at once when the dialog is gone.
    bool Abarbeiten();
    // Keyboard input reaches the window in front, after everything posted.
    void Tippe(std::initializer_list<WORD> tasten);
    POINT Bildpunkt(int xDlu, int yDlu) const;

    HANDLE m_thread = nullptr;
    DWORD m_threadId = 0;
    HWND m_dlg = nullptr;

private:
    bool m_marke = false;
};
