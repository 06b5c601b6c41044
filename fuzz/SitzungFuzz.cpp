// Whole sessions: the input bytes are decoded into user actions (focus, typing any bytes into an
// input field, the keypad keys, the check box, "="), played against the real dialog as the
// program runs it, on the in-memory backend. After every action the fields must show only what
// the user may see, and each action may have changed only the texts it owns.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Afx.h"
#include "Ferolant.h"
#include "Formular.h"
#include "Headless.h"
#include "Meldungen.h"
#include "Modulzustand.h"
#include "Referenz.h"
#include "resource.h"

namespace {

// The controls of the four input fields in the order the keypad walks them, and the six
// fields in the order of the form.
constexpr int kEingaben[] = {IDC_GRUNDKAPITAL, IDC_ZINSSATZ, IDC_LAUFZEIT, IDC_ZINSJAHRE};

struct Eingabe {
    const std::uint8_t* p;
    std::size_t rest;
    bool Ende() const { return rest == 0; }
    std::uint8_t Byte() {
        if (rest == 0) return 0;
        --rest;
        return *p++;
    }
};

// The four input fields in the order the keypad walks them.
CString& Feld(FerolantFormular& f, int k) {
    switch (k) {
        case 0:
            return f.m_Grundkapital;
        case 1:
            return f.m_Zinssatz;
        case 2:
            return f.m_Laufzeit;
        default:
            return f.m_ZinsJahre;
    }
}

bool Aktiv(int k) {
    const bool flags[] = {g_bKapitalAktiv, g_bZinssatzAktiv, g_bLaufzeitAktiv, g_bZinsJahreAktiv};
    return flags[k];
}

int AnzahlAktiv() {
    int n = 0;
    for (int k = 0; k < 4; ++k) n += Aktiv(k) ? 1 : 0;
    return n;
}

// What an edit control takes of typed bytes: no control characters (nor the five bytes that
// stand for C1 controls in Windows-1252).
CString Getippt(const std::string& bytes) {
    std::string text;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            continue;
        text += c;
    }
    return CString(std::move(text));
}

std::string Zeigbar(const CString& text) {
    std::string out;
    for (char c : text.Bytes()) {
        const auto b = static_cast<unsigned char>(c);
        if (out.size() > 120) return out + "...(" + std::to_string(text.GetLength()) + " bytes)";
        if (b >= 0x20 && b < 0x7F && b != '\\') {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        }
    }
    return out;
}

void Zeige(const char* wann, const FerolantFormular& f) {
    std::fprintf(stderr,
                 "%s: Grundkapital=\"%s\" Zinssatz=\"%s\" Laufzeit=\"%s\" Ergebnis=\"%s\" "
                 "ZinsJahre=\"%s\" ZinsenNach=\"%s\" Zinseszins=%d Aktiv=%d%d%d%d\n",
                 wann, Zeigbar(f.m_Grundkapital).c_str(), Zeigbar(f.m_Zinssatz).c_str(),
                 Zeigbar(f.m_Laufzeit).c_str(), Zeigbar(f.m_Ergebnis).c_str(),
                 Zeigbar(f.m_ZinsJahre).c_str(), Zeigbar(f.m_ZinsenNach).c_str(), f.m_bZinseszins,
                 g_bKapitalAktiv, g_bZinssatzAktiv, g_bLaufzeitAktiv, g_bZinsJahreAktiv);
}

// "-?[0-9]+\.[0-9]{2} €" with the euro sign as the Windows-1252 byte 0x80.
bool IstBetrag(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    const std::size_t ganz = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == ganz || s.size() != i + 5 || s[i] != '.') return false;
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    return ziffer(s[i + 1]) && ziffer(s[i + 2]) && s[i + 3] == ' ' && s[i + 4] == '\x80';
}

bool IstErgebnistext(const CString& t) {
    return t.IsEmpty() || t == feldtext::EingabeFehler() || t == feldtext::Ueberlauf() ||
           IstBetrag(t.Bytes());
}

bool IstZahlErgebnis(const CString& t) {
    return t == feldtext::Ueberlauf() || IstBetrag(t.Bytes());
}

CString PunktStattKomma(const CString& t) {
    std::string s = t.Bytes();
    for (char& c : s) {
        if (c == ',') c = '.';
    }
    return CString(std::move(s));
}

CString OhneKomma(const CString& t) {
    std::string s;
    for (char c : t.Bytes()) {
        if (c != ',') s += c;
    }
    return CString(std::move(s));
}

bool Gleich(const std::vector<headless::Meldung>& ist, std::vector<const Meldungstext*> soll) {
    if (ist.size() != soll.size()) return false;
    for (std::size_t k = 0; k < ist.size(); ++k) {
        if (!(ist[k].text == soll[k]->text) || !(ist[k].caption == soll[k]->caption)) return false;
    }
    return true;
}

class Sitzung {
public:
    explicit Sitzung(CDialog& dlg) : dlg_(dlg) { form_ = Bild(); }

    void Pruefe(bool ok, const char* was) {
        if (ok) return;
        std::fprintf(stderr, "after action %s: %s\n", aktion_.c_str(), was);
        Zeige("before", vorher_);
        Zeige("after ", form_);
        for (const auto& m : headless::Meldungen()) {
            std::fprintf(stderr, "message [%s]\n", Zeigbar(m.caption).c_str());
        }
        std::abort();
    }

    void Spiele(Eingabe& ein) {
        while (!ein.Ende()) {
            vorher_ = form_;
            aktivVorher_ = AnzahlAktiv();
            headless::LoescheMeldungen();
            const std::uint8_t op = ein.Byte() % 8;
            switch (op) {
                case 0:
                    Fokus(ein.Byte() % 4);
                    break;
                case 1:
                    Tippe(ein);
                    break;
                case 2:
                    ZifferTaste(static_cast<char>('0' + ein.Byte() % 10));
                    break;
                case 3:
                    KommaTaste();
                    break;
                case 4:
                    CTaste();
                    break;
                case 5:
                    CAllTaste();
                    break;
                case 6:
                    aktion_ = "check";
                    Klicke(IDC_ZINSESZINS);
                    erwartet_ = vorher_;
                    erwartet_.m_bZinseszins = vorher_.m_bZinseszins == 1 ? 0 : 1;
                    Pruefe(Texte(erwartet_), "the check box changed a text");
                    Pruefe(headless::Meldungen().empty(), "the check box showed a message");
                    break;
                default:
                    GleichTaste();
                    break;
            }
            Immer();
        }
    }

private:
    // What the dialog shows: the six fields and the check box, read from the controls.
    FerolantFormular Bild() const {
        FerolantFormular bild;
        dlg_.GetDlgItemText(IDC_GRUNDKAPITAL, bild.m_Grundkapital);
        dlg_.GetDlgItemText(IDC_ZINSSATZ, bild.m_Zinssatz);
        dlg_.GetDlgItemText(IDC_LAUFZEIT, bild.m_Laufzeit);
        dlg_.GetDlgItemText(IDC_ERGEBNIS, bild.m_Ergebnis);
        dlg_.GetDlgItemText(IDC_ZINSJAHRE, bild.m_ZinsJahre);
        dlg_.GetDlgItemText(IDC_ZINSEN_NACH, bild.m_ZinsenNach);
        bild.m_bZinseszins = dlg_.IsDlgButtonChecked(IDC_ZINSESZINS) == BST_CHECKED ? 1 : 0;
        return bild;
    }

    CWnd& Element(int id) const {
        CWnd* element = dlg_.GetDlgItem(id);
        if (element == nullptr) {
            std::fprintf(stderr, "the dialog has no control %d\n", id);
            std::abort();
        }
        return *element;
    }

    // A click as the user makes it; the fields are read back from the controls afterwards.
    bool Klicke(int id) {
        const bool genommen = headless::Klicke(Element(id));
        form_ = Bild();
        return genommen;
    }

    bool JahreSichtbar() const { return Element(IDC_ZINSJAHRE).IsWindowVisible() != FALSE; }

    bool Texte(const FerolantFormular& soll) const {
        return form_.m_Grundkapital == soll.m_Grundkapital && form_.m_Zinssatz == soll.m_Zinssatz &&
               form_.m_Laufzeit == soll.m_Laufzeit && form_.m_Ergebnis == soll.m_Ergebnis &&
               form_.m_ZinsJahre == soll.m_ZinsJahre && form_.m_ZinsenNach == soll.m_ZinsenNach &&
               form_.m_bZinseszins == soll.m_bZinseszins && form_.m_Reserve == soll.m_Reserve;
    }

    // What holds after every action, whatever it was.
    void Immer() {
        Pruefe(AnzahlAktiv() <= 1, "more than one active input field");
        Pruefe(aktivVorher_ == 0 || AnzahlAktiv() == 1, "the active input field got lost");
        Pruefe(!g_bJahreFehler, "g_bJahreFehler left set");
        Pruefe(IstErgebnistext(form_.m_Ergebnis), "malformed Ergebnis");
        Pruefe(IstErgebnistext(form_.m_ZinsenNach), "malformed ZinsenNach");
        Pruefe(form_.m_bZinseszins == 0 || form_.m_bZinseszins == 1, "check box flag not 0 or 1");
        Pruefe(form_.m_Reserve.IsEmpty(), "m_Reserve written");
        Pruefe(JahreSichtbar() == (form_.m_bZinseszins == 1),
               "the years field shown without compound interest, or hidden with it");
    }

    // The years field takes no focus while it is hidden; the focus and the flags stay.
    void Fokus(int k) {
        aktion_ = "focus " + std::to_string(k);
        const bool verborgen = k == 3 && !JahreSichtbar();
        const bool genommen = Klicke(kEingaben[k]);
        Pruefe(genommen != verborgen, "focus taken by a hidden field, or refused by a shown one");
        if (genommen) {
            for (int j = 0; j < 4; ++j) Pruefe(Aktiv(j) == (j == k), "focus set the wrong flags");
        } else {
            Pruefe(AnzahlAktiv() == aktivVorher_, "a refused focus changed the flags");
        }
        Pruefe(Texte(vorher_), "focus changed a text");
    }

    // Typing replaces the whole text of a field, which takes the focus first.
    void Tippe(Eingabe& ein) {
        const int k = ein.Byte() % 4;
        std::size_t laenge = ein.Byte();
        if (laenge >= 0xF0) laenge = ((laenge - 0xF0) << 8 | ein.Byte()) + 0xF0;
        std::string text;
        while (text.size() < laenge && !ein.Ende()) text += static_cast<char>(ein.Byte());
        aktion_ = "type " + std::to_string(k) + " (" + std::to_string(text.size()) + " bytes)";
        erwartet_ = vorher_;
        CWnd& feld = Element(kEingaben[k]);
        if (headless::Klicke(feld)) {
            Pruefe(headless::Tippe(feld, CString(text)), "a focused field refused typing");
            Feld(erwartet_, k) = Getippt(text);
        }
        form_ = Bild();
        Pruefe(Texte(erwartet_), "typing changed another text or not the field");
        Pruefe(headless::Meldungen().empty(), "typing showed a message");
    }

    void ZifferTaste(char d) {
        aktion_ = std::string("key ") + d;
        Klicke(kTasten[d - '0']);
        erwartet_ = vorher_;
        for (int k = 0; k < 4; ++k) {
            CString& t = Feld(erwartet_, k);
            if (d == '0' && t == "0") t.Empty();
            if (Aktiv(k)) t += d;
        }
        Pruefe(Texte(erwartet_), "a digit key changed a text it does not own");
        if (referenz::FeldZahl(form_.m_Laufzeit.Bytes()) > 100.0) {
            Pruefe(Gleich(headless::Meldungen(), {&meldung::LaufzeitZuHoch()}),
                   "term above 100 without its message");
        } else {
            Pruefe(headless::Meldungen().empty(), "a digit key showed a message");
        }
    }

    void KommaTaste() {
        aktion_ = "key ,";
        Klicke(IDC_TASTE_KOMMA);
        erwartet_ = vorher_;
        for (int k = 0; k < 2; ++k) {
            CString& t = Feld(erwartet_, k);
            if (Aktiv(k) && t.Find(',') < 0) t += ',';
        }
        for (int k = 2; k < 4; ++k) {
            if (Aktiv(k)) Feld(erwartet_, k) = OhneKomma(Feld(erwartet_, k));
        }
        Pruefe(Texte(erwartet_), "the comma key changed a text it does not own");
        if (g_bLaufzeitAktiv || g_bZinsJahreAktiv) {
            Pruefe(Gleich(headless::Meldungen(), {&meldung::NurGanzeJahre()}),
                   "comma in term or years without its message");
        } else {
            Pruefe(headless::Meldungen().empty(), "the comma key showed a message");
        }
    }

    void CTaste() {
        aktion_ = "key C";
        Klicke(IDC_TASTE_C);
        erwartet_ = vorher_;
        for (int k = 0; k < 4; ++k) {
            if (Aktiv(k)) Feld(erwartet_, k).Empty();
        }
        Pruefe(Texte(erwartet_), "C changed a text it does not own");
        Pruefe(headless::Meldungen().empty(), "C showed a message");
    }

    void CAllTaste() {
        aktion_ = "key C ALL";
        Klicke(IDC_TASTE_C_ALL);
        erwartet_ = FerolantFormular{};
        erwartet_.m_bZinseszins = vorher_.m_bZinseszins;
        Pruefe(Texte(erwartet_), "C ALL left a text or changed the check box");
        Pruefe(headless::Meldungen().empty(), "C ALL showed a message");
    }

    void GleichTaste() {
        aktion_ = "key =";
        Klicke(IDC_TASTE_GLEICH);
        const double t = referenz::FeldZahl(vorher_.m_Laufzeit.Bytes());
        const double n = referenz::FeldZahl(vorher_.m_ZinsJahre.Bytes());

        Pruefe(form_.m_Grundkapital == PunktStattKomma(vorher_.m_Grundkapital),
               "= changed the principal beyond its commas");
        Pruefe(form_.m_Zinssatz == PunktStattKomma(vorher_.m_Zinssatz),
               "= changed the rate beyond its commas");
        Pruefe(form_.m_bZinseszins == vorher_.m_bZinseszins, "= changed the check box");
        const CString jahre = PunktStattKomma(vorher_.m_ZinsJahre);
        if (t > 100.0) {
            Pruefe(form_.m_Laufzeit == "100", "term above 100 not reset to 100");
            Pruefe(form_.m_ZinsJahre == jahre, "= changed the years beyond their commas");
            Pruefe(form_.m_Ergebnis.IsEmpty() && form_.m_ZinsenNach.IsEmpty(),
                   "results not emptied with a term above 100");
            Pruefe(Gleich(headless::Meldungen(), {&meldung::LaufzeitUeber100()}),
                   "term above 100 without its message");
            return;
        }
        Pruefe(form_.m_Laufzeit == PunktStattKomma(vorher_.m_Laufzeit),
               "= changed the term beyond its commas");
        const bool vorgabe = jahre == "" || jahre == "0";
        Pruefe(form_.m_ZinsJahre == (vorgabe ? form_.m_Laufzeit : jahre),
               "= changed the years beyond their commas and the default");
        if (t < n) {
            Pruefe(Gleich(headless::Meldungen(), {&meldung::JahreUeberLaufzeit()}),
                   "years above the term without their message");
        } else {
            Pruefe(headless::Meldungen().empty(), "= showed a message");
        }
        if (t > 0.0) {
            Pruefe(IstZahlErgebnis(form_.m_Ergebnis), "no capital after a computation");
        } else {
            Pruefe(form_.m_Ergebnis == vorher_.m_Ergebnis, "Ergebnis changed without a pass");
        }
        const bool zinseszins = form_.m_bZinseszins == 1;
        if (t > 0.0 && !(zinseszins && t < n)) {
            Pruefe(IstZahlErgebnis(form_.m_ZinsenNach), "no interest after a computation");
        } else if (t < n) {
            Pruefe(form_.m_ZinsenNach == feldtext::EingabeFehler(),
                   "years above the term not shown");
        } else {
            Pruefe(form_.m_ZinsenNach == vorher_.m_ZinsenNach, "ZinsenNach changed without a pass");
        }
    }

    static constexpr int kTasten[] = {IDC_TASTE_0, IDC_TASTE_1, IDC_TASTE_2, IDC_TASTE_3,
                                      IDC_TASTE_4, IDC_TASTE_5, IDC_TASTE_6, IDC_TASTE_7,
                                      IDC_TASTE_8, IDC_TASTE_9};

    CDialog& dlg_;
    FerolantFormular form_;
    FerolantFormular vorher_;
    FerolantFormular erwartet_;
    int aktivVorher_ = 0;
    std::string aktion_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input is a session of its own: the program starts afresh, as theApp starts it.
    ModulzustandNeu();
    bool gespielt = false;
    headless::SetzeDialogtreiber([&](CDialog& dialog) {
        if (&dialog != theApp.m_pMainWnd) return;
        gespielt = true;
        Eingabe ein{data, size};
        Sitzung sitzung(dialog);
        sitzung.Spiele(ein);
        CWnd* beenden = dialog.GetDlgItem(IDOK);
        if (beenden == nullptr || !headless::Klicke(*beenden) || !headless::Beendet(dialog)) {
            std::fprintf(stderr, "\"Beenden\" does not end the dialog\n");
            std::abort();
        }
    });
    AfxWinMain();
    headless::SetzeDialogtreiber(nullptr);
    headless::LoescheMeldungen();
    if (!gespielt) {
        std::fprintf(stderr, "the dialog did not start\n");
        std::abort();
    }
    return 0;
}
