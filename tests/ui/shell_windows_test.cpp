/*
 * Drives the startup splash, the large-fonts message, the about box and the goodbye screen as real
 * widgets. Recorder fakes stand in for dialogs, records and the window host. Each test builds a
 * presenter over a SharedState and the fakes, wraps it in its window and shows it. It then checks
 * labels found by object name, window flags and sizes, and what the fakes recorded. Timers are
 * stopped and ticked by hand so the splash sequence runs without real seconds passing, and
 * save_shot stores a picture once a layout is checked.
 */
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "about_window.h"
#include "goodbye_window.h"
#include "qt_platform.h"
#include "shell/large_fonts.h"
#include "startup_window.h"
#include "support/fake_records.h"
#include "support/fakes.h"
#include "support/window_shots.h"

using namespace varodex;
using varodex::testing::DialogRecorder;
using varodex::testing::WindowRecorder;

namespace {

// Returns null when no QLabel child carries that object name.
QLabel* label(QWidget& window, const char* name) {
    return window.findChild<QLabel*>(QLatin1String(name));
}

// Left-clicks at a point given in the widget's own coordinates.
void click_at(QWidget* widget, QPoint where) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, where);
}

}  // namespace

class ShellWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void splash_hands_over_to_sign_in_after_three_ticks() {
        SharedState state;
        DialogRecorder dialogs;
        testing::FakeRecords records;
        records.add_player("Ada");
        WindowRecorder windows;
        // The recorder must already list the startup window as open so the handover can be seen
        // closing it.
        windows.show_window(WindowKind::startup);
        ui::StartupWindow splash(std::make_shared<StartupPresenter>(state, dialogs, records,
                                                                    windows, DisplayScale{96, 1}));
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));

        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.size(), QSize(536, 284));
        QCOMPARE(label(splash, "title_label")->text(), QStringLiteral("Varodex"));
        QCOMPARE(label(splash, "title_label")->geometry(), QRect(24, 65, 489, 65));
        QCOMPARE(label(splash, "maker_label")->text(), QStringLiteral("Brindlemark's"));
        // The players are read once the splash's first frame is out.
        QTRY_COMPARE(records.count_of("ensure"), 1);
        QVERIFY(dialogs.shown.empty());
        QCOMPARE(state.player_count, 1);
        testing::save_shot(splash, QStringLiteral("splash.png"));

        // A one-second timer, ticked here by hand.
        QVERIFY(splash.timer().isActive());
        QCOMPARE(splash.timer().interval(), ui::StartupWindow::tick_milliseconds);
        // Stopping the real timer first keeps its own ticks from mixing with the ticks driven by
        // hand.
        splash.timer().stop();
        splash.timer_tick();
        splash.timer_tick();
        // Two ticks are not enough: the timer stays active until the third tick opens sign-in,
        // closes the startup window and stops itself.
        QVERIFY(!windows.is_open(WindowKind::sign_in));
        QVERIFY(splash.timer().isActive());
        splash.timer_tick();
        QVERIFY(windows.is_open(WindowKind::sign_in));
        QVERIFY(!windows.is_open(WindowKind::startup));
        QVERIFY(!splash.timer().isActive());
        QCOMPARE(splash.presenter().splash_ticks(), 3);
    }

    // At a scale of 144 the large-fonts question comes up during construction, before show.
    // Answering no ends the program at once, so no records are read, the timer never starts and no
    // tick is counted.
    void no_to_large_fonts_ends_before_anything_is_read() {
        SharedState state;
        DialogRecorder dialogs;
        dialogs.answers = {DialogButton::no};
        testing::FakeRecords records;
        records.add_player("Ada");
        WindowRecorder windows;
        ui::StartupWindow splash(std::make_shared<StartupPresenter>(state, dialogs, records,
                                                                    windows, DisplayScale{144, 1}));
        QVERIFY(splash.program_ended());
        QVERIFY(windows.ended);
        QCOMPARE(records.count_of("ensure"), 0);
        QCOMPARE(dialogs.shown.size(), std::size_t{1});
        QVERIFY(!splash.timer().isActive());
        QCOMPARE(splash.presenter().splash_ticks(), 0);
    }

    void large_fonts_message_box_shows_eleven_lines() {
        QString shown_text;
        QString shown_title;
        // The single-shot timer fires once the modal box's event loop is running. It copies the
        // box's text and title, then clicks Yes so show_message can return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shown_text = box->text();
            shown_title = box->windowTitle();
            box->button(QMessageBox::Yes)->click();
        });
        ui::QtDialogs dialogs;
        const DialogButton answer = dialogs.show_message(large_fonts_message());
        QCOMPARE(answer, DialogButton::yes);
        QCOMPARE(shown_title, QStringLiteral("Please Change Screen Resolution"));
        // Splitting on newline must give 11 lines, with blank lines at indexes 1 and 8 and the
        // advice in the last line. No carriage returns may remain in the text.
        const QStringList lines = shown_text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[8], QString());
        QCOMPARE(lines[10], QStringLiteral("Click on no if you'd like to exit the game and adjust "
                                           "your screen settings"));
        QVERIFY(!shown_text.contains(QLatin1Char('\r')));
    }

    void about_box_closes_on_its_background_title_and_maker_only() {
        WindowRecorder windows;
        windows.show_window(WindowKind::about);
        ui::AboutWindow about(std::make_shared<AboutBox>(windows));
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.windowTitle(), QStringLiteral(" About Varodex"));
        QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(label(about, "maker_label")->text(), QStringLiteral("Brindlemark's"));
        QCOMPARE(label(about, "title_label")->text(), QStringLiteral("Varodex"));
        QCOMPARE(label(about, "version_label")->text(), QStringLiteral("Version 4.0"));
        QCOMPARE(label(about, "company_label")->text(), QStringLiteral("Brindlemark"));
        testing::save_shot(about, QStringLiteral("about.png"));

        // Clicks on the version and company labels must leave the box open.
        click_at(label(about, "version_label"), QPoint(240, 10));
        click_at(label(about, "company_label"), QPoint(240, 10));
        QVERIFY(windows.is_open(WindowKind::about));

        // The title, the maker label and the bare background each close the box. The recorder
        // reopens it between clicks so each target is tested on its own.
        click_at(label(about, "title_label"), QPoint(240, 30));
        QVERIFY(!windows.is_open(WindowKind::about));
        windows.show_window(WindowKind::about);
        click_at(label(about, "maker_label"), QPoint(20, 15));
        QVERIFY(!windows.is_open(WindowKind::about));
        windows.show_window(WindowKind::about);
        click_at(&about, QPoint(10, 270));
        QVERIFY(!windows.is_open(WindowKind::about));
    }

    void goodbye_greets_and_exit_ends_the_program() {
        SharedState state;
        state.first_name = "Ada";
        WindowRecorder windows;
        ui::GoodbyeWindow goodbye(std::make_shared<GoodbyePresenter>(state, windows));
        goodbye.show();
        QVERIFY(QTest::qWaitForWindowExposed(&goodbye));
        QCOMPARE(goodbye.windowTitle(), QStringLiteral("  Varodex"));
        QCOMPARE(label(goodbye, "goodbye_label")->text(), QStringLiteral("Goodbye, Ada!!!"));
        QCOMPARE(label(goodbye, "enjoy_label")->text(),
                 QStringLiteral("Hope you enjoyed playing!"));
        auto* exit_button = goodbye.findChild<QPushButton*>(QStringLiteral("CONTINUE_COMMAND"));
        QCOMPARE(exit_button->text(), QStringLiteral("Exit"));
        // The greeting, the enjoy line and the Exit button must be stacked top to bottom in that
        // order.
        QVERIFY(label(goodbye, "goodbye_label")->y() < label(goodbye, "enjoy_label")->y());
        QVERIFY(label(goodbye, "enjoy_label")->y() < exit_button->y());
        testing::save_shot(goodbye, QStringLiteral("goodbye.png"));

        // The program must not end until Exit is clicked.
        QVERIFY(!windows.ended);
        QTest::mouseClick(exit_button, Qt::LeftButton);
        QVERIFY(windows.ended);
    }

    // With no first name set, the greeting keeps an empty gap. Closing the window from its close
    // box ends the program just as Exit does.
    void closing_the_goodbye_screen_ends_the_program() {
        SharedState state;
        WindowRecorder windows;
        ui::GoodbyeWindow goodbye(std::make_shared<GoodbyePresenter>(state, windows));
        goodbye.show();
        QCOMPARE(label(goodbye, "goodbye_label")->text(), QStringLiteral("Goodbye, !!!"));
        goodbye.close();
        QVERIFY(windows.ended);
    }
};

// Creates the application object and runs every private slot in declaration order.
QTEST_MAIN(ShellWindowsTest)
#include "shell_windows_test.moc"
