// The program's entry in the page: the platform's start-up, and when it returns the page
// says that the program has ended.
#include "Backend.h"
#include "Seite.h"
#include "WinApp.h"

int main() {
    ferolant_seite_kennungen(backend::Kennungen().c_str());
    const int ergebnis = AfxWinMain();
    backend::Uebergib();
    ferolant_seite_beendet(ergebnis);
    return ergebnis;
}
