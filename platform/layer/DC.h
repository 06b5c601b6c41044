// Drawing contexts, as far as colour answers and the minimised icon need them.
//
// What every backend implements:
//   CDC::FromHandle                the object of a drawing context
//   CDC::SetBkColor, SetTextColor  the colours a colour answer sets; each returns the one before
//   CDC::DrawIcon                  the icon at a point of the context
//   CPaintDC                       begins painting a window's update region, ends on destruction
//   CreateSolidBrush               a brush of one colour that lives as long as the program
//                                  (declared with the basic types; the Win32 API's own there)
//   GetSystemMetrics               SM_CXICON, SM_CYICON: the size of a window's icon
//   and for owner-drawn controls, in device pixels:
//   CDC::FillSolidRect             fills a rectangle with one colour
//   CDC::MoveTo, LineTo            a line one pixel wide in the text colour, the end excluded
//   CDC::DrawText                  one line in the rectangle, in the text colour, with the
//                                  context's font (DT_RIGHT, DT_CENTER, DT_VCENTER)
//   CDC::GetTextExtent             the size of a text in the context's font
//   CDC::SetBkMode, SelectObject   text over the background or in a box; the font to write in
#pragma once

#include "Grundtypen.h"
#include "Zeichentypen.h"

class CString;
class CWnd;

class CDC {
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    static CDC* FromHandle(HDC hDC);

    // Both return the colour that was set before.
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF SetTextColor(COLORREF crColor);
    BOOL DrawIcon(int x, int y, HICON hIcon);

    void FillSolidRect(const RECT* lpRect, COLORREF clr);
    void MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    CSize GetTextExtent(const CString& str) const;
    int SetBkMode(int nBkMode);
    // Returns the font selected before (nullptr for the context's own).
    CFont* SelectObject(CFont* pFont);
};

// Painting of a window's update region: begins on construction, ends on destruction.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd;
};
