#include "Hauptdialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "Modulzustand.h"
#include "Qtbedienung.h"
#include "resource.h"

void Hauptdialog::SetUp() { ModulzustandNeu(); }

void Hauptdialog::TearDown() {
    zugang::SetzeDialogbeobachter(nullptr);
    zugang::SetzeMeldungsbeobachter(nullptr);
}

INT_PTR Hauptdialog::Laufe(const std::function<void()>& schritte) {
    m_dlg.emplace();
    AfxGetApp()->m_pMainWnd = &*m_dlg;
    zugang::SetzeMeldungsbeobachter(
        [this](QMessageBox& box, const CString& text, const CString& caption) {
            Meldung m{text,
                      caption,
                      box.icon() == QMessageBox::Information,
                      box.isModal(),
                      box.parentWidget(),
                      {}};
            for (int id : kFelder) m.felder[id] = Text(id);
            m_meldungen.push_back(m);
            box.button(QMessageBox::Ok)->click();
        });
    zugang::SetzeDialogbeobachter([this, &schritte](CDialog& dialog) {
        EXPECT_EQ(QApplication::activeWindow(), zugang::Widget(dialog));
        if (&dialog != &*m_dlg) {
            if (m_unterdialog) m_unterdialog(dialog);
            return;
        }
        schritte();
        if (Laeuft()) Klicke(IDOK);
    });
    return m_dlg->DoModal();
}

QWidget& Hauptdialog::Fenster() const { return *zugang::Widget(*m_dlg); }

QWidget* Hauptdialog::Element(int id) const {
    CWnd* item = m_dlg->GetDlgItem(id);
    return item != nullptr ? zugang::Widget(*item) : nullptr;
}

CString Hauptdialog::Text(int id) const {
    CString text;
    m_dlg->GetDlgItemText(id, text);
    return text;
}

void Hauptdialog::Klicke(int id) {
    QWidget* w = Element(id);
    ASSERT_NE(w, nullptr) << id;
    qtbedienung::Klicke(*w);
}

void Hauptdialog::Tippe(int id, const QString& text) {
    Klicke(id);
    auto* feld = Element<QLineEdit>(id);
    ASSERT_NE(feld, nullptr) << id;
    qtbedienung::Tippe(*feld, text);
}

void Hauptdialog::Taste(Qt::Key taste, Qt::KeyboardModifiers mods) {
    qtbedienung::Druecke(Fenster(), taste, mods);
}

bool Hauptdialog::Laeuft() const { return m_dlg && zugang::ImLauf(*m_dlg); }
