// The clipboard, the save dialog and the drawing of owner-drawn controls on Qt.
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPainter>

#include "Backend.h"
#include "FileDialog.h"
#include "Zwischenablage.h"

using namespace backend;

BOOL SetzeZwischenablage(CWnd*, const CString& text) {
    QClipboard* ablage = QGuiApplication::clipboard();
    if (ablage == nullptr) return FALSE;
    // Lines end in LF on this system.
    ablage->setText(AlsQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return TRUE;
}

namespace {

// "Text (*.x)|*.x|..." as Qt's filter list: "Text (*.x);;...".
QString Filter(const CString& filter) {
    const QStringList teile = AlsQString(filter).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filter2;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString muster = teile[i + 1];
        muster.replace(QLatin1Char(';'), QLatin1Char(' '));
        filter2 << teile[i].section(QLatin1Char('('), 0, 0).trimmed() + QStringLiteral(" (") +
                       muster + QLatin1Char(')');
    }
    return filter2.join(QStringLiteral(";;"));
}

}  // namespace

INT_PTR CFileDialog::DoModal() {
    QWidget* owner = nullptr;
    if (m_pParentWnd != nullptr && m_pParentWnd->GetSafeHwnd() != nullptr)
        owner = W(m_pParentWnd->GetSafeHwnd())->widget;
    QFileDialog dialog(owner, AlsQString(m_strTitle), AlsQString(m_strFileName),
                       Filter(m_strFilter));
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(AlsQString(m_strDefExt));
    if (!(m_dwFlags & OFN_OVERWRITEPROMPT)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
    m_pfad = QFile::encodeName(dialog.selectedFiles().front()).toStdString();
    return IDOK;
}

CFont* CWnd::GetFont() const {
    Widgetfenster* f = m_hWnd != nullptr ? W(m_hWnd) : nullptr;
    if (f == nullptr || f->widget == nullptr) return nullptr;
    f->schrift.m_hObject = f->widget.data();
    return &f->schrift;
}

// --- CDC, drawing into the painter of the paint event

void CDC::FillSolidRect(const RECT* lpRect, COLORREF clr) {
    if (m_hDC == nullptr || M(m_hDC)->maler == nullptr || lpRect == nullptr) return;
    M(m_hDC)->maler->fillRect(
        QRect(QPoint(lpRect->left, lpRect->top), QPoint(lpRect->right - 1, lpRect->bottom - 1)),
        AlsFarbe(clr));
}

void CDC::MoveTo(int x, int y) {
    if (m_hDC != nullptr) M(m_hDC)->stift = QPoint(x, y);
}

BOOL CDC::LineTo(int x, int y) {
    if (m_hDC == nullptr || M(m_hDC)->maler == nullptr) return FALSE;
    QPainter& p = *M(m_hDC)->maler;
    p.save();
    p.setPen(QPen(AlsFarbe(M(m_hDC)->textFarbe), 0));
    // The end point is not drawn, as on the platform: a line of whole pixels up to it.
    const QPoint von = M(m_hDC)->stift;
    const QPoint bis(x, y);
    const QPoint schritt((bis.x() > von.x()) - (bis.x() < von.x()),
                         (bis.y() > von.y()) - (bis.y() < von.y()));
    if (von != bis) p.drawLine(von, bis - schritt);
    p.restore();
    M(m_hDC)->stift = bis;
    return TRUE;
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    if (m_hDC == nullptr || M(m_hDC)->maler == nullptr || lpRect == nullptr) return 0;
    QPainter& p = *M(m_hDC)->maler;
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    if (nFormat & DT_RIGHT) ausrichtung = Qt::AlignRight;
    if (nFormat & DT_CENTER) ausrichtung = Qt::AlignHCenter;
    ausrichtung |= (nFormat & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    const QRect rect(QPoint(lpRect->left, lpRect->top),
                     QPoint(lpRect->right - 1, lpRect->bottom - 1));
    p.save();
    if (!M(m_hDC)->transparent) p.fillRect(rect, AlsFarbe(M(m_hDC)->textHintergrund));
    p.setPen(AlsFarbe(M(m_hDC)->textFarbe));
    p.drawText(rect, static_cast<int>(ausrichtung | Qt::TextSingleLine), AlsQString(str));
    p.restore();
    return p.fontMetrics().height();
}

CSize CDC::GetTextExtent(const CString& str) const {
    if (m_hDC == nullptr || M(m_hDC)->maler == nullptr) return CSize();
    const QFontMetrics m = M(m_hDC)->maler->fontMetrics();
    return CSize(m.horizontalAdvance(AlsQString(str)), m.height());
}

int CDC::SetBkMode(int nBkMode) {
    if (m_hDC == nullptr) return 0;
    const int vorher = M(m_hDC)->transparent ? TRANSPARENT : OPAQUE;
    M(m_hDC)->transparent = nBkMode == TRANSPARENT;
    return vorher;
}

CFont* CDC::SelectObject(CFont* pFont) {
    if (m_hDC == nullptr || M(m_hDC)->maler == nullptr) return nullptr;
    if (pFont != nullptr && pFont->m_hObject != nullptr)
        M(m_hDC)->maler->setFont(static_cast<QWidget*>(pFont->m_hObject)->font());
    return nullptr;
}
