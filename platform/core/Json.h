// JSON text written with proper escaping, for data handed to a page's script: objects, arrays,
// texts, whole numbers and truth values, with the commas between them placed by the writer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class JsonSchreiber {
public:
    JsonSchreiber& Objekt();  // {
    JsonSchreiber& Liste();   // [
    JsonSchreiber& Ende();    // closes the innermost object or array
    // The name of the next value in an object.
    JsonSchreiber& Schluessel(std::string_view name);
    JsonSchreiber& Text(std::string_view utf8);
    JsonSchreiber& Zahl(long long zahl);
    JsonSchreiber& Wahrheit(bool ja);

    // A named value in an object, in one step.
    JsonSchreiber& Feld(std::string_view name, std::string_view utf8) {
        return Schluessel(name).Text(utf8);
    }
    JsonSchreiber& Feld(std::string_view name, const char* utf8) {
        return Schluessel(name).Text(utf8);
    }
    JsonSchreiber& Feld(std::string_view name, long long zahl) {
        return Schluessel(name).Zahl(zahl);
    }
    JsonSchreiber& Feld(std::string_view name, int zahl) { return Schluessel(name).Zahl(zahl); }
    JsonSchreiber& Feld(std::string_view name, bool ja) { return Schluessel(name).Wahrheit(ja); }

    // The text written so far; complete once every object and array is closed.
    const std::string& Ergebnis() const { return m_text; }

private:
    void Wert();  // the comma before a value that follows another
    void Zeichenkette(std::string_view utf8);

    std::string m_text;
    struct Offen {
        char zu;      // '}' or ']'
        bool belegt;  // holds a value already
    };
    std::vector<Offen> m_offen;
    bool m_nachSchluessel = false;
};
