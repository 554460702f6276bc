// Loaded with LD_PRELOAD into the unchanged varnadel binary, started in a
// working folder whose disc folder is large: once the Menu editor has
// painted, it opens the disc window as its button does and measures, in
// rounds, how long the Tab key takes to reach the screen with the window
// idle and while Check again checks, and how long the window takes from the
// click that opens it to its first frame. The Tab is posted from a thread of
// its own, as the key arrives from the X server: a busy event loop makes it
// wait. It writes one line a round to the file VARNADEL_BENCH_REPORT names,
// "idle_ms busy_ms open_ms", and ends the program.
#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

QWidget* TopLevel(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name))
            return window;
    return nullptr;
}

// Runs the event loop until done says so, looking every millisecond.
void Until(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    look.start(1);
    if (!done())
        loop.exec();
}

class Driver : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!started_ && widget->isWindow()) {
            started_ = true;
            QTimer::singleShot(0, this, [this] { Run(); });
        }
        // The frame is flushed once the paint events of this update are handled.
        if (awaitedPaint_ && awaitedPaint_(widget)) {
            awaitedPaint_ = nullptr;
            QTimer::singleShot(0, this, [this] { painted_ = Clock::now(); });
        }
        return false;
    }

private:
    void Run()
    {
        const char* report = std::getenv("VARNADEL_BENCH_REPORT");
        const char* rounds = std::getenv("VARNADEL_BENCH_ROUNDS");
        FILE* out = report ? std::fopen(report, "w") : nullptr;
        if (!out) {
            std::fputs("disc window bench: VARNADEL_BENCH_REPORT names no file to write\n", stderr);
            QCoreApplication::exit(2);
            return;
        }
        QWidget* menuEditor = TopLevel("Form1");
        auto* makeDisc = menuEditor ? menuEditor->findChild<QAbstractButton*>("MakeDisc") : nullptr;
        if (!makeDisc) {
            std::fputs("disc window bench: no Make the disc button\n", stderr);
            QCoreApplication::exit(2);
            return;
        }
        double open = OpenTime(makeDisc);
        disc_ = TopLevel("DiscWindow");
        findings_ = disc_->findChild<QListWidget*>("Findings");
        checkAgain_ = disc_->findChild<QAbstractButton*>("CheckAgain");
        int failures = 0;
        for (int round = 0, count = rounds ? std::atoi(rounds) : 20; round < count; ++round) {
            const double idle = TabTime(false);
            const double busy = TabTime(true);
            failures += busy < 0 ? 1 : 0;
            std::fprintf(out, "%.3f %.3f %.3f\n", idle, busy, open);
            std::fflush(out);
            disc_->close();
            open = OpenTime(makeDisc);
        }
        std::fclose(out);
        QCoreApplication::exit(failures == 0 ? 0 : 3);
    }

    // The findings are not in yet; the same text in a window that checks on its own thread.
    bool Checking() const
    {
        return findings_->count() == 1 && findings_->item(0)->text() == QString::fromUtf8("Checking\u2026");
    }

    // From the click to the disc window's first frame.
    double OpenTime(QAbstractButton* makeDisc)
    {
        painted_ = {};
        awaitedPaint_ = [](QWidget* widget) { return widget->window()->objectName() == QLatin1String("DiscWindow"); };
        const Clock::time_point clicked = Clock::now();
        makeDisc->click();
        Until([this] { return painted_ != Clock::time_point(); });
        QWidget* disc = TopLevel("DiscWindow");
        disc->activateWindow();
        Until([disc] { return disc->isActiveWindow(); });
        return MillisecondsBetween(clicked, painted_);
    }

    // From the Tab to the frame that shows the focus moved on, the window idle
    // or, during, just after Check again began; -1 when the check had ended first.
    double TabTime(bool during)
    {
        Until([this] { return !Checking(); });
        QWidget* before = disc_->focusWidget();
        painted_ = {};
        std::atomic<Clock::rep> posted = 0;
        std::thread key([this, &posted] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            posted = Clock::now().time_since_epoch().count();
            QCoreApplication::postEvent(disc_, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
            QCoreApplication::postEvent(disc_, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier));
        });
        // The check's own paints do not count: only the control the focus went to.
        awaitedPaint_ = [this, before, &posted](QWidget* widget) {
            return posted != 0 && widget == disc_->focusWidget() && widget != before;
        };
        Clock::time_point clickDone;
        if (during) {
            checkAgain_->click();
            clickDone = Clock::now();
        }
        Until([this] { return painted_ != Clock::time_point(); });
        const bool stillChecking = Checking();
        key.join();
        const Clock::time_point keyTime{Clock::duration(posted.load())};
        if (during && !stillChecking && clickDone < keyTime)
            return -1;
        return MillisecondsBetween(keyTime, painted_);
    }

    bool started_ = false;
    std::function<bool(QWidget*)> awaitedPaint_;
    Clock::time_point painted_;
    QWidget* disc_ = nullptr;
    QListWidget* findings_ = nullptr;
    QAbstractButton* checkAgain_ = nullptr;
};

// Runs inside the application object's constructor.
void Drive()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new Driver(application));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Drive)
