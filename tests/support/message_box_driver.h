// Answers the next message box the program shows as a player would: a key or the close box.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

namespace varodex::testing {

enum class BoxAnswer { escape, close_box, enter };

// Waits (in the box's own event loop) for a modal message box, then answers it once.
class MessageBoxDriver {
public:
    explicit MessageBoxDriver(BoxAnswer answer) : answer_(answer) {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            poll_.stop();
            answered_ = true;
            switch (answer_) {
                case BoxAnswer::escape: QTest::keyClick(box, Qt::Key_Escape); break;
                case BoxAnswer::close_box: box->close(); break;
                case BoxAnswer::enter: QTest::keyClick(box, Qt::Key_Return); break;
            }
        });
        poll_.start();
    }

    bool answered() const { return answered_; }

private:
    BoxAnswer answer_;
    QTimer poll_;
    bool answered_ = false;
};

}  // namespace varodex::testing
