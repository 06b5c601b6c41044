#include "Qtbedienung.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace qtbedienung {

void Klicke(QWidget& widget) {
    QWidget* fenster = widget.window();
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget.mapTo(fenster, widget.rect().center()));
}

void Tippe(QLineEdit& feld, const QString& text) {
    feld.selectAll();
    for (const char32_t zeichen : text.toUcs4()) {
        const QString eins = QString::fromUcs4(&zeichen, 1);
        if (zeichen < 0x80)
            QTest::keyClick(&feld, static_cast<char>(zeichen));
        else
            QTest::sendKeyEvent(QTest::Click, &feld, Qt::Key_unknown, eins, Qt::NoModifier);
    }
}

void Druecke(QWidget& fallback, Qt::Key taste, Qt::KeyboardModifiers mods) {
    QWidget* ziel = QApplication::focusWidget();
    QTest::keyClick(ziel != nullptr ? ziel : &fallback, taste, mods);
}

void WennMenueOffen(std::function<void(QMenu&)> aktion) {
    auto* warten = new QTimer();
    warten->setInterval(0);
    QObject::connect(warten, &QTimer::timeout, [warten, aktion = std::move(aktion)] {
        if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            warten->stop();
            warten->deleteLater();
            aktion(*menue);
        }
    });
    warten->start();
}

}  // namespace qtbedienung
