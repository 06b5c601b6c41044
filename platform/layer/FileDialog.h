// The system's dialog that asks for the name of a file to save.
//
// What every backend implements:
//   CFileDialog::DoModal  asks, owned by the parent; IDOK with the chosen path, IDCANCEL when
//                         the user cancelled. With OFN_OVERWRITEPROMPT an existing file is
//                         only taken once the user agreed to replace it.
#pragma once

#include "CString.h"
#include "Datei.h"
#include "Grundtypen.h"
#include "Wnd.h"

#if defined(_WIN32) && defined(_WINDOWS_)
#include <commdlg.h>
#else
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
#endif

class CFileDialog {
public:
    // lpszFilter: pairs of description and pattern, each ended by "|", the list by "||".
    CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY, LPCTSTR lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr)
        : m_bOpenFileDialog(bOpenFileDialog),
          m_strDefExt(lpszDefExt != nullptr ? lpszDefExt : ""),
          m_strFileName(lpszFileName != nullptr ? lpszFileName : ""),
          m_dwFlags(dwFlags),
          m_strFilter(lpszFilter != nullptr ? lpszFilter : ""),
          m_pParentWnd(pParentWnd) {}
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;
    virtual ~CFileDialog() = default;

    virtual INT_PTR DoModal();

    // The chosen file as the system names it: a path, not a Windows-1252 text, so that every
    // name the system allows can be written to.
    datei::Pfad GetPathName() const { return m_pfad; }

    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFileName;
    DWORD m_dwFlags;
    CString m_strFilter;
    CString m_strTitle;  // the dialog's caption; the system's own when empty
    CWnd* m_pParentWnd;

protected:
    datei::Pfad m_pfad;
};
