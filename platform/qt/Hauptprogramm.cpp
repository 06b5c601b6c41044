// The program's entry on Linux: the toolkit first, then the platform's start-up.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "WinApp.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program speaks German, so the toolkit's own texts (an edit field's context menu,
    // say) do too, where its translations are installed.
    QTranslator toolkitTexte;
    if (toolkitTexte.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexte);
    return AfxWinMain();
}
