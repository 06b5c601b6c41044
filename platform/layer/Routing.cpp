// Message routing through the maps, the same for every backend.
#include "DC.h"
#include "Dialog.h"
#include "WinApp.h"

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, {nullptr}}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
            if (e->nMessage != nMessage) continue;
            if (nMessage == WM_COMMAND && (e->nCode != nCode || nID < e->nID || nID > e->nLastID))
                continue;
            return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode) {
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_COMMAND, nCode, nID);
    if (e == nullptr || e->nSig != AfxSig_vv) return FALSE;
    (this->*e->pfn.vv)();
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Handlers can open nested modal loops, so the outer message is restored afterwards.
    const CurrentMessage outer = m_current;
    m_current = {message, wParam, lParam};
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    m_current = outer;
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT result = 0;
    BOOL handled = FALSE;
    if (message == WM_COMMAND) {
        handled = OnCommand(wParam, lParam);
    } else {
        UINT mapMessage = message;
        UINT nCtlColor = 0;
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
            mapMessage = WM_CTLCOLOR_FAMILY;
            nCtlColor = message - WM_CTLCOLORMSGBOX;
        }
        if (const AFX_MSGMAP_ENTRY* e = FindMessageEntry(mapMessage, 0, 0)) {
            handled = TRUE;
            switch (e->nSig) {
                case AfxSig_vv:
                    (this->*e->pfn.vv)();
                    break;
                case AfxSig_vwl:
                    (this->*e->pfn.vwl)(static_cast<UINT>(wParam), lParam);
                    break;
                case AfxSig_hv:
                    result = reinterpret_cast<LRESULT>((this->*e->pfn.hv)());
                    break;
                case AfxSig_hDWu: {
                    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
                    CWnd* pWnd = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
                    result = reinterpret_cast<LRESULT>((this->*e->pfn.hDWu)(pDC, pWnd, nCtlColor));
                    break;
                }
                case AfxSig_vOWNER:
                    (this->*e->pfn.vOWNER)(static_cast<int>(wParam),
                                           reinterpret_cast<tagDRAWITEMSTRUCT*>(lParam));
                    result = TRUE;
                    break;
                case AfxSig_end:
                    handled = FALSE;
                    break;
            }
        }
    }
    if (handled && pResult != nullptr) *pResult = result;
    return handled;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (OnCmdMsg(nID, nCode)) return TRUE;
    // Commands that no control sent (the help key, menus) go on to the application object.
    CWinApp* app = AfxGetApp();
    if (lParam == 0 && app != nullptr) return app->OnCmdMsg(nID, nCode);
    return FALSE;
}

LRESULT CWnd::Default() {
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnPaint() { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, {nullptr}}};
    static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, &entries[0]};
    return &map;
}
const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }
