// Modal dialogs built from a dialog template of the program's resources. OnInitDialog, OK,
// cancel and the refusal of the cancel command are the layer's own (DialogCommon.cpp).
//
// What every backend implements:
//   CDialog::DoModal    makes the window and its controls from the template (kinds, texts,
//                       styles, tab order), owned by the parent or the main window, which takes
//                       no input meanwhile; sends WM_INITDIALOG as OnInitDialog and, when it
//                       returns TRUE, gives the focus to the first visible, enabled tab stop;
//                       runs the modal loop until EndDialog; destroys the window; returns the
//                       end code, -1 when the template is missing
//   CDialog::EndDialog  ends the loop with the code once the handler running returns
#pragma once

#include "Wnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Creates the window and its controls from the template, disables the owner, runs a modal
    // loop until EndDialog, destroys the window; returns the end code (-1 if it could not be
    // created).
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // Called once the window and its controls exist: writes the members into the controls.
    virtual BOOL OnInitDialog();
    // OK: controls into members, then end with IDOK. Cancel: end with IDCANCEL.
    virtual void OnOK();
    virtual void OnCancel();

    // Refuses the cancel command while the dialog's cancel button exists and is disabled.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnPaint();

    UINT GetTemplateID() const { return m_nIDTemplate; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }

protected:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()
};

// The window that owns a new modal dialog: its parent when that has a window, else the main
// window unless the dialog is that itself; nullptr for none.
HWND OwnerVon(const CDialog& dialog);

class CDialogEx : public CDialog {
public:
    explicit CDialogEx(UINT nIDTemplate, CWnd* pParent = nullptr);

protected:
    DECLARE_MESSAGE_MAP()
};
