// The program's entry in the page: the platform's start-up, and when it returns the page
// says that the program has ended.
#include "Seite.h"
#include "WinApp.h"

int main() {
    const int ergebnis = AfxWinMain();
    ferolant_seite_beendet();
    return ergebnis;
}
