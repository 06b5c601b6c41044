#include <gtest/gtest.h>

#include <QApplication>

#include "EingebetteteRessourcen.h"
#include "Testanwendung.h"

BEGIN_MESSAGE_MAP(Testanwendung, CWinApp)
ON_COMMAND(ID_HELP, &Testanwendung::OnHilfe)
END_MESSAGE_MAP()

namespace {
Testanwendung* g_anwendung = nullptr;
}

Testanwendung& Anwendung() { return *g_anwendung; }

int main(int argc, char** argv) {
    // The dialogs need no display; also while the test list is read at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Testanwendung anwendung;
    AfxSetResourceData(FerolantRessourcen());  // as the program's application object does
    g_anwendung = &anwendung;
    anwendung.InitInstance();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
