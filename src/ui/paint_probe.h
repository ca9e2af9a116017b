// For the start-up benchmark only: with VARODEX_EXIT_AFTER_PAINT set to a window's object
// name, the program prints the monotonic clock in nanoseconds as that window finishes its
// first paint, and ends at once. Without the variable nothing is watched.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace varodex::ui {

class PaintProbe : public QObject {
public:
    explicit PaintProbe(QByteArray window) : window_(std::move(window)) {}

    // Watches the application when the variable is set; the probe lives until the program ends.
    static void install_from_environment() {
        const QByteArray window = qgetenv("VARODEX_EXIT_AFTER_PAINT");
        if (window.isEmpty()) return;
        qApp->installEventFilter(new PaintProbe(window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() || widget->objectName().toUtf8() != window_) return false;
        qApp->removeEventFilter(this);
        // The window paints, then its backing store is flushed to the screen in the same
        // pass; the clock is read on the next turn of the event loop, after both.
        QMetaObject::invokeMethod(
            this,
            [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("painted %lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                std::_Exit(0);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QByteArray window_;
};

}  // namespace varodex::ui
