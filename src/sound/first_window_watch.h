// Calls a function once, after the first window's first paint.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace varodex::ui {

// Loading the sounds must not delay the first window: they are loaded once it has painted.
class FirstWindowWatch : public QObject {
public:
    explicit FirstWindowWatch(std::function<void()> loaded) : loaded_(std::move(loaded)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, loaded_);
        }
        return false;
    }

private:
    std::function<void()> loaded_;
};

}  // namespace varodex::ui
