// Windows on Qt: the records behind the handles and CWnd's operations on them.
#include <qdrawutil.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QWidget>
#include <unordered_map>

#include "Backend.h"
#include "Steuerelemente.h"

namespace {

// Never destroyed, so that it outlives every widget that static destruction might still touch.
std::unordered_map<const QWidget*, Widgetfenster*>& Register() {
    static auto* reg = new std::unordered_map<const QWidget*, Widgetfenster*>();
    return *reg;
}

Widgetfenster* Record(const CWnd* wnd) { return wnd != nullptr ? W(wnd->GetSafeHwnd()) : nullptr; }

QWidget* WidgetVon(const CWnd* wnd) {
    Widgetfenster* f = Record(wnd);
    return f != nullptr ? f->widget.data() : nullptr;
}

}  // namespace

namespace backend {

Widgetfenster* RecordVon(const QWidget* widget) {
    const auto it = Register().find(widget);
    return it == Register().end() ? nullptr : it->second;
}

void Anmelden(Widgetfenster* fenster) { Register()[fenster->widget.data()] = fenster; }

void Abmelden(Widgetfenster* fenster) {
    for (auto it = Register().begin(); it != Register().end();) {
        if (it->second == fenster)
            it = Register().erase(it);
        else
            ++it;
    }
}

QColor AlsFarbe(COLORREF farbe) {
    return QColor(GetRValue(farbe), GetGValue(farbe), GetBValue(farbe));
}

namespace {

Farbantwort FrageFarben(Widgetfenster* fenster) {
    Farbantwort antwort;
    Malkontext dc;
    dc.widget = fenster->widget;
    const LRESULT ergebnis =
        Sende(fenster->dialog, dialogmanager::Farbfrage(fenster), reinterpret_cast<WPARAM>(&dc),
              reinterpret_cast<LPARAM>(fenster));
    const std::optional<COLORREF> pinsel = PinselFarbe(reinterpret_cast<HBRUSH>(ergebnis));
    if (!pinsel) return antwort;
    antwort.gesetzt = true;
    antwort.pinsel = AlsFarbe(*pinsel);
    antwort.text = AlsFarbe(dc.textFarbe);
    return antwort;
}

// The brush fills the window's background and the text colour is its text's. Text cells show
// the brush's colour too, as the toolkit draws no text background of its own; the program's
// answers give text and fill one colour anyway. A push button's face and an edit's selection
// keep the standard colours.
void WendeAn(Widgetfenster* f, const Farbantwort& antwort) {
    QWidget* w = f->widget;
    QPalette palette = Standardpalette();
    QPalette::ColorRole flaeche = QPalette::Window;
    QPalette::ColorRole schrift = QPalette::WindowText;
    switch (f->art) {
        case Fensterart::Eingabe:
            flaeche = QPalette::Base;
            schrift = QPalette::Text;
            break;
        case Fensterart::Haken:
            flaeche = QPalette::Button;  // its background role; its box is drawn from Window
            break;
        default:
            break;
    }
    if (antwort.gesetzt) {
        palette.setColor(flaeche, antwort.pinsel);
        if (f->art != Fensterart::Knopf && f->art != Fensterart::Dialog)
            palette.setColor(schrift, antwort.text);
    }
    w->setPalette(palette);
    // An edit fills itself, and the dialog is erased through WM_ERASEBKGND.
    if (f->art != Fensterart::Eingabe && f->art != Fensterart::Dialog)
        w->setAutoFillBackground(antwort.gesetzt);
}

}  // namespace

QPalette Standardpalette() {
    QPalette palette = QApplication::palette();
    palette.setResolveMask(~QPalette::ResolveMask(0));
    return palette;
}

void Faerbe(Widgetfenster* dialog) {
    if (dialog == nullptr || !dialog->Aktiv()) return;
    const auto faerbe = [](Widgetfenster* f) {
        if (!f->widget) return;
        const Farbantwort antwort = FrageFarben(f);
        if (antwort == f->farben) return;
        f->farben = antwort;
        WendeAn(f, antwort);
    };
    faerbe(dialog);
    for (const auto& e : dialog->elemente) faerbe(W(e.get()));
}

LRESULT Schicke(Widgetfenster* ziel, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT ergebnis = Sende(ziel, message, wParam, lParam);
    if (ziel != nullptr) Faerbe(W(ziel->dialog));
    return ergebnis;
}

bool Druecke(Widgetfenster* dialog, dialogmanager::Taste taste) {
    const bool genommen = dialogmanager::Druecke(dialog, taste);
    Faerbe(dialog);
    return genommen;
}

void Benachrichtige(Widgetfenster* element, UINT code) {
    Melde(element, code);
    if (element != nullptr) Faerbe(W(element->dialog));
}

int Randbreite(DWORD stil, DWORD exStil) {
    int breite = 0;
    if (exStil & WS_EX_DLGMODALFRAME) breite += 3;
    if (stil & WS_BORDER) breite += 1;
    if (exStil & WS_EX_STATICEDGE) breite += 1;
    if (exStil & WS_EX_CLIENTEDGE) breite += 2;
    return breite;
}

void ZeichneRand(QPainter& maler, const QRect& rect, DWORD stil, DWORD exStil) {
    // From the outside in, in the standard colours, whatever the control's own colours are.
    const QPalette standard = QApplication::palette();
    QRect r = rect;
    if (exStil & WS_EX_DLGMODALFRAME) {
        qDrawWinPanel(&maler, r, standard, false);
        r.adjust(2, 2, -2, -2);
        maler.setPen(standard.color(QPalette::Button));
        maler.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (stil & WS_BORDER) {
        maler.setPen(standard.color(QPalette::WindowText));
        maler.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (exStil & WS_EX_STATICEDGE) {
        qDrawShadeRect(&maler, r, standard, true, 1, 0);
        r.adjust(1, 1, -1, -1);
    }
    if (exStil & WS_EX_CLIENTEDGE) qDrawWinPanel(&maler, r, standard, true);
}

QString AlsQString(const CString& text) { return QString::fromStdString(text.ToUtf8()); }
CString AlsCString(const QString& text) { return CString::FromUtf8(text.toStdString()); }

}  // namespace backend

using namespace backend;

// --- what the dialog manager asks of the records

QWidget* WidgetVon(const HWND__* fenster) { return W(fenster)->widget.data(); }

bool IstSichtbar(const HWND__* fenster) {
    const QWidget* w = WidgetVon(fenster);
    return w != nullptr && !w->isHidden();
}

bool IstAktiviert(const HWND__* fenster) {
    const QWidget* w = WidgetVon(fenster);
    return w != nullptr && w->isEnabled();
}

HWND__* Fokusfenster() {
    QWidget* w = QApplication::focusWidget();
    return w != nullptr ? RecordVon(w) : nullptr;
}

void Fokussiere(HWND__* fenster, Fokusweg weg) {
    // The reason decides whether a line edit selects its text, as the platform's edit does for
    // the dialog manager's moves.
    if (QWidget* w = WidgetVon(fenster))
        w->setFocus(weg == Fokusweg::Tabulator ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void KlickeKnopf(HWND__* knopf) {
    if (auto* w = qobject_cast<QAbstractButton*>(WidgetVon(knopf))) w->click();
}

void ZeigeMinimiert(HWND__* dialog, bool minimiert) {
    QWidget* w = WidgetVon(dialog);
    if (w == nullptr || !w->isWindow()) return;
    if (minimiert)
        w->showMinimized();
    else
        w->showNormal();
}

void SymbolGesetzt(HWND__* dialog) {
    QWidget* w = WidgetVon(dialog);
    if (w == nullptr || !w->isWindow()) return;
    // The toolkit keeps one icon with every size; the large one wins.
    HICON zeigen = dialog->grossesSymbol != nullptr ? dialog->grossesSymbol : dialog->kleinesSymbol;
    const QIcon* icon = SymbolVon(zeigen);
    w->setWindowIcon(icon != nullptr ? *icon : QIcon());
}

// --- CWnd

BOOL CWnd::ShowWindow(int nCmdShow) {
    QWidget* w = WidgetVon(this);
    if (w == nullptr) return FALSE;
    const BOOL warSichtbar = w->isHidden() ? FALSE : TRUE;
    constexpr int SW_SHOWMINIMIZED = 2;
    constexpr int SW_MINIMIZE = 6;
    constexpr int SW_RESTORE = 9;
    switch (nCmdShow) {
        case SW_HIDE:
            // A hidden control gives up the focus to its dialog, not to the next control.
            if (w->hasFocus() && w->parentWidget() != nullptr) w->window()->setFocus();
            w->hide();
            break;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
            if (w->isWindow()) w->showMinimized();
            break;
        case SW_RESTORE:
        case SW_SHOWNORMAL:
            if (w->isWindow())
                w->showNormal();
            else
                w->show();
            break;
        default:
            w->show();
            break;
    }
    return warSichtbar;
}

BOOL CWnd::IsWindowVisible() const {
    QWidget* w = WidgetVon(this);
    return w != nullptr && w->isVisible() ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    QWidget* w = WidgetVon(this);
    if (w == nullptr) return FALSE;
    const BOOL warGesperrt = w->isEnabled() ? FALSE : TRUE;
    w->setEnabled(bEnable != FALSE);
    return warGesperrt;
}

BOOL CWnd::IsWindowEnabled() const {
    QWidget* w = WidgetVon(this);
    return w != nullptr && w->isEnabled() ? TRUE : FALSE;
}

void CWnd::GetWindowText(CString& rString) const {
    rString.Empty();
    Widgetfenster* f = Record(this);
    if (f == nullptr || !f->widget) return;
    switch (f->art) {
        case Fensterart::Dialog:
            rString = AlsCString(f->widget->windowTitle());
            break;
        case Fensterart::Knopf:
        case Fensterart::Haken:
            rString = AlsCString(static_cast<QAbstractButton*>(f->widget.data())->text());
            break;
        case Fensterart::Eingabe:
            rString = AlsCString(static_cast<Eingabe*>(f->widget.data())->text());
            break;
        case Fensterart::Statik:
            rString = f->text;
            break;
    }
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
    Widgetfenster* f = Record(this);
    if (f == nullptr || !f->widget) return;
    const CString text(lpszString);
    switch (f->art) {
        case Fensterart::Dialog:
            f->widget->setWindowTitle(AlsQString(text));
            break;
        case Fensterart::Knopf:
        case Fensterart::Haken:
            static_cast<QAbstractButton*>(f->widget.data())->setText(AlsQString(text));
            break;
        case Fensterart::Eingabe:
            static_cast<Eingabe*>(f->widget.data())->SetzeText(AlsQString(text));
            break;
        case Fensterart::Statik:
            if (auto* statik = dynamic_cast<Statik*>(f->widget.data())) {
                statik->SetzeText(text);
            } else {
                f->text = text;
                // An owner-drawn static shows no text: it names the picture.
                if (IstSelbstgezeichnet(f)) {
                    QAccessibleEvent event(f->widget, QAccessible::NameChanged);
                    QAccessible::updateAccessibility(&event);
                }
            }
            break;
    }
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
    CWnd* item = GetDlgItem(nIDButton);
    Widgetfenster* f = Record(item);
    if (f == nullptr || f->art != Fensterart::Haken || !f->widget) return BST_UNCHECKED;
    return static_cast<QAbstractButton*>(f->widget.data())->isChecked() ? BST_CHECKED
                                                                        : BST_UNCHECKED;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
    CWnd* item = GetDlgItem(nIDButton);
    Widgetfenster* f = Record(item);
    if (f == nullptr || f->art != Fensterart::Haken || !f->widget) return;
    static_cast<QAbstractButton*>(f->widget.data())->setChecked(nCheck == BST_CHECKED);
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    if (lpRect == nullptr) return;
    *lpRect = RECT{0, 0, 0, 0};
    QWidget* w = WidgetVon(this);
    if (w == nullptr) return;
    // A scrolling control's client area is inside its frame.
    const QSize groesse =
        qobject_cast<QAbstractScrollArea*>(w) != nullptr ? w->contentsRect().size() : w->size();
    *lpRect = RECT{0, 0, groesse.width(), groesse.height()};
}

BOOL CWnd::IsIconic() const {
    QWidget* w = WidgetVon(this);
    return w != nullptr && w->isWindow() && w->isMinimized() ? TRUE : FALSE;
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    const CString text(lpszText);
    // The platform's caption when none is given.
    const CString caption = lpszCaption != nullptr ? CString(lpszCaption) : CString(kStandardtitel);
    QWidget* owner = WidgetVon(this);
    if (owner != nullptr) owner = owner->window();

    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    switch (nType & 0xF0) {
        case 0x10:
            symbol = QMessageBox::Critical;
            break;
        case 0x20:
            symbol = QMessageBox::Question;
            break;
        case 0x30:
            symbol = QMessageBox::Warning;
            break;
        case MB_ICONINFORMATION:
            symbol = QMessageBox::Information;
            break;
        default:
            break;
    }
    QMessageBox box(symbol, AlsQString(caption), AlsQString(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    // The toolkit's message box asks for what the platform's has: a caption with the system
    // menu and its close button, nothing else.
    RichteRahmenEin(box);
    box.exec();
    return IDOK;
}

namespace {

// In the colour the dialog's answer gave its palette.
void Erase(Widgetfenster* f, Malkontext* dc) {
    if (dc == nullptr || dc->maler == nullptr || !f->widget) return;
    dc->maler->fillRect(f->widget->rect(), f->widget->palette().color(QPalette::Window));
}

}  // namespace

LRESULT Zeichenbehandlung(HWND__* fenster, UINT message, WPARAM wParam, LPARAM) {
    Widgetfenster* f = W(fenster);
    switch (message) {
        case WM_PAINT:
            // Nobody began painting: begin and end here, which erases the background.
            if (f->maler != nullptr && !f->malBegonnen) {
                CPaintDC dc(f->Fenster());
            }
            return 0;
        case WM_ERASEBKGND:
        case WM_ICONERASEBKGND:
            Erase(f, M(reinterpret_cast<HDC>(wParam)));
            return 1;
        default:
            // Colour requests: no brush, so the toolkit's own colours apply.
            return 0;
    }
}
