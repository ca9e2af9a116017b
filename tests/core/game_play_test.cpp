// Whole one-player games played through the game screen with the manual clock.
#include <gtest/gtest.h>

#include "game/solution_steps.h"
#include "game_screen_fixture.h"

namespace varodex::testing {
namespace {

using Play = GameScreenTest;

// One row of the score table: the game code and way to play, the hint delay, how many seconds into
// the problem the answer is clicked, whether the right or a wrong answer is clicked, and the total
// score expected once the problem has ended.
struct ScoreCase {
    const char* name;
    int game_code;
    int way;
    int hint_delay;
    double answer_at;
    bool right;
    int points;
};

// Google Test prints a parameter with this overload in test names and failure messages, so a
// failing row is reported by its name rather than as raw bytes.
void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.name;
}

class ProblemScore : public GameScreenTest, public ::testing::WithParamInterface<ScoreCase> {};

// Each row sets the shared state before open() so the screen is built for that game and way.
// run_for then ticks answer_at × 10 times at 0.1 s, so the 5 s rows answer after 50 ticks.
TEST_P(ProblemScore, CountsTheScoreShownBeforeTheAnswer) {
    const ScoreCase& c = GetParam();
    state.game_code = c.game_code;
    state.way_to_play = c.way;
    state.hint_delay = c.hint_delay;
    open();
    screen->new_problem();
    run_for(c.answer_at);
    // With maximum_problem, choice 0 shows the correct formula text and choice 1 a wrong one. The
    // other ways click the square showing the correct answer, or the first or last answer square
    // when it does not.
    if (c.way == choose_formula_way) {
        screen->choice_click(c.right ? 0 : 1);
    } else {
        screen->answer_square_click(c.right ? right_square() : wrong_square());
    }
    // The answer is scored by the game timer's next tick, so the totals are read only after it.
    tick();
    EXPECT_EQ(game().total_score, c.points);
    // A space stands in front of a number that is not negative: 124 reads "Total Score  124",
    // while -20 reads "Total Score -20".
    EXPECT_EQ(controls().total_game_score_label.caption,
              "Total Score " + std::string(c.points < 0 ? "" : " ") + std::to_string(c.points));
    // The total shows after every ended problem, right or wrong.
    EXPECT_TRUE(controls().total_game_score_label.visible);
    EXPECT_EQ(controls().start_label.caption, "Next Problem");
}

// The Calculate Value rows fit a bonus of 1.6 × (20 − t) over a base of 100. At 5 s that is 24,
// giving 124; at 20 s or later it is 0 and never less, so 45 s still scores 100. Figure Formula
// without a hint keeps a bonus of 14 at 30 s, while a hint at 10 s takes it away. Every wrong
// answer scores -20. The Choose Formula rows use code 203, as lower codes do not offer that way.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProblemScore,
    ::testing::Values(
        ScoreCase{"CalculateValueAt5s", 101, calculate_value_way, 30, 5, true, 124},
        ScoreCase{"CalculateValueAfter20s", 101, calculate_value_way, 30, 20, true, 100},
        ScoreCase{"CalculateValueLate", 101, calculate_value_way, 30, 45, true, 100},
        ScoreCase{"ChooseFormulaAt5s", 203, choose_formula_way, 30, 5, true, 124},
        ScoreCase{"FigureFormulaAt30sNoHint", 101, figure_formula_way, no_hint_delay, 30, true,
                  114},
        ScoreCase{"FigureFormulaAt30sAfterAHint", 101, figure_formula_way, 10, 30, true, 100},
        ScoreCase{"WrongAnswerEarly", 101, calculate_value_way, 30, 1, false, -20},
        ScoreCase{"WrongFormula", 203, choose_formula_way, 30, 3, false, -20},
        ScoreCase{"WrongAfterAHint", 101, figure_formula_way, 5, 30, false, -20}),
    [](const auto& info) { return std::string(info.param.name); });

// Before the first tick the bonus reads 25 and the pointer is busy. The first tick, 0.1 s in,
// makes the problem live, so the bonus is round(1.6 × 19.9) = 32 and the score is 100 + 32.
TEST_F(Play, StatusTextsOfARunningProblem) {
    open();
    screen->new_problem();
    EXPECT_EQ(controls().Problem_number_label.caption, "Problem  1 of 10");
    EXPECT_TRUE(controls().Problem_number_label.visible);
    EXPECT_EQ(controls().time_bonus.caption, "Time Bonus 25");
    EXPECT_EQ(controls().form_pointer, Pointer::busy);
    tick();
    EXPECT_EQ(controls().time_bonus.caption, "Time Bonus  32");  // round(1.6 * 19.9)
    EXPECT_EQ(controls().score_label.caption, "Score  132");
    EXPECT_TRUE(controls().score_label.visible && controls().time_bonus.visible);
    EXPECT_FALSE(controls().average_score_label.visible);  // only from problem 2 on
    // The normal pointer after the first tick matches the answer squares becoming clickable only
    // then.
    EXPECT_EQ(controls().form_pointer, Pointer::normal);
    EXPECT_EQ(controls().instruction_label.caption,
              "Click on the correct answer from the purple squares below.");
    EXPECT_TRUE(controls().instruction_label.visible);
}

// Column 4 of maximum_problem holds x = 0 and y = 5, so z = max(0, 5) = 5. Calculate Value shows 0
// and 5 in the first squares of the x and y rows and "?" for z.
TEST_F(Play, CalculateValueShowsOneColumnAndTheFormula) {
    next = maximum_problem(4);
    open();
    screen->new_problem();
    const auto& c = controls();
    EXPECT_EQ(c.puzzle_square[0].caption, "0");
    EXPECT_EQ(c.puzzle_square[8].caption, "5");
    EXPECT_EQ(c.puzzle_square[16].caption, "?");
    EXPECT_EQ(c.puzzle_square[16].fore, black);
    // Only the asked column's three squares and the answer squares, with their backgrounds, may
    // show; every other square of the table is hidden.
    for (int i = 0; i < square_count; ++i) {
        const bool shown = i == 0 || i == 8 || i == 16 || i >= first_answer_square;
        EXPECT_EQ(c.puzzle_square[i].visible, shown) << i;
        EXPECT_EQ(c.puzzle_square_background[i].visible, shown) << i;
    }
    // The answer values run upward from the correct answer minus 2: square 24 holds 5 − 2 = 3 and
    // square 28 holds 5 + 2 = 7.
    EXPECT_EQ(c.puzzle_square[24].caption, "3");
    EXPECT_EQ(c.puzzle_square[28].caption, "7");
    EXPECT_TRUE(c.formula_label.visible);
    EXPECT_EQ(c.formula_label.caption, "z = Maximum(x,y)");
    EXPECT_EQ(sounds.played, (std::vector{SoundEffect::click, SoundEffect::laser}));
}

// Column 6 holds x = 3 and y = 4, so z = 4 is asked at square 21. Square 20 shows z of column 5,
// max(2, 1) = 2. The three squares of column 6 (5, 13 and 21, one in each row of eight) get the
// yellow background.
TEST_F(Play, FigureFormulaHighlightsTheAskedColumn) {
    state.way_to_play = figure_formula_way;
    next = maximum_problem(6);
    open();
    screen->new_problem();
    const auto& c = controls();
    for (int i = 0; i < square_count; ++i) EXPECT_TRUE(c.puzzle_square[i].visible) << i;
    EXPECT_EQ(c.puzzle_square[21].caption, "?");
    EXPECT_EQ(c.puzzle_square[20].caption, "2");
    for (int i : {5, 13, 21}) EXPECT_TRUE(c.puzzle_square_background[i].yellow) << i;
    EXPECT_FALSE(c.puzzle_square_background[4].yellow);
    EXPECT_FALSE(c.formula_label.visible);

    // The next problem undoes the highlight.
    tick();
    screen->answer_square_click(right_square());
    tick();
    // The next problem asks column 2, so the yellow moves to square 1, and square 21 now shows
    // column 6's z value, 4, in red.
    next = maximum_problem(2);
    screen->new_problem();
    EXPECT_FALSE(controls().puzzle_square_background[5].yellow);
    EXPECT_TRUE(controls().puzzle_square_background[1].yellow);
    EXPECT_EQ(controls().puzzle_square[21].caption, "4");
    EXPECT_EQ(controls().puzzle_square[21].fore, red);
}

// A copy of the controls taken before the click lets the test prove that the early click changes
// nothing but a beep.
TEST_F(Play, AClickBeforeTheFirstTickOnlyBeeps) {
    open();
    screen->new_problem();
    sounds.clear();
    const GameScreenControls before = controls();
    screen->answer_square_click(right_square());
    EXPECT_EQ(sounds.beeps, 1);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(controls(), before);

    // The first tick gives the answer squares the hand pointer, and the same click then counts.
    tick();
    EXPECT_EQ(controls().puzzle_square[24].pointer, Pointer::hand);
    screen->answer_square_click(right_square());
    EXPECT_TRUE(controls().correct_image.visible);
}

TEST_F(Play, ARightAnswerShowsThePictureThenTheWalkthrough) {
    open();
    screen->new_problem();
    tick();
    const int right = right_square();
    screen->answer_square_click(right);
    // c is a reference to the screen's controls, so the checks made after later ticks and after
    // the next problem see the updated state.
    const auto& c = controls();
    EXPECT_TRUE(c.correct_image.visible);
    EXPECT_EQ(sounds.played.back(), SoundEffect::tada);
    EXPECT_EQ(c.instruction_label.caption, "Please click on next problem button.");
    EXPECT_FALSE(c.formula_label.visible);
    // Of the answer squares, only the clicked one stays up.
    for (int i = first_answer_square; i <= last_answer_square; ++i) {
        EXPECT_EQ(c.puzzle_square[i].visible, i == right) << i;
    }

    // The picture lasts through ten more ticks of both timers and is replaced by the walkthrough
    // on the eleventh.
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_TRUE(c.correct_image.visible);
    EXPECT_FALSE(c.correct_step_label[0].visible);
    tick();
    EXPECT_FALSE(c.correct_image.visible);
    // The walkthrough lines come from solution_steps for the current problem and Calculate Value,
    // the default way here. Labels past the last line stay hidden.
    const SolutionSteps steps = solution_steps(screen->problem(), calculate_value_way);
    for (std::size_t k = 0; k < c.correct_step_label.size(); ++k) {
        EXPECT_EQ(c.correct_step_label[k].visible, k < steps.lines.size()) << k;
        if (k < steps.lines.size()) {
            EXPECT_EQ(c.correct_step_label[k].caption, steps.lines[k]);
        }
    }

    // The next problem hides the walkthrough again.
    screen->new_problem();
    EXPECT_FALSE(c.correct_step_label[0].visible);
}

TEST_F(Play, AWrongAnswerMarksItAndFramesTheRightOne) {
    open();
    screen->new_problem();
    tick();
    const int right = right_square();
    const int wrong = wrong_square();
    sounds.clear();
    screen->answer_square_click(wrong);
    const auto& c = controls();
    // A wrong answer zeroes the bonus, and the problem scores -20.
    EXPECT_EQ(c.time_bonus.caption, "Time Bonus 0");
    EXPECT_EQ(c.score_label.caption, "Score -20");
    EXPECT_TRUE(c.incorrect_image.visible);
    // Big_red_X is indexed by the square number minus 23, and the X sits 4 pixels above the wrong
    // square. The yellow combat frame moves onto the right square.
    EXPECT_TRUE(c.Big_red_X[wrong - 23].visible);
    EXPECT_EQ(c.Big_red_X[wrong - 23].left, c.puzzle_square[wrong].left);
    EXPECT_EQ(c.Big_red_X[wrong - 23].top, c.puzzle_square[wrong].top - 4);
    EXPECT_TRUE(c.puzzle_square_yellow_combat.visible);
    EXPECT_EQ(c.puzzle_square_yellow_combat.left, c.puzzle_square[right].left);
    EXPECT_EQ(sounds.beeps, 1);
    EXPECT_EQ(sounds.played, (std::vector{SoundEffect::click, SoundEffect::error}));
    EXPECT_TRUE(c.formula_label.visible);  // Calculate Value keeps the formula up
    EXPECT_EQ(c.start_label.caption, "Next Problem");
    EXPECT_TRUE(c.start_label.visible);
    // Of the answer squares, only the right and the wrong ones stay up.
    for (int i = first_answer_square; i <= last_answer_square; ++i) {
        EXPECT_EQ(c.puzzle_square[i].visible, i == right || i == wrong) << i;
    }

    // The bonus stays frozen; the ended problem takes no second answer.
    tick();
    tick();
    EXPECT_EQ(c.score_label.caption, "Score -20");
    sounds.clear();
    // A click on the ended problem only beeps. It shows no correct picture and leaves the total at
    // -20.
    screen->answer_square_click(right);
    EXPECT_EQ(sounds.beeps, 1);
    EXPECT_FALSE(c.correct_image.visible);
    EXPECT_EQ(game().total_score, -20);

    // Counting from the wrong click, the incorrect picture lasts through 20 ticks (2 above plus
    // 18) and goes on the 21st, twice as long as a right answer's picture. The walkthrough then
    // appears.
    for (int i = 0; i < 18; ++i) tick();
    EXPECT_TRUE(c.incorrect_image.visible);
    tick();
    EXPECT_FALSE(c.incorrect_image.visible);
    EXPECT_TRUE(c.correct_step_label[0].visible);

    // The next problem starts without the marks.
    screen->new_problem();
    EXPECT_FALSE(c.puzzle_square_yellow_combat.visible);
    EXPECT_FALSE(c.Big_red_X[wrong - 23].visible);
}

// Code 205 allows Choose Formula. Each of the five choices is a visible, enabled button labelled
// with next.choice_texts in order, and the answer squares stay hidden.
TEST_F(Play, AWrongFormulaStaysGreyUntilTheRightOneIsShown) {
    state.game_code = 205;
    state.way_to_play = choose_formula_way;
    open();
    screen->new_problem();
    const auto& c = controls();
    for (int i = 0; i < choice_count; ++i) {
        EXPECT_TRUE(c.function_choice_command[i].visible && c.function_choice_command[i].enabled);
        EXPECT_EQ(c.function_choice_label[i].caption, next.choice_texts[i]);
    }
    EXPECT_EQ(c.instruction_label.caption,
              "Click on the correct answer from the checkboxes below.");
    for (int i = 0; i < first_answer_square; ++i) EXPECT_TRUE(c.puzzle_square[i].visible);
    EXPECT_FALSE(c.puzzle_square[24].visible);

    tick();
    // Q_label stays hidden once the problem is live.
    EXPECT_FALSE(c.Q_label.visible);
    // Choice 3 is a wrong formula. Its text moves into row 0 in grey, row 0's button is disabled,
    // and every other row's label is hidden.
    screen->choice_click(3);
    EXPECT_EQ(c.function_choice_label[0].caption, next.choice_texts[3]);
    EXPECT_EQ(c.function_choice_label[0].fore, (Colour{200, 200, 200}));
    EXPECT_FALSE(c.function_choice_command[0].enabled);
    for (int i = 1; i < choice_count; ++i) EXPECT_FALSE(c.function_choice_label[i].visible);
    EXPECT_TRUE(c.start_label.visible);

    // A second click is ignored once the start button is back.
    sounds.clear();
    screen->choice_click(0);
    EXPECT_TRUE(sounds.played.empty());

    // After 21 more ticks the wrong choice is replaced by the correct formula text in red, the
    // button goes and the walkthrough shows. The problem has scored -20.
    for (int i = 0; i < 21; ++i) tick();
    EXPECT_EQ(c.function_choice_label[0].caption, next.correct_choice_text);
    EXPECT_EQ(c.function_choice_label[0].fore, red);
    EXPECT_FALSE(c.function_choice_command[0].visible);
    EXPECT_TRUE(c.correct_step_label[0].visible);
    EXPECT_EQ(game().total_score, -20);
}

// Every problem is answered wrongly after 2 s. The record is written only when the tenth problem
// ends, so the list stays empty until then.
TEST_F(Play, TenWrongAnswersEndAtMinus200WithShowScores) {
    state.player_name = "Ada Lovelace";
    state.first_name = "Ada";
    open();
    for (int n = 1; n <= 10; ++n) {
        play_problem(false, 2);
        EXPECT_EQ(game().total_score, -20 * n);
        EXPECT_EQ(records.appended.empty(), n < 10) << n;
    }
    const auto& c = controls();
    EXPECT_EQ(c.Problem_number_label.caption, "Problem  10 of 10");
    EXPECT_EQ(c.total_game_score_label.caption, "Total Score -200");
    EXPECT_TRUE(c.total_game_score_label.visible);
    // A negative average follows the word with no space: -200 / 10 gives "Average Score-20".
    EXPECT_EQ(c.average_score_label.caption, "Average Score-20");
    EXPECT_EQ(c.start_label.caption, "show scores");
    EXPECT_EQ(c.instruction_label.caption,
              "Now click on the show scores button to see your results.");
    EXPECT_TRUE(c.chalk_board.visible && c.advanced_game_over.visible);
    // The greeting uses first_name, while the record stores player_name.
    EXPECT_EQ(c.advanced_well_done_label.caption, "Well Done, Ada!!!");
    EXPECT_EQ(state.final_score, -200);
    ASSERT_EQ(records.appended.size(), 1u);
    const GameRecord& r = records.appended[0];
    EXPECT_EQ(r.player_name, "Ada Lovelace");
    // The record holds the clock's date and the settings in force, here the defaults of code 101,
    // a 30 s hint delay and Calculate Value.
    EXPECT_EQ(r.date_played, clock.date);
    EXPECT_EQ(r.score, -200);
    EXPECT_EQ(r.game_code, 101);
    EXPECT_FALSE(r.time_trial_game);
    EXPECT_EQ(r.hint_delay, 30);
    EXPECT_EQ(r.way_to_play, calculate_value_way);
    EXPECT_TRUE(dialogs.shown.empty());

    // The board cheers after ten feedback ticks and goes after forty.
    ASSERT_EQ(game().board_ticks, 1);
    // The board counter is already at 1, so the cheer comes with the ninth tick (count 10). The
    // board goes on the count of 40, after 9 + 29 + 1 ticks.
    sounds.clear();
    for (int i = 0; i < 8; ++i) tick();
    EXPECT_EQ(sounds.count(SoundEffect::cheer), 0u);
    tick();
    EXPECT_EQ(sounds.count(SoundEffect::cheer), 1u);
    for (int i = 0; i < 29; ++i) tick();
    EXPECT_TRUE(c.chalk_board.visible);
    tick();
    EXPECT_FALSE(c.chalk_board.visible);

    // Clicking the show-scores button hides the game screen, shows the summary and lets the window
    // close without a question. No second record is written.
    screen->new_problem();
    ASSERT_EQ(windows.events.size(), 2u);
    EXPECT_FALSE(windows.events[0].shown);
    EXPECT_EQ(windows.events[0].kind, WindowKind::game_screen);
    EXPECT_TRUE(windows.events[1].shown);
    EXPECT_EQ(windows.events[1].kind, WindowKind::summary);
    EXPECT_TRUE(screen->close_requested());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(records.appended.size(), 1u);
}

// Three problems give 124 − 20 − 20 = 84, and 84 / 3 shows an average of 28.
TEST_F(Play, TheAverageDropsTheRemainderDownwards) {
    open();
    play_problem(true, 5);  // 124
    play_problem(false, 2);
    play_problem(false, 2);
    EXPECT_EQ(game().total_score, 84);
    EXPECT_EQ(controls().average_score_label.caption, "Average Score 28");
    // After seven problems the total is 84 − 80 = 4, and 4 / 7 shows 0.
    for (int n = 4; n <= 7; ++n) play_problem(false, 2);
    EXPECT_EQ(controls().average_score_label.caption, "Average Score 0");  // 4 / 7
    for (int n = 8; n <= 10; ++n) play_problem(false, 2);
    // After ten problems the total is 84 − 140 = -56. The average of -5.6 is shown as -6, rounded
    // down rather than towards zero.
    EXPECT_EQ(game().total_score, -56);
    EXPECT_EQ(controls().average_score_label.caption, "Average Score-6");  // not -5
    EXPECT_EQ(controls().start_label.caption, "show scores");
}

// A failing append is reported in one exclamation dialog with an OK button and its own message,
// and the game still ends normally: ten right answers at 25 s, each with a bonus of 0, make 1000.
TEST_F(Play, ARecordsProblemIsShownAndTheGameGoesOn) {
    records.append_problem = {"The records file amath.txt could not be written."};
    open();
    for (int n = 1; n <= 10; ++n) play_problem(true, 25);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, records.append_problem.message);
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::exclamation);
    EXPECT_EQ(dialogs.shown[0].buttons, DialogButtons::ok);
    EXPECT_EQ(state.final_score, 1000);
    EXPECT_EQ(controls().start_label.caption, "show scores");
}

// set_game_kind makes this a time trial with a 60 s limit. The counter stays empty until the first
// tick.
TEST_F(Play, TimeTrialProblemStartedFiveSecondsBeforeTheLimitRunsToItsEnd) {
    set_game_kind(state, time_trial_kind);
    open();
    EXPECT_EQ(state.time_trial_limit, 60);
    screen->new_problem();
    EXPECT_EQ(controls().Problem_number_label.caption, "");
    run_for(55);
    // After 55 s, 5 s are left.
    EXPECT_EQ(controls().Problem_number_label.caption, "Time Left 5");
    screen->answer_square_click(right_square());
    tick();
    EXPECT_NEAR(game().time_used, 55.1, 1e-6);  // answered at 55 s, ended by the next tick
    EXPECT_EQ(controls().start_label.caption, "Next Problem");

    // The second problem starts with 55.1 s used. After one tick 4.8 s remain, shown in whole
    // seconds as 5.
    screen->new_problem();
    tick();
    EXPECT_EQ(controls().Problem_number_label.caption, "Time Left 5");
    EXPECT_TRUE(controls().Problem_number_label.visible);
    // 99 more ticks take the time used past 60 s. The counter stops at 0, and the problem keeps
    // running with the start button hidden until it is answered.
    run_for(9.9);
    EXPECT_EQ(controls().Problem_number_label.caption, "Time Left 0");
    EXPECT_FALSE(controls().start_label.visible);  // still running past the limit
    run_for(5);
    EXPECT_EQ(controls().Problem_number_label.caption, "Time Left 0");
    // Answering the problem that ran past the limit ends the game: the button reads show scores,
    // the final score is set to the total, one time-trial record is written and no average shows.
    screen->answer_square_click(right_square());
    tick();
    EXPECT_EQ(controls().start_label.caption, "show scores");
    EXPECT_EQ(state.final_score, game().total_score);
    ASSERT_EQ(records.appended.size(), 1u);
    EXPECT_TRUE(records.appended[0].time_trial_game);
    EXPECT_FALSE(controls().average_score_label.visible);

    screen->new_problem();
    EXPECT_EQ(controls().Problem_number_label.caption, "Time Left 0");
}

TEST_F(Play, ATimeTrialOfAnswersUnderASecondStillEnds) {
    set_game_kind(state, time_trial_kind);
    open();
    ASSERT_EQ(state.time_trial_limit, 60);
    // Each problem takes 0.6 s: answered after 0.5 s, ended by the next tick.
    int problems = 0;
    // The cap of 200 stops the loop if the game never ends. At 0.6 s a problem, 100 problems fill
    // 60 s.
    while (controls().start_label.caption != "show scores" && problems < 200) {
        play_problem(true, 0.5);
        ++problems;
        // At problem 50 the time used is 50 × 0.6 = 30 s. The extra problem played by hand reads
        // "Time Left 30" with 29.9 s left and adds only 0.2 s, so the game may need 100 or 101
        // problems.
        if (problems == 50) {
            EXPECT_NEAR(game().time_used, 30.0, 1e-6);
            // The figure shown stays whole seconds.
            screen->new_problem();
            tick();
            EXPECT_EQ(controls().Problem_number_label.caption, "Time Left 30");
            screen->answer_square_click(right_square());
            tick();
            ++problems;
        }
    }
    EXPECT_GE(problems, 100);
    EXPECT_LE(problems, 101);
    EXPECT_GE(game().time_used, 60.0 - 1e-6);
    EXPECT_EQ(controls().start_label.caption, "show scores");
    EXPECT_EQ(records.appended.size(), 1u);
}

TEST_F(Play, HintsComeJustAfterEachMultipleOfTheDelay) {
    state.way_to_play = figure_formula_way;
    state.hint_delay = 10;
    next.hint_text = {"first", "first", "third", "fourth"};
    open();
    screen->new_problem();
    sounds.clear();
    struct Step {
        double t;
        const char* shown;  // null while no hint is up
        int beeps;
    };
    // game_tick_at sets the clock to the problem's start plus t and ticks only the game timer. A
    // hint therefore falls on the first tick after each multiple of 10 s: none at exactly 10.0,
    // the first at 10.05, and nothing new after the fourth, even at 90 s.
    const Step steps[] = {{10.0, nullptr, 0},   {10.05, "first", 1}, {20.0, "first", 1},
                          {20.05, "first", 1},  {30.0, "first", 1},  {30.05, "third", 2},
                          {40.05, "fourth", 3}, {90, "fourth", 3}};
    for (const Step& s : steps) {
        game_tick_at(s.t);
        EXPECT_EQ(controls().formula_label.visible, s.shown != nullptr) << s.t;
        if (s.shown) {
            EXPECT_EQ(controls().formula_label.caption, s.shown) << s.t;
        }
        EXPECT_EQ(sounds.beeps, s.beeps) << s.t;
    }
    // All four hint stages are used, and a shown hint leaves only the base of 100.
    EXPECT_EQ(game().hint_stage, 4);
    EXPECT_EQ(controls().score_label.caption, "Score  100");
}

// The first Figure Formula problem's tip lies over the hint line: a hint under it could not be
// read, so the hint delay waits while the tip is up, and the bonus is kept.
TEST_F(Play, AHintWaitsWhileTheFirstVisitTipCoversItsLine) {
    // Both passes use a 5 s delay over 30 s. With no tip, four hints come just after 5, 10, 15 and
    // 20 s with four beeps, and the bonus is gone, leaving 100. With the tip up, no hint or beep
    // comes, and the bonus of 14 gives 114.
    state.way_to_play = figure_formula_way;
    state.hint_delay = 5;
    next.hint_text = {"first", "second", "third", "fourth"};
    for (const bool tip : {false, true}) {
        SCOPED_TRACE(tip ? "tip up" : "no tip");
        next.show_figure_formula_tip = tip;
        // open() builds a new screen on each pass, so the second pass starts a fresh game.
        open();
        screen->new_problem();
        sounds.clear();
        run_for(30);
        const auto& c = controls();
        ASSERT_EQ(c.initial_instructions_textbox[1].visible, tip);
        EXPECT_EQ(c.formula_label.visible, !tip);
        EXPECT_EQ(sounds.beeps, tip ? 0 : 4);
        EXPECT_EQ(c.time_bonus.caption, tip ? "Time Bonus  14" : "Time Bonus  0");
        screen->answer_square_click(right_square());
        tick();
        EXPECT_EQ(game().total_score, tip ? 114 : 100);
    }
}

// Calculate Value with a 5 s delay and Figure Formula with no_hint_delay both stay silent up to
// 300 s. Calculate Value keeps its formula shown, while Figure Formula shows none.
TEST_F(Play, CalculateValueAndNoHintNeverShowAHint) {
    const std::pair<int, int> ways_and_delays[] = {{calculate_value_way, 5},
                                                   {figure_formula_way, no_hint_delay}};
    for (auto [way, delay] : ways_and_delays) {
        state.way_to_play = way;
        state.hint_delay = delay;
        open();
        screen->new_problem();
        sounds.clear();
        for (double t : {6.0, 11.0, 16.0, 21.0, 300.0}) game_tick_at(t);
        EXPECT_EQ(sounds.beeps, 0);
        EXPECT_EQ(controls().formula_label.visible, way == calculate_value_way);
        EXPECT_EQ(controls().formula_label.caption,
                  way == calculate_value_way ? next.formula_text : "");
    }
}

// With sound off, neither the right click, the wrong click nor the late click on the ended problem
// plays a sound or beeps.
TEST_F(Play, SilentWithSoundOff) {
    state.sound_on = false;
    open();
    play_problem(true);
    play_problem(false);
    screen->answer_square_click(24);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(sounds.beeps, 0);
}

// Each game here is built without the fixture's next, seeded from code × 10 + way so that runs
// repeat. Every game gets fresh state and records, while the clock and recorders are shared.
TEST_F(Play, WholeGamesWithTheRealGenerator) {
    const int codes[] = {101, 109, 121, 202, 208, 215, 222};
    for (int code : codes) {
        for (int way = 0; way <= figure_formula_way; ++way) {
            // Choose Formula is played only from code 203, as the menus offer it only there.
            if (way == choose_formula_way && code < 203) continue;
            SCOPED_TRACE(::testing::Message() << "code " << code << " way " << way);
            SharedState played;
            played.game_code = code;
            played.way_to_play = way;
            played.hint_delay = no_hint_delay;
            SeededRandom chance(static_cast<unsigned long long>(code * 10 + way));
            FakeRecords written;
            GameScreen game(played, {clock, chance, sounds, dialogs, windows, written});
            for (int n = 1; n <= 10; ++n) {
                game.new_problem();
                clock.advance(0.1);
                game.game_timer_tick();
                const GameScreenControls& c = game.controls();
                // The right choice or square is found by matching its caption to the problem's
                // correct text or value. The assertion stops the game if no choice or square shows
                // it.
                if (way == choose_formula_way) {
                    int right = -1;
                    for (int i = 0; i < choice_count; ++i) {
                        if (c.function_choice_label[i].caption ==
                            game.problem().correct_choice_text) {
                            right = i;
                        }
                    }
                    ASSERT_NE(right, -1) << n;
                    game.choice_click(right);
                } else {
                    int right = -1;
                    for (int i = first_answer_square; i <= last_answer_square; ++i) {
                        if (c.puzzle_square[i].caption ==
                            std::to_string(game.problem().correct_answer)) {
                            right = i;
                        }
                    }
                    ASSERT_NE(right, -1) << n;
                    game.answer_square_click(right);
                }
                EXPECT_TRUE(c.correct_image.visible) << n;
                clock.advance(0.1);
                game.game_timer_tick();
                // Eleven feedback ticks are enough to end the right-answer picture, as shown
                // above.
                for (int i = 0; i < 11; ++i) game.feedback_timer_tick();
            }
            EXPECT_EQ(game.controls().start_label.caption, "show scores");
            // Every answer comes 0.1 s into its problem with no hints, so each problem scores
            // above 100 and ten exceed 1000.
            EXPECT_GT(played.final_score, 1000);
            EXPECT_EQ(written.appended.size(), 1u);
        }
    }
}

// The screen is built from ports() and the fixture state without a problem maker. Its first
// problem shows tip 0 and marks the player as no longer new, and the first answer hides the tip.
TEST_F(Play, TheFirstProblemOfANewPlayerShowsTheFunctionOneTip) {
    GameScreen game(state, ports());
    game.new_problem();
    EXPECT_TRUE(game.controls().initial_instructions_textbox[0].visible);
    EXPECT_FALSE(state.new_player);
    clock.advance(0.1);
    game.game_timer_tick();
    game.answer_square_click(24);
    EXPECT_FALSE(game.controls().initial_instructions_textbox[0].visible);
}

// revision() rises only when something changes: an idle feedback tick before the game and a game
// tick after the problem has ended both leave it as it was.
TEST_F(Play, ATickThatChangesNothingLeavesTheRevision) {
    open();
    const unsigned long opened = screen->revision();
    screen->feedback_timer_tick();
    EXPECT_EQ(screen->revision(), opened);
    screen->new_problem();
    const unsigned long started = screen->revision();
    EXPECT_GT(started, opened);
    tick();
    screen->answer_square_click(right_square());
    tick();
    const unsigned long ended = screen->revision();
    EXPECT_GT(ended, started);
    screen->game_timer_tick();  // the problem has ended: nothing to do
    EXPECT_EQ(screen->revision(), ended);
}

}  // namespace
}  // namespace varodex::testing

namespace varodex::testing {
namespace {

// Each wrong answer is followed straight away by new_problem, with no tick in between. It is still
// scored -20, the counter never passes 10, and the new_problem after the tenth answer ends the
// game with one record.
TEST_F(Play, NextProblemClickedBeforeTheTickStillCountsTheWrongAnswer) {
    open();
    for (int n = 1; n <= 10; ++n) {
        screen->new_problem();
        tick();
        screen->answer_square_click(wrong_square());
        // "Next Problem" at once, before the game timer has ended the problem.
        screen->new_problem();
        EXPECT_EQ(game().total_score, -20 * n);
        EXPECT_LE(game().problem_number, 10);
    }
    EXPECT_EQ(controls().start_label.caption, "show scores");
    EXPECT_EQ(state.final_score, -200);
    EXPECT_EQ(records.appended.size(), 1u);
}

// Even the right formula, chosen before the first tick, only beeps and leaves choice 0 up. After
// the tick the same click is right and, answered 0.1 s in, scores over 100.
TEST_F(Play, AFormulaChosenBeforeTheFirstTickOnlyBeeps) {
    state.game_code = 205;
    state.way_to_play = choose_formula_way;
    open();
    screen->new_problem();
    sounds.clear();
    screen->choice_click(0);  // the right formula, but the problem is not yet under way
    EXPECT_EQ(sounds.beeps, 1);
    EXPECT_TRUE(controls().function_choice_command[0].visible);
    EXPECT_FALSE(controls().start_label.visible);
    tick();
    screen->choice_click(0);
    EXPECT_TRUE(controls().correct_image.visible);
    tick();
    EXPECT_GT(game().total_score, 100);
}

}  // namespace
}  // namespace varodex::testing
