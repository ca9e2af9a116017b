/*
 * Tests the end-of-game summary window: its score labels, the two rank ladders and their
 * animation, the promotion panel, the buttons and the menu. Fakes stand in for records, sounds,
 * dialogs and the window host. open_after seeds the fake records with scores for the current
 * player and takes the last score as the final one. It then builds the presenter and window and
 * records the summary as the only open window. The animation and promotion timers are stopped and
 * driven by hand through animation_tick and promotion_wait_over, so results do not depend on wall
 * time. init resets the state and fakes before each test, so every test starts with the same
 * player.
 */
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "qt_platform.h"
#include "summary_window.h"
#include "support/fake_records.h"
#include "support/fakes.h"
#include "support/message_box_driver.h"
#include "support/window_shots.h"

using namespace varodex;

namespace {

// Closes the real window when the presenter asks, as the program's window host does.
class ClosingHost : public testing::WindowRecorder {
public:
    // The recorder's bookkeeping runs first. The real widget is then closed only for the summary
    // kind, and only while the QPointer still points at a live widget; it turns null once that
    // widget is destroyed.
    void close_window(WindowKind kind) override {
        WindowRecorder::close_window(kind);
        if (kind == WindowKind::summary && summary) summary->close();
    }
    QPointer<QWidget> summary;
};

// A missing label yields a "<no name>" string instead of null, so a comparison fails showing the
// name rather than crashing.
QString label_text(QWidget& window, const char* name) {
    auto* label = window.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Absent and hidden widgets both count as not shown. isVisible is false while any parent is
// hidden, so a label inside a hidden panel is not shown either.
bool shown(QWidget& window, const char* name) {
    auto* widget = window.findChild<QWidget*>(QLatin1String(name));
    return widget != nullptr && widget->isVisible();
}

// Returns the first action under the menu bar whose text matches exactly, or null. Captions must
// match spacing too, such as the two spaces around a level number.
QAction* menu_action(QMainWindow& window, const QString& caption) {
    for (QAction* action : window.menuBar()->findChildren<QAction*>()) {
        if (action->text() == caption) return action;
    }
    return nullptr;
}

}  // namespace

class SummaryWindowTest : public QObject {
    Q_OBJECT

    SharedState state;
    testing::FakeRecords records;
    testing::SoundRecorder sounds;
    testing::DialogRecorder dialogs;
    // A ClosingHost rather than a plain recorder, so the presenter's request to close the summary
    // reaches the real widget.
    ClosingHost windows;

    // The last score is the game just played and becomes final_score, so every call passes at
    // least one score. Passing boxes swaps the recorder for another Dialogs, such as real
    // QtDialogs.
    std::unique_ptr<ui::SummaryWindow> open_after(const std::vector<int>& scores,
                                                  Dialogs* boxes = nullptr) {
        records.add_games(state.player_name, state.game_code, state.time_trial_game,
                          state.way_to_play, scores);
        state.final_score = scores.back();
        auto window = std::make_unique<ui::SummaryWindow>(std::make_shared<SummaryPresenter>(
            state, SummaryPorts{records, sounds, boxes ? *boxes : dialogs, windows}));
        // The host gets the widget before show, so a close request made while the window is
        // opening can still reach it.
        windows.summary = window.get();
        // Replaces whatever set of open windows an earlier test left with the summary alone.
        windows.open = {WindowKind::summary};
        window->show();
        return window;
    }

    // The ladder animation as `milliseconds` of its timer would run it, ticked by hand.
    static void run_animation(ui::SummaryWindow& window, int milliseconds) {
        // Stops the real timer so only hand ticks count. The tick count is milliseconds divided by
        // the animation interval, using integer division.
        window.animation_timer().stop();
        for (int t = 0; t < milliseconds / SummaryPresenter::animation_interval_ms; ++t) {
            window.animation_tick();
        }
    }

    // Ticks the ladder animation by hand until `seen` holds, for at most `milliseconds` of
    // its timer: the reached rungs blink, so a picture of them waits for a lit moment.
    template <typename Seen>
    static bool animate_until(ui::SummaryWindow& window, int milliseconds, Seen seen) {
        window.animation_timer().stop();
        for (int t = 0; t < milliseconds / SummaryPresenter::animation_interval_ms; ++t) {
            // Checks before each tick, so a condition that already holds takes no ticks. It checks
            // once more after the last tick.
            if (seen()) return true;
            window.animation_tick();
        }
        return seen();
    }

private slots:
    void init() {
        state = SharedState{};
        state.player_name = "Maya Ortiz";
        state.first_name = "Maya";
        records.reset();
        sounds.clear();
        dialogs = testing::DialogRecorder{};
        windows.events.clear();
    }

    void first_summary_hides_the_average_and_second_ladder() {
        // With a single game there is no average, so the last-games panel, its ladder and the
        // promotion panel stay hidden while the first ladder shows.
        auto window = open_after({1060});
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Varodex              Practice Game               "
                                "z = Maximum(x,y) or z = Minimum(x,y)"));
        QCOMPARE(window->centralWidget()->size(), QSize(640, 424));
        QCOMPARE(label_text(*window, "player_score"), QStringLiteral(" 1060"));
        QCOMPARE(label_text(*window, "level_number_label"), QStringLiteral(" LEVEL 1"));
        QVERIFY(!shown(*window, "last_panel"));
        QVERIFY(!shown(*window, "your_last_10_game_container"));
        QVERIFY(!shown(*window, "Promotion_screen_container"));
        QVERIFY(shown(*window, "rank_name_label_7"));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Once the window is active, keyboard focus starts on the play-again button.
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("PLAY_AGAIN_COMMAND"))->hasFocus());
        testing::save_shot(*window, QStringLiteral("summary_first.png"));
    }

    void summary_with_both_ladders_and_an_average() {
        state.game_code = 205;
        state.way_to_play = choose_formula_way;
        // Six scores sum to 6025, and 6025 / 6 is about 1004.2, so the average label reads 1004.
        // The high scores are listed from highest to lowest.
        auto window = open_after({870, 1120, 940, 1010, 1180, 905});
        QCOMPARE(label_text(*window, "your_last_10_game_label"),
                 QStringLiteral("YOUR LAST  6 GAME"));
        QCOMPARE(label_text(*window, "player_average_score"), QStringLiteral(" 1004"));
        QCOMPARE(label_text(*window, "rank_for_10_label"),
                 QStringLiteral("For Your Last  6 Games"));
        QCOMPARE(
            label_text(*window, "high_scores_label"),
            QStringLiteral("Your Highest Scores:   1180    1120    1010    940    905    870   "));
        QCOMPARE(label_text(*window, "rank_name_label_11"), QStringLiteral("  1000   CALCULATOR"));
        QVERIFY(shown(*window, "last_panel"));
        // The timer climbs the ladders: rank 2 and rank 3 are reached within 2 seconds.
        QVERIFY(window->animation_timer().isActive());
        QCOMPARE(window->animation_timer().interval(), SummaryPresenter::animation_interval_ms);
        // Two seconds of hand ticks must carry the game ladder to at least step 3.
        run_animation(*window, 2000);
        QVERIFY(window->presenter().game_step() >= 3);
        QAction* level_two =
            menu_action(*window, QStringLiteral("Level  2  Any of three functions"));
        QVERIFY(level_two != nullptr);
        // The level two menu entry is present but disabled for this game.
        QVERIFY(!level_two->isEnabled());
        // For the picture: both ladders arrived, their reached rungs lit.
        const SummaryPresenter& p = window->presenter();
        QCOMPARE(p.game_rank(), 2);
        QCOMPARE(p.average_rank(), 3);
        // The reached rungs blink, so this ticks for up to four more seconds until both ladders
        // have passed their ranks and their top reached rungs are lit at the same moment.
        QVERIFY(animate_until(*window, 4000, [&] {
            return p.game_step() > 2 && p.average_step() > 3 &&
                   shown(*window, "rank_name_label_2") && shown(*window, "rank_name_label_11");
        }));
        QVERIFY(shown(*window, "rank_name_label_10"));
        testing::save_shot(*window, QStringLiteral("summary_ladders.png"));
    }

    void promotion_panel_covers_the_window_then_goes() {
        // Twelve scores: the oldest is 0, ten are 850 and the final one is 1350, enough to show
        // the promotion panel with old and new ranks.
        std::vector<int> scores(12, 850);
        scores[0] = 0;
        scores[11] = 1350;
        auto window = open_after(scores);
        QVERIFY(shown(*window, "Promotion_screen_container"));
        QCOMPARE(label_text(*window, "congratulations_label"),
                 QStringLiteral("Congratulations, Maya!!!!"));
        QCOMPARE(label_text(*window, "old_rank_label"),
                 QStringLiteral("Your old rank was PLAYER."));
        QCOMPARE(label_text(*window, "new_rank_label"),
                 QStringLiteral("Your new rank is VETERAN."));
        QVERIFY(window->promotion_timer().isActive());
        // The promotion panel waits on a single-shot 10000 ms timer.
        QVERIFY(window->promotion_timer().isSingleShot());
        QCOMPARE(window->promotion_timer().interval(), 10000);
        testing::save_shot(*window, QStringLiteral("summary_promotion.png"));
        // The window handles events during the wait: the ladders tick meanwhile.
        window->promotion_timer().stop();
        run_animation(*window, 2000);
        QVERIFY(window->presenter().game_step() >= 2);
        QVERIFY(shown(*window, "Promotion_screen_container"));
        // Calling the timeout handler by hand is what hides the panel; the animation ticks alone
        // left it up.
        window->promotion_wait_over();
        QVERIFY(!shown(*window, "Promotion_screen_container"));
    }

    void a_menu_used_during_the_promotion_wait_leaves_safely() {
        // Eleven scores ending at 1400 put the window in the promotion wait before the menu is
        // used.
        std::vector<int> scores(11, 850);
        scores.back() = 1400;
        auto window = open_after(scores);
        QVERIFY(window->presenter().promotion_waiting());
        QAction* time_trial = menu_action(*window, QStringLiteral("Time Trial Game"));
        QVERIFY(time_trial != nullptr);
        // Choosing Time Trial mid-wait must hide the window, stop both timers, open the game
        // screen without asking anything and set time_trial_game.
        time_trial->trigger();
        QVERIFY(!window->isVisible());
        QVERIFY(!window->promotion_timer().isActive());
        QVERIFY(!window->animation_timer().isActive());
        QVERIFY(windows.is_open(WindowKind::game_screen));
        QVERIFY(dialogs.shown.empty());
        QVERIFY(state.time_trial_game);
    }

    void play_again_button_opens_the_game_screen() {
        auto window = open_after({900});
        // Clicking play again hides the summary, opens the game screen and plays exactly one click
        // sound.
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("PLAY_AGAIN_COMMAND")),
                          Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QVERIFY(windows.is_open(WindowKind::game_screen));
        QCOMPARE(sounds.count(SoundEffect::click), std::size_t{1});
    }

    void enter_presses_the_focused_play_again_button() {
        auto window = open_after({900});
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* again = window->findChild<QPushButton*>(QStringLiteral("PLAY_AGAIN_COMMAND"));
        QVERIFY(again->hasFocus());
        // Return on the focused button acts like a click: same window change, same single click
        // sound.
        QTest::keyClick(again, Qt::Key_Return);
        QVERIFY(!window->isVisible());
        QVERIFY(windows.is_open(WindowKind::game_screen));
        QCOMPARE(sounds.count(SoundEffect::click), std::size_t{1});
    }

    // Escape or the close box on the advance message is Cancel: nothing changes.
    void escape_on_the_advance_message_keeps_the_summary_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("advances");
        QTest::newRow("escape") << int(testing::BoxAnswer::escape) << false;
        QTest::newRow("close box") << int(testing::BoxAnswer::close_box) << false;
        QTest::newRow("enter") << int(testing::BoxAnswer::enter) << true;
    }

    void escape_on_the_advance_message_keeps_the_summary() {
        QFETCH(int, answer);
        QFETCH(bool, advances);
        ui::QtDialogs boxes;
        // Real QtDialogs are used here, with the driver answering the box that the advance button
        // raises.
        auto window = open_after({900}, &boxes);
        testing::MessageBoxDriver driver(static_cast<testing::BoxAnswer>(answer));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("advance_level_command")),
                          Qt::LeftButton);
        QVERIFY(driver.answered());
        QCOMPARE(window->isVisible(), !advances);
        QCOMPARE(windows.is_open(WindowKind::game_screen), advances);
        // Only an Enter answer advances, which switches way_to_play to figure_formula_way. Escape
        // and the close box leave the default calculate_value_way.
        QCOMPARE(state.way_to_play, advances ? figure_formula_way : calculate_value_way);
    }

    void time_trial_summary_shows_its_own_ladder() {
        set_game_kind(state, time_trial_kind);
        state.game_code = 212;
        state.way_to_play = figure_formula_way;
        // Four time-trial scores sum to 2670 and the average label reads 667. The game ranks 7 on
        // its ladder and the average ranks 4.
        auto window = open_after({320, 610, 480, 1260});
        QCOMPARE(label_text(*window, "level_label"), QStringLiteral("Time Trial Game"));
        QCOMPARE(label_text(*window, "level_number_label"), QStringLiteral(" LEVEL 12"));
        QCOMPARE(label_text(*window, "rank_name_label_3"), QStringLiteral("    450   CALCULATOR"));
        QCOMPARE(label_text(*window, "rank_name_label_15"), QStringLiteral("  1250   SAVANTOR"));
        QCOMPARE(label_text(*window, "player_average_score"), QStringLiteral(" 667"));
        QCOMPARE(window->presenter().game_rank(), 7);
        QCOMPARE(window->presenter().average_rank(), 4);
        // Ticks until the average ladder has passed rank 4 and rung 12 is lit, so the picture
        // catches a lit moment.
        QVERIFY(animate_until(*window, 4000, [&] {
            return window->presenter().average_step() > 4 && shown(*window, "rank_name_label_12");
        }));
        testing::save_shot(*window, QStringLiteral("summary_time_trial.png"));
    }

    void close_box_asks_and_no_keeps_the_window() {
        auto window = open_after({900});
        dialogs.answers = {DialogButton::no};
        // Answered no, the close is refused: the window stays visible and its animation keeps
        // running.
        window->close();
        QVERIFY(window->isVisible());
        QVERIFY(window->animation_timer().isActive());
        dialogs.answers = {DialogButton::yes};
        // Answered yes, the window hides and goodbye opens, with one question per close attempt,
        // two in all.
        window->close();
        QVERIFY(!window->isVisible());
        QCOMPARE(dialogs.shown.size(), std::size_t{2});
        QVERIFY(windows.is_open(WindowKind::goodbye));
    }

    void exit_menu_asks_once() {
        auto window = open_after({900});
        dialogs.answers = {DialogButton::yes};
        // The Exit menu asks the quit question once, not a second time through the close that
        // follows.
        menu_action(*window, QStringLiteral("Exit"))->trigger();
        QVERIFY(!window->isVisible());
        QCOMPARE(dialogs.shown.size(), std::size_t{1});
        QVERIFY(windows.is_open(WindowKind::goodbye));
    }

    void sound_off_keeps_the_summary_and_ticks_off() {
        auto window = open_after({900});
        QAction* on = menu_action(*window, QStringLiteral("On"));
        QAction* off = menu_action(*window, QStringLiteral("Off"));
        // Sound off keeps the summary open and ticks Off while unticking On.
        off->trigger();
        QVERIFY(window->isVisible());
        QVERIFY(off->isChecked());
        QVERIFY(!on->isChecked());
        off->trigger();  // Qt would untick it; the summary keeps it ticked
        QVERIFY(off->isChecked());
        // The second trigger leaves sound off in the shared state.
        QVERIFY(!state.sound_on);
    }
};

// Creates the application object and runs every private slot in declaration order.
QTEST_MAIN(SummaryWindowTest)
#include "summary_window_test.moc"
