// What a replay prints: one UTF-8 line per event, on one stream.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "CString.h"
#include "Meldungen.h"
#include "Spielziel.h"

namespace replay {

// A text for one output line: UTF-8, every line break as \n and every backslash as \\.
std::string Maskiert(const CString& text);

class Ausgabe : public Meldungsempfaenger {
public:
    explicit Ausgabe(std::ostream& aus) : m_aus(aus) {}

    // message [CAPTION] TEXT
    void Meldung(const CString& text, const CString& caption) override;
    // refused: LINE
    void Abgelehnt(std::string_view zeile);
    // Grundkapital=... to ZinsenNach=..., Zinseszins=0|1, Aktiv=NAME|-
    void Zeige(const Zustand& zustand);
    // table TOP LINE, then one line per row, the cells separated by tabs
    void Tabelle(const Entwicklung& entwicklung);

    // Hands what was printed to the reader now.
    void Leere() { m_aus.flush(); }
    // false once a line could not be written (a full disk, a reader that went away).
    bool Geschrieben() const { return static_cast<bool>(m_aus); }

private:
    std::ostream& m_aus;
};

}  // namespace replay
