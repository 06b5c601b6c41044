#include "FerolantDlg.h"

#include "AboutDlg.h"
#include "Farben.h"
#include "ListCtrl.h"
#include "Rechner.h"
#include "ZinsentwicklungDlg.h"
#include "resource.h"

CFerolantDlg::CFerolantDlg(CWnd* pParent) : CDialogEx(IDD_FEROLANT_DIALOG, pParent) {
    m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

void CFerolantDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GRUNDKAPITAL, m_Grundkapital);
    DDX_Text(pDX, IDC_ZINSSATZ, m_Zinssatz);
    DDX_Text(pDX, IDC_LAUFZEIT, m_Laufzeit);
    DDX_Text(pDX, IDC_ERGEBNIS, m_Ergebnis);
    DDX_Text(pDX, IDC_ZINSJAHRE, m_ZinsJahre);
    DDX_Text(pDX, IDC_ZINSEN_NACH, m_ZinsenNach);
    DDX_Check(pDX, IDC_ZINSESZINS, m_bZinseszins);
}

// clang-format off
BEGIN_MESSAGE_MAP(CFerolantDlg, CDialogEx)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_TASTE_0, &CFerolantDlg::OnBnClickedTaste0)
    ON_BN_CLICKED(IDC_TASTE_1, &CFerolantDlg::OnBnClickedTaste1)
    ON_BN_CLICKED(IDC_TASTE_2, &CFerolantDlg::OnBnClickedTaste2)
    ON_BN_CLICKED(IDC_TASTE_3, &CFerolantDlg::OnBnClickedTaste3)
    ON_BN_CLICKED(IDC_TASTE_4, &CFerolantDlg::OnBnClickedTaste4)
    ON_BN_CLICKED(IDC_TASTE_5, &CFerolantDlg::OnBnClickedTaste5)
    ON_BN_CLICKED(IDC_TASTE_6, &CFerolantDlg::OnBnClickedTaste6)
    ON_BN_CLICKED(IDC_TASTE_7, &CFerolantDlg::OnBnClickedTaste7)
    ON_BN_CLICKED(IDC_TASTE_8, &CFerolantDlg::OnBnClickedTaste8)
    ON_BN_CLICKED(IDC_TASTE_9, &CFerolantDlg::OnBnClickedTaste9)
    ON_BN_CLICKED(IDC_TASTE_KOMMA, &CFerolantDlg::OnBnClickedTasteKomma)
    ON_BN_CLICKED(IDC_TASTE_C, &CFerolantDlg::OnBnClickedTasteC)
    ON_BN_CLICKED(IDC_TASTE_GLEICH, &CFerolantDlg::OnBnClickedTasteGleich)
    ON_EN_SETFOCUS(IDC_GRUNDKAPITAL, &CFerolantDlg::OnEnSetfocusGrundkapital)
    ON_EN_SETFOCUS(IDC_ZINSSATZ, &CFerolantDlg::OnEnSetfocusZinssatz)
    ON_EN_SETFOCUS(IDC_LAUFZEIT, &CFerolantDlg::OnEnSetfocusLaufzeit)
    ON_EN_SETFOCUS(IDC_ZINSJAHRE, &CFerolantDlg::OnEnSetfocusZinsjahre)
    ON_BN_CLICKED(IDC_ZINSESZINS, &CFerolantDlg::OnBnClickedZinseszins)
    ON_EN_CHANGE(IDC_LAUFZEIT, &CFerolantDlg::OnEnChangeLaufzeit)
    ON_BN_CLICKED(IDC_TASTE_C_ALL, &CFerolantDlg::OnBnClickedTasteCAll)
END_MESSAGE_MAP()
// clang-format on

BOOL CFerolantDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();

    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            // The year-by-year window, where the backend can show its table and chart.
            CString strEntwicklung;
            strEntwicklung.LoadString(IDS_ZINSENTWICKLUNG);
            if (AfxHatListenansicht() && !strEntwicklung.IsEmpty())
                pSysMenu->AppendMenu(MF_STRING, IDM_ZINSENTWICKLUNG, strEntwicklung);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    ShowWindow(SW_SHOW);

    m_hBrushHintergrund = CreateSolidBrush(kFarbeHintergrund);
    m_hBrushGruen = CreateSolidBrush(kFarbeGruen);
    m_hBrushWeiss = CreateSolidBrush(kFarbeWeiss);

    return TRUE;  // the focus goes to the first tab stop, "Beenden"
}

void CFerolantDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else if ((nID & 0xFFF0) == IDM_ZINSENTWICKLUNG && AfxHatListenansicht()) {
        CZinsentwicklungDlg dlgEntwicklung(this);
        dlgEntwicklung.DoModal();
    } else {
        CDialogEx::OnSysCommand(nID, lParam);
    }
}

void CFerolantDlg::OnPaint() {
    CPaintDC dc(this);
    if (IsIconic()) {
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        const int cxIcon = GetSystemMetrics(SM_CXICON);
        const int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        const IconPunkt punkt = IconUrsprung(rect, cxIcon, cyIcon);
        dc.DrawIcon(punkt.x, punkt.y, m_hIcon);
    } else {
        CDialogEx::OnPaint();
    }
}

HCURSOR CFerolantDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

HBRUSH CFerolantDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    // Until OnInitDialog has made the brushes, the platform's colours apply.
    if (m_hBrushHintergrund == nullptr) return CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
    if (nCtlColor == CTLCOLOR_DLG) {
        pDC->SetBkColor(kFarbeHintergrund);
        return m_hBrushHintergrund;
    }
    const Farbregel* regel = FarbregelFuer(pWnd->GetDlgCtrlID());
    if (regel == nullptr) return CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
    pDC->SetBkColor(regel->textHintergrund);
    pDC->SetTextColor(regel->textFarbe);
    switch (regel->pinsel) {
        case Pinsel::Gruen:
            return m_hBrushGruen;
        case Pinsel::Weiss:
            return m_hBrushWeiss;
        case Pinsel::Hintergrund:
            break;
    }
    return m_hBrushHintergrund;
}

void CFerolantDlg::Meldung(const CString& text, const CString& caption) {
    MessageBox(text, caption, MB_ICONINFORMATION);
}

void CFerolantDlg::Ziffertaste(char ziffer) {
    UpdateData(TRUE);
    Ziffer(*this, ziffer, *this);
    UpdateData(FALSE);
}

void CFerolantDlg::OnBnClickedTaste0() { Ziffertaste('0'); }
void CFerolantDlg::OnBnClickedTaste1() { Ziffertaste('1'); }
void CFerolantDlg::OnBnClickedTaste2() { Ziffertaste('2'); }
void CFerolantDlg::OnBnClickedTaste3() { Ziffertaste('3'); }
void CFerolantDlg::OnBnClickedTaste4() { Ziffertaste('4'); }
void CFerolantDlg::OnBnClickedTaste5() { Ziffertaste('5'); }
void CFerolantDlg::OnBnClickedTaste6() { Ziffertaste('6'); }
void CFerolantDlg::OnBnClickedTaste7() { Ziffertaste('7'); }
void CFerolantDlg::OnBnClickedTaste8() { Ziffertaste('8'); }
void CFerolantDlg::OnBnClickedTaste9() { Ziffertaste('9'); }

void CFerolantDlg::OnBnClickedTasteKomma() {
    UpdateData(TRUE);
    Komma(*this, *this);
    UpdateData(FALSE);
}

void CFerolantDlg::OnBnClickedTasteC() {
    UpdateData(TRUE);
    LoescheFeld(*this);
    UpdateData(FALSE);
}

void CFerolantDlg::OnBnClickedTasteGleich() {
    UpdateData(TRUE);
    Gleich(*this, *this);
    UpdateData(FALSE);
}

void CFerolantDlg::OnBnClickedTasteCAll() {
    // No read step: whatever was typed since the last command is discarded with the rest.
    LoescheAlles(*this);
    UpdateData(FALSE);
}

void CFerolantDlg::OnEnSetfocusGrundkapital() { AktiviereGrundkapital(); }
void CFerolantDlg::OnEnSetfocusZinssatz() { AktiviereZinssatz(); }
void CFerolantDlg::OnEnSetfocusLaufzeit() { AktiviereLaufzeit(); }
void CFerolantDlg::OnEnSetfocusZinsjahre() { AktiviereZinsJahre(); }
void CFerolantDlg::OnEnChangeLaufzeit() {}

void CFerolantDlg::OnBnClickedZinseszins() {
    UpdateData(TRUE);
    // The query row: years with compound interest, one year's interest without.
    const int anzeigen = m_bZinseszins == 0 ? SW_SHOWNORMAL : SW_HIDE;
    const int verbergen = m_bZinseszins == 0 ? SW_HIDE : SW_SHOWNORMAL;
    GetDlgItem(IDC_LBL_ZINSEN_PRO_JAHR)->ShowWindow(anzeigen);
    GetDlgItem(IDC_LBL_OHNE_ZINSESZINS)->ShowWindow(anzeigen);
    GetDlgItem(IDC_LBL_ZINSEN_NACH)->ShowWindow(verbergen);
    GetDlgItem(IDC_LBL_JAHRE_SIND)->ShowWindow(verbergen);
    GetDlgItem(IDC_ZINSJAHRE)->ShowWindow(verbergen);
}
