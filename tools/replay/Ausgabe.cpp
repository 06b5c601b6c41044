#include "Ausgabe.h"

namespace replay {

std::string Maskiert(const CString& text) {
    std::string aus;
    for (char c : text.ToUtf8()) {
        if (c == '\\') {
            aus += "\\\\";
        } else if (c == '\n') {
            aus += "\\n";
        } else {
            aus += c;
        }
    }
    return aus;
}

void Ausgabe::Meldung(const CString& text, const CString& caption) {
    m_aus << "message [" << Maskiert(caption) << "] " << Maskiert(text) << '\n';
}

void Ausgabe::Abgelehnt(std::string_view zeile) { m_aus << "refused: " << zeile << '\n'; }

void Ausgabe::Zeige(const Zustand& zustand) {
    for (std::size_t i = 0; i < kAlleFelder.size(); ++i) {
        m_aus << Name(kAlleFelder[i]) << '=' << Maskiert(zustand.texte[i]) << '\n';
    }
    m_aus << "Zinseszins=" << (zustand.zinseszins ? '1' : '0') << '\n';
    m_aus << "Aktiv=" << (zustand.aktiv ? Name(*zustand.aktiv) : std::string_view("-")) << '\n';
}

void Ausgabe::Tabelle(const Entwicklung& entwicklung) {
    m_aus << "table " << Maskiert(entwicklung.kopf) << '\n';
    for (const auto& zeile : entwicklung.zeilen) {
        for (std::size_t i = 0; i < zeile.size(); ++i)
            m_aus << (i == 0 ? "" : "\t") << Maskiert(zeile[i]);
        m_aus << '\n';
    }
}

}  // namespace replay
