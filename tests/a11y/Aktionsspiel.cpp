// ferolant-a11y-aktionsspiel SCRIPT: plays a replay script against the real dialog as a screen
// reader or a switch device works it: keys and the check box through their accessible actions
// (Press, Toggle), the focus through SetFocus, typing as key presses. Its output must be what the
// mouse gives, the replay tests' expected output.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "Afx.h"
#include "Ausgabe.h"
#include "Bedienhilfen.h"
#include "EingebetteteRessourcen.h"
#include "Fensterzugang.h"
#include "FerolantDlg.h"
#include "Kennungen.h"
#include "Modulzustand.h"
#include "Skript.h"
#include "Spieler.h"

namespace {

using namespace replay;

constexpr int kGeduldMs = 10000;

CString AlsCString(const QString& text) { return CString::FromUtf8(text.toStdString()); }

QAccessibleActionInterface& Aktionen(QWidget& w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&w);
    QAccessibleActionInterface* a = i != nullptr ? i->actionInterface() : nullptr;
    if (a == nullptr) throw std::runtime_error("a control without accessible actions");
    return *a;
}

// Runs the action and waits until the button's click has been handled.
void Tu(QAbstractButton& knopf, const QString& aktion) {
    bool fertig = false;
    const QMetaObject::Connection c =
        QObject::connect(&knopf, &QAbstractButton::clicked, [&fertig] { fertig = true; });
    if (!Aktionen(knopf).actionNames().contains(aktion))
        throw std::runtime_error("the control offers no " + aktion.toStdString());
    Aktionen(knopf).doAction(aktion);
    const bool ok = QTest::qWaitFor([&fertig] { return fertig; }, kGeduldMs);
    QObject::disconnect(c);
    if (!ok) throw std::runtime_error(aktion.toStdString() + " did not click");
}

class Zugangsziel : public Spielziel {
public:
    explicit Zugangsziel(CFerolantDlg& dlg) : m_dlg(dlg) {}

    bool Fokus(Feld feld) override {
        QLineEdit& w = Feld_(feld);
        if (!w.isVisible() || !w.isEnabled()) return false;
        if (w.hasFocus()) return true;
        Aktionen(w).doAction(QAccessibleActionInterface::setFocusAction());
        if (!QTest::qWaitFor([&w] { return w.hasFocus(); }, kGeduldMs))
            throw std::runtime_error("SetFocus does not give " + std::string(Name(feld)) +
                                     " the focus");
        return true;
    }

    bool Tippe(Feld feld, const CString& text) override {
        QLineEdit& w = Feld_(feld);
        if (!w.isVisible() || !w.isEnabled() || w.isReadOnly()) return false;
        Fokus(feld);
        QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
        if (text.IsEmpty()) QTest::keyClick(&w, Qt::Key_Delete);
        for (int i = 0; i < text.GetLength(); ++i) {
            const QChar zeichen(
                static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(text.GetAt(i)))));
            const Qt::Key code = zeichen.unicode() < 0x80
                                     ? QTest::asciiToKey(static_cast<char>(zeichen.unicode()))
                                     : static_cast<Qt::Key>(zeichen.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, &w, code, QString(zeichen), Qt::NoModifier);
        }
        return true;
    }

    void Klicke(Taste taste) override {
        Tu(Knopf(ControlId(taste)), QAccessibleActionInterface::pressAction());
    }

    void Haken() override { Tu(Knopf(IDC_ZINSESZINS), QAccessibleActionInterface::toggleAction()); }

    Zustand Zeige() override {
        Zustand z;
        for (std::size_t i = 0; i < kAlleFelder.size(); ++i)
            z.texte[i] = AlsCString(Feld_(kAlleFelder[i]).text());
        z.zinseszins = Knopf(IDC_ZINSESZINS).isChecked();
        if (g_bKapitalAktiv) z.aktiv = Feld::Grundkapital;
        if (g_bZinssatzAktiv) z.aktiv = Feld::Zinssatz;
        if (g_bLaufzeitAktiv) z.aktiv = Feld::Laufzeit;
        if (g_bZinsJahreAktiv) z.aktiv = Feld::ZinsJahre;
        return z;
    }

private:
    QWidget& Element(int id) const {
        CWnd* element = m_dlg.GetDlgItem(id);
        QWidget* w = element != nullptr ? zugang::Widget(*element) : nullptr;
        if (w == nullptr) throw std::runtime_error("no control " + std::to_string(id));
        return *w;
    }
    QLineEdit& Feld_(Feld feld) const {
        auto* w = qobject_cast<QLineEdit*>(&Element(ControlId(feld)));
        if (w == nullptr) throw std::runtime_error(std::string(Name(feld)) + " is no edit");
        return *w;
    }
    QAbstractButton& Knopf(int id) const {
        auto* w = qobject_cast<QAbstractButton*>(&Element(id));
        if (w == nullptr) throw std::runtime_error(std::to_string(id) + " is no button");
        return *w;
    }

    CFerolantDlg& m_dlg;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ferolant-a11y-aktionsspiel SCRIPT\n";
        return 2;
    }
    std::ifstream datei(argv[1], std::ios::binary);
    if (!datei) {
        std::cerr << argv[1] << ": cannot open the file\n";
        return 2;
    }
    const Skript skript = LiesSkript(datei);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication toolkit(argc, argv);
    CWinApp app;
    // What the program's application object hands the layer at start.
    AfxSetResourceData(FerolantRessourcen());
    AfxSetBedienhilfen(kBedienhilfen);
    CFerolantDlg dlg;
    app.m_pMainWnd = &dlg;
    Ausgabe ausgabe(std::cout);
    std::string problem;

    // Each message box is read and closed with its OK button, from inside its own loop.
    QTimer boxen;
    QObject::connect(&boxen, &QTimer::timeout, [&ausgabe] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->property("gelesen").toBool()) return;
        box->setProperty("gelesen", true);
        ausgabe.Meldung(AlsCString(box->text()), AlsCString(box->windowTitle()));
        box->button(QMessageBox::Ok)->click();
    });
    boxen.start(5);

    QTimer::singleShot(0, [&] {
        try {
            Zugangsziel ziel(dlg);
            Spiele(skript.aktionen, ziel, ausgabe);
        } catch (const std::exception& e) {
            problem = e.what();
        }
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
    std::cout.flush();
    if (!problem.empty()) {
        std::cerr << "ferolant-a11y-aktionsspiel: " << problem << '\n';
        return 1;
    }
    if (skript.fehler) {
        std::cerr << "ferolant-a11y-aktionsspiel: " << argv[1] << ":" << skript.fehler->zeile
                  << ": " << skript.fehler->grund << '\n';
        return 2;
    }
    return std::cout ? 0 : 1;
}
