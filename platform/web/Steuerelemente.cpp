// List views, owner-drawn statics, the save dialog and the clipboard in the page (Tabelle.js):
// a list view is a table, an owner-drawn static a canvas its owner draws on, a saved file a
// download, the clipboard the browser's.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Backend.h"
#include "FileDialog.h"
#include "ListCtrl.h"
#include "Zwischenablage.h"

extern "C" {
void ferolant_tabelle_baue(int nummer, int liste);
void ferolant_tabelle_zeige(int nummer, const char* daten);
void ferolant_tabelle_flaeche(int nummer, int l, int t, int r, int b, int farbe);
void ferolant_tabelle_linie(int nummer, int x0, int y0, int x1, int y1, int farbe);
void ferolant_tabelle_text(int nummer, const char* text, int l, int t, int r, int b,
                           unsigned int format, int farbe);
void ferolant_tabelle_messe(int nummer, const char* text, int* breite, int* hoehe);
int ferolant_seite_zwischenablage(const char* text);
void ferolant_seite_downloads(const char* ordner);
}

namespace {

// Where the page's saved files go before they become downloads.
constexpr const char* kDownloads = "/Downloads";

// The context an owner-drawn static's owner draws with: its canvas, and where a line starts.
struct Leinwandkontext : HDC__ {
    int nummer = 0;
    int stiftX = 0;
    int stiftY = 0;
};

Leinwandkontext* L(HDC__* dc) { return dynamic_cast<Leinwandkontext*>(dc); }

}  // namespace

namespace backend {

void BaueSonderelement(Seitenfenster* f) {
    if (f->liste) {
        Uebergib();
        ferolant_tabelle_baue(f->nummer, 1);
        ZeigeListe(f);
    } else if (IstSelbstgezeichnet(f)) {
        Uebergib();
        ferolant_tabelle_baue(f->nummer, 0);
    }
}

void MaleSelbstgezeichnete(Seitenfenster* dialog) {
    Uebergib();
    for (const auto& e : dialog->elemente) {
        if (!IstSelbstgezeichnet(e.get())) continue;
        Seitenfenster* f = S(e.get());
        Leinwandkontext dc;
        dc.nummer = f->nummer;
        RECT rect{0, 0, 0, 0};
        f->Fenster()->GetClientRect(&rect);
        Zeichne(f, &dc, rect);
    }
}

}  // namespace backend

bool AfxHatListenansicht() { return true; }

// The list views changed since the page last waited, by number: a window that fills a table
// changes it once a cell, and the page needs it only as it stands when the handler is done.
std::vector<int>& GeaenderteListen() {
    static std::vector<int> nummern;
    return nummern;
}

void ListeGeaendert(HWND__* liste) {
    if (liste == nullptr || !liste->liste) return;
    auto& nummern = GeaenderteListen();
    if (std::find(nummern.begin(), nummern.end(), S(liste)->nummer) == nummern.end())
        nummern.push_back(S(liste)->nummer);
}

namespace backend {

void ZeigeGeaenderteListen() {
    for (const int nummer : std::exchange(GeaenderteListen(), {})) {
        Seitenfenster* liste = RecordVon(nummer);
        if (liste != nullptr && liste->liste) ZeigeListe(liste);
    }
}

void ZeigeListe(Seitenfenster* liste) {
    const Listendaten& l = *liste->liste;
    std::string daten;
    for (std::size_t s = 0; s < l.spalten.size(); ++s) {
        if (s > 0) daten += '\x1f';
        daten += l.spalten[s].titel.ToUtf8() + '\x1d' + std::to_string(l.spalten[s].format) +
                 '\x1d' + std::to_string(l.spalten[s].breite);
    }
    for (const auto& zeile : l.zeilen) {
        daten += '\x1e';
        for (std::size_t s = 0; s < zeile.size(); ++s) {
            if (s > 0) daten += '\x1f';
            daten += zeile[s].ToUtf8();
        }
    }
    Uebergib();
    ferolant_tabelle_zeige(liste->nummer, daten.c_str());
}

}  // namespace backend

CFont* CWnd::GetFont() const {
    static CFont dialogschrift;  // the canvas draws in its element's font
    return m_hWnd != nullptr ? &dialogschrift : nullptr;
}

BOOL SetzeZwischenablage(CWnd*, const CString& text) {
    // The page's lines end in LF.
    std::string zeilen;
    for (char c : text.ToUtf8())
        if (c != '\r') zeilen += c;
    backend::Uebergib();
    return ferolant_seite_zwischenablage(zeilen.c_str()) != 0 ? TRUE : FALSE;
}

// The page asks no file name: the file becomes a download of the proposed name.
INT_PTR CFileDialog::DoModal() {
    std::error_code fehler;
    std::filesystem::create_directories(kDownloads, fehler);
    static bool eingerichtet = false;
    if (!eingerichtet) ferolant_seite_downloads(kDownloads);
    eingerichtet = true;
    const std::string name = m_strFileName.IsEmpty() ? "Download" : m_strFileName.ToUtf8();
    m_pfad = (std::filesystem::path(kDownloads) / name).native();
    return IDOK;
}

void CDC::FillSolidRect(const RECT* lpRect, COLORREF clr) {
    if (Leinwandkontext* k = L(m_hDC); k != nullptr && lpRect != nullptr)
        ferolant_tabelle_flaeche(k->nummer, lpRect->left, lpRect->top, lpRect->right,
                                 lpRect->bottom, static_cast<int>(clr));
}

void CDC::MoveTo(int x, int y) {
    if (Leinwandkontext* k = L(m_hDC)) {
        k->stiftX = x;
        k->stiftY = y;
    }
}

BOOL CDC::LineTo(int x, int y) {
    Leinwandkontext* k = L(m_hDC);
    if (k == nullptr) return FALSE;
    ferolant_tabelle_linie(k->nummer, k->stiftX, k->stiftY, x, y, static_cast<int>(k->textFarbe));
    MoveTo(x, y);
    return TRUE;
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    Leinwandkontext* k = L(m_hDC);
    if (k == nullptr || lpRect == nullptr) return 0;
    ferolant_tabelle_text(k->nummer, str.ToUtf8().c_str(), lpRect->left, lpRect->top, lpRect->right,
                          lpRect->bottom, nFormat, static_cast<int>(k->textFarbe));
    return GetTextExtent(str).cy;
}

CSize CDC::GetTextExtent(const CString& str) const {
    Leinwandkontext* k = L(m_hDC);
    if (k == nullptr) return CSize();
    int breite = 0;
    int hoehe = 0;
    backend::Uebergib();
    ferolant_tabelle_messe(k->nummer, str.ToUtf8().c_str(), &breite, &hoehe);
    return CSize(breite, hoehe);
}

int CDC::SetBkMode(int) { return TRANSPARENT; }  // the canvas draws text without a box

CFont* CDC::SelectObject(CFont*) { return nullptr; }
