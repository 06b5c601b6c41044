// The window "Zinsentwicklung": the year-by-year table and chart of the last "=", opened from
// the system menu; it copies the table and saves it as CSV.
#pragma once

#include "Afx.h"
#include "ListCtrl.h"

class CZinsentwicklungDlg : public CDialogEx {
public:
    explicit CZinsentwicklungDlg(CWnd* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnBnClickedKopieren();
    void OnBnClickedSpeichern();

    CListCtrl m_Tabelle;

    DECLARE_MESSAGE_MAP()
};
