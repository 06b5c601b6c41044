#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QApplication>

#include "Afx.h"
#include "Dialoglauf.h"
#include "EingebetteteRessourcen.h"

int main(int argc, char** argv) {
    // The dialogs need no display; also while the test list is read at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As while a screen reader runs from before the program starts: the toolkit makes the
    // accessible objects as the widgets are built and sends every event, here to the tests.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(&Zeichne);
    CWinApp anwendung;
    AfxSetResourceData(FerolantRessourcen());  // as the program's application object does
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
