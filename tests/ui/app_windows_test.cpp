// The program's window flow in Qt: the core App opens and closes presenters, AppWindows puts
// a real window up for each and takes it away, and the windows' own closing runs through
// the views' close handlers.
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app_windows.h"
#include "game/game_screen.h"
#include "game_window.h"
#include "shell/app.h"
#include "startup_window.h"
#include "support/fake_records.h"
#include "support/fakes.h"

using namespace varodex;

class AppWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets fresh fakes and a fresh App; the windows are made first because the App is
    // given their pointer, and attach then links the windows back to the App.
    void init() {
        dialogs_ = {};
        records_.reset();
        windows_ = std::make_unique<ui::AppWindows>();
        app_ = std::make_unique<App>(
            AppPorts{clock_, random_, sounds_, dialogs_, printer_, records_, DisplayScale{96, 1},
                     [](int topic) { return "topic " + std::to_string(topic) + "\r\n"; }},
            windows_.get());
        windows_->attach(*app_);
    }

    void cleanup() {
        // The windows hold their presenters, which refer to the program's state.
        QList<QPointer<QWidget>> windows;
        // QPointers are kept because deleting one window can delete another; a pointer cleared
        // that way gives null, and deleting null does nothing.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->parentWidget()) windows.append(widget);
        }
        for (const QPointer<QWidget>& widget : windows) delete widget.data();
        // The App goes before the windows because it was handed their pointer.
        app_.reset();
        windows_.reset();
    }

    // Closing the splash ends the program at once; the window's removal may wait for the event
    // loop, hence QTRY for is_open.
    void closing_the_splash_early_ends_the_run() {
        app_->start();
        QWidget* splash = windows_->window(WindowKind::startup);
        QVERIFY(splash);
        splash->close();
        QVERIFY(app_->program_ended());
        QTRY_VERIFY(!app_->is_open(WindowKind::startup));
        QVERIFY(!app_->is_open(WindowKind::sign_in));
    }

    void sign_in_hands_over_to_the_game_without_asking() {
        start_and_sign_in("Jo Smith");
        // Nothing is asked: signing in with a new name opens the game with no message box.
        QVERIFY(dialogs_.shown.empty());
        QVERIFY(!app_->program_ended());
        QVERIFY(windows_->window(WindowKind::game_screen));
        QVERIFY(!windows_->window(WindowKind::sign_in));
    }

    // Each window is opened from its menu, closed by its close box, then opened again, to show
    // that closing freed the presenter and a new one can be made.
    void closed_help_and_about_let_their_presenters_go() {
        start_and_sign_in("Jo Smith");
        for (const WindowKind kind : {WindowKind::help, WindowKind::about}) {
            if (kind == WindowKind::help) {
                app_->game_screen()->menu_click("scoring_menu");
            } else {
                app_->game_screen()->menu_click("about_menu");
            }
            QPointer<QWidget> first = windows_->window(kind);
            QVERIFY(first && first->isVisible());
            QVERIFY(app_->is_open(kind));

            first->close();  // its close box
            // The window is only deleted once the event loop runs, so this waits for it.
            QTRY_VERIFY(first.isNull());
            QVERIFY(!app_->is_open(kind));
            QVERIFY(!windows_->window(kind));

            app_->show_window(kind);
            QVERIFY(windows_->window(kind) && windows_->window(kind)->isVisible());
            QVERIFY(app_->is_open(kind));
        }
        QVERIFY(dialogs_.shown.empty());
    }

    // The menu click restarts the game screen: the old window must stop both timers and hide
    // before it goes, and the weak pointer shows nothing else still holds its presenter.
    void a_restarted_game_screen_never_ticks_its_old_presenter() {
        start_and_sign_in("Jo Smith");
        QPointer<ui::GameWindow> old_window =
            qobject_cast<ui::GameWindow*>(windows_->window(WindowKind::game_screen));
        QVERIFY(old_window);
        const std::weak_ptr<GameScreen> old_presenter = app_->game_screen();
        app_->game_screen()->menu_click("ways_play_menu", figure_formula_way);

        QVERIFY(dialogs_.shown.empty());
        auto* fresh = qobject_cast<ui::GameWindow*>(windows_->window(WindowKind::game_screen));
        QVERIFY(fresh && fresh != old_window);
        if (old_window) {
            QVERIFY(!old_window->isVisible());
            QVERIFY(!old_window->game_timer().isActive());
            QVERIFY(!old_window->feedback_timer().isActive());
        }
        QTRY_VERIFY(old_window.isNull());
        // Expiring needs the old window deleted first, as it holds the presenter.
        QTRY_VERIFY(old_presenter.expired());
        // The fresh screen waits for Start with no timer running; Start sets its own going.
        QVERIFY(!fresh->game_timer().isActive());
        QWidget* start = fresh->findChild<QWidget*>(QStringLiteral("start_image"));
        QVERIFY(start);
        QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
        QVERIFY(fresh->game_timer().isActive());
    }

    // With Yes as the answer, the close box asks exactly one question and puts up the goodbye
    // screen; the program ends only when its button is clicked.
    void quitting_by_the_close_box_asks_once_and_says_goodbye() {
        start_and_sign_in("Jo Smith");
        QPointer<QWidget> game = windows_->window(WindowKind::game_screen);
        dialogs_.answers = {DialogButton::yes};
        game->close();
        QCOMPARE(dialogs_.shown.size(), std::size_t{1});
        QCOMPARE(dialogs_.shown[0].title, std::string("Quit?"));
        QTRY_VERIFY(game.isNull());
        QVERIFY(!app_->is_open(WindowKind::game_screen));
        QWidget* goodbye = windows_->window(WindowKind::goodbye);
        QVERIFY(goodbye && goodbye->isVisible());
        QVERIFY(!app_->program_ended());

        auto* exit_button = goodbye->findChild<QPushButton*>(QStringLiteral("CONTINUE_COMMAND"));
        QTest::mouseClick(exit_button, Qt::LeftButton);
        QVERIFY(app_->program_ended());
        QCOMPARE(dialogs_.shown.size(), std::size_t{1});
    }

    // Quit, Yes at sign-in: the goodbye screen is up and sign-in is gone, so a double click
    // on a name behind it opens no game.
    void quit_at_sign_in_takes_sign_in_away() {
        // One saved player, so the sign-in list shows a single row.
        records_.add_games("Ann Lee", 101, false, 0, {900});
        app_->start();
        // Three startup ticks take the splash away and bring up sign-in, as start_and_sign_in also
        // checks.
        for (int tick = 0; tick < 3; ++tick) app_->startup()->timer_tick();
        QPointer<QWidget> sign_in = windows_->window(WindowKind::sign_in);
        QVERIFY(sign_in);
        auto* list = sign_in->findChild<QListView*>(QStringLiteral("player_name_list"));
        auto* exit_button = sign_in->findChild<QPushButton*>(QStringLiteral("exit_command"));
        QVERIFY(list && exit_button);
        QCOMPARE(list->model()->rowCount(), 1);
        // Selecting the row sets up the case where a double click would choose this player.
        list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Select);

        dialogs_.answers = {DialogButton::yes};
        QTest::mouseClick(exit_button, Qt::LeftButton);
        QVERIFY(app_->is_open(WindowKind::goodbye));
        QVERIFY(!app_->is_open(WindowKind::sign_in));
        // The QPointer may already be null if the window was deleted, so each use is guarded.
        if (sign_in) QVERIFY(!sign_in->isVisible());
        if (sign_in) {
            // Events still on their way to the list before it goes.
            const QRect row = list->visualRect(list->model()->index(0, 0));
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        }
        QVERIFY(!app_->is_open(WindowKind::game_screen));
        // The sign-in window is deleted later, so this waits for the event loop.
        QTRY_VERIFY(sign_in.isNull());
        // The double click must not have opened a game or asked anything.
        QCOMPARE(dialogs_.shown.size(), std::size_t{1});  // the quit question only
        QVERIFY(windows_->window(WindowKind::goodbye)->isVisible());
        QVERIFY(!app_->program_ended());
    }

private:
    // A failed QVERIFY here returns only from this helper; the failure is recorded and the calling
    // test carries on.
    void start_and_sign_in(const QString& name) {
        app_->start();
        for (int tick = 0; tick < 3; ++tick) app_->startup()->timer_tick();
        QWidget* sign_in = windows_->window(WindowKind::sign_in);
        QVERIFY(sign_in);
        QVERIFY(!windows_->window(WindowKind::startup));
        auto* textbox = sign_in->findChild<QLineEdit*>(QStringLiteral("player_name_textbox"));
        QVERIFY(textbox);
        QTest::keyClicks(textbox, name);
        QTest::keyClick(textbox, Qt::Key_Return);
        QVERIFY(app_->is_open(WindowKind::game_screen));
        QVERIFY(!app_->is_open(WindowKind::sign_in));
    }

    testing::ManualClock clock_;
    // A fixed seed, so each run draws the same problems.
    testing::SeededRandom random_{3};
    testing::SoundRecorder sounds_;
    testing::DialogRecorder dialogs_;
    testing::PrinterRecorder printer_;
    testing::FakeRecords records_;
    std::unique_ptr<ui::AppWindows> windows_;
    std::unique_ptr<App> app_;
};

QTEST_MAIN(AppWindowsTest)
#include "app_windows_test.moc"
