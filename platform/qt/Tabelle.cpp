#include "Tabelle.h"

#include <QAccessible>
#include <QHeaderView>
#include <QPainter>
#include <QTimer>

#include "ListCtrl.h"

using namespace backend;

Listenansicht::Listenansicht(Widgetfenster* fenster, QWidget* parent)
    : QTableWidget(parent), m_fenster(fenster) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);  // Tab leaves the table, as it leaves the platform's list view
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);  // LVS_NOSORTHEADER
    horizontalHeader()->setHighlightSections(false);
    setFrameShape((fenster->stil & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    Zeige();
}

void Listenansicht::Zeige() {
    const Listendaten* l = m_fenster->liste.get();
    if (l == nullptr) return;
    const int spalten = static_cast<int>(l->spalten.size());
    const int zeilen = static_cast<int>(l->zeilen.size());
    if (columnCount() != spalten) setColumnCount(spalten);
    if (rowCount() != zeilen) setRowCount(zeilen);
    for (int s = 0; s < spalten; ++s) {
        const Listenspalte& spalte = l->spalten[static_cast<std::size_t>(s)];
        Qt::Alignment ausrichtung = Qt::AlignLeft;
        if (spalte.format == LVCFMT_RIGHT) ausrichtung = Qt::AlignRight;
        if (spalte.format == LVCFMT_CENTER) ausrichtung = Qt::AlignHCenter;
        ausrichtung |= Qt::AlignVCenter;
        QTableWidgetItem* kopf = horizontalHeaderItem(s);
        if (kopf == nullptr) {
            kopf = new QTableWidgetItem();
            setHorizontalHeaderItem(s, kopf);
        }
        kopf->setText(AlsQString(spalte.titel));
        kopf->setTextAlignment(ausrichtung);
        if (columnWidth(s) != spalte.breite) setColumnWidth(s, spalte.breite);
        for (int z = 0; z < zeilen; ++z) {
            const QString text =
                AlsQString(l->zeilen[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)]);
            QTableWidgetItem* zelle = item(z, s);
            if (zelle == nullptr) {
                zelle = new QTableWidgetItem();
                zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                setItem(z, s, zelle);
            }
            if (zelle->text() != text) zelle->setText(text);
            zelle->setTextAlignment(ausrichtung);
        }
    }
    // The rows as high as a line of the font, as the platform's are.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void Listenansicht::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    // The toolkit tells a screen reader of the cell only when the current cell changes; coming
    // into the table, the reader would hear "a table" and not where in it the user is. Once
    // the table's own focus has gone out, the current cell follows as the focus.
    QTimer::singleShot(0, this, [this] {
        if (!hasFocus() || !currentIndex().isValid() || !QAccessible::isActive()) return;
        QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(this);
        QAccessibleTableInterface* t = tabelle != nullptr ? tabelle->tableInterface() : nullptr;
        QAccessibleInterface* zelle =
            t != nullptr ? t->cellAt(currentIndex().row(), currentIndex().column()) : nullptr;
        if (zelle == nullptr) return;
        QAccessibleEvent fokus(this, QAccessible::Focus);
        fokus.setChild(tabelle->indexOfChild(zelle));
        QAccessible::updateAccessibility(&fokus);
    });
}

Bild::Bild(Widgetfenster* fenster, QWidget* parent) : QWidget(parent), m_fenster(fenster) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Bild::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    Malkontext dc;
    dc.maler = &maler;
    dc.widget = this;
    maler.setFont(font());
    Zeichne(m_fenster, &dc, RECT{0, 0, width(), height()});
}

bool AfxHatListenansicht() { return true; }

void ListeGeaendert(HWND__* liste) {
    if (liste == nullptr) return;
    if (auto* ansicht = dynamic_cast<Listenansicht*>(W(liste)->widget.data())) ansicht->Zeige();
}
