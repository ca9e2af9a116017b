// The view runs a timer only while a tick of it could change something: a tick the presenter
// says is not needed must leave the screen and the sounds exactly as they were.
#include <gtest/gtest.h>

#include "game_screen_fixture.h"

namespace varodex::testing {
namespace {

struct NeedCase {
    const char* name;
    int way;
    bool time_trial;
};

void PrintTo(const NeedCase& c, std::ostream* os) {
    *os << c.name;
}

class TimerNeed : public GameScreenTest, public ::testing::WithParamInterface<NeedCase> {
protected:
    // The game screen of the case's way and kind, hints after 5 s.
    void open_case_game() {
        state.way_to_play = GetParam().way;
        state.time_trial_game = GetParam().time_trial;
        state.game_kind = GetParam().time_trial ? time_trial_kind : ten_problem_kind;
        state.hint_delay = 5;
        open();
    }
    // Both timers tick; one that is not needed must change nothing.
    void checked_tick() {
        clock.seconds = std::round((clock.seconds + 0.1) * 1000) / 1000;
        check(
            screen->game_timer_needed(), [this] { screen->game_timer_tick(); }, "game");
        check(
            screen->feedback_timer_needed(), [this] { screen->feedback_timer_tick(); }, "feedback");
    }
    template <typename Tick>
    void check(bool needed, Tick tick, const char* which) {
        if (needed) {
            tick();
            ++needed_ticks;
            return;
        }
        const GameScreenControls before = controls();
        const std::size_t played = sounds.played.size();
        const int beeps = sounds.beeps;
        tick();
        EXPECT_TRUE(controls() == before) << which << " tick at " << clock.seconds;
        EXPECT_EQ(sounds.played.size(), played) << which << " tick at " << clock.seconds;
        EXPECT_EQ(sounds.beeps, beeps) << which << " tick at " << clock.seconds;
    }
    void run_checked(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) checked_tick();
    }
    void answer(bool right) {
        if (GetParam().way == choose_formula_way) {
            screen->choice_click(right ? 0 : 1);
        } else {
            screen->answer_square_click(right ? right_square() : wrong_square());
        }
    }

    // Ticks as the view does when the game timer sleeps until its next change is due: a
    // game tick sooner than that must change nothing, so a tick skipped there hides nothing.
    void due_checked_tick() {
        clock.seconds = std::round((clock.seconds + 0.1) * 1000) / 1000;
        if (screen->game_timer_needed()) {
            const GameScreenControls before = controls();
            const std::size_t played = sounds.played.size();
            const int beeps = sounds.beeps;
            screen->game_timer_tick();
            const bool changed =
                !(controls() == before) || sounds.played.size() != played || sounds.beeps != beeps;
            if (clock.seconds < quiet_until) {
                EXPECT_FALSE(changed)
                    << "game tick at " << clock.seconds << ", quiet until " << quiet_until;
            }
            if (changed || clock.seconds >= quiet_until) {
                quiet_until = clock.seconds + screen->game_timer_due_seconds();
                ++sleeps;
            }
        }
        if (screen->feedback_timer_needed()) {
            const GameScreenControls before = controls();
            screen->feedback_timer_tick();
            if (!(controls() == before)) quiet_until = 0;
        }
    }
    void run_due_checked(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) due_checked_tick();
    }

    int needed_ticks = 0;
    double quiet_until = 0;
    int sleeps = 0;
};

TEST_P(TimerNeed, ATickThatIsNotNeededChangesNothing) {
    open_case_game();
    // Waiting for Start, no timer is wanted at all.
    EXPECT_FALSE(screen->game_timer_needed());
    EXPECT_FALSE(screen->feedback_timer_needed());
    run_checked(2);
    EXPECT_EQ(needed_ticks, 0);

    for (int problem = 0; problem < 12 && !controls().advanced_game_over.visible; ++problem) {
        screen->new_problem();
        EXPECT_TRUE(screen->game_timer_needed());
        // Hints come, the bonus runs out; some problems are left unanswered for a while.
        run_checked(problem % 3 == 2 ? 25 : 3);
        answer(problem % 2 == 0);
        run_checked(6);
    }
    // The game's end: the chalk board, its cheer, and then nothing more to do.
    run_checked(6);
    EXPECT_FALSE(screen->game_timer_needed());
    EXPECT_FALSE(screen->feedback_timer_needed());
    EXPECT_GT(needed_ticks, 0);
}

TEST_P(TimerNeed, NoChangeComesBeforeTheGameTimerSaysItIsDue) {
    open_case_game();
    for (int problem = 0; problem < 12 && !controls().advanced_game_over.visible; ++problem) {
        screen->new_problem();
        quiet_until = 0;
        // The bonus steps, every hint comes, a Time Trial counts down its seconds.
        run_due_checked(problem % 3 == 2 ? 25 : 3.3);
        answer(problem % 2 == 0);
        quiet_until = 0;
        run_due_checked(6);
    }
    EXPECT_GT(sleeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, TimerNeed,
                         ::testing::Values(NeedCase{"calculate_value", calculate_value_way, false},
                                           NeedCase{"choose_formula", choose_formula_way, false},
                                           NeedCase{"figure_formula", figure_formula_way, false},
                                           NeedCase{"time_trial", calculate_value_way, true}),
                         [](const ::testing::TestParamInfo<NeedCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace varodex::testing
