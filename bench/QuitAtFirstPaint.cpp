// Loaded with LD_PRELOAD into an unchanged Qt Widgets program: ends the event
// loop on a zero timer at the first paint event of a top-level window, so
// that the rest of that frame is still drawn and flushed, and the start-up is
// measured up to the first frame the user sees.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class QuitAtFirstPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            // Off the path of every later event.
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }
};

// Runs inside the application object's constructor.
void WatchPaints()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new QuitAtFirstPaint(application));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchPaints)
