// Modal dialogs through the platform's dialog manager, from the templates linked into the
// executable.
#include "Dialog.h"

#include "Fenster.h"

INT_PTR CDialog::DoModal() {
    const INT_PTR result =
        DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_nIDTemplate), OwnerVon(*this),
                        &win32::DialogProzedur, reinterpret_cast<LPARAM>(this));
    return result;
}

void CDialog::EndDialog(int nResult) {
    if (m_hWnd != nullptr) ::EndDialog(m_hWnd, nResult);
}
