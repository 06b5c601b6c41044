#include "Dialoglauf.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QTest>

#include "Fensterzugang.h"
#include "Modulzustand.h"

namespace {
std::vector<Ereignis> g_ereignisse;
}

const std::vector<Ereignis>& Ereignisse() { return g_ereignisse; }
void Vergiss() { g_ereignisse.clear(); }

void Zeichne(QAccessibleEvent* event) {
    Ereignis e{event->type(), event->object(), {}, {}, {}, {}, QAccessible::NoRole, {}};
    if (QAccessibleInterface* i = event->accessibleInterface()) {
        e.wertDanach = i->text(QAccessible::Value);
        e.rolle = i->role();
        e.name = i->text(QAccessible::Name);
    }
    switch (event->type()) {
        case QAccessible::TextInserted:
            e.eingefuegt = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
            break;
        case QAccessible::TextRemoved:
            e.entfernt = static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
            break;
        case QAccessible::TextUpdated:
            e.eingefuegt = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
            e.entfernt = static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved();
            break;
        case QAccessible::ValueChanged:
            e.wert = static_cast<QAccessibleValueChangeEvent*>(event)->value();
            break;
        default:
            break;
    }
    g_ereignisse.push_back(e);
}

void Dialoglauf::SetUp() {
    Hauptdialog::SetUp();
    Vergiss();
}

void Dialoglauf::Laufe(const std::function<void()>& schritte) {
    m_dlg.emplace();
    AfxGetApp()->m_pMainWnd = &*m_dlg;
    zugang::SetzeDialogbeobachter([this, &schritte](CDialog& dialog) {
        if (&dialog != &*m_dlg) {
            if (m_unterdialog) m_unterdialog(dialog);
            return;
        }
        EXPECT_TRUE(WarteAufTastatur(Fenster()));
        schritte();
        m_dlg->EndDialog(IDOK);
    });
    m_dlg->DoModal();
}

int Dialoglauf::Fokus() const {
    QWidget* w = QApplication::focusWidget();
    CWnd* f = w != nullptr ? zugang::FensterVon(w) : nullptr;
    return f != nullptr && f != &*m_dlg ? f->GetDlgCtrlID() : 0;
}

bool Dialoglauf::WarteAufTastatur(QWidget& fenster) {
    return QTest::qWaitFor(
        [&] { return QGuiApplication::focusWindow() == fenster.windowHandle(); });
}

bool Dialoglauf::TabZu(int id) {
    for (int i = 0; i < 40 && Fokus() != id; ++i) Taste(Qt::Key_Tab);
    return Fokus() == id;
}

void Dialoglauf::Schreibe(const char* text) {
    for (const char* z = text; *z != '\0'; ++z) {
        QWidget* ziel = QApplication::focusWidget();
        QTest::keyClick(ziel != nullptr ? ziel : &Fenster(), *z);
    }
}

QImage Dialoglauf::Bild() const { return Fenster().grab().toImage(); }
