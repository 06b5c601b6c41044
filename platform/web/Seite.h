// The page's side of the backend (Seite.js), as the C++ side calls it. Texts are UTF-8; a
// window is known by its record's number; structured data goes over as JSON (JsonSchreiber).
#pragma once

extern "C" {
// The names the page uses for kinds of event and window, keys and commands (backend::Kennungen).
void ferolant_seite_kennungen(const char* json);
// The advance of the letters and the height of the dialog font at the size in pixels.
void ferolant_seite_schrift(int pixel, const char* buchstaben, int* breite, int* hoehe);
void ferolant_seite_dialog(int nummer, const char* titel, int breite, int hoehe, int pixel,
                           int modal);
void ferolant_seite_zeige(int nummer);
void ferolant_seite_weg(int nummer);
// The changes collected by backend::Sammle, a list of entries in the order they were made, each
// named by "was": "element" (a control of the dialog "dialog": its kind by name, id, place and
// size in pixels, text, and what its styles mean for the page: visible, enabled, tab stop,
// edges, alignment, ...), "text", "haken", "sichtbar", "aktiviert", "farben" (the brush and the
// text colour as CSS colours; empty: the standard look) and "name" (what a screen reader calls
// the window: the elements that name and describe it, by number, and a description of its own).
void ferolant_seite_aendere(const char* json);
// An edit's text, malloc'ed, its length in bytes in laenge (it may hold NULs); the caller
// frees it. nullptr when the memory for it cannot be had.
char* ferolant_seite_text(int nummer, int* laenge);
// A text too long to go with the other changes (it would be held twice more meanwhile).
void ferolant_seite_setze_text(int nummer, const char* text);
// Puts an edit's text back to what it was before the user's last change.
void ferolant_seite_text_zurueck(int nummer);
int ferolant_seite_haken(int nummer);
void ferolant_seite_fokus(int nummer);
int ferolant_seite_fokus_nummer();
int ferolant_seite_symbolgruppe(const unsigned char* daten, int laenge);
void ferolant_seite_fenstersymbol(int nummer, int symbol, int hauptfenster);
// A message box: its number, text, caption, icon (by name) and the number of its OK button.
void ferolant_seite_meldung(const char* json);
void ferolant_seite_menue(int dialog, const char* eintraege);
void ferolant_seite_ansage(const char* text);
void ferolant_seite_signalton();
void ferolant_seite_beendet(int status);
}
