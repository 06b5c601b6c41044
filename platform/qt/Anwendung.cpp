// The application object and the start-up facilities on Qt.
#include <QApplication>
#include <QFileInfo>

#include "Backend.h"

namespace backend {

void Signalton() { QApplication::beep(); }

}  // namespace backend

void Warnton() { backend::Signalton(); }

BOOL CWinApp::InitInstance() {
    // There is no restart registration here: a session manager restarts programs on its own.
    // The default name is the executable's, as the platform's is.
    if (m_strAppName.IsEmpty())
        m_strAppName = backend::AlsCString(
            QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    return TRUE;
}

int CWinApp::Run() {
    QApplication::exec();
    return ExitInstance();
}

HICON CWinApp::LoadIcon(UINT nIDResource) const { return backend::LadeSymbol(nIDResource); }

void ZeigeHilfe() {
    // The program brings no help content, so there is nothing to show.
}
