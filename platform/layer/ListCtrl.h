// The list view in report mode: columns with a header, rows of texts. Bound to a dialog's
// control with DDX_Control.
//
// What every backend implements (members of CListCtrl), on the control the object is bound to:
//   InsertColumn   a column with its header text, alignment (LVCFMT_LEFT, LVCFMT_RIGHT) and
//                  width in pixels; the header is what a screen reader names the cells by
//   InsertItem     a row at the index, with the text of its first cell; the others are empty
//   SetItemText    the text of one cell
//   DeleteAllItems, GetItemCount, GetItemText
// and AfxHatListenansicht: whether the backend builds list views and owner-drawn statics from
// a template (a program offers windows that need them only where it does).
#pragma once

#include "CString.h"
#include "Grundtypen.h"
#include "Wnd.h"

#if !(defined(_WIN32) && defined(_WINDOWS_))
inline constexpr int LVCFMT_LEFT = 0x0000;
inline constexpr int LVCFMT_RIGHT = 0x0001;
inline constexpr int LVCFMT_CENTER = 0x0002;
#endif

class CListCtrl : public CWnd {
public:
    // Each returns the index of the new column or row, -1 when it failed.
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT,
                     int nWidth = -1);
    int InsertItem(int nItem, LPCTSTR lpszItem);
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    CString GetItemText(int nItem, int nSubItem) const;
};

bool AfxHatListenansicht();
