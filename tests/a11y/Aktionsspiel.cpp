// ferolant-a11y-aktionsspiel SCRIPT: plays a replay script against the real dialog as a screen
// reader or a switch device works it: keys and the check box through their accessible actions
// (Press, Toggle), the focus through SetFocus, typing as key presses; the window
// "Zinsentwicklung" opened with Shift+F10 and its menu entry's Press, read through the
// accessible table and closed with Press. Its output must be what the mouse gives, the replay
// tests' expected output.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <exception>
#include <fstream>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>

#include "Afx.h"
#include "Ausgabe.h"
#include "Bedienhilfen.h"
#include "Dialogmanager.h"
#include "EingebetteteRessourcen.h"
#include "Fensterzugang.h"
#include "FerolantDlg.h"
#include "Kennungen.h"
#include "Modulzustand.h"
#include "Skript.h"
#include "Spieler.h"
#include "resource.h"

namespace {

using namespace replay;

constexpr int kGeduldMs = 10000;

CString AlsCString(const QString& text) { return CString::FromUtf8(text.toStdString()); }
QString AlsQString(const CString& text) { return QString::fromStdString(text.ToUtf8()); }

QAccessibleInterface& Zugang(QWidget& w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&w);
    if (i == nullptr) throw std::runtime_error("a control without an accessible interface");
    return *i;
}

QAccessibleActionInterface& Aktionen(QWidget& w) {
    QAccessibleActionInterface* a = Zugang(w).actionInterface();
    if (a == nullptr) throw std::runtime_error("a control without accessible actions");
    return *a;
}

QWidget& Element(CDialog& dialog, int id) {
    CWnd* element = dialog.GetDlgItem(id);
    QWidget* w = element != nullptr ? zugang::Widget(*element) : nullptr;
    if (w == nullptr) throw std::runtime_error("no control " + std::to_string(id));
    return *w;
}

QAbstractButton& Knopf(CDialog& dialog, int id) {
    auto* w = qobject_cast<QAbstractButton*>(&Element(dialog, id));
    if (w == nullptr) throw std::runtime_error(std::to_string(id) + " is no button");
    return *w;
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

    Entwicklung Zinsentwicklung() override {
        Entwicklung e;
        Oeffne([&e](CDialog& fenster) {
            e.kopf =
                AlsCString(Zugang(Element(fenster, IDC_ENTWICKLUNG_KOPF)).text(QAccessible::Name));
            QAccessibleTableInterface* t =
                Zugang(Element(fenster, IDC_ENTWICKLUNG_TABELLE)).tableInterface();
            if (t == nullptr) throw std::runtime_error("the list view is no table");
            for (int z = 0; z < t->rowCount(); ++z) {
                std::array<CString, 5> zellen;
                for (int s = 0; s < t->columnCount() && s < 5; ++s)
                    if (QAccessibleInterface* zelle = t->cellAt(z, s))
                        zellen[static_cast<std::size_t>(s)] =
                            AlsCString(zelle->text(QAccessible::Name));
                e.zeilen.push_back(zellen);
            }
        });
        return e;
    }

    bool Speichere(const std::string& pfad) override {
        bool gedrueckt = false;
        Oeffne([&gedrueckt, &pfad](CDialog& fenster) {
            QAbstractButton& speichern = ::Knopf(fenster, IDC_ENTWICKLUNG_SPEICHERN);
            if (Zugang(speichern).state().disabled) return;
            gedrueckt = true;
            // The save dialog, as it shows: the name written into its field through the
            // field's text interface, then Enter.
            bool beschreibbar = true;
            QTimer antwort;
            QObject::connect(&antwort, &QTimer::timeout, [&antwort, &pfad, &beschreibbar] {
                auto* dateiwahl = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                auto* feld = dateiwahl != nullptr
                                 ? dateiwahl->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                                 : nullptr;
                if (feld == nullptr || !feld->isVisible()) return;
                antwort.stop();
                QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld);
                QAccessibleEditableTextInterface* text =
                    zugang != nullptr ? zugang->editableTextInterface() : nullptr;
                if (text == nullptr) {
                    beschreibbar = false;
                    dateiwahl->reject();
                    return;
                }
                text->replaceText(0, static_cast<int>(feld->text().size()),
                                  QString::fromStdString(pfad));
                QTest::keyClick(feld, Qt::Key_Return);
            });
            antwort.start(10);
            Tu(speichern, QAccessibleActionInterface::pressAction());
            if (!beschreibbar)
                throw std::runtime_error("the save dialog's name field has no text to write");
        });
        return gedrueckt;
    }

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
    QLineEdit& Feld_(Feld feld) const {
        auto* w = qobject_cast<QLineEdit*>(&Element(m_dlg, ControlId(feld)));
        if (w == nullptr) throw std::runtime_error(std::string(Name(feld)) + " is no edit");
        return *w;
    }
    QAbstractButton& Knopf(int id) const { return ::Knopf(m_dlg, id); }

    // Opens the window with Shift+F10 and the Press of the menu's entry "Zinsentwicklung...",
    // runs lies inside it once it is up, and presses its "Schliessen".
    void Oeffne(const std::function<void(CDialog&)>& lies) {
        CString eintrag;
        eintrag.LoadString(IDS_ZINSENTWICKLUNG);
        const QString name = AlsQString(dialogmanager::OhneZugriffstaste(eintrag));
        bool offen = false;
        std::exception_ptr problem;
        const auto merke = [&problem](const char* was) {
            if (!problem) problem = std::make_exception_ptr(std::runtime_error(was));
        };
        zugang::SetzeDialogbeobachter([&](CDialog& d) {
            if (d.GetTemplateID() != IDD_ZINSENTWICKLUNG || offen) return;
            offen = true;
            try {
                lies(d);
                Tu(::Knopf(d, IDCANCEL), QAccessibleActionInterface::pressAction());
            } catch (...) {
                if (!problem) problem = std::current_exception();
            }
            if (zugang::ImLauf(d)) {
                merke("\"Schlie\u00DFen\" does not close \"Zinsentwicklung\"");
                d.EndDialog(IDCANCEL);
            }
        });
        QTimer menue;
        QObject::connect(&menue, &QTimer::timeout, [&] {
            auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (m == nullptr || !m->isVisible()) return;
            menue.stop();
            QAccessibleInterface& liste = Zugang(*m);
            for (int i = 0; i < liste.childCount(); ++i) {
                QAccessibleInterface* e = liste.child(i);
                if (e != nullptr && e->text(QAccessible::Name) == name && e->actionInterface()) {
                    e->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                    return;
                }
            }
            merke("the menu has no entry \"Zinsentwicklung...\"");
            m->close();
        });
        menue.start(5);
        QWidget* ort = QApplication::focusWidget();
        if (ort == nullptr) ort = &Element(m_dlg, IDOK);
        QTest::keyClick(ort, Qt::Key_F10, Qt::ShiftModifier);
        menue.stop();
        zugang::SetzeDialogbeobachter(nullptr);
        if (problem) std::rethrow_exception(problem);
        if (!offen) throw std::runtime_error("the menu does not open \"Zinsentwicklung\"");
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
