#include "Zugaenglichkeit.h"

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "Bedienhilfe.h"
#include "Win32Text.h"

namespace win32 {

namespace {

// UI Automation's live-region property, for Dynamic Annotation: a screen reader reads a polite
// live region's change once it has finished speaking.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kLiveSettingPolite = 1;
constexpr DWORD kEventLiveRegionChanged = 0x8019;  // EVENT_OBJECT_LIVEREGIONCHANGED

std::wstring Utf16(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int laenge =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<size_t>(laenge), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                        laenge);
    return text;
}

// A control's text as a screen reader says it: "&" marks the mnemonic, "&&" stands for "&".
std::string Gesprochen(HWND hWnd) {
    const std::wstring text = FensterText(hWnd);
    std::wstring ohne;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&' && i + 1 < text.size()) ++i;
        ohne += text[i];
    }
    return Schmal(ohne).ToUtf8();
}

bool IstEdit(HWND hWnd) {
    wchar_t klasse[16] = {};
    GetClassNameW(hWnd, klasse, 16);
    return lstrcmpiW(klasse, L"Edit") == 0;
}

bool IstErgebnisfeld(HWND hWnd) {
    return IstEdit(hWnd) && (GetWindowLongPtrW(hWnd, GWL_STYLE) & ES_READONLY) != 0;
}

const Bedienhilfe* HilfeFuer(UINT vorlage, int id) {
    for (const Bedienhilfe& h : AfxGetBedienhilfen())
        if (h.vorlage == static_cast<int>(vorlage) && h.id == id) return &h;
    return nullptr;
}

// A label by its id, or by its place among the dialog's controls, which stand in template order.
HWND Label(HWND dialog, const Beschriftung& b) {
    if (b.id == 0) return nullptr;
    if (b.id != -1) return GetDlgItem(dialog, b.id);
    if (b.platz < 0) return nullptr;
    HWND control = GetWindow(dialog, GW_CHILD);
    for (int i = 0; i < b.platz && control != nullptr; ++i)
        control = GetWindow(control, GW_HWNDNEXT);
    return control;
}

// A button's own text, then what its labels that show say (all of them when none shows); an
// edit has no text of its own that tells what it is. Empty: the system's name stands.
std::string Name(HWND control, const Bedienhilfe& h) {
    std::vector<HWND> alle;
    std::vector<HWND> sichtbar;
    for (const Beschriftung& b : h.beschriftungen) {
        HWND label = Label(GetParent(control), b);
        if (label == nullptr) continue;
        alle.push_back(label);
        if ((GetWindowLongPtrW(label, GWL_STYLE) & WS_VISIBLE) != 0) sichtbar.push_back(label);
    }
    if (alle.empty()) return {};
    std::string name;
    const auto dazu = [&name](HWND hWnd) {
        const std::string teil = Gesprochen(hWnd);
        if (teil.empty()) return;
        if (!name.empty()) name += ' ';
        name += teil;
    };
    if (!IstEdit(control)) dazu(control);
    for (HWND label : sichtbar.empty() ? alle : sichtbar) dazu(label);
    return name;
}

bool IstSelbst(const VARIANT& kind) { return kind.vt == VT_I4 && kind.lVal == CHILDID_SELF; }

// The system's object for the control, with the name and description of the table. Everything
// else is the system's.
class Zugang final : public IAccessible {
public:
    Zugang(HWND control, UINT vorlage, IAccessible* system)
        : m_control(control), m_vorlage(vorlage), m_system(system) {}
    ~Zugang() { m_system->Release(); }
    Zugang(const Zugang&) = delete;
    Zugang& operator=(const Zugang&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objekt) override {
        if (objekt == nullptr) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *objekt = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // The window behind the object and the (absent) children are the system's to tell;
        // anything else would bypass the name above.
        if (iid == IID_IOleWindow || iid == IID_IEnumVARIANT)
            return m_system->QueryInterface(iid, objekt);
        *objekt = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&m_zaehler));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG zaehler = InterlockedDecrement(&m_zaehler);
        if (zaehler == 0) delete this;
        return static_cast<ULONG>(zaehler);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* anzahl) override {
        return m_system->GetTypeInfoCount(anzahl);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT nr, LCID sprache, ITypeInfo** info) override {
        return m_system->GetTypeInfo(nr, sprache, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* namen, UINT anzahl, LCID sprache,
                                            DISPID* ids) override {
        return m_system->GetIDsOfNames(iid, namen, anzahl, sprache, ids);
    }
    // A client that asks through IDispatch gets the same name and description.
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID sprache, WORD art,
                                     DISPPARAMS* parameter, VARIANT* ergebnis, EXCEPINFO* ausnahme,
                                     UINT* fehler) override {
        const bool eigen = id == DISPID_ACC_NAME || id == DISPID_ACC_DESCRIPTION;
        if (eigen && (art & DISPATCH_PROPERTYGET) != 0 && parameter != nullptr &&
            parameter->cArgs <= 1 && ergebnis != nullptr) {
            VARIANT kind;
            VariantInit(&kind);
            kind.vt = VT_I4;
            kind.lVal = CHILDID_SELF;
            if (parameter->cArgs == 1 &&
                FAILED(VariantChangeType(&kind, &parameter->rgvarg[0], 0, VT_I4)))
                return DISP_E_TYPEMISMATCH;
            BSTR text = nullptr;
            const HRESULT hr =
                id == DISPID_ACC_NAME ? get_accName(kind, &text) : get_accDescription(kind, &text);
            if (FAILED(hr)) return hr;
            VariantInit(ergebnis);
            ergebnis->vt = VT_BSTR;
            ergebnis->bstrVal = text;
            return S_OK;
        }
        return m_system->Invoke(id, iid, sprache, art, parameter, ergebnis, ausnahme, fehler);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT kind, BSTR* name) override {
        if (name != nullptr && IstSelbst(kind)) {
            if (const Bedienhilfe* h = Hilfe()) {
                if (const std::string text = Name(m_control, *h); !text.empty())
                    return Bstr(text, name);
            }
        }
        return m_system->get_accName(kind, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT kind, BSTR* beschreibung) override {
        if (beschreibung != nullptr && IstSelbst(kind)) {
            if (const Bedienhilfe* h = Hilfe(); h != nullptr && h->beschreibung != nullptr)
                return Bstr(h->beschreibung, beschreibung);
        }
        return m_system->get_accDescription(kind, beschreibung);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** eltern) override {
        return m_system->get_accParent(eltern);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* anzahl) override {
        return m_system->get_accChildCount(anzahl);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT kind, IDispatch** objekt) override {
        return m_system->get_accChild(kind, objekt);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT kind, BSTR* wert) override {
        return m_system->get_accValue(kind, wert);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT kind, VARIANT* rolle) override {
        return m_system->get_accRole(kind, rolle);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT kind, VARIANT* zustand) override {
        return m_system->get_accState(kind, zustand);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT kind, BSTR* hilfe) override {
        return m_system->get_accHelp(kind, hilfe);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* datei, VARIANT kind, LONG* thema) override {
        return m_system->get_accHelpTopic(datei, kind, thema);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT kind, BSTR* taste) override {
        return m_system->get_accKeyboardShortcut(kind, taste);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* kind) override {
        return m_system->get_accFocus(kind);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* kinder) override {
        return m_system->get_accSelection(kinder);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT kind, BSTR* aktion) override {
        return m_system->get_accDefaultAction(kind, aktion);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG art, VARIANT kind) override {
        return m_system->accSelect(art, kind);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* breite, LONG* hoehe,
                                          VARIANT kind) override {
        return m_system->accLocation(x, y, breite, hoehe, kind);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG richtung, VARIANT start, VARIANT* ziel) override {
        return m_system->accNavigate(richtung, start, ziel);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* kind) override {
        return m_system->accHitTest(x, y, kind);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT kind) override {
        return m_system->accDoDefaultAction(kind);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT kind, BSTR name) override {
        return m_system->put_accName(kind, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT kind, BSTR wert) override {
        return m_system->put_accValue(kind, wert);
    }

private:
    const Bedienhilfe* Hilfe() const { return HilfeFuer(m_vorlage, GetDlgCtrlID(m_control)); }

    static HRESULT Bstr(const std::string& utf8, BSTR* ziel) {
        const std::wstring text = Utf16(utf8);
        *ziel = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *ziel != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    LONG m_zaehler = 1;
    HWND m_control;
    UINT m_vorlage;
    IAccessible* m_system;
};

// Dynamic Annotation: on Windows the lighter way to the same names, and the only one to mark a
// live region. Where the system lacks it (Wine answers E_NOTIMPL), the objects above suffice.
IAccPropServices* Annotation() {
    thread_local IAccPropServices* dienste = [] {
        IAccPropServices* d = nullptr;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, reinterpret_cast<void**>(&d))))
            return static_cast<IAccPropServices*>(nullptr);
        return d;
    }();
    return dienste;
}

void Annotiere(HWND control, const std::string& name, const char* beschreibung) {
    IAccPropServices* dienste = Annotation();
    if (dienste == nullptr) return;
    if (!name.empty())
        dienste->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                PROPID_ACC_NAME, Utf16(name).c_str());
    if (beschreibung != nullptr)
        dienste->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                PROPID_ACC_DESCRIPTION, Utf16(beschreibung).c_str());
}

void AlsLiveRegion(HWND feld) {
    IAccPropServices* dienste = Annotation();
    if (dienste == nullptr) return;
    VARIANT wert;
    VariantInit(&wert);
    wert.vt = VT_I4;
    wert.lVal = kLiveSettingPolite;
    dienste->SetHwndProp(feld, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty,
                         wert);
}

// UI Automation's notification (Windows 10 1709 and later), spoken wherever the focus is. Looked
// up at run time: older systems, and Wine, lack it.
void Benachrichtige(HWND fenster, const std::string& satz) {
    using Quelle = HRESULT(WINAPI*)(HWND, IUnknown**);
    using Melden = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
    static const auto [quelle, melden] = [] {
        HMODULE uia = LoadLibraryW(L"uiautomationcore.dll");
        if (uia == nullptr) return std::pair<Quelle, Melden>{nullptr, nullptr};
        return std::pair{reinterpret_cast<Quelle>(reinterpret_cast<void*>(
                             GetProcAddress(uia, "UiaHostProviderFromHwnd"))),
                         reinterpret_cast<Melden>(reinterpret_cast<void*>(
                             GetProcAddress(uia, "UiaRaiseNotificationEvent")))};
    }();
    if (quelle == nullptr || melden == nullptr || satz.empty()) return;
    IUnknown* element = nullptr;
    if (FAILED(quelle(fenster, &element)) || element == nullptr) return;
    constexpr int kArtAktionFertig = 2;  // NotificationKind_ActionCompleted
    constexpr int kNurDieNeueste = 3;    // NotificationProcessing_MostRecent
    const std::wstring text = Utf16(satz);
    BSTR anzeige = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    BSTR kennung = SysAllocString(L"Ergebnis");
    melden(element, kArtAktionFertig, kNurDieNeueste, anzeige, kennung);
    SysFreeString(kennung);
    SysFreeString(anzeige);
    element->Release();
}

// What one thread's dialogs have told a screen reader, and what changed since.
struct Stand {
    std::vector<HWND> geaendert;                  // result fields whose text changed
    bool sichtbarkeit = false;                    // a control was shown or hidden
    std::unordered_map<HWND, std::string> namen;  // the names told, by control
};

Stand& DieserThread() {
    thread_local Stand stand;
    return stand;
}

void PruefeNamen(HWND dialog, UINT vorlage, bool melden) {
    for (const Bedienhilfe& h : AfxGetBedienhilfen()) {
        if (h.vorlage != static_cast<int>(vorlage)) continue;
        HWND control = GetDlgItem(dialog, h.id);
        if (control == nullptr) continue;
        const std::string name = Name(control, h);
        auto [eintrag, neu] = DieserThread().namen.try_emplace(control);
        if (!neu && eintrag->second == name) continue;
        eintrag->second = name;
        Annotiere(control, name, neu ? h.beschreibung : nullptr);
        if (melden) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    }
}

}  // namespace

void RichteZugaenglichkeitEin(HWND dialog, UINT vorlage) {
    // The objects are handed out through COM; the system would set it up on demand, but a
    // thread that serves objects initialises it itself.
    thread_local const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)com;
    PruefeNamen(dialog, vorlage, false);
    for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
        if (IstErgebnisfeld(c)) AlsLiveRegion(c);
}

bool Zugangsobjekt(HWND control, UINT vorlage, WPARAM wParam, LPARAM lParam, LRESULT& antwort) {
    // The object id arrives as a 32-bit value in a 64-bit parameter.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) return false;
    if (HilfeFuer(vorlage, GetDlgCtrlID(control)) == nullptr) return false;
    IAccessible* system = nullptr;
    if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible,
                                         reinterpret_cast<void**>(&system))))
        return false;
    auto* zugang = new Zugang(control, vorlage, system);
    antwort = LresultFromObject(IID_IAccessible, wParam, zugang);
    zugang->Release();
    return antwort >= 0;
}

void TextGeaendert(HWND feld) {
    std::vector<HWND>& geaendert = DieserThread().geaendert;
    if (std::find(geaendert.begin(), geaendert.end(), feld) == geaendert.end())
        geaendert.push_back(feld);
}

void SichtbarkeitGeaendert() { DieserThread().sichtbarkeit = true; }

void MeldeAenderungen(HWND dialog, UINT vorlage) {
    Stand& stand = DieserThread();
    if (stand.sichtbarkeit) {
        stand.sichtbarkeit = false;
        if (IsWindow(dialog)) PruefeNamen(dialog, vorlage, true);
    }
    if (stand.geaendert.empty()) return;
    std::vector<Ergebnisstand> felder;
    // In template order, as the dialog reads.
    for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        if (std::find(stand.geaendert.begin(), stand.geaendert.end(), c) == stand.geaendert.end())
            continue;
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, c, OBJID_CLIENT, CHILDID_SELF);
        NotifyWinEvent(kEventLiveRegionChanged, c, OBJID_CLIENT, CHILDID_SELF);
        const Bedienhilfe* h = HilfeFuer(vorlage, GetDlgCtrlID(c));
        felder.push_back(
            {h != nullptr ? Name(c, *h) : std::string(), Schmal(FensterText(c)).ToUtf8()});
    }
    stand.geaendert.clear();
    Benachrichtige(dialog, Ergebnisansage(felder));
}

void Vergiss(HWND control) {
    Stand& stand = DieserThread();
    std::erase(stand.geaendert, control);
    if (stand.namen.erase(control) == 0) return;
    if (IAccPropServices* dienste = Annotation()) {
        const MSAAPROPID eigenschaften[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION,
                                            kLiveSettingProperty};
        dienste->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                eigenschaften, 3);
    }
}

}  // namespace win32
