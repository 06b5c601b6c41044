// Linked next to the program's own objects: once the main dialog has painted its first frame,
// types principal 1000, rate 5 and term 100, clicks "=" and then opens the window
// "Zinsentwicklung" (100 rows) N times from the dialog's menu command, alternating with the
// toolkit's floor, a bare QDialog with a QTableWidget of the same 100 rows under the same five
// column names (the program's strings). Each time is from just before the window is asked for
// to the end of its first painted frame (when the event loop gets control back); the medians
// are printed and the process ends.
//
//   ferolant-zinsfenster [RUNS]     (QT_QPA_PLATFORM as for the program)
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Afx.h"
#include "Fensterzugang.h"
#include "Zinsentwicklung.h"
#include "Zinsverlauf.h"
#include "resource.h"

namespace {

using Uhr = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

QString Text(const CString& text) { return QString::fromStdString(text.ToUtf8()); }

class Zinsfenster : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::Paint || !ziel->isWidgetType()) return false;
        auto* fenster = static_cast<QWidget*>(ziel);
        if (!fenster->isWindow()) return false;
        if (haupt_ == nullptr) {
            haupt_ = fenster;
            QMetaObject::invokeMethod(this, &Zinsfenster::Messe, Qt::QueuedConnection);
        } else if (fenster != haupt_ && offen_ == nullptr && !gemalt_) {
            offen_ = fenster;
            QMetaObject::invokeMethod(this, &Zinsfenster::Gemalt, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // The frame of the window just opened is done: note the time and close it again.
    void Gemalt() {
        gemalt_ = true;
        dauer_ = std::chrono::duration<double, std::milli>(Uhr::now() - start_).count();
        if (auto* dialog = qobject_cast<QDialog*>(offen_); dialog != nullptr && boden_) {
            dialog->reject();
        } else if (auto* wnd = dynamic_cast<CDialog*>(zugang::FensterVon(offen_))) {
            wnd->EndDialog(IDCANCEL);
        } else {
            std::fprintf(stderr, "the opened window is no dialog\n");
            std::_Exit(1);
        }
    }

    double Oeffne(bool boden, CWnd& dlg) {
        boden_ = boden;
        offen_ = nullptr;
        gemalt_ = false;
        start_ = Uhr::now();
        if (boden) {
            Boden();
        } else {
            dlg.SendMessage(WM_SYSCOMMAND, IDM_ZINSENTWICKLUNG, 0);
        }
        if (!gemalt_) {
            std::fprintf(stderr, "no window was painted\n");
            std::_Exit(1);
        }
        return dauer_;
    }

    // The floor: the same rows as plain items of the toolkit's table, in a modal dialog.
    static void Boden() {
        QDialog dialog;
        auto* tabelle = new QTableWidget(&dialog);
        const auto namen = Spaltennamen();
        const std::vector<Jahreszeile> zeilen = Jahreszeilen(g_Zinsverlauf);
        tabelle->setColumnCount(kSpalten);
        tabelle->setRowCount(static_cast<int>(zeilen.size()));
        QStringList kopf;
        for (const CString& name : namen) kopf << Text(name);
        tabelle->setHorizontalHeaderLabels(kopf);
        tabelle->verticalHeader()->hide();
        for (int zeile = 0; zeile < tabelle->rowCount(); ++zeile) {
            const auto zellen = Zellen(zeilen[static_cast<std::size_t>(zeile)]);
            for (int spalte = 0; spalte < kSpalten; ++spalte)
                tabelle->setItem(
                    zeile, spalte,
                    new QTableWidgetItem(Text(zellen[static_cast<std::size_t>(spalte)])));
        }
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(tabelle);
        dialog.exec();
    }

    void Messe() {
        CWnd* dlg = zugang::FensterVon(haupt_);
        if (dlg == nullptr) std::_Exit(1);
        const auto setze = [&](int id, const char* text) {
            CWnd* feld = dlg->GetDlgItem(id);
            auto* zeile =
                feld != nullptr ? qobject_cast<QLineEdit*>(zugang::Widget(*feld)) : nullptr;
            if (zeile == nullptr) std::_Exit(1);
            zeile->setText(QString::fromLatin1(text));
        };
        setze(IDC_GRUNDKAPITAL, "1000");
        setze(IDC_ZINSSATZ, "5");
        setze(IDC_LAUFZEIT, "100");
        CWnd* gleich = dlg->GetDlgItem(IDC_TASTE_GLEICH);
        auto* knopf =
            gleich != nullptr ? qobject_cast<QPushButton*>(zugang::Widget(*gleich)) : nullptr;
        if (knopf == nullptr) std::_Exit(1);
        knopf->click();
        const std::size_t anzahl = Jahreszeilen(g_Zinsverlauf).size();
        if (anzahl != 100) {
            std::fprintf(stderr, "\"=\" left %zu rows, not 100\n", anzahl);
            std::_Exit(1);
        }

        // One opening each to warm up, then the measured ones, alternating.
        Oeffne(true, *dlg);
        Oeffne(false, *dlg);
        std::vector<double> boden;
        std::vector<double> ferolant;
        for (int i = 0; i < runden; ++i) {
            boden.push_back(Oeffne(true, *dlg));
            ferolant.push_back(Oeffne(false, *dlg));
        }
        const double b = Median(boden);
        const double f = Median(ferolant);
        std::printf(
            "window \"Zinsentwicklung\", %zu rows, to its first painted frame, median of %d, "
            "QT_QPA_PLATFORM=%s\n",
            anzahl, runden, qgetenv("QT_QPA_PLATFORM").constData());
        std::printf("floor: bare QDialog, QTableWidget %6.2f ms\n", b);
        std::printf("ferolant                           %6.2f ms, %.2f times the floor\n", f,
                    f / b);
        std::fflush(stdout);
        std::_Exit(0);
    }

    QWidget* haupt_ = nullptr;
    QWidget* offen_ = nullptr;
    bool boden_ = false;
    bool gemalt_ = false;
    Uhr::time_point start_;
    double dauer_ = 0.0;

public:
    int runden = 31;
};

void Einhaken() {
    auto* z = new Zinsfenster(qApp);
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() > 1) z->runden = std::max(1, argumente.at(1).toInt());
    QCoreApplication::instance()->installEventFilter(z);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Einhaken)
