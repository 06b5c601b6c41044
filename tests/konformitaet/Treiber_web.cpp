// The driver on the page, in Debian's headless Chromium: the program runs in the browser as a
// user's browser runs it, and tests/web/Konformitaet.mjs, one node process for the whole test
// program, works it with Chromium's own mouse and keyboard. Requests and answers go over pipes,
// one line of JSON each; every action returns once the program waits for the next event again,
// with the message boxes that came up meanwhile (read, then answered with OK) and the dialog
// that opened, which goes to the handler. What the page shows is read from it as the browser
// shows it; what only the program holds comes through the test build's entry
// (Pruefling_web.cpp).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "EingebetteteRessourcen.h"
#include "Json.h"
#include "Ressourcen.h"
#include "Treiber.h"

extern char** environ;

namespace konformitaet {
namespace {

namespace fs = std::filesystem;

// How long one step of the page may take; the first includes starting Chromium.
constexpr int kGeduldMs = 120000;

// A JSON value as the page's side writes them.
struct Wert {
    enum class Art { Nichts, Wahrheit, Zahl, Text, Liste, Objekt };
    Art art = Art::Nichts;
    bool wahr = false;
    double zahl = 0;
    std::string text;
    std::vector<Wert> liste;
    std::vector<std::pair<std::string, Wert>> felder;

    const Wert& operator[](std::string_view name) const {
        static const Wert nichts;
        for (const auto& [n, w] : felder)
            if (n == name) return w;
        return nichts;
    }
    bool Da() const { return art != Art::Nichts; }
    int Ganz() const { return static_cast<int>(zahl); }
    CString Cs() const { return CString::FromUtf8(text); }
};

class Leser {
public:
    explicit Leser(std::string_view s) : m_s(s) {}

    Wert Ganz() {
        Wert w = Lies();
        Leer();
        if (m_i != m_s.size()) throw std::runtime_error("trailing characters");
        return w;
    }

private:
    void Leer() {
        while (m_i < m_s.size() &&
               (m_s[m_i] == ' ' || m_s[m_i] == '\n' || m_s[m_i] == '\t' || m_s[m_i] == '\r'))
            ++m_i;
    }
    char Zeichen() {
        if (m_i >= m_s.size()) throw std::runtime_error("the answer ends early");
        return m_s[m_i++];
    }
    bool Wort(std::string_view wort) {
        if (m_s.substr(m_i, wort.size()) != wort) return false;
        m_i += wort.size();
        return true;
    }
    unsigned long Hex4() {
        unsigned long c = 0;
        const std::string_view ziffern = m_s.substr(m_i, 4);
        if (ziffern.size() != 4 ||
            std::from_chars(ziffern.data(), ziffern.data() + 4, c, 16).ptr != ziffern.data() + 4)
            throw std::runtime_error("four hex digits expected");
        m_i += 4;
        return c;
    }
    std::string Zeichenkette() {
        std::string aus;
        for (;;) {
            char c = Zeichen();
            if (c == '"') return aus;
            if (c != '\\') {
                aus += c;
                continue;
            }
            c = Zeichen();
            switch (c) {
                case 'n':
                    aus += '\n';
                    break;
                case 't':
                    aus += '\t';
                    break;
                case 'r':
                    aus += '\r';
                    break;
                case 'b':
                    aus += '\b';
                    break;
                case 'f':
                    aus += '\f';
                    break;
                case 'u': {
                    unsigned long z = Hex4();
                    if (z >= 0xD800 && z < 0xDC00 && Wort("\\u")) {
                        const unsigned long tief = Hex4();
                        z = 0x10000 + ((z - 0xD800) << 10) + (tief - 0xDC00);
                    }
                    HaengeUtf8An(aus, static_cast<char32_t>(z));
                    break;
                }
                default:
                    aus += c;  // " \ /
            }
        }
    }
    Wert Lies() {
        Leer();
        Wert w;
        const char c = Zeichen();
        if (c == '{') {
            w.art = Wert::Art::Objekt;
            Leer();
            if (m_i < m_s.size() && m_s[m_i] == '}') return ++m_i, w;
            for (;;) {
                Leer();
                if (Zeichen() != '"') throw std::runtime_error("a name expected");
                std::string name = Zeichenkette();
                Leer();
                if (Zeichen() != ':') throw std::runtime_error("':' expected");
                w.felder.emplace_back(std::move(name), Lies());
                Leer();
                const char weiter = Zeichen();
                if (weiter == '}') return w;
                if (weiter != ',') throw std::runtime_error("',' expected");
            }
        }
        if (c == '[') {
            w.art = Wert::Art::Liste;
            Leer();
            if (m_i < m_s.size() && m_s[m_i] == ']') return ++m_i, w;
            for (;;) {
                w.liste.push_back(Lies());
                Leer();
                const char weiter = Zeichen();
                if (weiter == ']') return w;
                if (weiter != ',') throw std::runtime_error("',' expected");
            }
        }
        if (c == '"') {
            w.art = Wert::Art::Text;
            w.text = Zeichenkette();
            return w;
        }
        --m_i;
        if (Wort("true")) {
            w.art = Wert::Art::Wahrheit;
            w.wahr = true;
            return w;
        }
        if (Wort("false")) {
            w.art = Wert::Art::Wahrheit;
            return w;
        }
        if (Wort("null")) return w;
        std::size_t ende = 0;
        w.zahl = std::stod(std::string(m_s.substr(m_i, 32)), &ende);
        m_i += ende;
        w.art = Wert::Art::Zahl;
        return w;
    }

    std::string_view m_s;
    std::size_t m_i = 0;
};

fs::path Quellen() { return FEROLANT_QUELLEN; }
fs::path Bauordner() {
    const char* ordner = std::getenv("FEROLANT_WEB_BUILD");
    return ordner != nullptr ? fs::path(ordner) : Quellen() / "build-web";
}

// The node process, started with the first program run and ended with the test program.
class Seitensteuerung {
public:
    static Seitensteuerung& Eine() {
        static Seitensteuerung steuerung;
        return steuerung;
    }

    ~Seitensteuerung() { Beende(); }

    // The answer to the request; a failed one throws with what the page's side said.
    Wert Frage(const std::string& anfrage) {
        if (m_pid <= 0) throw std::runtime_error("the page's driver is not running");
        const std::string zeile = anfrage + "\n";
        for (std::size_t ab = 0; ab < zeile.size();) {
            const ssize_t n = write(m_schreiben, zeile.data() + ab, zeile.size() - ab);
            if (n <= 0) throw std::runtime_error("the page's driver went away");
            ab += static_cast<std::size_t>(n);
        }
        for (;;) {
            if (const std::size_t ende = m_gelesen.find('\n'); ende != std::string::npos) {
                const std::string antwort = m_gelesen.substr(0, ende);
                m_gelesen.erase(0, ende + 1);
                Wert w = Leser(antwort).Ganz();
                if (!w["ok"].wahr) throw std::runtime_error("the page: " + w["fehler"].text);
                return w;
            }
            pollfd p{m_lesen, POLLIN, 0};
            if (poll(&p, 1, kGeduldMs) <= 0) {
                Beende();
                throw std::runtime_error("the page did not answer " + anfrage);
            }
            char puffer[65536];
            const ssize_t n = read(m_lesen, puffer, sizeof puffer);
            if (n <= 0) {
                Beende();
                throw std::runtime_error("the page's driver ended");
            }
            m_gelesen.append(puffer, static_cast<std::size_t>(n));
        }
    }

private:
    Seitensteuerung() {
        int hin[2];
        int her[2];
        if (pipe(hin) != 0 || pipe(her) != 0) return;
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_adddup2(&aktionen, hin[0], 0);
        posix_spawn_file_actions_adddup2(&aktionen, her[1], 1);
        posix_spawn_file_actions_addclose(&aktionen, hin[1]);
        posix_spawn_file_actions_addclose(&aktionen, her[0]);
        const std::string skript = (Quellen() / "tests/web/Konformitaet.mjs").string();
        const std::string bau = "FEROLANT_WEB_BUILD=" + Bauordner().string();
        std::vector<char*> umgebung;
        for (char** e = environ; *e != nullptr; ++e)
            if (std::string_view(*e).substr(0, 19) != "FEROLANT_WEB_BUILD=") umgebung.push_back(*e);
        umgebung.push_back(const_cast<char*>(bau.c_str()));
        umgebung.push_back(nullptr);
        char* argv[] = {const_cast<char*>("node"), const_cast<char*>(skript.c_str()), nullptr};
        if (posix_spawnp(&m_pid, "node", &aktionen, nullptr, argv, umgebung.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&aktionen);
        close(hin[0]);
        close(her[1]);
        m_schreiben = hin[1];
        m_lesen = her[0];
        fcntl(m_schreiben, F_SETFD, FD_CLOEXEC);
        fcntl(m_lesen, F_SETFD, FD_CLOEXEC);
    }

    // Closing its input ends node, and the browser with it.
    void Beende() {
        if (m_pid <= 0) return;
        close(m_schreiben);
        close(m_lesen);
        int status = 0;
        for (int i = 0; i < 100 && waitpid(m_pid, &status, WNOHANG) == 0; ++i) usleep(100000);
        if (waitpid(m_pid, &status, WNOHANG) == 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
        }
        m_pid = -1;
    }

    pid_t m_pid = -1;
    int m_schreiben = -1;
    int m_lesen = -1;
    std::string m_gelesen;
};

CString Titel(UINT vorlage) {
    static const Ressourcen res(FerolantRessourcen());
    return res.Dialog(static_cast<std::uint16_t>(vorlage)).value().titel;
}

// "rgb(r, g, b)" as the browser computes a colour; nullopt for none (transparent).
std::optional<COLORREF> Farbe(const Wert& css) {
    unsigned r = 0;
    unsigned g = 0;
    unsigned b = 0;
    if (css.art != Wert::Art::Text ||
        std::sscanf(css.text.c_str(), "rgb(%u, %u, %u)", &r, &g, &b) != 3)
        return std::nullopt;
    return RGB(static_cast<BYTE>(r), static_cast<BYTE>(g), static_cast<BYTE>(b));
}

class Webtreiber : public Treiber {
public:
    int Laufe(const std::function<void()>& schritte) override {
        m_meldungen.clear();
        JsonSchreiber j;
        j.Objekt().Feld("was", "start").Schluessel("kennung").Objekt().Schluessel("felder").Liste();
        for (int id : kFelder) j.Zahl(id);
        j.Ende().Ende().Ende();
        if (!Aktion(j.Ergebnis())) return -1;
        schritte();
        if (Laeuft()) KlickeImHauptdialog(IDOK);
        EXPECT_FALSE(Laeuft()) << "\"Beenden\" did not end the program";
        // AfxWinMain's status, as the page was told it when main returned; -1 while it runs.
        return Lage()["status"].Ganz();
    }

    void BeiUnterdialog(std::function<void(UINT)> handler) override {
        m_unterdialog = std::move(handler);
    }

    void Klicke(int id) override { Aktion(Anfrage("klicke").Feld("id", id).Feld("haupt", false)); }
    void KlickeImHauptdialog(int id) override {
        Aktion(Anfrage("klicke").Feld("id", id).Feld("haupt", true));
    }
    void Tippe(int id, const std::string& text) override {
        Aktion(Anfrage("tippe").Feld("id", id).Feld("text", text));
    }
    void Druecke(Taste taste) override {
        static constexpr const char* kNamen[] = {"Enter",       "Escape", "Leertaste", "Tab",
                                                 "UmschaltTab", "F1",     "AltF4"};
        Aktion(Anfrage("druecke").Feld("taste", kNamen[static_cast<int>(taste)]));
    }
    void Fokussiere(int id) override { Aktion(Anfrage("fokussiere").Feld("id", id)); }
    void Schliessknopf() override { ADD_FAILURE() << Fehlt(Fensterteil::Schliessknopf); }
    void Schliessanfrage() override { ADD_FAILURE() << Fehlt(Fensterteil::Schliessanfrage); }
    void Systembefehl(UINT befehl) override {
        Aktion(Anfrage("systembefehl").Feld("befehl", static_cast<long long>(befehl)));
    }
    void SetzeText(int id, const CString& text) override {
        Aktion(Anfrage("setzeText").Feld("id", id).Feld("text", text.ToUtf8()));
    }

    CString Text(int id) override { return Lies(id)["text"].Cs(); }
    bool Sichtbar(int id) override { return Lies(id)["sichtbar"].wahr; }
    bool Bedienbar(int id) override { return Lies(id)["bedienbar"].wahr; }
    bool Angehakt(int id) override { return Lies(id)["angehakt"].wahr; }
    int Fokus() override { return Lage()["fokus"].Ganz(); }
    std::optional<Farben> FarbenVon(int id) override {
        const Wert farben = Lies(id)["farben"];
        const std::optional<COLORREF> flaeche = Farbe(farben["flaeche"]);
        if (!flaeche) return std::nullopt;
        return Farben{*flaeche, Farbe(farben["text"]), std::nullopt};
    }
    std::vector<Menuepunkt> Systemmenue() override {
        std::vector<Menuepunkt> punkte;
        const Wert menue = Frage(Anfrage("menue"));
        for (const Wert& p : menue["punkte"].liste)
            punkte.push_back({p["trenner"].wahr, static_cast<UINT>(p["id"].zahl), p["text"].Cs()});
        return punkte;
    }

    bool Laeuft() override { return Lage()["laeuft"].wahr; }
    // Minimised: the program runs and its main dialog does not show.
    bool Minimiert() override { return Lage()["minimiert"].wahr; }
    bool NimmtEingaben() override { return Lage()["nimmtEingaben"].wahr; }
    int Signaltoene() override { return Lage()["signaltoene"].Ganz(); }
    std::vector<Meldung> Meldungen() override { return m_meldungen; }
    Enddaten Ende() override {
        const Wert f = Lage()["ende"];
        EXPECT_TRUE(f.Da()) << "the main dialog's data were not seen as it ended";
        Enddaten d;
        d.m_Grundkapital = f["grundkapital"].Cs();
        d.m_Zinssatz = f["zinssatz"].Cs();
        d.m_Laufzeit = f["laufzeit"].Cs();
        d.m_Ergebnis = f["ergebnis"].Cs();
        d.m_ZinsJahre = f["zinsJahre"].Cs();
        d.m_ZinsenNach = f["zinsenNach"].Cs();
        d.m_bZinseszins = f["zinseszins"].Ganz();
        d.m_Reserve = f["reserve"].Cs();
        return d;
    }
    Programmzustand Programm() override {
        const Wert p = Lage()["programm"];
        return {static_cast<AktivesFeld>(p["aktivesFeld"].Ganz()), p["registrierschluessel"].Cs(),
                static_cast<DWORD>(p["neustart"].zahl), p["formular"].Da()};
    }

    std::string Fehlt(Fensterteil teil) override {
        switch (teil) {
            case Fensterteil::Schliessknopf:
                return "the page's dialog has no close button in its title bar: the browser's "
                       "tab has one, and closing the tab ends the page unasked";
            case Fensterteil::Schliessanfrage:
                return "no window system sends the page a request to close";
            case Fensterteil::Minimieren:
                return "a page cannot be minimised: it has no window manager, and its window "
                       "menu offers closing only";
        }
        return {};
    }

private:
    static JsonSchreiber Anfrage(const char* was) {
        JsonSchreiber j;
        j.Objekt().Feld("was", was);
        return j;
    }
    static Wert Frage(JsonSchreiber anfrage) {
        anfrage.Ende();
        return Frage(anfrage.Ergebnis());
    }
    static Wert Frage(const std::string& anfrage) {
        try {
            return Seitensteuerung::Eine().Frage(anfrage);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            return {};
        }
    }
    Wert Lies(int id) { return Frage(Anfrage("lies").Feld("id", id)); }
    Wert Lage() { return Frage(Anfrage("lage")); }

    bool Aktion(JsonSchreiber anfrage) {
        anfrage.Ende();
        return Aktion(anfrage.Ergebnis());
    }
    // Notes the boxes that came up and hands a dialog that opened to the handler.
    bool Aktion(const std::string& anfrage) {
        const Wert antwort = Frage(anfrage);
        if (!antwort.Da()) return false;
        for (const Wert& m : antwort["meldungen"].liste) {
            Meldung meldung{m["text"].Cs(),
                            m["caption"].Cs(),
                            m["information"].wahr,
                            m["vomHauptdialog"].wahr,
                            {}};
            for (const Wert& feld : m["felder"].liste) meldung.felder.push_back(feld.Cs());
            m_meldungen.push_back(std::move(meldung));
        }
        const Wert& neu = antwort["unterdialog"];
        if (!neu.Da()) return true;
        bool tabelle = false;
        for (const Wert& id : neu["ids"].liste)
            tabelle = tabelle || id.Ganz() == IDC_ENTWICKLUNG_TABELLE;
        const UINT vorlage = tabelle                                    ? IDD_ZINSENTWICKLUNG
                             : neu["titel"].Cs() == Titel(IDD_ABOUTBOX) ? IDD_ABOUTBOX
                                                                        : 0;
        EXPECT_NE(vorlage, 0u) << "a dialog of no known template: " << neu["titel"].text;
        if (!m_unterdialog) {
            ADD_FAILURE() << "an unexpected dialog " << vorlage;
            return true;
        }
        m_unterdialog(vorlage);
        EXPECT_EQ(Text(0), Titel(IDD_FEROLANT_DIALOG)) << "the handler left the dialog open";
        return true;
    }

    std::function<void(UINT)> m_unterdialog;
    std::vector<Meldung> m_meldungen;
};

// What the run needs: the page built with its test entry, node with the browser driver, and
// Chromium. In the test stage of the page all of it must be there.
std::string WasFehlt() {
    const char* chromium = std::getenv("FEROLANT_CHROMIUM");
    const std::pair<fs::path, const char*> noetig[] = {
        {Bauordner() / "ferolant-pruefling.js", "the page's build (scripts/web.sh --build)"},
        {Bauordner() / "index.html", "the page's build (scripts/web.sh --build)"},
        {Quellen() / "tests/web/node_modules/playwright-core",
         "the browser driver (cd tests/web && npm ci)"},
        {chromium != nullptr ? chromium : "/usr/bin/chromium",
         "Chromium (Debian package chromium)"},
    };
    for (const auto& [pfad, was] : noetig)
        if (!fs::exists(pfad)) return pfad.string() + " is missing: " + was;
    if (std::system("node --version >/dev/null 2>&1") != 0)
        return "node is missing (Debian package nodejs)";
    return {};
}

}  // namespace

std::unique_ptr<Treiber> NeuerTreiber() { return std::make_unique<Webtreiber>(); }

}  // namespace konformitaet

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (const std::string fehlt = konformitaet::WasFehlt(); !fehlt.empty()) {
        std::fprintf(stderr, "%s\n", fehlt.c_str());
        // Where the page's test stage runs this, nothing may be missing; elsewhere it is left out.
        return std::getenv("FEROLANT_WEB_PFLICHT") != nullptr ? 1 : 77;
    }
    return RUN_ALL_TESTS();
}
