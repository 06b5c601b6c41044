// The calculator's main dialog: binds the form data to the controls and routes every key,
// field and window message to its handler.
#pragma once

#include "Afx.h"
#include "Formular.h"
#include "Meldungen.h"

class CFerolantDlg : public CDialogEx, public FerolantFormular, private Meldungsempfaenger {
public:
    explicit CFerolantDlg(CWnd* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    HICON m_hIcon;
    HBRUSH m_hBrushHintergrund = nullptr;
    HBRUSH m_hBrushGruen = nullptr;
    HBRUSH m_hBrushWeiss = nullptr;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    void OnBnClickedTaste0();
    void OnBnClickedTaste1();
    void OnBnClickedTaste2();
    void OnBnClickedTaste3();
    void OnBnClickedTaste4();
    void OnBnClickedTaste5();
    void OnBnClickedTaste6();
    void OnBnClickedTaste7();
    void OnBnClickedTaste8();
    void OnBnClickedTaste9();
    void OnBnClickedTasteKomma();
    void OnBnClickedTasteC();
    void OnBnClickedTasteGleich();
    void OnEnSetfocusGrundkapital();
    void OnEnSetfocusZinssatz();
    void OnEnSetfocusLaufzeit();
    void OnEnSetfocusZinsjahre();
    void OnBnClickedZinseszins();
    void OnEnChangeLaufzeit();
    void OnBnClickedTasteCAll();

    DECLARE_MESSAGE_MAP()

private:
    // The calculator's messages become information boxes owned by this dialog.
    void Meldung(const CString& text, const CString& caption) override;
    // A digit key: read step, the key, write step.
    void Ziffertaste(char ziffer);
};
