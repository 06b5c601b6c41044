// The window "Zinsentwicklung" in words: the line that names the computation, the sentence that
// stands in for a table, the table as text for the clipboard and as CSV, the chart's name, and
// saving the CSV. Every text comes from the string table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <system_error>

#include "CString.h"
#include "Datei.h"
#include "Zinsverlauf.h"

// Whether the last "=" left rows to show.
inline bool HatTabelle(const Zinsverlauf& verlauf) {
    return verlauf.stand == Zinsverlauf::Stand::Jahre;
}

// The line at the top: principal, rate, term as "=" read them, and the mode; without rows, the
// sentence that says why there are none.
CString Kopfzeile(const Zinsverlauf& verlauf);

std::array<CString, kSpalten> Spaltennamen();

// The table for the clipboard: the column names, then one line per row, cells separated by a
// tab, amounts as shown, each line ended by CR LF. Empty without rows.
CString Zwischenablagetext(const Zinsverlauf& verlauf);

// The table as a file that German spreadsheets read as numbers: UTF-8 with a byte order mark,
// CR LF, semicolons, a header row, decimal commas, no currency sign. Empty without rows.
std::string CsvText(const Zinsverlauf& verlauf);

// What the chart shows, as a screen reader names it: "Kapital von 1000.00 € auf 1157.63 € in
// 3 Jahren"; without rows, the sentence of Kopfzeile.
CString Diagrammname(const Zinsverlauf& verlauf);

// Writes the CSV to ziel through a file beside it that is renamed into place, so that a
// failure leaves neither a half-written file nor the helper file. Returns the German message
// that names the reason when it fails.
std::optional<CString> SpeichereCsv(const Zinsverlauf& verlauf, const datei::Pfad& ziel);

// The message for a file that could not be written, from the system's error.
CString Speicherfehler(const datei::Pfad& ziel, std::error_code fehler);

// A text of the string table with %1, %2, ... replaced by the given texts.
CString Stringvorlage(unsigned int id, std::initializer_list<CString> teile);
