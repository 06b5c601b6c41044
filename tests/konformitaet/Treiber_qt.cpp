// The driver on the Qt window, on Qt's offscreen platform: the program runs in this thread,
// and the steps run inside the main dialog's loop once it is the active window, with mouse
// clicks and key presses through the window system's events. Message boxes are the real ones,
// read and closed with their OK button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>
#include <string>
#include <utility>

#include "Fensterzugang.h"
#include "Qtbedienung.h"
#include "Schleifentreiber.h"

namespace {
int g_signaltoene = 0;
}

// The toolkit's beep is the backend's warning beep; counted here (the offscreen platform has no
// sound), as the call resolves to the program's own definition before the library's.
void QApplication::beep() { ++g_signaltoene; }

namespace konformitaet {
namespace {

CString AlsCString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return CString::FromUtf8(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

COLORREF AlsFarbe(const QColor& c) {
    return RGB(static_cast<BYTE>(c.red()), static_cast<BYTE>(c.green()),
               static_cast<BYTE>(c.blue()));
}

class Qttreiber : public Schleifentreiber {
public:
    ~Qttreiber() override {
        zugang::SetzeDialogbeobachter(nullptr);
        zugang::SetzeMeldungsbeobachter(nullptr);
    }

    int Laufe(const std::function<void()>& schritte) override {
        g_signaltoene = 0;
        zugang::SetzeMeldungsbeobachter(
            [this](QMessageBox& box, const CString& text, const CString& caption) {
                NotiereBox({text,
                            caption,
                            box.icon() == QMessageBox::Information,
                            box.parentWidget() == zugang::Widget(*m_haupt),
                            {}});
                box.button(QMessageBox::Ok)->click();
            });
        zugang::SetzeDialogbeobachter([this, &schritte](CDialog& dialog) {
            EXPECT_EQ(QApplication::activeWindow(), zugang::Widget(dialog));
            ImDialog(dialog, schritte);
        });
        return Starte();
    }

    void Klicke(int id) override { qtbedienung::Klicke(Widget(*m_vorn, id)); }
    void KlickeImHauptdialog(int id) override { qtbedienung::Klicke(Widget(*m_haupt, id)); }
    void Tippe(int id, const std::string& text) override {
        Klicke(id);
        auto* feld = qobject_cast<QLineEdit*>(&Widget(*m_vorn, id));
        ASSERT_NE(feld, nullptr) << id;
        qtbedienung::Tippe(*feld, QString::fromStdString(text));
    }
    void Druecke(Taste taste) override {
        QWidget& fenster = *zugang::Widget(*m_vorn);
        switch (taste) {
            case Taste::Enter:
                return qtbedienung::Druecke(fenster, Qt::Key_Return);
            case Taste::Escape:
                return qtbedienung::Druecke(fenster, Qt::Key_Escape);
            case Taste::Leertaste:
                return qtbedienung::Druecke(fenster, Qt::Key_Space);
            case Taste::Tab:
                return qtbedienung::Druecke(fenster, Qt::Key_Tab);
            case Taste::UmschaltTab:
                return qtbedienung::Druecke(fenster, Qt::Key_Backtab, Qt::ShiftModifier);
            case Taste::F1:
                return qtbedienung::Druecke(fenster, Qt::Key_F1);
            case Taste::AltF4:
                return qtbedienung::Druecke(fenster, Qt::Key_F4, Qt::AltModifier);
        }
    }
    void Fokussiere(int id) override { Widget(*m_vorn, id).setFocus(); }
    void Schliessknopf() override { zugang::Widget(*m_vorn)->close(); }
    void Schliessanfrage() override { m_vorn->SendMessage(WM_CLOSE); }
    void Systembefehl(UINT befehl) override { m_haupt->SendMessage(WM_SYSCOMMAND, befehl, 0); }
    void SetzeText(int id, const CString& text) override { m_vorn->SetDlgItemText(id, text); }

    // What the widget shows.
    CString Text(int id) override {
        if (id == 0) return AlsCString(zugang::Widget(*m_vorn)->windowTitle());
        return Feldtext(*m_vorn, id);
    }
    bool Sichtbar(int id) override { return Widget(*m_vorn, id).isVisible(); }
    bool Bedienbar(int id) override { return Widget(*m_vorn, id).isEnabled(); }
    bool Angehakt(int id) override {
        auto* haken = qobject_cast<QCheckBox*>(&Widget(*m_vorn, id));
        return haken != nullptr && haken->isChecked();
    }
    int Fokus() override {
        QWidget* fokus = QApplication::focusWidget();
        CWnd* wnd = zugang::FensterVon(fokus);
        if (wnd == nullptr || fokus->window() != zugang::Widget(*m_vorn)) return 0;
        return wnd->GetDlgCtrlID();
    }
    // The colours the answer gave the widget's palette, in the roles its kind paints with; the
    // toolkit draws no text background of its own.
    std::optional<Farben> FarbenVon(int id) override {
        QWidget& w = Widget(*m_vorn, id);
        const QPalette& p = w.palette();
        if (id == 0) return Farben{AlsFarbe(p.color(QPalette::Window)), std::nullopt, std::nullopt};
        if (qobject_cast<QLineEdit*>(&w) != nullptr)
            return Farben{AlsFarbe(p.color(QPalette::Base)), AlsFarbe(p.color(QPalette::Text)),
                          std::nullopt};
        if (qobject_cast<QCheckBox*>(&w) != nullptr)
            return Farben{AlsFarbe(p.color(QPalette::Button)),
                          AlsFarbe(p.color(QPalette::WindowText)), std::nullopt};
        if (qobject_cast<QPushButton*>(&w) != nullptr)
            return Farben{AlsFarbe(p.color(QPalette::Window)), std::nullopt, std::nullopt};
        return Farben{AlsFarbe(p.color(QPalette::Window)), AlsFarbe(p.color(QPalette::WindowText)),
                      std::nullopt};
    }
    // The system menu as the user sees it: the context menu Shift+F10 opens.
    std::vector<Menuepunkt> Systemmenue() override {
        std::vector<Menuepunkt> punkte;
        qtbedienung::WennMenueOffen([&punkte](QMenu& menue) {
            for (QAction* a : menue.actions())
                punkte.push_back({a->isSeparator(), a->data().toUInt(), AlsCString(a->text())});
            menue.close();
        });
        qtbedienung::Druecke(*zugang::Widget(*m_haupt), Qt::Key_F10, Qt::ShiftModifier);
        return punkte;
    }

    bool Laeuft() override { return ImLauf(*m_haupt); }
    bool Minimiert() override { return zugang::Widget(*m_haupt)->isMinimized(); }
    bool NimmtEingaben() override {
        return QApplication::activeModalWidget() == zugang::Widget(*m_haupt);
    }
    int Signaltoene() override { return g_signaltoene; }

protected:
    bool ImLauf(const CDialog& dialog) override { return zugang::ImLauf(dialog); }
    // An edit's text as its widget shows it; any other control's as the layer reads it.
    CString Feldtext(CDialog& dialog, int id) override {
        if (auto* feld = qobject_cast<QLineEdit*>(&Widget(dialog, id)))
            return AlsCString(feld->text());
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }

private:
    static QWidget& Widget(CDialog& dialog, int id) {
        QWidget* w = nullptr;
        if (id == 0) {
            w = zugang::Widget(dialog);
        } else if (CWnd* element = dialog.GetDlgItem(id)) {
            w = zugang::Widget(*element);
        }
        if (w == nullptr) throw std::runtime_error("no control " + std::to_string(id));
        return *w;
    }
};

}  // namespace

std::unique_ptr<Treiber> NeuerTreiber() { return std::make_unique<Qttreiber>(); }

}  // namespace konformitaet

int main(int argc, char** argv) {
    // The dialogs need no display; also while the test list is read at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
