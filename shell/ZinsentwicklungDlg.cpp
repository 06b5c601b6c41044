#include "ZinsentwicklungDlg.h"

#include <algorithm>
#include <array>

#include "Farben.h"
#include "FileDialog.h"
#include "ZinsDiagramm.h"
#include "Zinsentwicklung.h"
#include "Zwischenablage.h"
#include "resource.h"

namespace {

CString Lade(unsigned int id) {
    CString text;
    text.LoadString(id);
    return text;
}

}  // namespace

CZinsentwicklungDlg::CZinsentwicklungDlg(CWnd* pParent) : CDialogEx(IDD_ZINSENTWICKLUNG, pParent) {}

void CZinsentwicklungDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ENTWICKLUNG_TABELLE, m_Tabelle);
}

// clang-format off
BEGIN_MESSAGE_MAP(CZinsentwicklungDlg, CDialogEx)
    ON_WM_DRAWITEM()
    ON_BN_CLICKED(IDC_ENTWICKLUNG_KOPIEREN, &CZinsentwicklungDlg::OnBnClickedKopieren)
    ON_BN_CLICKED(IDC_ENTWICKLUNG_SPEICHERN, &CZinsentwicklungDlg::OnBnClickedSpeichern)
END_MESSAGE_MAP()
// clang-format on

BOOL CZinsentwicklungDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();

    SetDlgItemText(IDC_ENTWICKLUNG_KOPF, Kopfzeile(g_Zinsverlauf));
    // The chart's text is not drawn: it names the picture for screen readers.
    SetDlgItemText(IDC_ENTWICKLUNG_DIAGRAMM, Diagrammname(g_Zinsverlauf));

    // Each column as wide as its name asks for, the year no narrower than eight characters;
    // together they fill the table. Amounts right-aligned.
    CRect rect;
    m_Tabelle.GetClientRect(&rect);
    const auto namen = Spaltennamen();
    std::array<int, kSpalten> anteile{};
    int summe = 0;
    for (int spalte = 0; spalte < kSpalten; ++spalte) {
        anteile[static_cast<std::size_t>(spalte)] =
            std::max(8, namen[static_cast<std::size_t>(spalte)].GetLength());
        summe += anteile[static_cast<std::size_t>(spalte)];
    }
    const int breite = std::max(kSpalten, static_cast<int>(rect.Width()));
    for (int spalte = 0; spalte < kSpalten; ++spalte) {
        m_Tabelle.InsertColumn(spalte, namen[static_cast<std::size_t>(spalte)],
                               spalte == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT,
                               breite * anteile[static_cast<std::size_t>(spalte)] / summe);
    }
    int zeile = 0;
    for (const Jahreszeile& j : Jahreszeilen(g_Zinsverlauf)) {
        const auto zellen = Zellen(j);
        m_Tabelle.InsertItem(zeile, zellen[0]);
        for (int spalte = 1; spalte < kSpalten; ++spalte)
            m_Tabelle.SetItemText(zeile, spalte, zellen[static_cast<std::size_t>(spalte)]);
        ++zeile;
    }

    const BOOL zeilen = HatTabelle(g_Zinsverlauf) ? TRUE : FALSE;
    if (CWnd* kopieren = GetDlgItem(IDC_ENTWICKLUNG_KOPIEREN)) kopieren->EnableWindow(zeilen);
    if (CWnd* speichern = GetDlgItem(IDC_ENTWICKLUNG_SPEICHERN)) speichern->EnableWindow(zeilen);
    return TRUE;  // the focus goes to the first tab stop, the table
}

void CZinsentwicklungDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (nIDCtl != IDC_ENTWICKLUNG_DIAGRAMM || lpDrawItemStruct == nullptr) return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (dc == nullptr) return;
    CFont* schriftVorher = dc->SelectObject(GetFont());
    const RECT bereich = lpDrawItemStruct->rcItem;
    dc->FillSolidRect(&bereich, kFarbeWeiss);

    const std::vector<Jahreszeile> zeilen = Jahreszeilen(g_Zinsverlauf);
    Diagrammmass mass{bereich, 0, 0, 0};
    for (const CString& text : Achsenbeschriftungen(zeilen))
        mass.betragsbreite = std::max<int>(mass.betragsbreite, dc->GetTextExtent(text).cx);
    const CSize jahr = dc->GetTextExtent(CString("100"));
    mass.jahresbreite = jahr.cx + jahr.cx / 2;
    mass.zeilenhoehe = jahr.cy;

    const Diagramm d = Diagrammgeometrie(zeilen, mass);
    for (const Farbflaeche& f : d.flaechen) dc->FillSolidRect(&f.rect, f.farbe);
    dc->SetTextColor(kFarbeSchwarz);
    dc->SetBkMode(TRANSPARENT);
    for (const Linie& l : d.linien) {
        dc->MoveTo(l.von.x, l.von.y);
        dc->LineTo(l.bis.x, l.bis.y);
    }
    for (const Diagrammtext& b : d.beschriftungen) {
        RECT r = b.rect;
        dc->DrawText(
            b.text, &r,
            (b.rechtsbuendig ? DT_RIGHT : DT_CENTER) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc->SelectObject(schriftVorher);
}

void CZinsentwicklungDlg::OnBnClickedKopieren() {
    SetzeZwischenablage(this, Zwischenablagetext(g_Zinsverlauf));
}

void CZinsentwicklungDlg::OnBnClickedSpeichern() {
    const CString name = Lade(IDS_CSV_DATEINAME);
    const CString filter = Lade(IDS_CSV_FILTER);
    CFileDialog dateiwahl(FALSE, "csv", name, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, filter, this);
    dateiwahl.m_strTitle = Lade(IDS_CSV_TITEL);
    if (dateiwahl.DoModal() != IDOK) return;
    if (const auto fehler = SpeichereCsv(g_Zinsverlauf, dateiwahl.GetPathName()))
        MessageBox(*fehler, Lade(IDS_CSV_TITEL), MB_ICONWARNING);
}
