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
#pragma once

#include "Grundtypen.h"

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
