// Drawing contexts, brushes and icons on Qt.
#include <QPainter>
#include <map>
#include <utility>

#include "Backend.h"
#include "Symbolmotor.h"

namespace {

// Brushes and icons live until the process ends, as the platform's shared objects do; the
// registries are never destroyed, so no widget painting late can find them gone.
std::map<COLORREF, std::unique_ptr<HBRUSH__>>& Pinsel() {
    static auto* pinsel = new std::map<COLORREF, std::unique_ptr<HBRUSH__>>();
    return *pinsel;
}

std::map<UINT, std::unique_ptr<HICON__>>& Symbole() {
    static auto* symbole = new std::map<UINT, std::unique_ptr<HICON__>>();
    return *symbole;
}

}  // namespace

namespace backend {

const Ressourcen& Programmressourcen() { return AfxGetResources(); }

std::optional<COLORREF> PinselFarbe(HBRUSH pinsel) {
    if (pinsel == nullptr) return std::nullopt;
    for (const auto& [farbe, p] : Pinsel())
        if (p.get() == pinsel) return p->farbe;
    return std::nullopt;  // not a brush of ours
}

HICON LadeSymbol(UINT id) {
    if (const auto it = Symbole().find(id); it != Symbole().end()) return it->second.get();
    const std::optional<Symbolgruppe> gruppe =
        Programmressourcen().Symbole(static_cast<std::uint16_t>(id));
    if (!gruppe) return nullptr;
    auto symbol = std::make_unique<HICON__>();
    symbol->icon = SymbolAusGruppe(*gruppe);
    if (symbol->icon.isNull()) return nullptr;
    HICON ergebnis = symbol.get();
    Symbole()[id] = std::move(symbol);
    return ergebnis;
}

const QIcon* SymbolVon(HICON symbol) {
    if (symbol == nullptr) return nullptr;
    for (const auto& [id, s] : Symbole())
        if (s.get() == symbol) return &s->icon;
    return nullptr;
}

}  // namespace backend

using namespace backend;

HBRUSH CreateSolidBrush(COLORREF color) {
    // One brush per colour: the program's brushes are never freed, so sharing loses nothing.
    std::unique_ptr<HBRUSH__>& platz = Pinsel()[color & 0x00FFFFFF];
    if (!platz) {
        platz = std::make_unique<HBRUSH__>();
        platz->farbe = color & 0x00FFFFFF;
    }
    return platz.get();
}

int GetSystemMetrics(int nIndex) {
    switch (nIndex) {
        case SM_CXICON:
        case SM_CYICON:
            return 32;  // in the toolkit's device-independent pixels
        default:
            return 0;
    }
}

// --- CDC

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
    const QIcon* symbol = SymbolVon(hIcon);
    if (m_hDC == nullptr || M(m_hDC)->maler == nullptr || symbol == nullptr) return FALSE;
    symbol->paint(M(m_hDC)->maler,
                  QRect(x, y, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
    return TRUE;
}

// --- CPaintDC: painting happens only inside the toolkit's paint event; outside it the
// context draws nothing.

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr) {
    auto* dc = new Malkontext();
    m_hDC = dc;
    m_ps.hdc = dc;
    Widgetfenster* f = W(m_hWnd);
    if (f == nullptr) return;
    dc->widget = f->widget;
    if (f->maler != nullptr && !f->malBegonnen) {
        f->malBegonnen = true;
        dc->maler = f->maler;
        m_ps.rcPaint = RECT{f->malRect.left(), f->malRect.top(), f->malRect.right() + 1,
                            f->malRect.bottom() + 1};
        // Beginning to paint erases the background first.
        m_ps.fErase = pWnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) == 0;
    }
}

CPaintDC::~CPaintDC() {
    delete m_hDC;
    m_hDC = nullptr;
}
