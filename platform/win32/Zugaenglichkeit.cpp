#include "Zugaenglichkeit.h"

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "Bedienhilfe.h"
#include "Fenster.h"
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

bool IstKlasse(HWND hWnd, const wchar_t* name) {
    wchar_t klasse[32] = {};
    GetClassNameW(hWnd, klasse, 32);
    return lstrcmpiW(klasse, name) == 0;
}

bool IstListe(HWND hWnd) { return IstKlasse(hWnd, WC_LISTVIEWW); }

bool IstBild(HWND hWnd) {
    return IstKlasse(hWnd, WC_STATICW) &&
           (GetWindowLongPtrW(hWnd, GWL_STYLE) & SS_TYPEMASK) == SS_OWNERDRAW;
}

bool IstEdit(HWND hWnd) { return IstKlasse(hWnd, WC_EDITW); }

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

bool IstKind(const VARIANT& kind, LONG anzahl) {
    return kind.vt == VT_I4 && kind.lVal >= 1 && kind.lVal <= anzahl;
}

HRESULT Bstr(const std::wstring& text, BSTR* ziel) {
    *ziel = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *ziel != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT Kindnummer(LONG kind, VARIANT* ziel) {
    VariantInit(ziel);
    ziel->vt = VT_I4;
    ziel->lVal = kind;
    return S_OK;
}

// An object that answers for a control as the system's own object does, except where a
// subclass knows better.
class Stellvertreter : public IAccessible {
public:
    Stellvertreter(HWND control, IAccessible* system) : m_control(control), m_system(system) {}
    virtual ~Stellvertreter() { m_system->Release(); }
    Stellvertreter(const Stellvertreter&) = delete;
    Stellvertreter& operator=(const Stellvertreter&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objekt) override {
        if (objekt == nullptr) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *objekt = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // The window behind the object is the system's to tell, and so are the children of an
        // object that has none of its own; anything else would bypass the answers below.
        if (iid == IID_IOleWindow || (iid == IID_IEnumVARIANT && !EigeneKinder()))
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
    // A client that asks through IDispatch gets the same answers.
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID sprache, WORD art,
                                     DISPPARAMS* parameter, VARIANT* ergebnis, EXCEPINFO* ausnahme,
                                     UINT* fehler) override {
        const bool eigen = id == DISPID_ACC_NAME || id == DISPID_ACC_DESCRIPTION ||
                           id == DISPID_ACC_ROLE || id == DISPID_ACC_STATE ||
                           id == DISPID_ACC_CHILDCOUNT;
        if (!eigen || (art & DISPATCH_PROPERTYGET) == 0 || parameter == nullptr ||
            parameter->cArgs > 1 || ergebnis == nullptr)
            return m_system->Invoke(id, iid, sprache, art, parameter, ergebnis, ausnahme, fehler);
        VARIANT kind;
        Kindnummer(CHILDID_SELF, &kind);
        if (parameter->cArgs == 1 &&
            FAILED(VariantChangeType(&kind, &parameter->rgvarg[0], 0, VT_I4)))
            return DISP_E_TYPEMISMATCH;
        VariantInit(ergebnis);
        switch (id) {
            case DISPID_ACC_ROLE:
                return get_accRole(kind, ergebnis);
            case DISPID_ACC_STATE:
                return get_accState(kind, ergebnis);
            case DISPID_ACC_CHILDCOUNT:
                ergebnis->vt = VT_I4;
                return get_accChildCount(&ergebnis->lVal);
            default:
                break;
        }
        BSTR text = nullptr;
        const HRESULT hr =
            id == DISPID_ACC_NAME ? get_accName(kind, &text) : get_accDescription(kind, &text);
        if (hr == S_OK) {
            ergebnis->vt = VT_BSTR;
            ergebnis->bstrVal = text;
        }
        return hr;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT kind, BSTR* name) override {
        return m_system->get_accName(kind, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT kind, BSTR* beschreibung) override {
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

protected:
    virtual bool EigeneKinder() const { return false; }

    HWND m_control;
    IAccessible* m_system;

private:
    LONG m_zaehler = 1;
};

// A control named and described by the application's table; an owner-drawn static, which the
// program draws as a picture, is one to a screen reader, named by its text.
class Zugang final : public Stellvertreter {
public:
    Zugang(HWND control, UINT vorlage, IAccessible* system)
        : Stellvertreter(control, system), m_vorlage(vorlage) {}

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT kind, BSTR* name) override {
        if (name != nullptr && IstSelbst(kind)) {
            if (const Bedienhilfe* h = Hilfe()) {
                if (const std::string text = Name(m_control, *h); !text.empty())
                    return Bstr(Utf16(text), name);
            }
        }
        return m_system->get_accName(kind, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT kind, BSTR* beschreibung) override {
        if (beschreibung != nullptr && IstSelbst(kind)) {
            if (const Bedienhilfe* h = Hilfe(); h != nullptr && h->beschreibung != nullptr)
                return Bstr(Utf16(h->beschreibung), beschreibung);
        }
        return m_system->get_accDescription(kind, beschreibung);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT kind, VARIANT* rolle) override {
        if (rolle != nullptr && IstSelbst(kind) && IstBild(m_control))
            return Kindnummer(ROLE_SYSTEM_GRAPHIC, rolle);
        return m_system->get_accRole(kind, rolle);
    }

private:
    const Bedienhilfe* Hilfe() const { return HilfeFuer(m_vorlage, GetDlgCtrlID(m_control)); }

    UINT m_vorlage;
};

// A control whose children the system may not know: simple elements 1 to Anzahl(), each with
// a name, a role and a place, in order for navigation.
class Kinderzugang : public Stellvertreter {
public:
    // vor and zurueck: the directions in which the elements follow each other on the screen.
    Kinderzugang(HWND control, IAccessible* system, LONG vor, LONG zurueck)
        : Stellvertreter(control, system), m_vor(vor), m_zurueck(zurueck) {}

    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* anzahl) override {
        if (anzahl == nullptr) return E_POINTER;
        *anzahl = Anzahl();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT kind, IDispatch** objekt) override {
        if (objekt == nullptr) return E_POINTER;
        *objekt = nullptr;
        return IstKind(kind, Anzahl()) ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT kind, BSTR* name) override {
        if (name == nullptr || !IstKind(kind, Anzahl())) return m_system->get_accName(kind, name);
        return Bstr(Kindname(kind.lVal - 1), name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT kind, VARIANT* rolle) override {
        if (rolle == nullptr) return E_POINTER;
        if (IstKind(kind, Anzahl())) return Kindnummer(Kindrolle(), rolle);
        if (IstSelbst(kind) && Eigenrolle() != 0) return Kindnummer(Eigenrolle(), rolle);
        return m_system->get_accRole(kind, rolle);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT kind, VARIANT* zustand) override {
        if (zustand == nullptr || !IstKind(kind, Anzahl()))
            return m_system->get_accState(kind, zustand);
        return Kindnummer(Kindzustand(kind.lVal - 1), zustand);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* breite, LONG* hoehe,
                                          VARIANT kind) override {
        if (x == nullptr || y == nullptr || breite == nullptr || hoehe == nullptr ||
            !IstKind(kind, Anzahl()))
            return m_system->accLocation(x, y, breite, hoehe, kind);
        RECT r = Kindrechteck(kind.lVal - 1);
        MapWindowPoints(m_control, nullptr, reinterpret_cast<POINT*>(&r), 2);
        *x = r.left;
        *y = r.top;
        *breite = r.right - r.left;
        *hoehe = r.bottom - r.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG richtung, VARIANT start, VARIANT* ziel) override {
        if (ziel == nullptr) return E_POINTER;
        const LONG anzahl = Anzahl();
        LONG nach = 0;
        if (IstSelbst(start) && richtung == NAVDIR_FIRSTCHILD)
            nach = 1;
        else if (IstSelbst(start) && richtung == NAVDIR_LASTCHILD)
            nach = anzahl;
        else if (IstKind(start, anzahl) && (richtung == NAVDIR_NEXT || richtung == m_vor))
            nach = start.lVal + 1;
        else if (IstKind(start, anzahl) && (richtung == NAVDIR_PREVIOUS || richtung == m_zurueck))
            nach = start.lVal - 1;
        else if (IstKind(start, anzahl))
            nach = -1;
        else
            return m_system->accNavigate(richtung, start, ziel);
        VariantInit(ziel);
        if (nach < 1 || nach > anzahl) return S_FALSE;
        return Kindnummer(nach, ziel);
    }

protected:
    bool EigeneKinder() const override { return true; }
    virtual LONG Anzahl() const = 0;
    virtual std::wstring Kindname(int index) const = 0;
    virtual LONG Kindrolle() const = 0;
    virtual LONG Eigenrolle() const { return 0; }
    virtual LONG Kindzustand(int) const { return 0; }
    virtual RECT Kindrechteck(int index) const = 0;  // in client coordinates

private:
    LONG m_vor;
    LONG m_zurueck;
};

std::wstring Spaltenname(HWND kopf, int spalte) {
    wchar_t puffer[256] = {};
    HDITEMW eintrag{};
    eintrag.mask = HDI_TEXT;
    eintrag.pszText = puffer;
    eintrag.cchTextMax = 256;
    SendMessageW(kopf, HDM_GETITEMW, static_cast<WPARAM>(spalte),
                 reinterpret_cast<LPARAM>(&eintrag));
    return puffer;
}

LONG Spalten(HWND kopf) { return static_cast<LONG>(SendMessageW(kopf, HDM_GETITEMCOUNT, 0, 0)); }

// A list view in report mode, from its own data: the rows are its children, each read with
// the column headers ("Jahr 2, Kapital am Jahresanfang 1050.00 €, ..."), as a screen reader
// reads a table's row.
class Zeilenzugang final : public Kinderzugang {
public:
    Zeilenzugang(HWND liste, IAccessible* system)
        : Kinderzugang(liste, system, NAVDIR_DOWN, NAVDIR_UP) {}

    // Where the system gives the list no name, it is named by the label before it, as the
    // system names the controls it knows.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT kind, BSTR* name) override {
        if (name == nullptr || !IstSelbst(kind)) return Kinderzugang::get_accName(kind, name);
        BSTR eigen = nullptr;
        if (m_system->get_accName(kind, &eigen) == S_OK && SysStringLen(eigen) > 0) {
            *name = eigen;
            return S_OK;
        }
        SysFreeString(eigen);
        *name = nullptr;
        const HWND label = GetWindow(m_control, GW_HWNDPREV);
        if (label == nullptr || !IstKlasse(label, WC_STATICW)) return S_FALSE;
        return Bstr(Utf16(Gesprochen(label)), name);
    }

    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* kind) override {
        if (kind == nullptr || GetFocus() != m_control) return m_system->get_accFocus(kind);
        const int zeile = Naechste(LVNI_FOCUSED);
        return Kindnummer(zeile >= 0 ? zeile + 1 : CHILDID_SELF, kind);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* kinder) override {
        if (kinder == nullptr) return E_POINTER;
        const int zeile = Naechste(LVNI_SELECTED);
        if (zeile < 0) {
            VariantInit(kinder);
            return S_FALSE;
        }
        return Kindnummer(zeile + 1, kinder);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG art, VARIANT kind) override {
        if (!IstKind(kind, Anzahl())) return m_system->accSelect(art, kind);
        LVITEMW zustand{};
        if ((art & SELFLAG_TAKEFOCUS) != 0) {
            SetFocus(m_control);
            zustand.stateMask |= LVIS_FOCUSED;
            zustand.state |= LVIS_FOCUSED;
        }
        if ((art & SELFLAG_TAKESELECTION) != 0) {
            zustand.stateMask |= LVIS_SELECTED;
            zustand.state |= LVIS_SELECTED;
        }
        if (zustand.stateMask == 0) return E_INVALIDARG;
        SendMessageW(m_control, LVM_SETITEMSTATE, static_cast<WPARAM>(kind.lVal - 1),
                     reinterpret_cast<LPARAM>(&zustand));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* kind) override {
        LVHITTESTINFO treffer{};
        treffer.pt = {x, y};
        ScreenToClient(m_control, &treffer.pt);
        const auto zeile = static_cast<int>(
            SendMessageW(m_control, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&treffer)));
        if (kind == nullptr || zeile < 0) return m_system->accHitTest(x, y, kind);
        return Kindnummer(zeile + 1, kind);
    }

private:
    LONG Anzahl() const override {
        return static_cast<LONG>(SendMessageW(m_control, LVM_GETITEMCOUNT, 0, 0));
    }
    std::wstring Kindname(int zeile) const override {
        const HWND kopf = Kopf();
        std::wstring name;
        for (int spalte = 0; spalte < Spalten(kopf); ++spalte) {
            if (spalte > 0) name += L", ";
            name += Spaltenname(kopf, spalte);
            name += L' ';
            name += Zellentext(m_control, zeile, spalte);
        }
        return name;
    }
    LONG Kindrolle() const override { return ROLE_SYSTEM_LISTITEM; }
    LONG Eigenrolle() const override { return ROLE_SYSTEM_LIST; }
    LONG Kindzustand(int zeile) const override {
        const auto status = static_cast<UINT>(SendMessageW(
            m_control, LVM_GETITEMSTATE, static_cast<WPARAM>(zeile), LVIS_SELECTED | LVIS_FOCUSED));
        LONG zustand = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_READONLY;
        if ((status & LVIS_SELECTED) != 0) zustand |= STATE_SYSTEM_SELECTED;
        if ((status & LVIS_FOCUSED) != 0 && GetFocus() == m_control)
            zustand |= STATE_SYSTEM_FOCUSED;
        return zustand;
    }
    RECT Kindrechteck(int zeile) const override {
        RECT r{};
        r.left = LVIR_BOUNDS;
        SendMessageW(m_control, LVM_GETITEMRECT, static_cast<WPARAM>(zeile),
                     reinterpret_cast<LPARAM>(&r));
        return r;
    }

    HWND Kopf() const {
        return reinterpret_cast<HWND>(SendMessageW(m_control, LVM_GETHEADER, 0, 0));
    }
    int Naechste(UINT art) const {
        return static_cast<int>(SendMessageW(m_control, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                             static_cast<LPARAM>(art)));
    }
};

// The header of a list view: its columns are its children, each a column header named by its
// text.
class Spaltenzugang final : public Kinderzugang {
public:
    Spaltenzugang(HWND kopf, IAccessible* system)
        : Kinderzugang(kopf, system, NAVDIR_RIGHT, NAVDIR_LEFT) {}

private:
    LONG Anzahl() const override { return Spalten(m_control); }
    std::wstring Kindname(int spalte) const override { return Spaltenname(m_control, spalte); }
    LONG Kindrolle() const override { return ROLE_SYSTEM_COLUMNHEADER; }
    RECT Kindrechteck(int spalte) const override {
        RECT r{};
        SendMessageW(m_control, HDM_GETITEMRECT, static_cast<WPARAM>(spalte),
                     reinterpret_cast<LPARAM>(&r));
        return r;
    }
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

// A list view's rows that came, went or changed since a screen reader was last told.
struct Listenaenderung {
    HWND liste = nullptr;
    bool zeilen = false;         // rows came or went: the list's children are new
    std::vector<int> umbenannt;  // rows whose text changed
};

// What the dialogs have told a screen reader, and what changed since.
struct Stand {
    std::vector<Listenaenderung> listen;
    std::vector<HWND> geaendert;                  // result fields whose text changed
    bool sichtbarkeit = false;                    // a control was shown or hidden
    std::unordered_map<HWND, std::string> namen;  // the names told, by control
};

// One for the program, as the table of windows is: its dialogs run on one thread at a time.
// Not thread_local: the runtime runs such destructors through a thread key that it deletes
// at exit, and that deletion was seen to hang the program's end under Wine.
Stand& Meldestand() {
    static Stand stand;
    return stand;
}

Listenaenderung& Listenstand(HWND liste) {
    std::vector<Listenaenderung>& listen = Meldestand().listen;
    for (Listenaenderung& a : listen)
        if (a.liste == liste) return a;
    return listen.emplace_back(Listenaenderung{liste, false, {}});
}

// Once per handled message, however many rows it filled: new rows as the list's children
// changed, else each row whose text changed.
void MeldeListen() {
    std::vector<Listenaenderung> listen = std::move(Meldestand().listen);
    Meldestand().listen.clear();
    for (Listenaenderung& a : listen) {
        if (!IsWindow(a.liste)) continue;
        if (a.zeilen) {
            NotifyWinEvent(EVENT_OBJECT_REORDER, a.liste, OBJID_CLIENT, CHILDID_SELF);
            continue;
        }
        std::sort(a.umbenannt.begin(), a.umbenannt.end());
        a.umbenannt.erase(std::unique(a.umbenannt.begin(), a.umbenannt.end()), a.umbenannt.end());
        for (int zeile : a.umbenannt)
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, a.liste, OBJID_CLIENT, zeile + 1);
    }
}

void PruefeNamen(HWND dialog, UINT vorlage, bool melden) {
    for (const Bedienhilfe& h : AfxGetBedienhilfen()) {
        if (h.vorlage != static_cast<int>(vorlage)) continue;
        HWND control = GetDlgItem(dialog, h.id);
        if (control == nullptr) continue;
        const std::string name = Name(control, h);
        auto [eintrag, neu] = Meldestand().namen.try_emplace(control);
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
    MeldeListen();
}

bool Zugangsobjekt(HWND control, UINT vorlage, WPARAM wParam, LPARAM lParam, LRESULT& antwort) {
    // The object id arrives as a 32-bit value in a 64-bit parameter.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) return false;
    const bool liste = IstListe(control);
    const bool kopf = !liste && IstKlasse(control, WC_HEADERW);
    if (!liste && !kopf && !IstBild(control) &&
        HilfeFuer(vorlage, GetDlgCtrlID(control)) == nullptr)
        return false;
    IAccessible* system = nullptr;
    if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible,
                                         reinterpret_cast<void**>(&system))))
        return false;
    Stellvertreter* zugang = nullptr;
    if (liste)
        zugang = new Zeilenzugang(control, system);
    else if (kopf)
        zugang = new Spaltenzugang(control, system);
    else
        zugang = new Zugang(control, vorlage, system);
    antwort = LresultFromObject(IID_IAccessible, wParam, zugang);
    zugang->Release();
    return antwort >= 0;
}

void ListeGeaendert(HWND liste, UINT message, WPARAM wParam, LRESULT ergebnis) {
    switch (message) {
        case LVM_INSERTITEMW:
            if (ergebnis >= 0) Listenstand(liste).zeilen = true;
            break;
        case LVM_DELETEITEM:
        case LVM_DELETEALLITEMS:
            if (ergebnis != 0) Listenstand(liste).zeilen = true;
            break;
        case LVM_SETITEMTEXTW:
            // A row is read with all its cells: a cell's text is part of the row's name.
            if (ergebnis != 0) Listenstand(liste).umbenannt.push_back(static_cast<int>(wParam));
            break;
        case WM_SETFOCUS: {
            // Taking the focus back, the list tells of the row that has it.
            const auto zeile = static_cast<LONG>(
                SendMessageW(liste, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
            if (zeile >= 0) NotifyWinEvent(EVENT_OBJECT_FOCUS, liste, OBJID_CLIENT, zeile + 1);
            break;
        }
        default:
            break;
    }
}

void Benachrichtigt(const NMHDR& kopf) {
    if (kopf.code != LVN_ITEMCHANGED || !IstListe(kopf.hwndFrom)) return;
    const auto& zeile = reinterpret_cast<const NMLISTVIEW&>(kopf);
    if ((zeile.uChanged & LVIF_STATE) == 0 || zeile.iItem < 0) return;
    const auto neu = [&](UINT zustand) {
        return (zeile.uNewState & zustand) != 0 && (zeile.uOldState & zustand) == 0;
    };
    if (neu(LVIS_SELECTED))
        NotifyWinEvent(EVENT_OBJECT_SELECTION, kopf.hwndFrom, OBJID_CLIENT, zeile.iItem + 1);
    if (neu(LVIS_FOCUSED) && GetFocus() == kopf.hwndFrom)
        NotifyWinEvent(EVENT_OBJECT_FOCUS, kopf.hwndFrom, OBJID_CLIENT, zeile.iItem + 1);
}

void TextGeaendert(HWND feld) {
    std::vector<HWND>& geaendert = Meldestand().geaendert;
    if (std::find(geaendert.begin(), geaendert.end(), feld) == geaendert.end())
        geaendert.push_back(feld);
}

void SichtbarkeitGeaendert() { Meldestand().sichtbarkeit = true; }

void MeldeAenderungen(HWND dialog, UINT vorlage) {
    Stand& stand = Meldestand();
    MeldeListen();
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
    Stand& stand = Meldestand();
    std::erase(stand.geaendert, control);
    std::erase_if(stand.listen, [control](const Listenaenderung& a) { return a.liste == control; });
    if (stand.namen.erase(control) == 0) return;
    if (IAccPropServices* dienste = Annotation()) {
        const MSAAPROPID eigenschaften[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION,
                                            kLiveSettingProperty};
        dienste->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                eigenschaften, 3);
    }
}

}  // namespace win32
