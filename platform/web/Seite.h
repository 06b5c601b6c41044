// The page's side of the backend (Seite.js), as the C++ side calls it. Texts are UTF-8; a
// window is known by its record's number; colours are COLORREFs, -1 for none.
#pragma once

extern "C" {
void ferolant_seite_schrift(int pixel, int* breite52, int* hoehe);
void ferolant_seite_dialog(int nummer, const char* titel, int breite, int hoehe, int pixel,
                           int modal);
void ferolant_seite_zeige(int nummer);
void ferolant_seite_weg(int nummer);
void ferolant_seite_element(int dialog, int nummer, int art, int id, int x, int y, int breite,
                            int hoehe, unsigned int stil, const char* text, int symbol);
void ferolant_seite_rahmen(int nummer, int klientenrand, int statischerRand, int modalerRand);
void ferolant_seite_sichtbar(int nummer, int ja);
void ferolant_seite_aktiviert(int nummer, int ja);
// An edit's text, malloc'ed, its length in bytes in laenge (it may hold NULs); the caller
// frees it. nullptr when the memory for it cannot be had.
char* ferolant_seite_text(int nummer, int* laenge);
void ferolant_seite_setze_text(int nummer, const char* text);
// Puts an edit's text back to what it was before the user's last change.
void ferolant_seite_text_zurueck(int nummer);
int ferolant_seite_haken(int nummer);
void ferolant_seite_setze_haken(int nummer, int ja);
void ferolant_seite_fokus(int nummer);
int ferolant_seite_fokus_nummer();
void ferolant_seite_farben(int nummer, int pinsel, int hintergrund, int text);
// Links the control to the page elements that label it (their numbers, blank-separated) and gives
// it its description; an empty text: none.
void ferolant_seite_name(int nummer, const char* beschreibung, const char* beschriftungen);
int ferolant_seite_symbolgruppe(const unsigned char* daten, int laenge);
void ferolant_seite_fenstersymbol(int nummer, int symbol, int hauptfenster);
void ferolant_seite_meldung(int nummer, const char* text, const char* caption, unsigned int symbol,
                            int ok);
void ferolant_seite_menue(int dialog, const char* eintraege);
void ferolant_seite_ansage(const char* text);
void ferolant_seite_signalton();
void ferolant_seite_beendet();
}
