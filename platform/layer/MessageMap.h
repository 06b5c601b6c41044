// Message maps: static tables that say which member function handles which window message or
// control notification. The backend turns native events into (message, wParam, lParam) and
// CWnd::OnWndMsg walks these tables, so routing is the same on every backend.
#pragma once

#include "Grundtypen.h"

class CCmdTarget;
class CWnd;
class CDC;

using AFX_PMSG = void (CCmdTarget::*)();

// The signature a table entry's member function has; the dispatcher casts back to it.
enum AfxSig : UINT {
    AfxSig_end = 0,
    AfxSig_vv,    // void ()                      commands, notifications, WM_PAINT
    AfxSig_vwl,   // void (UINT, LPARAM)          WM_SYSCOMMAND
    AfxSig_hv,    // HCURSOR ()                   WM_QUERYDRAGICON
    AfxSig_hDWu,  // HBRUSH (CDC*, CWnd*, UINT)   WM_CTLCOLOR
};

// The handler, in the member of the signature nSig names.
union AFX_PMSG_ANY {
    AFX_PMSG vv;
    void (CWnd::*vwl)(UINT, LPARAM);
    HCURSOR (CWnd::*hv)();
    HBRUSH (CWnd::*hDWu)(CDC*, CWnd*, UINT);
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // window message, WM_COMMAND for commands and notifications
    UINT nCode;     // notification code (BN_CLICKED, EN_SETFOCUS, ...) for WM_COMMAND
    UINT nID;       // control or command id for WM_COMMAND, else 0
    UINT nLastID;   // end of an id range (== nID for a single id)
    AfxSig nSig;
    AFX_PMSG_ANY pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Stand-in for the whole WM_CTLCOLOR family in a table; dispatch maps every
// WM_CTLCOLORMSGBOX .. WM_CTLCOLORSTATIC onto it with the matching CTLCOLOR_ kind.
inline constexpr UINT WM_CTLCOLOR_FAMILY = 0x0019;

// clang-format off
#define DECLARE_MESSAGE_MAP()                         \
protected:                                            \
    static const AFX_MSGMAP* GetThisMessageMap();     \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                   \
        using ThisClass [[maybe_unused]] = theClass;                                    \
        using TheBaseClass = baseClass;                                                 \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                          \
    {0, 0, 0, 0, AfxSig_end, {nullptr}}};                                            \
    static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, &entries[0]}; \
    return &map;                                                                   \
    }

#define AFX_VV(memberFxn) \
    {.vv = static_cast<AFX_PMSG>(static_cast<void (ThisClass::*)()>(memberFxn))}

#define ON_COMMAND(id, memberFxn) {WM_COMMAND, 0, (id), (id), AfxSig_vv, AFX_VV(memberFxn)},
#define ON_CONTROL(code, id, memberFxn) \
    {WM_COMMAND, (code), (id), (id), AfxSig_vv, AFX_VV(memberFxn)},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)

#define ON_WM_PAINT() \
    {WM_PAINT, 0, 0, 0, AfxSig_vv, AFX_VV(&ThisClass::OnPaint)},
#define ON_WM_SYSCOMMAND()                                                         \
    {WM_SYSCOMMAND, 0, 0, 0, AfxSig_vwl,                                           \
     {.vwl = static_cast<void (CWnd::*)(UINT, LPARAM)>(&ThisClass::OnSysCommand)}},
#define ON_WM_QUERYDRAGICON()                                                      \
    {WM_QUERYDRAGICON, 0, 0, 0, AfxSig_hv,                                         \
     {.hv = static_cast<HCURSOR (CWnd::*)()>(&ThisClass::OnQueryDragIcon)}},
#define ON_WM_CTLCOLOR()                                                           \
    {WM_CTLCOLOR_FAMILY, 0, 0, 0, AfxSig_hDWu,                                     \
     {.hDWu = static_cast<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(&ThisClass::OnCtlColor)}},
// clang-format on
