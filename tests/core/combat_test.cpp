// The two-player Combat game played through the game screen: buzzing in, answers, steals,
// countdowns, skipping, and whole games to 5 points.
#include <gtest/gtest.h>

#include <functional>

#include "game/solution_steps.h"
#include "game_screen_fixture.h"

namespace varodex::testing {
namespace {

constexpr Colour grey{224, 224, 224};

// A player counts as locked out only when both their name label and their score label have this
// grey background. A label that is grey on its own does not count.
class Combat : public GameScreenTest {
protected:
    // Sets the game code, the way to play and the combat kind on the shared state before open(),
    // so the screen opens in two-player mode. Tests that need a plain game change the kind
    // themselves before calling open().
    void open_combat(int way = calculate_value_way) {
        state.game_code = 205;
        state.way_to_play = way;
        set_game_kind(state, combat_kind);
        open();
    }
    // Opens the screen and puts the first problem up.
    void start(int way = calculate_value_way) {
        open_combat(way);
        next_problem();
    }
    // Advances one timer tick after asking for the problem, so every check afterwards sees the
    // screen as the game timer has already handled it.
    void next_problem() {
        screen->new_problem();
        tick();
    }
    bool choose_formula() const { return state.way_to_play == choose_formula_way; }

    // The player who buzzed in answers; a wrong formula is one not yet tried.
    void answer(bool right) {
        if (!choose_formula()) {
            screen->answer_square_click(right ? right_square() : wrong_square());
            return;
        }
        for (int i = 0; i < choice_count; ++i) {
            const bool is_right = controls().function_choice_label[i].caption ==
                                  screen->problem().correct_choice_text;
            if (is_right == right && controls().function_choice_label[i].fore == red) {
                screen->choice_click(i);
                return;
            }
        }
        // Records a non-fatal failure and returns without clicking, so the caller's later
        // expectations still run and report what the screen shows.
        ADD_FAILURE() << "no box to click";
    }
    // Buzzes in and answers at once, with no timer tick between the two, so the answer always
    // lands inside the answering player's time limit.
    void buzz(char key, bool right) {
        screen->combat_key_press(key);
        answer(right);
    }
    // The game timer ends an answered problem.
    void finish() { tick(); }

    bool locked_out(const Control& player, const Control& score) const {
        return player.back == grey && score.back == grey;
    }
    bool p_locked() const {
        return locked_out(controls().p_player_label, controls().p_player_score_label);
    }
    bool q_locked() const {
        return locked_out(controls().q_player_label, controls().q_player_score_label);
    }
    // In formula mode this is read from the first box's command, and in the square modes from the
    // hand pointer on the first answer square. Each mode has its own way of showing that clicks
    // are taken.
    bool answers_open() const {
        if (choose_formula()) return controls().function_choice_command[0].enabled;
        return controls().puzzle_square[first_answer_square].pointer == Pointer::hand;
    }
    // The game state and all four captions must agree. The status strip shows P's score in
    // total_game_score_label and Q's score in time_bonus, both with two spaces before the number,
    // while the player panels read "Score n".
    void expect_scores(int p, int q) const {
        EXPECT_EQ(game().p_score, p);
        EXPECT_EQ(game().q_score, q);
        EXPECT_EQ(controls().total_game_score_label.caption, "P's Score  " + std::to_string(p));
        EXPECT_EQ(controls().time_bonus.caption, "Q's Score  " + std::to_string(q));
        EXPECT_EQ(controls().p_player_score_label.caption, "Score " + std::to_string(p));
        EXPECT_EQ(controls().q_player_score_label.caption, "Score " + std::to_string(q));
    }
    // The right answer is on the screen and nothing else of the five is offered.
    void expect_answer_revealed() const {
        const auto& c = controls();
        if (choose_formula()) {
            EXPECT_EQ(c.function_choice_label[0].caption, screen->problem().correct_choice_text);
            EXPECT_EQ(c.function_choice_label[0].fore, red);
            EXPECT_FALSE(c.function_choice_command[0].visible);
            for (int i = 1; i < choice_count; ++i) EXPECT_FALSE(c.function_choice_label[i].visible);
        } else {
            EXPECT_TRUE(c.puzzle_square_yellow_combat.visible);
            EXPECT_EQ(c.puzzle_square_yellow_combat.left, c.puzzle_square[right_square()].left);
            EXPECT_TRUE(c.puzzle_square[right_square()].visible);
        }
        EXPECT_TRUE(c.correct_step_label[0].visible);
        EXPECT_EQ(c.start_label.caption, "Next Problem");
        EXPECT_TRUE(c.start_label.visible);
        EXPECT_FALSE(c.p_player_label.visible || c.q_player_label.visible ||
                     c.p_player_score_label.visible || c.q_player_score_label.visible);
        EXPECT_FALSE(c.skip_problem_command.enabled);
    }
};

// Gives readable names for the parameterised suites. Any way that is not choose or figure formula
// prints as "CalculateValue".
const char* way_name(int way) {
    switch (way) {
        case choose_formula_way: return "ChooseFormula";
        case figure_formula_way: return "FigureFormula";
        default: return "CalculateValue";
    }
}

class CombatWays : public Combat, public ::testing::WithParamInterface<int> {};

// Each TEST_P of CombatWays runs three times, once per way of playing, and the instance name comes
// from way_name.
INSTANTIATE_TEST_SUITE_P(Ways, CombatWays,
                         ::testing::Values(calculate_value_way, choose_formula_way,
                                           figure_formula_way),
                         [](const auto& info) { return std::string(way_name(info.param)); });

TEST_P(CombatWays, NothingOpensUntilAPlayerBuzzesIn) {
    start(GetParam());
    const auto& c = controls();
    // With key preview on, the P and Q keys reach the screen before any control takes them. This
    // is how buzzing in works.
    EXPECT_TRUE(c.key_preview);
    EXPECT_FALSE(answers_open());
    EXPECT_FALSE(c.instruction_label.visible);
    EXPECT_TRUE(c.p_combat_instructions_label.visible && c.q_combat_instructions_label.visible);
    EXPECT_FALSE(c.p_player_border_shape.visible || c.q_player_border_shape.visible);
    EXPECT_FALSE(c.score_label.visible || c.average_score_label.visible);
    EXPECT_EQ(c.time_bonus.caption, "Q's Score  0");
    run_for(30);  // no time limit runs before anyone buzzes
    EXPECT_FALSE(c.start_label.visible);
    expect_scores(0, 0);
}

// After P buzzes in, key preview goes off, so a second buzz cannot interrupt, and Q is greyed out.
// One tick later P is shown 7 seconds to answer.
TEST_P(CombatWays, ARightAnswerScoresAPointForThePlayerWhoBuzzed) {
    start(GetParam());
    screen->combat_key_press('P');
    const auto& c = controls();
    EXPECT_FALSE(c.key_preview);
    EXPECT_TRUE(answers_open());
    EXPECT_TRUE(c.p_player_border_shape.visible);
    EXPECT_FALSE(c.q_player_border_shape.visible);
    EXPECT_TRUE(q_locked());
    EXPECT_FALSE(p_locked());
    EXPECT_EQ(c.instruction_label.caption, "Player P please click on the correct answer.");
    EXPECT_TRUE(c.instruction_label.visible);
    EXPECT_FALSE(c.p_combat_instructions_label.visible || c.q_combat_instructions_label.visible);
    EXPECT_FALSE(c.skip_problem_command.enabled);
    tick();
    EXPECT_EQ(c.average_score_label.caption, "Time Left 7");
    EXPECT_TRUE(c.average_score_label.visible);

    // Clearing the sounds here means the single tada counted below comes from the right answer
    // alone.
    sounds.clear();
    answer(true);
    expect_scores(1, 0);
    EXPECT_TRUE(c.correct_image.visible);
    EXPECT_EQ(sounds.count(SoundEffect::tada), 1u);
    finish();
    EXPECT_EQ(c.start_label.caption, "Next Problem");
    EXPECT_FALSE(c.average_score_label.visible);
    EXPECT_TRUE(q_locked());  // until the next problem
    run_for(1);
    EXPECT_FALSE(c.p_player_label.visible || c.p_player_border_shape.visible);
    EXPECT_TRUE(c.correct_step_label[0].visible);

    next_problem();
    // A new problem clears both lockouts and resets buzz_count to zero, while the scores carry
    // over.
    EXPECT_FALSE(q_locked() || p_locked());
    EXPECT_TRUE(c.q_player_label.visible && c.p_combat_instructions_label.visible);
    EXPECT_EQ(game().buzz_count, 0);
    expect_scores(1, 0);
}

// A wrong answer costs P a point and greys P out. Key preview comes back on so Q can buzz, and
// skipping becomes possible while the steal is open.
TEST_P(CombatWays, AWrongAnswerLetsTheOtherPlayerSteal) {
    start(GetParam());
    const auto& c = controls();
    buzz('p', false);
    expect_scores(-1, 0);
    EXPECT_TRUE(c.incorrect_image.visible);
    EXPECT_TRUE(p_locked());
    EXPECT_FALSE(q_locked());
    EXPECT_FALSE(c.p_player_border_shape.visible);
    EXPECT_TRUE(c.q_combat_instructions_label.visible);
    EXPECT_FALSE(c.p_combat_instructions_label.visible);
    EXPECT_FALSE(c.instruction_label.visible);  // it would still ask P to answer
    EXPECT_TRUE(c.skip_problem_command.enabled);
    EXPECT_TRUE(c.key_preview);
    EXPECT_FALSE(c.start_label.visible);
    // In formula mode the untried boxes stay enabled during the steal, so answers_open would read
    // true. OtherFormulaBoxesTakeNoAnswerWhileNobodyIsBuzzedIn checks that clicking them then does
    // nothing.
    if (!choose_formula()) {
        EXPECT_FALSE(answers_open());
    }

    tick();
    // The steal countdown starts at 150 and falls by one a second, so after 10 more seconds it
    // reads 140.
    EXPECT_EQ(c.average_score_label.caption, "Steal Time 150");
    run_for(10);
    EXPECT_EQ(c.average_score_label.caption, "Steal Time 140");
    // The wrong-answer picture goes, but the problem is not over: no walkthrough yet.
    EXPECT_FALSE(c.incorrect_image.visible);
    EXPECT_FALSE(c.correct_step_label[0].visible);

    buzz('Q', true);
    expect_scores(-1, 1);
    // Once Q has answered, the steal is closed, so no later countdown can end the problem a second
    // time.
    EXPECT_FALSE(game().steal_open);
    finish();
    EXPECT_EQ(c.start_label.caption, "Next Problem");
    EXPECT_EQ(game().problem_ready, false);
    // The working appears only after the right-answer picture has had its second, so 1.1 seconds
    // are needed here.
    run_for(1.1);
    EXPECT_TRUE(c.correct_step_label[0].visible);
}

TEST_P(CombatWays, AWrongStealRevealsTheAnswer) {
    start(GetParam());
    const auto& c = controls();
    // Q answers wrong first and P then steals wrongly three seconds later. Both lose a point, and
    // the problem ends with no one left to answer.
    buzz('q', false);
    run_for(3);
    buzz('p', false);
    expect_scores(-1, -1);
    EXPECT_EQ(c.instruction_label.caption, "Please click on next problem button.");
    EXPECT_EQ(c.start_label.caption, "Next Problem");
    EXPECT_FALSE(c.X_label.visible || c.Y_label.visible);
    EXPECT_FALSE(c.skip_problem_command.enabled);
    EXPECT_FALSE(c.p_player_label.visible || c.q_player_score_label.visible);
    if (!choose_formula()) {
        // The clicked square keeps its cross beside the framed right one.
        const int clicked = wrong_square();
        for (int i = first_answer_square; i <= last_answer_square; ++i) {
            EXPECT_EQ(c.puzzle_square[i].visible, i == clicked || i == right_square()) << i;
        }
        EXPECT_TRUE(c.Big_red_X[clicked - 23].visible);
    }
    // The answer is framed only after the wrong picture's two seconds have passed, hence 2.1.
    run_for(2.1);
    expect_answer_revealed();
    finish();
    expect_scores(-1, -1);
}

// After a buzz-in, answering takes seven whole seconds. 7.4 seconds still shows 0 left, and the
// next tick ends P's turn with a one-point loss and opens the steal.
TEST_P(CombatWays, APlayerWhoTakesTooLongLosesAPoint) {
    start(GetParam());
    const auto& c = controls();
    screen->combat_key_press('p');
    run_for(7.4);  // 7.4 seconds still round to 7
    EXPECT_TRUE(game().p_buzzed);
    EXPECT_EQ(c.average_score_label.caption, "Time Left 0");
    tick();
    EXPECT_FALSE(game().p_buzzed);
    EXPECT_EQ(c.instruction_label.caption, "Sorry, Player P, you took too long to answer.");
    expect_scores(-1, 0);
    EXPECT_TRUE(p_locked());
    EXPECT_FALSE(answers_open());
    EXPECT_TRUE(game().steal_open);
    EXPECT_TRUE(c.skip_problem_command.enabled);
    EXPECT_TRUE(c.q_combat_instructions_label.visible);

    // The thief runs out of time too: the problem ends with the answer shown.
    screen->combat_key_press('q');
    EXPECT_TRUE(answers_open());
    // Q gets the same 7.5 seconds and loses a point too. The extra explanation appears only in
    // formula mode.
    run_for(7.5);
    EXPECT_EQ(c.instruction_label.caption, "Sorry, Player Q, you took too long to answer.");
    expect_scores(-1, -1);
    expect_answer_revealed();
    EXPECT_EQ(c.combat_answer_explanation.visible, choose_formula());
    finish();
    tick();
    EXPECT_FALSE(c.average_score_label.visible);
}

TEST_P(CombatWays, TheStealWindowClosesAfter150Seconds) {
    start(GetParam());
    const auto& c = controls();
    buzz('q', false);
    // 150.5 seconds still shows a steal time of 0. Only the following tick closes the steal,
    // reveals the answer and leaves Q, who answered wrong, at -1 and P at 0.
    run_for(150.5);  // 150.5 seconds round to 150: still open
    EXPECT_TRUE(game().steal_open);
    EXPECT_EQ(c.average_score_label.caption, "Steal Time 0");
    tick();
    EXPECT_FALSE(game().steal_open);
    EXPECT_EQ(c.instruction_label.caption, "Sorry, your steal time is up.");
    expect_answer_revealed();
    EXPECT_EQ(c.combat_answer_explanation.visible, choose_formula());
    EXPECT_FALSE(c.p_combat_instructions_label.visible || c.p_player_border_shape.visible);
    expect_scores(0, -1);
    // The buzzers are still armed, but nobody is left to buzz.
    screen->combat_key_press('p');
    EXPECT_FALSE(game().p_buzzed);
}

// A skip ends the problem straight away with no score change. Unlike a wrong steal, it shows only
// the right square and no cross on P's square.
TEST_P(CombatWays, SkipAfterOneWrongAnswerRevealsTheAnswerAndScoresNothing) {
    start(GetParam());
    const auto& c = controls();
    buzz('p', false);
    run_for(4);
    screen->skip_click();
    expect_scores(-1, 0);
    EXPECT_FALSE(game().problem_ready);
    EXPECT_EQ(c.instruction_label.caption, "Please click on next problem button.");
    EXPECT_FALSE(c.q_combat_instructions_label.visible || c.q_player_label.visible);
    // P's grey labels go too: they would cover the working.
    EXPECT_FALSE(c.p_player_label.visible || c.p_player_score_label.visible);
    EXPECT_EQ(c.start_label.caption, "Next Problem");
    EXPECT_TRUE(c.correct_step_label[0].visible);
    if (choose_formula()) {
        EXPECT_EQ(c.function_choice_label[0].caption, screen->problem().correct_choice_text);
        EXPECT_FALSE(c.function_choice_label[1].visible || c.z_label.visible);
    } else {
        EXPECT_TRUE(c.puzzle_square_yellow_combat.visible);
        for (int i = first_answer_square; i <= last_answer_square; ++i) {
            EXPECT_EQ(c.puzzle_square[i].visible, i == right_square()) << i;
        }
        EXPECT_FALSE(c.Big_red_X[wrong_square() - 23].visible);
    }
    // The skipped steal does not count down to a second ending.
    const GameScreenControls skipped = controls();
    run_for(160);
    EXPECT_FALSE(c.average_score_label.visible);
    EXPECT_EQ(c.instruction_label.caption, "Please click on next problem button.");
    EXPECT_EQ(c.correct_step_label, skipped.correct_step_label);
    expect_scores(-1, 0);
}

// Q steals correctly half a second into P's wrong picture. The wrong picture comes down at once,
// and the right one then keeps its full second.
TEST_P(CombatWays, AQuickStealTakesTheWrongPictureDown) {
    start(GetParam());
    const auto& c = controls();
    buzz('p', false);
    run_for(0.5);
    buzz('q', true);
    EXPECT_TRUE(c.correct_image.visible);
    EXPECT_FALSE(c.incorrect_image.visible);
    // The right picture keeps its full second before the working.
    run_for(1.0);
    EXPECT_TRUE(c.correct_image.visible);
    EXPECT_FALSE(c.correct_step_label[0].visible);
    tick();
    EXPECT_FALSE(c.correct_image.visible || c.incorrect_image.visible);
    EXPECT_TRUE(c.correct_step_label[0].visible);
}

struct QuickStealCase {
    int way;
    // Both chosen moments fall inside the two seconds the wrong picture stays up.
    double buzz_after;  // seconds after P's wrong answer, while P's wrong picture is up
};

void PrintTo(const QuickStealCase& c, std::ostream* os) {
    *os << way_name(c.way) << " at " << c.buzz_after << " s";
}

class QuickSteal : public Combat, public ::testing::WithParamInterface<QuickStealCase> {};

// Each way is tried early and late in P's wrong picture. Names are built in tenths of a second, so
// 0.5 gives, for example, "CalculateValueAt5Tenths".
INSTANTIATE_TEST_SUITE_P(WaysAndMoments, QuickSteal,
                         ::testing::Values(QuickStealCase{calculate_value_way, 0.5},
                                           QuickStealCase{calculate_value_way, 1.9},
                                           QuickStealCase{choose_formula_way, 0.5},
                                           QuickStealCase{choose_formula_way, 1.9},
                                           QuickStealCase{figure_formula_way, 0.5},
                                           QuickStealCase{figure_formula_way, 1.9}),
                         [](const auto& info) {
                             return std::string(way_name(info.param.way)) + "At" +
                                    std::to_string(static_cast<int>(info.param.buzz_after * 10)) +
                                    "Tenths";
                         });

// The picture of P's wrong answer goes while Q answers, but the working and the right answer
// wait until Q has answered too.
TEST_P(QuickSteal, TheAnswerStaysHiddenUntilTheThiefHasAnswered) {
    const QuickStealCase& k = GetParam();
    // Both passes run on the same fixture. start() reopens the screen each time, which is why each
    // pass expects P at -1 rather than a running total.
    for (const bool thief_right : {true, false}) {
        SCOPED_TRACE(thief_right ? "right steal" : "wrong steal");
        start(k.way);
        const auto& c = controls();
        buzz('p', false);
        run_for(k.buzz_after);
        ASSERT_TRUE(c.incorrect_image.visible);
        screen->combat_key_press('q');
        ASSERT_TRUE(game().q_buzzed);
        // This always lands three seconds after P's answer, for example 0.5 + 2.5. That is past
        // the wrong picture but with Q still answering.
        run_for(3.0 - k.buzz_after);  // past the wrong picture's two seconds
        EXPECT_FALSE(c.incorrect_image.visible);
        EXPECT_FALSE(c.correct_step_label[0].visible);
        EXPECT_FALSE(c.puzzle_square_yellow_combat.visible);
        EXPECT_FALSE(c.start_label.visible);
        EXPECT_TRUE(answers_open());
        if (choose_formula()) {
            // The five formulas are all still offered to the thief.
            int offered = 0;
            for (int i = 0; i < choice_count; ++i) {
                offered += c.function_choice_label[i].visible &&
                           c.function_choice_command[i].visible &&
                           c.function_choice_command[i].enabled;
            }
            EXPECT_EQ(offered, choice_count);
        }

        answer(thief_right);
        expect_scores(-1, thief_right ? 1 : -1);
        EXPECT_FALSE(c.correct_step_label[0].visible);
        // The right picture holds for one second and the wrong one for two before the working
        // shows, so 1.2 and 2.2 clear them.
        run_for(thief_right ? 1.2 : 2.2);
        EXPECT_TRUE(c.correct_step_label[0].visible);
        if (!thief_right) expect_answer_revealed();
    }
}

// Q wins four problems outright and takes the fifth point by stealing 0.3 seconds after P's wrong
// answer. The end board goes after four seconds, and the wrong picture and working must not
// reappear.
TEST_F(Combat, AStealThatWinsLeavesTheEndScreenClean) {
    start();
    for (int n = 0; n < 4; ++n) {
        buzz('q', true);
        finish();
        run_for(1.1);
        next_problem();
    }
    buzz('p', false);
    run_for(0.3);
    buzz('q', true);
    finish();
    ASSERT_TRUE(controls().chalk_board.visible);
    run_for(4);
    ASSERT_FALSE(controls().chalk_board.visible);
    run_for(3);
    EXPECT_FALSE(controls().incorrect_image.visible);
    EXPECT_FALSE(controls().correct_step_label[0].visible);
    EXPECT_EQ(controls().start_label.caption, "Play Again");
}

// With a hint delay of 5, every setup below runs more than five seconds, so the hint is up before
// the problem ends. Each ending has to take the hint away before showing the working.
TEST_F(Combat, AHintLeftUpGoesBeforeTheWorking) {
    struct Case {
        const char* name;
        std::function<void()> up_to_the_end;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"skipped steal",
         [this] {
             buzz('p', false);
             run_for(6);
         },
         [this] { screen->skip_click(); }},
        {"steal time up",
         [this] {
             buzz('q', false);
             run_for(10);
         },
         [this] { run_for(141); }},
        {"both too slow",
         [this] {
             screen->combat_key_press('p');
             run_for(7.5);
             screen->combat_key_press('q');
         },
         [this] { run_for(7.5); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        state.hint_delay = 5;
        start(figure_formula_way);
        k.up_to_the_end();
        ASSERT_TRUE(controls().formula_label.visible);
        k.end();
        EXPECT_TRUE(controls().correct_step_label[0].visible);
        EXPECT_FALSE(controls().formula_label.visible);
    }
}

// Each case opens a fresh game, so exactly one buzz is counted, and only the named player's border
// and prompt show.
TEST_F(Combat, EitherCaseOfEachKeyBuzzesItsPlayer) {
    struct Case {
        char key;
        bool p;
    };
    for (const Case k : {Case{'p', true}, Case{'P', true}, Case{'q', false}, Case{'Q', false}}) {
        SCOPED_TRACE(k.key);
        start();
        screen->combat_key_press(k.key);
        EXPECT_EQ(game().p_buzzed, k.p);
        EXPECT_EQ(game().q_buzzed, !k.p);
        EXPECT_EQ(game().buzz_count, 1);
        EXPECT_EQ(controls().p_player_border_shape.visible, k.p);
        EXPECT_EQ(controls().q_player_border_shape.visible, !k.p);
        EXPECT_EQ(controls().instruction_label.caption, std::string("Player ") + (k.p ? "P" : "Q") +
                                                            " please click on the correct answer.");
    }
}

// Each setup is followed by one key press that must leave every control and the buzz fields as
// they were. The whole control set is compared at once.
TEST_F(Combat, KeysThatChangeNothing) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        char key;
    };
    const Case cases[] = {
        {"before the first problem", [this] { open_combat(); }, 'p'},
        {"another key", [this] { start(); }, 'x'},
        {"the other player's key while P answers",
         [this] {
             start();
             screen->combat_key_press('p');
         },
         'q'},
        {"the answering player's own key again",
         [this] {
             start();
             screen->combat_key_press('Q');
         },
         'Q'},
        {"a locked-out player during the steal",
         [this] {
             start();
             buzz('p', false);
         },
         'P'},
        {"a locked-out player after the steal was taken",
         [this] {
             start();
             buzz('q', false);
             screen->combat_key_press('p');
         },
         'q'},
        {"after a right answer",
         [this] {
             start();
             buzz('q', true);
             finish();
         },
         'p'},
        {"after a skip",
         [this] {
             start();
             screen->skip_click();
         },
         'q'},
        {"in a one-player game",
         [this] {
             // Switching to the ten-problem kind before open() makes this a one-player screen,
             // where the combat keys must be ignored.
             set_game_kind(state, ten_problem_kind);
             open();
             screen->new_problem();
             tick();
         },
         'p'},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.setup();
        const GameScreenControls before = controls();
        const GameScreenState game_before = game();
        screen->combat_key_press(k.key);
        EXPECT_EQ(controls(), before);
        EXPECT_EQ(game().buzz_count, game_before.buzz_count);
        EXPECT_EQ(game().p_buzzed, game_before.p_buzzed);
        EXPECT_EQ(game().q_buzzed, game_before.q_buzzed);
    }
}

// Six rounds in which both players answer wrong leave each at -6, and the game keeps going. After
// six new problems the problem number is 7.
TEST_F(Combat, ScoresGoBelowZeroAndOnlyFiveEndsTheGame) {
    start();
    for (int n = 1; n <= 6; ++n) {
        buzz('p', false);
        buzz('q', false);
        finish();
        next_problem();
    }
    expect_scores(-6, -6);
    EXPECT_EQ(controls().p_player_score_label.caption, "Score -6");
    EXPECT_EQ(controls().total_game_score_label.caption, "P's Score  -6");
    EXPECT_FALSE(controls().chalk_board.visible);
    EXPECT_EQ(game().problem_number, 7);
    EXPECT_EQ(controls().Problem_number_label.caption, "Problem  7");
}

TEST_F(Combat, TheWinnerIsNamedOnTheEndBoard) {
    struct Case {
        const char* name;
        char winner;
        int losers_wrong_answers;
        const char* text;
    };
    // The expected captions end with a space after the exclamation marks. In the third case P
    // first loses three points through wrong answers that are skipped.
    const Case cases[] = {
        {"P", 'p', 0, "Well Done, Player P!!! "},
        {"Q", 'q', 0, "Well Done, Player Q!!! "},
        {"Q over a negative P", 'q', 3, "Well Done, Player Q!!! "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        start();
        const char loser = k.winner == 'p' ? 'q' : 'p';
        for (int n = 0; n < k.losers_wrong_answers; ++n) {
            buzz(loser, false);
            screen->skip_click();
            next_problem();
        }
        // After the fifth right answer no new problem is asked for, because that answer ends the
        // game.
        for (int n = 0; n < 5; ++n) {
            buzz(k.winner, true);
            finish();
            if (n < 4) next_problem();
        }
        EXPECT_EQ(controls().advanced_well_done_label.caption, k.text);
        EXPECT_TRUE(controls().chalk_board.visible && controls().advanced_game_over.visible);
    }
}

TEST_F(Combat, AWholeGameToFivePointsWritesNoRecord) {
    start(choose_formula_way);
    const auto& c = controls();
    int p = 0;
    int q = 0;
    // Q steals twice, P wins the rest; each problem is ended before the next.
    for (int round = 1; !c.chalk_board.visible; ++round) {
        ASSERT_LT(round, 20);
        if (round % 3 == 0) {
            buzz('p', false);
            run_for(2);
            buzz('q', true);
            --p;
            ++q;
        } else {
            buzz('p', true);
            ++p;
        }
        finish();
        expect_scores(p, q);
        run_for(1.1);
        if (!c.chalk_board.visible) {
            EXPECT_EQ(c.start_label.caption, "Next Problem");
            next_problem();
        }
    }
    EXPECT_EQ(game().p_score, 5);
    EXPECT_EQ(c.start_label.caption, "Play Again");
    EXPECT_TRUE(c.start_label.visible);
    EXPECT_EQ(c.instruction_label.caption, "Click on the Play Again button to start another game.");
    EXPECT_TRUE(c.instruction_label.visible);
    EXPECT_EQ(c.advanced_well_done_label.caption, "Well Done, Player P!!! ");
    EXPECT_FALSE(c.p_player_label.visible || c.q_player_label.visible ||
                 c.q_combat_instructions_label.visible || c.p_player_border_shape.visible);
    EXPECT_FALSE(c.skip_problem_command.enabled);
    // Combat writes no record, both when the end board appears and after it has gone.
    EXPECT_TRUE(records.appended.empty());
    run_for(4);
    EXPECT_FALSE(c.chalk_board.visible);
    EXPECT_EQ(sounds.count(SoundEffect::cheer), 1u);
    EXPECT_TRUE(records.appended.empty());

    // "Play Again" reopens the screen, which starts straight on a new game.
    windows.events.clear();
    screen->new_problem();
    ASSERT_EQ(windows.events.size(), 2u);
    EXPECT_FALSE(windows.events[0].shown);
    EXPECT_TRUE(windows.events[1].shown);
    EXPECT_EQ(windows.events[1].kind, WindowKind::game_screen);
    EXPECT_TRUE(state.start_first_problem);
    open();  // the old screen's controls are gone from here on
    expect_scores(0, 0);
    EXPECT_EQ(game().problem_number, 1);
    EXPECT_TRUE(controls().q_player_label.visible);
    EXPECT_TRUE(records.appended.empty());
}

// In this setup box 0 holds the right formula, so P's wrong answer picks box 1, the lowest untried
// wrong box.
TEST_F(Combat, OtherFormulaBoxesTakeNoAnswerWhileNobodyIsBuzzedIn) {
    start(choose_formula_way);
    const auto& c = controls();
    buzz('p', false);
    const int tried = 1;
    ASSERT_FALSE(c.function_choice_command[tried].enabled);
    for (int i = 0; i < choice_count; ++i) {
        if (i != tried) {
            EXPECT_TRUE(c.function_choice_command[i].enabled) << i;
        }
    }
    // With nobody buzzed in, each click only beeps if sound is on, plays no effect and changes no
    // control. Two clicks therefore give two beeps or none.
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        state.sound_on = sound;
        sounds.clear();
        const GameScreenControls before = controls();
        screen->choice_click(0);  // the right formula
        screen->choice_click(2);
        EXPECT_EQ(sounds.beeps, sound ? 2 : 0);
        EXPECT_TRUE(sounds.played.empty());
        EXPECT_EQ(controls(), before);
        expect_scores(-1, 0);
    }
    // Once Q buzzes in, the boxes answer for him.
    screen->combat_key_press('q');
    screen->choice_click(0);
    expect_scores(-1, 1);
    EXPECT_TRUE(c.correct_image.visible);
}

// In combat the status strip carries the two players' scores in place of points and time bonus,
// and they persist into the next problem.
TEST_F(Combat, TheStatusStripShowsNoPointsOrBonus) {
    start();
    buzz('q', true);
    finish();
    const auto& c = controls();
    EXPECT_FALSE(c.score_label.visible);
    EXPECT_EQ(c.time_bonus.caption, "Q's Score  1");
    EXPECT_EQ(c.total_game_score_label.caption, "P's Score  0");
    EXPECT_TRUE(c.time_bonus.visible && c.total_game_score_label.visible);
    next_problem();
    EXPECT_EQ(c.time_bonus.caption, "Q's Score  1");
    EXPECT_EQ(c.Problem_number_label.caption, "Problem  2");
}

}  // namespace
}  // namespace varodex::testing
