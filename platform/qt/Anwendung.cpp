// The application object, strings and the start-up facilities on Qt.
#include <QApplication>
#include <QFileInfo>
#include <map>

#include "Backend.h"
#include "QtBackend.h"

namespace {

int g_signaltoene = 0;

std::map<UINT, CString>& Ersetzte() {
    static auto* ersetzte = new std::map<UINT, CString>();
    return *ersetzte;
}

}  // namespace

namespace backend {

void Signalton() {
    ++g_signaltoene;
    QApplication::beep();
}

}  // namespace backend

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX*) {
    // The toolkit's widgets need no registration.
    return TRUE;
}

BOOL MessageBeep(UINT) {
    backend::Signalton();
    return TRUE;
}

BOOL AfxLoadString(UINT nIDS, CString& rString) {
    rString.Empty();
    if (const auto it = Ersetzte().find(nIDS); it != Ersetzte().end()) {
        rString = it->second;
        return !rString.IsEmpty();
    }
    const std::optional<CString> text =
        backend::Programmressourcen().LadeString(static_cast<std::uint16_t>(nIDS));
    if (text) rString = *text;
    return !rString.IsEmpty();
}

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

void CWinApp::OnHelp() {
    // The program brings no help content, so there is nothing to show.
}

namespace qtbackend {

int Signaltoene() { return g_signaltoene; }

void ErsetzeString(UINT id, std::optional<CString> text) {
    if (text)
        Ersetzte()[id] = *text;
    else
        Ersetzte().erase(id);
}

}  // namespace qtbackend
