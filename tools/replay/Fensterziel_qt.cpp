// The script played against the real dialog on Qt, in this process: CFerolantDlg runs with
// DoModal as in the program, and the script plays inside its modal loop with mouse clicks and
// key presses on the dialog's own widgets. Message boxes are the real ones, read and closed
// with their OK button.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include "Afx.h"
#include "EingebetteteRessourcen.h"
#include "Fensterrecord.h"
#include "Fensterziel.h"
#include "Fensterzugang.h"
#include "FerolantDlg.h"
#include "Kennungen.h"
#include "Modulzustand.h"
#include "Spieler.h"

namespace replay {

namespace {

constexpr int kGeduldMs = 10000;  // how long the window may take to answer one step

// What the dialog observer does with a dialog the main dialog opens (the observer itself stays
// in place while it runs).
std::function<void(CDialog&)>& Unterfenster() {
    static std::function<void(CDialog&)> unter;
    return unter;
}

CString AlsCString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return CString::FromUtf8(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void Mausklick(QWidget& w, QPoint wo) { QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, wo); }

// The key code a keyboard gives with the character.
Qt::Key Tastencode(QChar zeichen) {
    if (zeichen.unicode() < 0x80) return QTest::asciiToKey(static_cast<char>(zeichen.unicode()));
    return static_cast<Qt::Key>(zeichen.toUpper().unicode());
}

class Qtfensterziel : public Spielziel {
public:
    explicit Qtfensterziel(CFerolantDlg& dlg) : m_dlg(dlg) {}

    bool Fokus(Feld feld) override {
        QLineEdit& w = Eingabefeld(feld);
        if (!w.isVisible() || !w.isEnabled()) return false;
        Aktiviere();
        // A field that has the focus already gets no second focus notification.
        if (w.hasFocus()) return true;
        Mausklick(w, w.rect().center());
        if (!QTest::qWaitFor([&w] { return w.hasFocus(); }, kGeduldMs))
            throw std::runtime_error("the field " + std::string(Name(feld)) +
                                     " does not take the focus");
        return true;
    }

    bool Tippe(Feld feld, const CString& text) override {
        QLineEdit& w = Eingabefeld(feld);
        if (!w.isVisible() || !w.isEnabled() || w.isReadOnly()) return false;
        Fokus(feld);
        QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
        if (w.selectedText() != w.text())
            throw std::runtime_error("Ctrl+A does not select the text of " +
                                     std::string(Name(feld)));
        if (text.IsEmpty()) QTest::keyClick(&w, Qt::Key_Delete);
        for (int i = 0; i < text.GetLength(); ++i) {
            const QChar zeichen(
                static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(text.GetAt(i)))));
            QTest::sendKeyEvent(QTest::Click, &w, Tastencode(zeichen), QString(zeichen),
                                Qt::NoModifier);
        }
        return true;
    }

    void Klicke(Taste taste) override {
        QWidget& knopf = Element(ControlId(taste));
        Aktiviere();
        Mausklick(knopf, knopf.rect().center());
    }

    void Haken() override {
        QCheckBox& haken = Kaestchen();
        Aktiviere();
        // On the box itself: the label may run past the dialog's edge.
        QStyleOptionButton option;
        option.initFrom(&haken);
        const QRect kasten =
            haken.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &haken);
        Mausklick(haken, kasten.isValid() ? kasten.center() : haken.rect().center());
    }

    Zustand Zeige() override {
        Zustand z;
        for (std::size_t i = 0; i < kAlleFelder.size(); ++i)
            z.texte[i] = AlsCString(Eingabefeld(kAlleFelder[i]).text());
        z.zinseszins = Kaestchen().isChecked();
        z.aktiv = FeldVon(AktivesEingabefeld());
        return z;
    }

    Entwicklung Zinsentwicklung() override {
        Entwicklung e;
        Oeffne([&](CDialog& fenster) {
            auto* kopf = qobject_cast<QLabel*>(&Element(fenster, IDC_ENTWICKLUNG_KOPF));
            auto* tabelle = qobject_cast<QTableWidget*>(&Element(fenster, IDC_ENTWICKLUNG_TABELLE));
            if (kopf == nullptr || tabelle == nullptr)
                throw std::runtime_error("the window shows no table");
            e.kopf = AlsCString(kopf->text());
            for (int z = 0; z < tabelle->rowCount(); ++z) {
                std::array<CString, 5> zellen;
                for (int s = 0; s < tabelle->columnCount() && s < 5; ++s) {
                    const QTableWidgetItem* zelle = tabelle->item(z, s);
                    if (zelle != nullptr)
                        zellen[static_cast<std::size_t>(s)] = AlsCString(zelle->text());
                }
                e.zeilen.push_back(zellen);
            }
        });
        return e;
    }

    bool Speichere(const std::string& pfad) override {
        bool gedrueckt = false;
        Oeffne([&](CDialog& fenster) {
            QWidget& speichern = Element(fenster, IDC_ENTWICKLUNG_SPEICHERN);
            if (!speichern.isEnabled()) return;
            gedrueckt = true;
            // The save dialog is answered as it shows: the name typed into its field, then
            // Enter.
            QTimer* warten = new QTimer(&speichern);
            warten->setInterval(10);
            QObject::connect(warten, &QTimer::timeout, warten, [warten, pfad] {
                auto* dateiwahl = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (dateiwahl == nullptr) return;
                warten->stop();
                const QString name =
                    QString::fromUtf8(pfad.data(), static_cast<qsizetype>(pfad.size()));
                if (auto* feld = dateiwahl->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                    feld->setText(name);
                    QTest::keyClick(feld, Qt::Key_Return);
                } else {
                    dateiwahl->selectFile(name);
                    QMetaObject::invokeMethod(dateiwahl, "accept");
                }
                warten->deleteLater();
            });
            warten->start();
            Mausklick(speichern, speichern.rect().center());
        });
        return gedrueckt;
    }

    // The dialog must be the active window for the focus to go where the user puts it.
    void Aktiviere() {
        // Between two actions of a user the toolkit paints what the last one changed: the
        // script plays inside one call from the dialog's loop, so that is done here, or the
        // regions waiting to be painted would grow with the script.
        QCoreApplication::sendPostedEvents();
        QWidget* fenster = zugang::Widget(m_dlg);
        if (fenster == nullptr) throw std::runtime_error("the dialog has no window");
        if (QApplication::activeWindow() == fenster) return;
        fenster->activateWindow();
        if (!QTest::qWaitForWindowActive(fenster, kGeduldMs))
            throw std::runtime_error("the dialog window does not become active");
    }

private:
    // Chooses "Zinsentwicklung..." of the dialog's menu (the context menu on this system) and
    // runs lies inside the window once it is up; then "Schließen" is clicked.
    void Oeffne(const std::function<void(CDialog&)>& lies) {
        bool offen = false;
        std::exception_ptr problem;
        Unterfenster() = [&](CDialog& d) {
            if (d.GetTemplateID() != IDD_ZINSENTWICKLUNG || offen) return;
            offen = true;
            try {
                lies(d);
            } catch (...) {
                problem = std::current_exception();
            }
            QWidget& schliessen = Element(d, IDCANCEL);
            Mausklick(schliessen, schliessen.rect().center());
            if (zugang::ImLauf(d)) {
                if (!problem)
                    problem = std::make_exception_ptr(std::runtime_error(
                        "\"Schlie\u00DFen\" does not close \"Zinsentwicklung\""));
                d.EndDialog(IDCANCEL);
            }
        };
        bool imMenue = false;
        if (CMenu* menue = m_dlg.GetSystemMenu(FALSE); menue != nullptr && menue->m_hMenu)
            for (const Menueeintrag& e : menue->m_hMenu->eintraege)
                imMenue = imMenue || (e.id == IDM_ZINSENTWICKLUNG && e.flags == MF_STRING);
        if (imMenue) m_dlg.SendMessage(WM_SYSCOMMAND, IDM_ZINSENTWICKLUNG, 0);
        Unterfenster() = nullptr;
        Aktiviere();
        if (problem) std::rethrow_exception(problem);
        if (!offen) throw std::runtime_error("the menu does not open \"Zinsentwicklung\"");
    }

    static QWidget& Element(CDialog& dialog, int id) {
        CWnd* element = dialog.GetDlgItem(id);
        QWidget* w = element != nullptr ? zugang::Widget(*element) : nullptr;
        if (w == nullptr)
            throw std::runtime_error("the window has no control " + std::to_string(id));
        return *w;
    }

    QWidget& Element(int id) const {
        CWnd* element = m_dlg.GetDlgItem(id);
        QWidget* w = element != nullptr ? zugang::Widget(*element) : nullptr;
        if (w == nullptr)
            throw std::runtime_error("the dialog has no control " + std::to_string(id));
        return *w;
    }

    QLineEdit& Eingabefeld(Feld feld) const {
        auto* w = qobject_cast<QLineEdit*>(&Element(ControlId(feld)));
        if (w == nullptr)
            throw std::runtime_error("the control " + std::string(Name(feld)) + " is no edit");
        return *w;
    }

    QCheckBox& Kaestchen() const {
        auto* w = qobject_cast<QCheckBox*>(&Element(IDC_ZINSESZINS));
        if (w == nullptr) throw std::runtime_error("the control 1019 is no check box");
        return *w;
    }

    CFerolantDlg& m_dlg;
};

// Clears the observers of the dialogs and message boxes when the run is over, however it ends.
struct Beobachterwache {
    ~Beobachterwache() {
        zugang::SetzeDialogbeobachter(nullptr);
        zugang::SetzeMeldungsbeobachter(nullptr);
    }
};

void OhneAnzeige(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (typ != QtFatalMsg) {
        qt_message_output(typ, kontext, text);
        return;
    }
    std::fprintf(stderr, "ferolant-replay: cannot start the window: %s\n",
                 text.simplified().toLocal8Bit().constData());
    std::fflush(stdout);
    std::_Exit(1);
}

}  // namespace

bool SpieleImFenster(Skriptleser& leser, Ausgabe& ausgabe, std::string& fehler) {
    if (QApplication::instance() == nullptr && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        fehler = "no display for the window (set DISPLAY, or QT_QPA_PLATFORM=offscreen)";
        return false;
    }
    static int argc = 1;
    static char name[] = "ferolant-replay";
    static char* argv[] = {name, nullptr};
    // The toolkit ends the process when it cannot reach the display (or load the platform
    // named); the tool ends as the README says instead: a message and status 1.
    const QtMessageHandler toolkitMeldungen = qInstallMessageHandler(&OhneAnzeige);
    QApplication toolkit(argc, argv);
    qInstallMessageHandler(toolkitMeldungen);

    CWinApp app;
    AfxSetResourceData(FerolantRessourcen());
    app.InitInstance();
    CFerolantDlg dlg;
    app.m_pMainWnd = &dlg;

    std::exception_ptr problem;
    const Beobachterwache wache;
    zugang::SetzeMeldungsbeobachter(
        [&ausgabe, &problem](QMessageBox& box, const CString&, const CString&) {
            // What the box shows, read from the box itself.
            ausgabe.Meldung(AlsCString(box.text()), AlsCString(box.windowTitle()));
            QAbstractButton* ok = box.button(QMessageBox::Ok);
            if (ok == nullptr) {
                if (!problem)
                    problem = std::make_exception_ptr(
                        std::runtime_error("a message box without an OK button"));
                box.reject();
                return;
            }
            if (!QTest::qWaitForWindowActive(&box, kGeduldMs) && !problem)
                problem = std::make_exception_ptr(
                    std::runtime_error("the message box does not become active"));
            Mausklick(*ok, ok->rect().center());
        });
    zugang::SetzeDialogbeobachter([&](CDialog& dialog) {
        if (&dialog != &dlg) {
            if (const auto unter = Unterfenster()) unter(dialog);
            return;
        }
        QWidget* fenster = zugang::Widget(dlg);
        try {
            Qtfensterziel ziel(dlg);
            ziel.Aktiviere();
            Spiele(leser, ziel, ausgabe);
        } catch (...) {
            problem = std::current_exception();
        }
        // The end as the user makes it. Should the click not end the dialog, it is ended
        // after a while, so that the run reports the fault instead of hanging.
        CWnd* beenden = dlg.GetDlgItem(IDOK);
        QWidget* knopf = beenden != nullptr ? zugang::Widget(*beenden) : nullptr;
        if (knopf != nullptr) Mausklick(*knopf, knopf->rect().center());
        if (fenster == nullptr) return;
        QTimer::singleShot(kGeduldMs, fenster, [&dlg, &problem] {
            if (!problem)
                problem = std::make_exception_ptr(
                    std::runtime_error("\"Beenden\" does not end the dialog"));
            dlg.EndDialog(-1);
        });
    });

    const INT_PTR ende = dlg.DoModal();
    if (problem) std::rethrow_exception(problem);
    if (ende != IDOK)
        throw std::runtime_error("the dialog ended with " + std::to_string(ende) +
                                 " instead of through \"Beenden\"");
    return true;
}

}  // namespace replay

// The module's one visible symbol: what the tool calls for --window.
extern "C" __attribute__((visibility("default"))) bool ferolant_replay_fenster(
    replay::Skriptleser& leser, replay::Ausgabe& ausgabe, std::string& fehler) {
    try {
        return replay::SpieleImFenster(leser, ausgabe, fehler);
    } catch (const std::exception& e) {
        fehler = e.what();
        return false;
    }
}
