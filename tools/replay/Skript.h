// Replay scripts: UTF-8, one action a line.
//
//   focus NAME        the keyboard focus into field NAME
//   type NAME TEXT    focus NAME, then replace its text by typing TEXT (everything after the
//                     one blank that follows NAME; may be empty or begin with blanks)
//   key LABEL         click a keypad key: 0 to 9, ",", C, "C ALL", =
//   check             click the check box "Berechnung mit"
//   show              print what the dialog shows
//   table             open "Zinsentwicklung" from the menu, print its top line and rows, close
//   save PATH         open it, press "Speichern...", save as PATH (the rest of the line), close
//
// Blank lines and lines beginning with "#" are skipped; a "\r" ending a line is dropped.
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "CString.h"
#include "Spielziel.h"

namespace replay {

struct Aktion {
    enum class Art { Fokus, Tippe, Klicke, Haken, Zeige, Tabelle, Speichere };
    Art art = Art::Zeige;
    Feld feld = Feld::Grundkapital;  // Fokus, Tippe
    Taste taste = Taste::Gleich;     // Klicke
    CString text;                    // Tippe: the characters typed, in Windows-1252
    std::string pfad;                // Speichere: the file, UTF-8
    std::string zeile;               // the line as written (UTF-8), for "refused: LINE"
    int nummer = 0;                  // line number, from 1
};

struct Skriptfehler {
    int zeile = 0;  // line number, from 1
    std::string grund;
};

// The whole script read at once: the actions up to the first line that cannot be read, and
// what was wrong with that line.
struct Skript {
    std::vector<Aktion> aktionen;
    std::optional<Skriptfehler> fehler;
};

// The longest line a script may have: 64 MiB. A longer one (a file without line ends, say) is
// refused with a message as soon as the limit is passed, not read to its end.
inline constexpr std::size_t kZeileHoechstens = std::size_t{64} << 20;

// The script's file, read a piece at a time. A read that fails (a folder, an I/O error) throws
// std::ios_base::failure, as a file stream of one standard library does and another does not.
// A piece is asked for only once the last one is used up, so in_avail() is 0 exactly when the
// next read may have to wait.
class Skriptdatei : public std::streambuf {
public:
    explicit Skriptdatei(const std::string& pfad);
    ~Skriptdatei() override;
    Skriptdatei(const Skriptdatei&) = delete;
    Skriptdatei& operator=(const Skriptdatei&) = delete;

    bool Offen() const { return m_datei >= 0; }

protected:
    int_type underflow() override;

private:
    int m_datei = -1;  // the file descriptor
    std::array<char, 65536> m_puffer{};
};

// Reads a script one line at a time, as the player asks for the next action, so that a script
// of any length (an endless pipe too) plays while it is read and only one line is held.
class Skriptleser {
public:
    explicit Skriptleser(std::istream& ein) : m_ein(ein) {}

    // The next action; nullopt at the end of the script or at the first line that cannot be
    // read, which Fehler() then names. Nothing is read after that line.
    std::optional<Aktion> Naechste();
    const std::optional<Skriptfehler>& Fehler() const { return m_fehler; }
    // Whether the next line must be waited for: nothing of it has arrived yet (a pipe whose
    // writer is slow). What was printed so far should go out first.
    bool MussWarten() const;

private:
    std::istream& m_ein;
    std::string m_zeile;
    int m_nummer = 0;
    bool m_ende = false;
    std::optional<Skriptfehler> m_fehler;
};

Skript LiesSkript(std::istream& ein);

// A line (or a part of one) for a message: in double quotes, at most 80 characters shown,
// control characters, invalid UTF-8, quotes and backslashes escaped; a longer text is cut and
// its length in bytes given.
std::string Zitat(std::string_view text);

// One line; nullopt for a skipped line. Throws nothing: a bad line comes back in fehler.
std::optional<Aktion> LiesZeile(std::string zeile, int nummer, std::optional<Skriptfehler>& fehler);

// The characters an edit control takes when the user types the UTF-8 text: a character
// outside Windows-1252 becomes "?", control characters are not inserted at all.
CString Getippt(std::string_view utf8);

}  // namespace replay
