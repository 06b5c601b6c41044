// Opens the main dialog (on Qt's offscreen platform unless QT_QPA_PLATFORM names another) and
// prints its accessibility tree as a screen reader reads it: one object a line, indented by
// depth, with role, name, description, value and the states that matter.
//
//   ferolant-a11y-dump [--einfach] [--beispiel]
//
// --einfach   clears the check box first (simple interest: the query row's other labels)
// --beispiel  enters 1000, 5 and 3 and presses "=", so that the result fields hold values
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMetaEnum>
#include <QStringList>
#include <cstdio>
#include <cstring>

#include "EingebetteteRessourcen.h"
#include "FerolantDlg.h"
#include "QtBackend.h"
#include "resource.h"

namespace {

QString Zustaende(const QAccessible::State& s) {
    QStringList liste;
    if (s.invisible) liste << "invisible";
    if (s.disabled) liste << "disabled";
    if (s.focused) liste << "focused";
    if (s.focusable) liste << "focusable";
    if (s.checkable) liste << (s.checked ? "checked" : "unchecked");
    if (s.readOnly) liste << "read-only";
    if (s.defaultButton) liste << "default";
    return liste.isEmpty() ? QString() : " [" + liste.join(", ") + "]";
}

QString Zitat(const QString& text) {
    QString t = text;
    t.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n");
    return '"' + t + '"';
}

void Drucke(QAccessibleInterface* objekt, int tiefe) {
    if (objekt == nullptr) return;
    const char* rolle = QMetaEnum::fromType<QAccessible::Role>().valueToKey(objekt->role());
    QString zeile = QString(tiefe * 2, ' ') + (rolle != nullptr ? rolle : "?") + ' ' +
                    Zitat(objekt->text(QAccessible::Name));
    const QString beschreibung = objekt->text(QAccessible::Description);
    if (!beschreibung.isEmpty()) zeile += " description=" + Zitat(beschreibung);
    if (objekt->textInterface() != nullptr || objekt->valueInterface() != nullptr)
        zeile += " value=" + Zitat(objekt->text(QAccessible::Value));
    zeile += Zustaende(objekt->state());
    std::fputs(zeile.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    for (int i = 0; i < objekt->childCount(); ++i) Drucke(objekt->child(i), tiefe + 1);
}

QWidget* Element(CDialog& dialog, int id) {
    CWnd* item = dialog.GetDlgItem(id);
    return item != nullptr ? qtbackend::Widget(*item) : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool einfach = false;
    bool beispiel = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--einfach") == 0) {
            einfach = true;
        } else if (std::strcmp(argv[i], "--beispiel") == 0) {
            beispiel = true;
        } else {
            std::fprintf(stderr, "usage: %s [--einfach] [--beispiel]\n", argv[0]);
            return 2;
        }
    }

    CWinApp anwendung;
    AfxSetResourceData(FerolantRessourcen());  // as the program's application object does
    CFerolantDlg dlg;
    anwendung.m_pMainWnd = &dlg;
    qtbackend::SetzeDialogbeobachter([&](CDialog& dialog) {
        if (einfach) static_cast<QAbstractButton*>(Element(dialog, IDC_ZINSESZINS))->click();
        if (beispiel) {
            const std::pair<int, const char*> eingaben[] = {
                {IDC_GRUNDKAPITAL, "1000"}, {IDC_ZINSSATZ, "5"}, {IDC_LAUFZEIT, "3"}};
            for (const auto& [id, text] : eingaben)
                static_cast<QLineEdit*>(Element(dialog, id))->setText(text);
            static_cast<QAbstractButton*>(Element(dialog, IDC_TASTE_GLEICH))->click();
        }
        Drucke(QAccessible::queryAccessibleInterface(qtbackend::Widget(dialog)), 0);
        dialog.EndDialog(IDOK);
    });
    dlg.DoModal();
    return 0;
}
