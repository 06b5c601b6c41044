// What every backend's dialogs share: initialisation, OK and cancel.
#include <new>

#include "Dialog.h"
#include "WinApp.h"

// clang-format off
BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()
// clang-format on

// clang-format off
BEGIN_MESSAGE_MAP(CDialogEx, CDialog)
END_MESSAGE_MAP()
// clang-format on

CDialogEx::CDialogEx(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

HWND OwnerVon(const CDialog& dialog) {
    CWnd* owner = dialog.GetParentWnd();
    if (owner == nullptr || owner->GetSafeHwnd() == nullptr) {
        CWinApp* app = AfxGetApp();
        owner = app != nullptr && app->m_pMainWnd != &dialog ? app->m_pMainWnd : nullptr;
    }
    return owner != nullptr ? owner->GetSafeHwnd() : nullptr;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    try {
        if (!UpdateData(TRUE)) return;
    } catch (const std::bad_alloc&) {
        // A text too long to copy once more: nothing reads the values once the dialog has
        // ended, so it ends all the same rather than keep the user from closing it.
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Escape and the close commands arrive as IDCANCEL. A dialog whose cancel button is
    // disabled refuses them; the layer checks this itself, since not every window system does.
    if (LOWORD(wParam) == IDCANCEL && HIWORD(wParam) == BN_CLICKED) {
        CWnd* cancel = GetDlgItem(IDCANCEL);
        if (cancel != nullptr && !cancel->IsWindowEnabled()) {
            MessageBeep(MB_OK);
            return TRUE;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CDialog::OnPaint() { Default(); }

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;
