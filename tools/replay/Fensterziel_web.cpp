// The script played against the browser edition: the tool runs in node, the program in a page
// of headless Chromium, and the driver that started the tool (tests/web/Fernsteuerung.mjs)
// works the page as a user does: clicks into fields, Ctrl+A and typed characters, clicks on
// keys and the check box. Each message box is read from the page and closed with its OK
// button; at the end the driver presses "Beenden". Aktiv= comes from the focus the tool gave,
// since the program's active field cannot be read from outside.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <string>

#include "Fensterziel.h"
#include "Kennungen.h"

// Each returns once the page has handled the action (the program waits for the next event).
// The results: 1 done, 0 refused by the page (hidden, disabled or read-only), -1 the page did
// not answer.
EM_ASYNC_JS(int, ferolant_web_start, (), { return await Module.fenster.start(); });
EM_ASYNC_JS(int, ferolant_web_fokus, (int id), { return await Module.fenster.fokus(id); });
EM_ASYNC_JS(int, ferolant_web_tippe, (int id, const char* text),
            { return await Module.fenster.tippe(id, UTF8ToString(text)); });
EM_ASYNC_JS(int, ferolant_web_klicke, (int id), { return await Module.fenster.klicke(id); });
// A field's text or the tick (as "1" or "0"), malloc'ed UTF-8; nullptr when the page did not
// answer.
EM_ASYNC_JS(char*, ferolant_web_lies, (int id), {
    const t = await Module.fenster.lies(id);
    if (t == null) return 0;
    const n = lengthBytesUTF8(t) + 1;
    const p = _malloc(n);
    stringToUTF8(t, p, n);
    return p;
});
// The next message box that is open: its text and caption, each malloc'ed UTF-8, and closes
// it with OK. 0 when none is open.
EM_ASYNC_JS(int, ferolant_web_meldung, (char** text, char** caption), {
    const m = await Module.fenster.meldung();
    if (m == null) return 0;
    const schreibe = function(t, wohin) {
        const n = lengthBytesUTF8(t) + 1;
        const p = _malloc(n);
        stringToUTF8(t, p, n);
        HEAPU32[wohin >> 2] = p;
    };
    schreibe(m.text, text);
    schreibe(m.caption, caption);
    return 1;
});
// The window "Zinsentwicklung": its top line and rows (see Fernsteuerung.mjs), malloc'ed
// UTF-8; nullptr when the page did not answer.
EM_ASYNC_JS(char*, ferolant_web_tabelle, (), {
    const t = await Module.fenster.tabelle();
    if (t == null) return 0;
    const n = lengthBytesUTF8(t) + 1;
    const p = _malloc(n);
    stringToUTF8(t, p, n);
    return p;
});
EM_ASYNC_JS(int, ferolant_web_speichere, (const char* pfad), {
    const r = await Module.fenster.speichere(UTF8ToString(pfad));
    return r == null ? -1 : r;
});
EM_ASYNC_JS(int, ferolant_web_ende, (), { return await Module.fenster.ende(); });
// Ends the tool with status 1 where it stands: the driver is told the status and the program
// never resumes, so nothing of the page's state is unwound through the driver's calls.
EM_ASYNC_JS(void, ferolant_web_abbruch, (), {
    Module.beendet(1);
    await new Promise(function(){});
});

namespace replay {

namespace {

CString Genommen(char* roh) {
    CString text = CString::FromUtf8(roh != nullptr ? roh : "");
    std::free(roh);
    return text;
}

class Webfensterziel : public Spielziel {
public:
    explicit Webfensterziel(Meldungsempfaenger& meldungen) : m_meldungen(meldungen) {}
    Webfensterziel(const Webfensterziel&) = delete;
    Webfensterziel& operator=(const Webfensterziel&) = delete;

    ~Webfensterziel() override { ferolant_web_ende(); }

    bool Fokus(Feld feld) override {
        const int r = ferolant_web_fokus(ControlId(feld));
        Pruefe(r, "the field " + std::string(Name(feld)) + " does not take the focus");
        if (r == 0) return false;
        if (!IstNurLesbar(feld)) m_aktiv = feld;
        Meldungen();
        return true;
    }

    bool Tippe(Feld feld, const CString& text) override {
        const int r = ferolant_web_tippe(ControlId(feld), text.ToUtf8().c_str());
        Pruefe(r, "the field " + std::string(Name(feld)) + " takes no typing");
        if (r == 0) return false;
        m_aktiv = feld;
        Meldungen();
        return true;
    }

    void Klicke(Taste taste) override {
        Pruefe(ferolant_web_klicke(ControlId(taste)),
               "the key " + std::string(Beschriftung(taste)) + " cannot be clicked");
        Meldungen();
    }

    void Haken() override {
        Pruefe(ferolant_web_klicke(IDC_ZINSESZINS), "the check box cannot be clicked");
        Meldungen();
    }

    Zustand Zeige() override {
        Zustand z;
        for (std::size_t i = 0; i < kAlleFelder.size(); ++i)
            z.texte[i] = Lies(ControlId(kAlleFelder[i]));
        z.zinseszins = Lies(IDC_ZINSESZINS) == "1";
        z.aktiv = m_aktiv;
        return z;
    }

    Entwicklung Zinsentwicklung() override {
        char* roh = ferolant_web_tabelle();
        Pruefe(roh != nullptr ? 0 : -1, "the page does not show \"Zinsentwicklung\"");
        const std::string text = roh != nullptr ? roh : "";
        std::free(roh);
        Entwicklung e;
        std::size_t anfang = 0;
        bool kopf = true;
        while (anfang <= text.size()) {
            const std::size_t ende = std::min(text.find('\x1e', anfang), text.size());
            const std::string zeile = text.substr(anfang, ende - anfang);
            if (kopf) {
                e.kopf = CString::FromUtf8(zeile);
                kopf = false;
            } else {
                std::array<CString, 5> zellen;
                std::size_t a = 0;
                for (CString& zelle : zellen) {
                    const std::size_t b = std::min(zeile.find('\x1f', a), zeile.size());
                    zelle = CString::FromUtf8(zeile.substr(a, b - a));
                    a = std::min(b + 1, zeile.size());
                }
                e.zeilen.push_back(zellen);
            }
            anfang = ende + 1;
        }
        Meldungen();
        return e;
    }

    bool Speichere(const std::string& pfad) override {
        const int r = ferolant_web_speichere(pfad.c_str());
        Pruefe(r, "the page does not save through \"Zinsentwicklung\"");
        Meldungen();
        return r == 1;
    }

private:
    // What the tool says when the window stops answering, as on the other systems.
    static void Pruefe(int ergebnis, const std::string& was) {
        if (ergebnis >= 0) return;
        std::cout.flush();
        std::cerr << "ferolant-replay: " << was << std::endl;
        ferolant_web_abbruch();
    }

    static CString Lies(int id) {
        char* roh = ferolant_web_lies(id);
        Pruefe(roh != nullptr ? 0 : -1, "the page does not show control " + std::to_string(id));
        return Genommen(roh);
    }

    // The boxes the action opened, in order, each closed with OK before the next is read.
    void Meldungen() {
        char* text = nullptr;
        char* caption = nullptr;
        while (ferolant_web_meldung(&text, &caption) == 1) {
            const CString t = Genommen(text);
            const CString c = Genommen(caption);
            m_meldungen.Meldung(t, c);
        }
    }

    Meldungsempfaenger& m_meldungen;
    std::optional<Feld> m_aktiv;
};

}  // namespace

std::unique_ptr<Spielziel> StarteFensterziel(Meldungsempfaenger& meldungen, std::string& fehler) {
    if (ferolant_web_start() != 1) {
        fehler = "the page of the browser edition does not start";
        return nullptr;
    }
    return std::make_unique<Webfensterziel>(meldungen);
}

}  // namespace replay
