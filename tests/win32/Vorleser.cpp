// Ferolant.exe as a screen reader meets it: this process runs beside the program, reads every
// control through MSAA (name, role, value, description, state) and listens for the program's
// WinEvents while a calculation is typed, "=" pressed, the check box turned and a message box
// opened; then it opens "Zinsentwicklung" and reads its table row by row, its chart and its
// buttons. What it should read comes from the names table, the resource script and the same
// steps played against the dialog in memory; what it read and received is printed.
#include <oleacc.h>
#include <tlhelp32.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Bedienhilfen.h"
#include "Dialogziel.h"
#include "EingebetteteRessourcen.h"
#include "Fensterziel.h"
#include "Kennungen.h"
#include "Ressourcen.h"
#include "Win32Text.h"
#include "Zinsentwicklung.h"
#include "Zinsverlauf.h"

using namespace replay;

namespace {

constexpr DWORD kGeduldMs = 30000;
// The program raises its events before the step's handler returns, so they are on their way
// when the wait begins; after one has failed to come, the others are given less time.
DWORD g_ereignisGeduldMs = 10000;
constexpr DWORD kEventLiveRegionChanged = 0x8019;

int g_fehler = 0;

void Fehler(const std::string& text) {
    std::printf("FEHLER: %s\n", text.c_str());
    ++g_fehler;
}

std::string Utf8(const wchar_t* text, size_t laenge) {
    if (laenge == 0) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(laenge), nullptr, 0,
                                      nullptr, nullptr);
    std::string ergebnis(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(laenge), ergebnis.data(), n, nullptr,
                        nullptr);
    return ergebnis;
}

std::string Utf8(BSTR text) { return text != nullptr ? Utf8(text, SysStringLen(text)) : ""; }

// Line breaks and quotes as the output shows them.
std::string Zeige(const std::string& text) {
    std::string ergebnis = "\"";
    for (const char c : text) {
        if (c == '\n')
            ergebnis += "\\n";
        else if (c == '\r')
            ergebnis += "\\r";
        else if (c == '"')
            ergebnis += "\\\"";
        else
            ergebnis += c;
    }
    return ergebnis + '"';
}

std::string OhneZugriffstaste(const std::string& text) {
    std::string ohne;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        ohne += text[i];
    }
    return ohne;
}

// What MSAA says of one object.
struct Gelesen {
    bool gefunden = false;
    HWND fenster = nullptr;  // the window the object says it belongs to
    std::string name;
    std::string nameDurchDispatch;  // the same asked through IDispatch, as older clients do
    std::string wert;
    std::string beschreibung;
    long rolle = 0;
    long zustand = 0;
};

Gelesen Lies(IAccessible* objekt, VARIANT kind) {
    Gelesen g;
    g.gefunden = true;
    BSTR text = nullptr;
    if (objekt->get_accName(kind, &text) == S_OK) g.name = Utf8(text);
    SysFreeString(text);
    text = nullptr;
    DISPPARAMS parameter{&kind, nullptr, 1, 0};
    VARIANT antwort;
    VariantInit(&antwort);
    if (objekt->Invoke(DISPID_ACC_NAME, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                       &parameter, &antwort, nullptr, nullptr) == S_OK &&
        antwort.vt == VT_BSTR)
        g.nameDurchDispatch = Utf8(antwort.bstrVal);
    VariantClear(&antwort);
    if (objekt->get_accValue(kind, &text) == S_OK) g.wert = Utf8(text);
    SysFreeString(text);
    text = nullptr;
    if (objekt->get_accDescription(kind, &text) == S_OK) g.beschreibung = Utf8(text);
    SysFreeString(text);
    VARIANT v;
    VariantInit(&v);
    if (objekt->get_accRole(kind, &v) == S_OK && v.vt == VT_I4) g.rolle = v.lVal;
    VariantClear(&v);
    if (objekt->get_accState(kind, &v) == S_OK && v.vt == VT_I4) g.zustand = v.lVal;
    VariantClear(&v);
    return g;
}

Gelesen LiesFenster(HWND hWnd) {
    IAccessible* objekt = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hWnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&objekt))) ||
        objekt == nullptr)
        return {};
    VARIANT selbst;
    VariantInit(&selbst);
    selbst.vt = VT_I4;
    selbst.lVal = CHILDID_SELF;
    Gelesen g = Lies(objekt, selbst);
    WindowFromAccessibleObject(objekt, &g.fenster);
    objekt->Release();
    return g;
}

// --- WinEvents, received on a thread of their own with its message loop

struct Ereignis {
    DWORD art = 0;
    HWND hWnd = nullptr;
    LONG objekt = 0;
    LONG kind = 0;
    int id = 0;  // the control's id and class as the event arrived
    std::string klasse;
    Gelesen gelesen;  // for name and value changes, read as the event arrived
};

std::mutex g_sperre;
std::vector<Ereignis> g_ereignisse;  // in order of arrival
std::deque<Ereignis> g_offen;        // arrived, not read yet
std::atomic<DWORD> g_prozess{0};     // Ferolant.exe; events of others are ignored

void CALLBACK Empfange(HWINEVENTHOOK, DWORD art, HWND hWnd, LONG objekt, LONG kind, DWORD, DWORD) {
    DWORD prozess = 0;
    if (hWnd == nullptr || GetWindowThreadProcessId(hWnd, &prozess) == 0 ||
        prozess != g_prozess.load())
        return;
    // Read only once the callback has returned: reading lets the next callback run inside it.
    wchar_t klasse[32] = {};
    GetClassNameW(hWnd, klasse, 32);
    g_offen.push_back(
        {art, hWnd, objekt, kind, GetDlgCtrlID(hWnd), Utf8(klasse, wcslen(klasse)), {}});
}

bool IstAenderung(DWORD art) {
    return art == EVENT_OBJECT_VALUECHANGE || art == EVENT_OBJECT_NAMECHANGE ||
           art == kEventLiveRegionChanged;
}

// Changes, and a row of a list that took the focus or the selection, are read as they arrive.
bool WirdGelesen(const Ereignis& e) {
    return IstAenderung(e.art) ||
           ((e.art == EVENT_OBJECT_FOCUS || e.art == EVENT_OBJECT_SELECTION) && e.kind > 0);
}

void LiesOffene() {
    while (!g_offen.empty()) {
        Ereignis e = g_offen.front();
        g_offen.pop_front();
        if (WirdGelesen(e)) {
            IAccessible* objekt = nullptr;
            VARIANT kind;
            VariantInit(&kind);
            if (SUCCEEDED(AccessibleObjectFromEvent(e.hWnd, static_cast<DWORD>(e.objekt),
                                                    static_cast<DWORD>(e.kind), &objekt, &kind)) &&
                objekt != nullptr) {
                e.gelesen = Lies(objekt, kind);
                objekt->Release();
            }
            VariantClear(&kind);
        }
        const std::lock_guard<std::mutex> sperre(g_sperre);
        g_ereignisse.push_back(e);
    }
}

DWORD WINAPI Hoere(LPVOID bereit) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HWINEVENTHOOK haken = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &Empfange, 0, 0,
                                          WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue exists from here on
    SetEvent(static_cast<HANDLE>(bereit));
    for (;;) {
        // Wakes for the events' own messages too, which GetMessage dispatches internally.
        const DWORD grund = MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        (void)grund;
        bool ende = false;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) ende = true;
            DispatchMessageW(&msg);
        }
        LiesOffene();
        if (ende) break;
    }
    UnhookWinEvent(haken);
    CoUninitialize();
    return 0;
}

std::string Ereignisname(DWORD art) {
    switch (art) {
        case EVENT_OBJECT_VALUECHANGE:
            return "VALUECHANGE";
        case EVENT_OBJECT_NAMECHANGE:
            return "NAMECHANGE";
        case kEventLiveRegionChanged:
            return "LIVEREGIONCHANGED";
        case EVENT_OBJECT_FOCUS:
            return "FOCUS";
        case EVENT_OBJECT_SHOW:
            return "SHOW";
        case EVENT_OBJECT_HIDE:
            return "HIDE";
        case EVENT_OBJECT_STATECHANGE:
            return "STATECHANGE";
        case EVENT_OBJECT_CREATE:
            return "CREATE";
        case EVENT_OBJECT_DESTROY:
            return "DESTROY";
        case EVENT_OBJECT_REORDER:
            return "REORDER";
        case EVENT_OBJECT_LOCATIONCHANGE:
            return "LOCATIONCHANGE";
        case EVENT_OBJECT_SELECTION:
            return "SELECTION";
        case EVENT_SYSTEM_ALERT:
            return "SYSTEM_ALERT";
        case EVENT_SYSTEM_FOREGROUND:
            return "SYSTEM_FOREGROUND";
        case EVENT_SYSTEM_DIALOGSTART:
            return "SYSTEM_DIALOGSTART";
        case EVENT_SYSTEM_DIALOGEND:
            return "SYSTEM_DIALOGEND";
        case EVENT_SYSTEM_CAPTURESTART:
            return "SYSTEM_CAPTURESTART";
        case EVENT_SYSTEM_CAPTUREEND:
            return "SYSTEM_CAPTUREEND";
        case EVENT_SYSTEM_MOVESIZESTART:
            return "SYSTEM_MOVESIZESTART";
        case EVENT_SYSTEM_MOVESIZEEND:
            return "SYSTEM_MOVESIZEEND";
        default: {
            char zahl[16];
            std::snprintf(zahl, sizeof zahl, "0x%04lX", static_cast<unsigned long>(art));
            return zahl;
        }
    }
}

// --- the dialog as the template describes it

const Dialogvorlage& Vorlage(std::uint16_t id = IDD_FEROLANT_DIALOG) {
    static const Ressourcen ressourcen(FerolantRessourcen());
    static std::map<std::uint16_t, Dialogvorlage> vorlagen;
    if (auto it = vorlagen.find(id); it != vorlagen.end()) return it->second;
    std::optional<Dialogvorlage> vorlage = ressourcen.Dialog(id);
    if (!vorlage) throw std::runtime_error("template " + std::to_string(id) + " is missing");
    return vorlagen.emplace(id, std::move(*vorlage)).first->second;
}

const DialogElement* ElementMitId(int id) {
    for (const DialogElement& e : Vorlage().elemente)
        if (e.id == id) return &e;
    return nullptr;
}

std::string Text(const DialogElement& e) { return OhneZugriffstaste(e.titel.Text().ToUtf8()); }

bool IstEdit(const DialogElement& e) { return e.klasse.istZahl && e.klasse.zahl == KLASSE_EDIT; }
bool IstKnopf(const DialogElement& e) { return e.klasse.istZahl && e.klasse.zahl == KLASSE_BUTTON; }

const Bedienhilfe* HilfeFuer(int id) {
    for (const Bedienhilfe& h : kBedienhilfen)
        if (h.vorlage == IDD_FEROLANT_DIALOG && h.id == id) return &h;
    return nullptr;
}

// What a control should be called with the labels that show now: a button its own text, then
// the labels that show (all of them where none does); an edit by its labels alone.
std::string ErwarteterName(HWND dialog, const DialogElement& element) {
    const Bedienhilfe* h = HilfeFuer(element.id);
    if (h == nullptr) return Text(element);
    std::vector<std::string> alle;
    std::vector<std::string> sichtbar;
    for (const ::Beschriftung& b : h->beschriftungen) {
        if (b.id == 0) continue;
        const DialogElement* label =
            b.id == -1 ? &Vorlage().elemente.at(static_cast<size_t>(b.platz)) : ElementMitId(b.id);
        if (label == nullptr) throw std::runtime_error("a label of the table is not in 102");
        // Labels without an id are never switched: the template says whether they show.
        const bool zeigt = b.id == -1 ? (label->stil & WS_VISIBLE) != 0
                                      : IsWindowVisible(GetDlgItem(dialog, b.id)) != FALSE;
        alle.push_back(Text(*label));
        if (zeigt) sichtbar.push_back(Text(*label));
    }
    std::vector<std::string> teile;
    if (!IstEdit(element)) teile.push_back(Text(element));
    for (const std::string& t : sichtbar.empty() ? alle : sichtbar) teile.push_back(t);
    std::string name;
    for (const std::string& t : teile) {
        if (t.empty()) continue;
        if (!name.empty()) name += ' ';
        name += t;
    }
    return name;
}

// --- the steps, played in memory first for what the window must show, then in the window

struct Schritt {
    std::string was;
    std::function<void(Spielziel&)> tun;
};

const std::vector<Schritt>& Schritte() {
    static const std::vector<Schritt> schritte = {
        {"type Grundkapital 1000", [](Spielziel& z) { z.Tippe(Feld::Grundkapital, "1000"); }},
        {"type Zinssatz 5", [](Spielziel& z) { z.Tippe(Feld::Zinssatz, "5"); }},
        {"type Laufzeit 3", [](Spielziel& z) { z.Tippe(Feld::Laufzeit, "3"); }},
        {"key =", [](Spielziel& z) { z.Klicke(Taste::Gleich); }},
        {"key 1", [](Spielziel& z) { z.Klicke(Taste::Ziffer1); }},
        {"key C", [](Spielziel& z) { z.Klicke(Taste::C); }},
        {"type Laufzeit 3", [](Spielziel& z) { z.Tippe(Feld::Laufzeit, "3"); }},
        {"check box off", [](Spielziel& z) { z.Haken(); }},
        {"key =", [](Spielziel& z) { z.Klicke(Taste::Gleich); }},
        {"type Laufzeit 101", [](Spielziel& z) { z.Tippe(Feld::Laufzeit, "101"); }},
        {"key =", [](Spielziel& z) { z.Klicke(Taste::Gleich); }},
        {"check box on", [](Spielziel& z) { z.Haken(); }},
        {"type Laufzeit 3", [](Spielziel& z) { z.Tippe(Feld::Laufzeit, "3"); }},
        {"key =", [](Spielziel& z) { z.Klicke(Taste::Gleich); }},
    };
    return schritte;
}

struct Sammler : Meldungsempfaenger {
    std::vector<Meldungstext> meldungen;
    std::function<void(const CString&, const CString&)> auchDann;
    void Meldung(const CString& text, const CString& caption) override {
        meldungen.push_back({text, caption});
        if (auchDann) auchDann(text, caption);
    }
};

struct Erwartung {
    Zustand zustand;
    std::vector<Meldungstext> meldungen;
};

// What "Zinsentwicklung" shows after the last step, with the names of its columns and chart.
struct Entwicklungsbild {
    Entwicklung entwicklung;
    std::vector<std::string> spalten;
    std::string diagramm;
};

std::vector<Erwartung> ImSpeicher(Entwicklungsbild& bild) {
    std::vector<Erwartung> erwartet;
    Sammler sammler;
    std::string fehler;
    const bool gelaufen = LaufeDialog(
        sammler,
        [&](Spielziel& ziel) {
            erwartet.push_back({ziel.Zeige(), {}});
            for (const Schritt& s : Schritte()) {
                sammler.meldungen.clear();
                s.tun(ziel);
                erwartet.push_back({ziel.Zeige(), sammler.meldungen});
            }
            bild.entwicklung = ziel.Zinsentwicklung();
            for (const CString& name : Spaltennamen()) bild.spalten.push_back(name.ToUtf8());
            bild.diagramm = Diagrammname(g_Zinsverlauf).ToUtf8();
        },
        fehler);
    if (!gelaufen) throw std::runtime_error("the dialog in memory: " + fehler);
    return erwartet;
}

// --- the window

struct Suche {
    DWORD prozess;
    HWND owner;
    HWND gefunden = nullptr;
};

BOOL CALLBACK Pruefe(HWND hWnd, LPARAM lParam) {
    auto& s = *reinterpret_cast<Suche*>(lParam);
    wchar_t klasse[16] = {};
    GetClassNameW(hWnd, klasse, 16);
    DWORD prozess = 0;
    GetWindowThreadProcessId(hWnd, &prozess);
    if (lstrcmpW(klasse, L"#32770") != 0 || !IsWindowVisible(hWnd) || prozess != s.prozess)
        return TRUE;
    if (s.owner == nullptr ? GetDlgItem(hWnd, IDC_TASTE_GLEICH) == nullptr
                           : GetWindow(hWnd, GW_OWNER) != s.owner)
        return TRUE;
    s.gefunden = hWnd;
    return FALSE;
}

// The Ferolant.exe this process started: other tests may run theirs beside it.
DWORD Kindprozess() {
    HANDLE bild = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (bild == INVALID_HANDLE_VALUE) return 0;
    PROCESSENTRY32W p{};
    p.dwSize = sizeof(p);
    DWORD gefunden = 0;
    for (BOOL weiter = Process32FirstW(bild, &p); weiter; weiter = Process32NextW(bild, &p))
        if (p.th32ParentProcessID == GetCurrentProcessId() &&
            lstrcmpiW(p.szExeFile, L"Ferolant.exe") == 0)
            gefunden = p.th32ProcessID;
    CloseHandle(bild);
    return gefunden;
}

// Every control of the dialog through MSAA, checked against what it should say.
void LiesAlle(HWND dialog, const Zustand& zustand, const std::string& stand) {
    std::printf("-- every control, %s\n", stand.c_str());
    for (const DialogElement& e : Vorlage().elemente) {
        if (e.id == -1 || e.id == IDCANCEL) continue;  // unnamed labels, the hidden cancel button
        HWND control = GetDlgItem(dialog, e.id);
        const Gelesen g = LiesFenster(control);
        const bool zeigt = IsWindowVisible(control) != FALSE;
        std::printf("%5d %-9s name=%s role=%ld value=%s description=%s state=0x%lX\n", e.id,
                    zeigt ? "" : "(hidden)", Zeige(g.name).c_str(), g.rolle, Zeige(g.wert).c_str(),
                    Zeige(g.beschreibung).c_str(), static_cast<unsigned long>(g.zustand));
        if (!g.gefunden) {
            Fehler("no MSAA object for control " + std::to_string(e.id));
            continue;
        }
        if (IstEdit(e) || IstKnopf(e) || HilfeFuer(e.id) != nullptr) {
            const std::string name = ErwarteterName(dialog, e);
            if (g.name != name)
                Fehler(std::to_string(e.id) + " is called " + Zeige(g.name) + ", not " +
                       Zeige(name));
            // Wine's own objects answer nothing through IDispatch; the program's must.
            if (HilfeFuer(e.id) != nullptr && g.nameDurchDispatch != name)
                Fehler(std::to_string(e.id) + " is called " + Zeige(g.nameDurchDispatch) +
                       " through IDispatch, not " + Zeige(name));
        }
        if (g.fenster != control)
            Fehler(std::to_string(e.id) + "'s object names another window as its own");
        if (const Bedienhilfe* h = HilfeFuer(e.id);
            h != nullptr && h->beschreibung != nullptr && g.beschreibung != h->beschreibung)
            Fehler(std::to_string(e.id) + " is described as " + Zeige(g.beschreibung) + ", not " +
                   Zeige(h->beschreibung));
        if (IstEdit(e)) {
            if (g.rolle != ROLE_SYSTEM_TEXT)
                Fehler(std::to_string(e.id) + " has role " + std::to_string(g.rolle));
            for (size_t i = 0; i < kAlleFelder.size(); ++i) {
                if (ControlId(kAlleFelder[i]) != e.id) continue;
                if (const std::string soll = zustand.texte[i].ToUtf8(); g.wert != soll)
                    Fehler(std::to_string(e.id) + " has the value " + Zeige(g.wert) + ", not " +
                           Zeige(soll));
            }
        }
    }
}

size_t AnzahlEreignisse() {
    const std::lock_guard<std::mutex> sperre(g_sperre);
    return g_ereignisse.size();
}

// Waits until an event of this kind for the control (or its child) has arrived since ab, whose
// object then read as wanted; false after the deadline.
bool WarteAuf(size_t ab, DWORD art, HWND control, const std::function<bool(const Gelesen&)>& passt,
              LONG kind = CHILDID_SELF) {
    const ULONGLONG frist = GetTickCount64() + g_ereignisGeduldMs;
    for (;;) {
        {
            const std::lock_guard<std::mutex> sperre(g_sperre);
            for (size_t i = ab; i < g_ereignisse.size(); ++i) {
                const Ereignis& e = g_ereignisse[i];
                if (e.art == art && e.hWnd == control && e.objekt == OBJID_CLIENT &&
                    e.kind == kind && passt(e.gelesen))
                    return true;
            }
        }
        if (GetTickCount64() > frist) {
            g_ereignisGeduldMs = 1000;
            return false;
        }
        Sleep(10);
    }
}

void DruckeEreignisse(size_t ab, size_t bis) {
    const std::lock_guard<std::mutex> sperre(g_sperre);
    for (size_t i = ab; i < bis && i < g_ereignisse.size(); ++i) {
        const Ereignis& e = g_ereignisse[i];
        std::printf("   event %s %s %d object %ld child %ld", Ereignisname(e.art).c_str(),
                    e.klasse.c_str(), e.id, static_cast<long>(e.objekt), static_cast<long>(e.kind));
        if (WirdGelesen(e))
            std::printf(" name=%s value=%s", Zeige(e.gelesen.name).c_str(),
                        Zeige(e.gelesen.wert).c_str());
        std::printf("\n");
    }
}

// What this system offers beyond MSAA and WinEvents, for the record: where it lacks them (Wine),
// the program's annotations and notifications cannot be checked here.
void DruckeSystem() {
    IAccPropServices* dienste = nullptr;
    HRESULT ergebnis = CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_IAccPropServices, reinterpret_cast<void**>(&dienste));
    if (SUCCEEDED(ergebnis)) {
        // Tried on a hidden window of this process's own.
        HWND probe =
            CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        ergebnis = dienste->SetHwndPropStr(probe, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                           PROPID_ACC_NAME, L"Probe");
        if (SUCCEEDED(ergebnis))
            dienste->ClearHwndProps(probe, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                    &PROPID_ACC_NAME, 1);
        DestroyWindow(probe);
        dienste->Release();
    }
    std::printf("-- Dynamic Annotation here: 0x%08lX\n", static_cast<unsigned long>(ergebnis));
    HMODULE uia = LoadLibraryW(L"uiautomationcore.dll");
    const bool notification = uia != nullptr && GetProcAddress(uia, "UiaRaiseNotificationEvent");
    std::printf("-- UI Automation notifications here: %s\n", notification ? "yes" : "no");
}

// --- the window "Zinsentwicklung"

std::string Rollenname(long rolle) {
    switch (rolle) {
        case ROLE_SYSTEM_LIST:
            return "list";
        case ROLE_SYSTEM_LISTITEM:
            return "list item";
        case ROLE_SYSTEM_COLUMNHEADER:
            return "column header";
        case ROLE_SYSTEM_GRAPHIC:
            return "graphic";
        case ROLE_SYSTEM_STATICTEXT:
            return "text";
        case ROLE_SYSTEM_PUSHBUTTON:
            return "button";
        case ROLE_SYSTEM_CLIENT:
            return "client";
        case ROLE_SYSTEM_DIALOG:
            return "dialog";
        default:
            return std::to_string(rolle);
    }
}

// The children of an object as a screen reader walks them: simple elements and objects alike.
std::vector<Gelesen> Kinder(IAccessible* objekt) {
    LONG anzahl = 0;
    if (FAILED(objekt->get_accChildCount(&anzahl)) || anzahl <= 0) return {};
    std::vector<VARIANT> kinder(static_cast<size_t>(anzahl));
    LONG erhalten = 0;
    if (FAILED(AccessibleChildren(objekt, 0, anzahl, kinder.data(), &erhalten))) return {};
    std::vector<Gelesen> gelesen;
    for (LONG i = 0; i < erhalten; ++i) {
        VARIANT& kind = kinder[static_cast<size_t>(i)];
        IAccessible* eigenes = nullptr;
        if (kind.vt == VT_DISPATCH && kind.pdispVal != nullptr &&
            SUCCEEDED(kind.pdispVal->QueryInterface(IID_IAccessible,
                                                    reinterpret_cast<void**>(&eigenes)))) {
            VARIANT selbst;
            VariantInit(&selbst);
            selbst.vt = VT_I4;
            selbst.lVal = CHILDID_SELF;
            gelesen.push_back(Lies(eigenes, selbst));
            eigenes->Release();
        } else if (kind.vt == VT_I4) {
            gelesen.push_back(Lies(objekt, kind));
        }
        VariantClear(&kind);
    }
    return gelesen;
}

struct Objekt {
    Gelesen selbst;
    std::vector<Gelesen> kinder;
};

Objekt LiesMitKindern(HWND hWnd) {
    Objekt o;
    IAccessible* objekt = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hWnd, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&objekt))) ||
        objekt == nullptr)
        return o;
    VARIANT selbst;
    VariantInit(&selbst);
    selbst.vt = VT_I4;
    selbst.lVal = CHILDID_SELF;
    o.selbst = Lies(objekt, selbst);
    o.kinder = Kinder(objekt);
    objekt->Release();
    return o;
}

void Drucke(const char* was, const Gelesen& g) {
    std::printf("%s: name=%s role=%s value=%s state=0x%lX\n", was, Zeige(g.name).c_str(),
                Rollenname(g.rolle).c_str(), Zeige(g.wert).c_str(),
                static_cast<unsigned long>(g.zustand));
}

// Opens the window through the system menu as the user does, reads it, closes it with
// "Schließen"; the table, its header, the chart and the buttons against the dialog in memory.
void LiesEntwicklung(HWND dialog, const Entwicklungsbild& bild) {
    std::printf("-- \"Zinsentwicklung\" from the system menu\n");
    const size_t ab = AnzahlEreignisse();
    PostMessageW(dialog, WM_SYSCOMMAND, IDM_ZINSENTWICKLUNG, 0);
    HWND fenster = nullptr;
    const ULONGLONG frist = GetTickCount64() + kGeduldMs;
    while (fenster == nullptr) {
        Suche suche{g_prozess.load(), dialog};
        EnumWindows(&Pruefe, reinterpret_cast<LPARAM>(&suche));
        if (suche.gefunden != nullptr && GetDlgItem(suche.gefunden, IDC_ENTWICKLUNG_TABELLE))
            fenster = suche.gefunden;
        else if (GetTickCount64() > frist)
            throw std::runtime_error("the system menu does not open \"Zinsentwicklung\"");
        else
            Sleep(10);
    }
    DWORD_PTR egal = 0;
    SendMessageTimeoutW(fenster, WM_NULL, 0, 0, SMTO_NORMAL, kGeduldMs, &egal);
    const HWND liste = GetDlgItem(fenster, IDC_ENTWICKLUNG_TABELLE);
    const auto zeilenname = [&](size_t z) {
        std::string name;
        for (size_t i = 0; i < bild.spalten.size(); ++i) {
            if (i > 0) name += ", ";
            name += bild.spalten[i] + ' ' + bild.entwicklung.zeilen.at(z)[i].ToUtf8();
        }
        return name;
    };
    const auto liest = [](const std::string& soll) {
        return [soll](const Gelesen& g) { return g.name == soll; };
    };
    // Filled, the list tells once that its children are new.
    if (!WarteAuf(ab, EVENT_OBJECT_REORDER, liste, [](const Gelesen&) { return true; }))
        Fehler("the table does not tell that it was filled");
    DruckeEreignisse(ab, AnzahlEreignisse());

    Drucke("window", LiesFenster(fenster));
    const Gelesen kopf = LiesFenster(GetDlgItem(fenster, IDC_ENTWICKLUNG_KOPF));
    Drucke("top line", kopf);
    if (kopf.name != bild.entwicklung.kopf.ToUtf8())
        Fehler("the top line reads " + Zeige(kopf.name) + ", not " +
               Zeige(bild.entwicklung.kopf.ToUtf8()));

    const Objekt tabelle = LiesMitKindern(liste);
    Drucke("table", tabelle.selbst);
    if (tabelle.selbst.name != kopf.name)
        Fehler("the table is called " + Zeige(tabelle.selbst.name) + ", not by the line above it");
    if (tabelle.selbst.rolle != ROLE_SYSTEM_LIST)
        Fehler("the table has the role " + Rollenname(tabelle.selbst.rolle) + ", not list");
    if (tabelle.kinder.size() != bild.entwicklung.zeilen.size())
        Fehler("the table has " + std::to_string(tabelle.kinder.size()) + " children, not " +
               std::to_string(bild.entwicklung.zeilen.size()) + " rows");
    for (size_t z = 0; z < tabelle.kinder.size(); ++z) {
        const Gelesen& zeile = tabelle.kinder[z];
        Drucke(("  row " + std::to_string(z + 1)).c_str(), zeile);
        if (z >= bild.entwicklung.zeilen.size()) continue;
        const std::string soll = zeilenname(z);
        if (zeile.name != soll)
            Fehler("row " + std::to_string(z + 1) + " reads " + Zeige(zeile.name) + ", not " +
                   Zeige(soll));
        if (zeile.rolle != ROLE_SYSTEM_LISTITEM)
            Fehler("row " + std::to_string(z + 1) + " has the role " + Rollenname(zeile.rolle));
    }

    const auto kopfzeile = reinterpret_cast<HWND>(SendMessageW(liste, LVM_GETHEADER, 0, 0));
    const Objekt spalten = LiesMitKindern(kopfzeile);
    Drucke("header", spalten.selbst);
    std::vector<std::string> gelesen;
    for (const Gelesen& spalte : spalten.kinder) {
        Drucke("  column", spalte);
        if (spalte.rolle == ROLE_SYSTEM_COLUMNHEADER) gelesen.push_back(spalte.name);
    }
    if (gelesen != bild.spalten) Fehler("the header does not read as the columns' names");

    const Gelesen diagramm = LiesFenster(GetDlgItem(fenster, IDC_ENTWICKLUNG_DIAGRAMM));
    Drucke("chart", diagramm);
    if (diagramm.name != bild.diagramm)
        Fehler("the chart is called " + Zeige(diagramm.name) + ", not " + Zeige(bild.diagramm));
    if (diagramm.rolle != ROLE_SYSTEM_GRAPHIC)
        Fehler("the chart has the role " + Rollenname(diagramm.rolle) + ", not graphic");

    for (const DialogElement& e : Vorlage(IDD_ZINSENTWICKLUNG).elemente) {
        if (!IstKnopf(e)) continue;
        const Gelesen knopf = LiesFenster(GetDlgItem(fenster, e.id));
        Drucke("button", knopf);
        if (knopf.name != Text(e))
            Fehler("a button is called " + Zeige(knopf.name) + ", not " + Zeige(Text(e)));
        if ((knopf.zustand & STATE_SYSTEM_UNAVAILABLE) != 0)
            Fehler(Zeige(Text(e)) + " is unavailable with rows to copy and save");
    }

    // Each down arrow: the next row takes the focus and the selection, and reads as the row.
    for (size_t z = 0; z < 2 && z < bild.entwicklung.zeilen.size(); ++z) {
        std::printf("-- down arrow in the table\n");
        const size_t taste = AnzahlEreignisse();
        PostMessageW(liste, WM_KEYDOWN, VK_DOWN, 1);
        PostMessageW(liste, WM_KEYUP, VK_DOWN, 0xC0000001);
        for (const DWORD art : {DWORD{EVENT_OBJECT_FOCUS}, DWORD{EVENT_OBJECT_SELECTION}})
            if (!WarteAuf(taste, art, liste, liest(zeilenname(z)), static_cast<LONG>(z) + 1))
                Fehler("no " + Ereignisname(art) + " of row " + std::to_string(z + 1) +
                       " read as " + Zeige(zeilenname(z)));
        DruckeEreignisse(taste, AnzahlEreignisse());
    }
    {
        const std::lock_guard<std::mutex> sperre(g_sperre);
        const auto neu = std::count_if(g_ereignisse.begin() + static_cast<std::ptrdiff_t>(ab),
                                       g_ereignisse.end(), [&](const Ereignis& e) {
                                           return e.hWnd == liste && e.art != EVENT_OBJECT_FOCUS &&
                                                  e.art != EVENT_OBJECT_SELECTION &&
                                                  e.objekt == OBJID_CLIENT;
                                       });
        if (neu != 1) Fehler(std::to_string(neu) + " events for filling the table, not one");
    }
    const size_t schliessen = AnzahlEreignisse();

    PostMessageW(GetDlgItem(fenster, IDCANCEL), BM_CLICK, 0, 0);
    const ULONGLONG ende = GetTickCount64() + kGeduldMs;
    while (IsWindow(fenster)) {
        if (GetTickCount64() > ende) throw std::runtime_error("\"Schließen\" does not close it");
        Sleep(10);
    }
    std::printf("-- Schließen\n");
    DruckeEreignisse(schliessen, AnzahlEreignisse());
}

int Lauf() {
    Entwicklungsbild bild;
    const std::vector<Erwartung> erwartet = ImSpeicher(bild);

    HANDLE bereit = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE hoerer = CreateThread(nullptr, 0, &Hoere, bereit, 0, nullptr);
    WaitForSingleObject(bereit, INFINITE);
    const DWORD hoererId = GetThreadId(hoerer);

    Sammler sammler;
    std::string fehler;
    HWND dialog = nullptr;
    std::vector<std::string> boxen;
    sammler.auchDann = [&](const CString& text, const CString& caption) {
        // The box is up and answering: read it as a screen reader does, before it closes.
        Suche suche{g_prozess.load(), dialog};
        EnumWindows(&Pruefe, reinterpret_cast<LPARAM>(&suche));
        if (suche.gefunden == nullptr) {
            Fehler("the message box is not found");
            return;
        }
        const Gelesen box = LiesFenster(suche.gefunden);
        const Gelesen zeile = LiesFenster(GetDlgItem(suche.gefunden, 0xFFFF));
        std::printf("   message box: name=%s role=%ld; its text: name=%s role=%ld\n",
                    Zeige(box.name).c_str(), box.rolle, Zeige(zeile.name).c_str(), zeile.rolle);
        if (box.name != caption.ToUtf8())
            Fehler("the box is called " + Zeige(box.name) + ", not " + Zeige(caption.ToUtf8()));
        if (zeile.name != text.ToUtf8())
            Fehler("the box's text reads " + Zeige(zeile.name) + ", not " + Zeige(text.ToUtf8()));
    };
    {
        std::unique_ptr<Spielziel> ziel = StarteFensterziel(sammler, fehler);
        if (!ziel) throw std::runtime_error(fehler);
        Suche suche{Kindprozess(), nullptr};
        EnumWindows(&Pruefe, reinterpret_cast<LPARAM>(&suche));
        dialog = suche.gefunden;
        if (dialog == nullptr) throw std::runtime_error("the dialog of Ferolant.exe is not found");
        g_prozess = suche.prozess;

        DruckeSystem();
        LiesAlle(dialog, erwartet.front().zustand, "at start (compound interest)");
        std::map<HWND, size_t> wertereignisse;  // value changes the program should raise
        for (size_t s = 0; s < Schritte().size(); ++s) {
            const Erwartung& vorher = erwartet[s];
            const Erwartung& nachher = erwartet[s + 1];
            std::printf("-- %s\n", Schritte()[s].was.c_str());
            std::map<HWND, std::string> namenVorher;
            for (const Bedienhilfe& h : kBedienhilfen)
                if (h.vorlage == IDD_FEROLANT_DIALOG)
                    namenVorher[GetDlgItem(dialog, h.id)] =
                        ErwarteterName(dialog, *ElementMitId(h.id));
            const size_t ab = AnzahlEreignisse();
            sammler.meldungen.clear();
            Schritte()[s].tun(*ziel);

            if (sammler.meldungen.size() != nachher.meldungen.size())
                Fehler(std::to_string(sammler.meldungen.size()) + " message boxes, not " +
                       std::to_string(nachher.meldungen.size()));
            // Each result that changed: a value change and a live-region change on its field,
            // whose object then reads the new text.
            for (size_t i = 0; i < kAlleFelder.size(); ++i) {
                if (!IstNurLesbar(kAlleFelder[i]) ||
                    vorher.zustand.texte[i] == nachher.zustand.texte[i])
                    continue;
                HWND feld = GetDlgItem(dialog, ControlId(kAlleFelder[i]));
                const std::string soll = nachher.zustand.texte[i].ToUtf8();
                ++wertereignisse[feld];
                if (!WarteAuf(ab, EVENT_OBJECT_VALUECHANGE, feld,
                              [&](const Gelesen& g) { return g.wert == soll; }))
                    Fehler("no value change to " + Zeige(soll) + " for " +
                           std::string(Name(kAlleFelder[i])));
                if (!WarteAuf(ab, kEventLiveRegionChanged, feld,
                              [&](const Gelesen& g) { return g.wert == soll; }))
                    Fehler("no live-region change to " + Zeige(soll) + " for " +
                           std::string(Name(kAlleFelder[i])));
            }
            // Each name that the option display changed: a name change.
            for (const auto& [control, alt] : namenVorher) {
                const std::string neu =
                    ErwarteterName(dialog, *ElementMitId(GetDlgCtrlID(control)));
                if (neu == alt) continue;
                if (!WarteAuf(ab, EVENT_OBJECT_NAMECHANGE, control,
                              [&](const Gelesen& g) { return g.name == neu; }))
                    Fehler("no name change to " + Zeige(neu) + " for control " +
                           std::to_string(GetDlgCtrlID(control)));
            }
            DruckeEreignisse(ab, AnzahlEreignisse());
            if (Schritte()[s].was.rfind("check box", 0) == 0)
                LiesAlle(dialog, nachher.zustand,
                         nachher.zustand.zinseszins ? "compound interest" : "simple interest");
        }
        LiesAlle(dialog, erwartet.back().zustand, "at the end");
        LiesEntwicklung(dialog, bild);

        // The program ends through "Beenden"; every event it raised has been sent by then.
        const size_t ab = AnzahlEreignisse();
        ziel.reset();
        Sleep(500);
        PostThreadMessageW(hoererId, WM_QUIT, 0, 0);
        WaitForSingleObject(hoerer, INFINITE);
        std::printf("-- Beenden\n");
        DruckeEreignisse(ab, AnzahlEreignisse());

        // No value change without a new value.
        std::map<HWND, size_t> gezaehlt;
        for (const Ereignis& e : g_ereignisse)
            if (e.art == EVENT_OBJECT_VALUECHANGE) ++gezaehlt[e.hWnd];
        for (const auto& [control, anzahl] : gezaehlt)
            if (anzahl != wertereignisse[control])
                Fehler(std::to_string(anzahl) + " value changes for control " +
                       std::to_string(GetDlgCtrlID(control)) + ", not " +
                       std::to_string(wertereignisse[control]));
    }
    CloseHandle(hoerer);
    CloseHandle(bereit);
    std::printf("%s\n", g_fehler == 0 ? "OK" : "FAILED");
    return g_fehler == 0 ? 0 : 1;
}

}  // namespace

int main() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    try {
        const int status = Lauf();
        CoUninitialize();
        return status;
    } catch (const std::exception& e) {
        std::printf("FEHLER: %s\n", e.what());
        return 1;
    }
}
