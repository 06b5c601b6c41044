#include "Dialoglauf.h"

#include <cstdio>
#include <cstdlib>

#include "Ferolant.h"
#include "Headless.h"
#include "Modulzustand.h"
#include "resource.h"

void ImDialog(const std::function<void(CDialog& dlg)>& messung) {
    ModulzustandNeu();
    bool gelaufen = false;
    headless::SetzeDialogtreiber([&](CDialog& dialog) {
        if (&dialog != theApp.m_pMainWnd) return;
        gelaufen = true;
        messung(dialog);
        Klicke(dialog, IDOK);
    });
    AfxWinMain();
    headless::SetzeDialogtreiber(nullptr);
    if (!gelaufen) {
        std::fputs("the dialog did not start\n", stderr);
        std::abort();
    }
}

void Klicke(CDialog& dlg, int id) {
    CWnd* element = dlg.GetDlgItem(id);
    if (element == nullptr || !headless::Klicke(*element)) {
        std::fprintf(stderr, "the control %d takes no click\n", id);
        std::abort();
    }
}
