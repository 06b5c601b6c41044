// Windows, controls, commands and data exchange. The declarations are shared by every backend;
// routing (Routing.cpp) and data exchange (DataExchange.cpp) are the layer's own.
//
// What every backend implements (members of CWnd):
//   ~CWnd                          detaches the object from its window; the window stays
//   FromHandle                     the object of a window; a wrapper for one the layer did not
//                                  create, living as long as the window
//   GetDlgItem, GetDlgCtrlID       a dialog's control by id; a control's id (0 for a dialog)
//   ShowWindow, IsWindowVisible    show, hide (a hidden control gives the focus up to its
//                                  dialog), minimise, restore; returns whether it was visible
//   EnableWindow, IsWindowEnabled  a disabled window takes no input; returns whether it was
//   SetFocus, GetFocus             the keyboard focus; an edit that gets it notifies
//                                  EN_SETFOCUS, once, not again while it keeps it
//   GetWindowText, SetWindowText   a dialog's title, a control's text, in Windows-1252; an edit
//                                  notifies EN_CHANGE on every change, the program's own too
//   IsDlgButtonChecked, CheckDlgButton  the tick of a check box
//   GetClientRect, IsIconic, SetIcon (through WM_SETICON)
//   SendMessage                    WindowProc of the window, before it returns
//   DefWindowProc                  the system's handling: SC_CLOSE as WM_CLOSE, a dialog's
//                                  WM_CLOSE as its IDCANCEL command, minimise and restore,
//                                  WM_SETICON, painting; 0 (the system's colours) for colour
//                                  requests
// and, from the user's actions, the notifications of the controls to their dialog as
// WM_COMMAND (BN_CLICKED, EN_SETFOCUS, EN_CHANGE), and a colour request (WM_CTLCOLOR*) to the
// dialog whenever a control or the dialog paints. Message boxes: MessageBox.h. A backend with
// window records of its own has ~CWnd, FromHandle, GetDlgItem, GetDlgCtrlID, SetFocus,
// GetFocus, DefWindowProc, SetIcon and SendMessage from Fensterrecord.h.
#pragma once

#include "CString.h"
#include "Grundtypen.h"
#include "MessageMap.h"

class CFont;
class CMenu;
class CDataExchange;

struct CRect : RECT {
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
    operator LPRECT() { return this; }  // NOLINT: passed where a RECT* is asked for
};

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the handler that this object's map chain names for the command or notification;
    // false when there is none.
    virtual BOOL OnCmdMsg(UINT nID, UINT nCode);

    // The first entry of the map chain for message/code/id, or nullptr.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The layer object of a native window; for windows the layer did not create, a wrapper
    // that lives as long as the window does.
    static CWnd* FromHandle(HWND hWnd);

    // Data exchange between the controls and the data members (DoDataExchange).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // Controls and window state.
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    void GetWindowText(CString& rString) const;
    void SetWindowText(LPCTSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    void GetClientRect(LPRECT lpRect) const;
    BOOL IsIconic() const;
    CMenu* GetSystemMenu(BOOL bRevert) const;
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    // The font the window's text is drawn in (a dialog's font, for its controls too).
    CFont* GetFont() const;

    // A modal message box owned by this window; returns the button that closed it.
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

    // Sends a message to this window and returns what its handling answered.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Message handling: the backend delivers every message to WindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // The backend's own handling of a message no map entry took.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default handling of the message being handled right now.
    LRESULT Default();

    // Default answers, for derived handlers to fall back on.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();

    // The message being handled (one user-interface thread, so one at a time per nesting).
    struct CurrentMessage {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };

protected:
    CurrentMessage m_current;

    DECLARE_MESSAGE_MAP()
};

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
    BOOL m_bSaveAndValidate;  // TRUE: controls into members; FALSE: members into controls
    CWnd* m_pDlgWnd;
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// Binds the object to the dialog's control, once: the control's messages go to rControl.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
