// Linked into a start-up harness next to a program's own objects: hooks in when the toolkit's
// application object is constructed, notices the first paint of the program's top-level
// window, and once that frame is finished (painted and flushed, when the event loop gets
// control back) prints the monotonic clock and ends the process.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class ErsterFrame : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (!gesehen_ && ereignis->type() == QEvent::Paint && ziel->isWidgetType() &&
            static_cast<QWidget*>(ziel)->isWindow()) {
            gesehen_ = true;
            QMetaObject::invokeMethod(this, &Melde, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void Melde() {
        timespec jetzt{};
        clock_gettime(CLOCK_MONOTONIC, &jetzt);
        std::printf("%lld.%09ld\n", static_cast<long long>(jetzt.tv_sec), jetzt.tv_nsec);
        std::fflush(stdout);
        std::_Exit(0);
    }

    bool gesehen_ = false;
};

void Einhaken() { QCoreApplication::instance()->installEventFilter(new ErsterFrame(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Einhaken)
