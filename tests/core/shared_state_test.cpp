/*
 * Exercises the shared game state and its free helpers: the default field values, the title and
 * level text derived from a game code, menu choices that update the state and report whether a
 * restart follows, and the time-trial adjustments made by derive_game_screen_values. It also
 * covers number formatting and rounding, integer draws from a scripted random source, and how
 * SoundBoard gates playback on sound_on. Each test builds its own SharedState, so nothing carries
 * between tests. The window-title cases run as a parameterised suite named by game code.
 */
#include "state/shared_state.h"

#include <gtest/gtest.h>

#include "game/catalogue.h"
#include "state/number_text.h"
#include "state/sound_board.h"
#include "support/case_names.h"
#include "support/fakes.h"

namespace varodex {
namespace {

// Builds a run of n spaces so the expected titles spell out their padding widths, e.g. blanks(14)
// between "Varodex" and "Practice Game"; every call here passes a non-negative count.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// A default-constructed state must already describe a playable game, because a new player goes
// straight to the game screen with these values.
TEST(SharedState, StartsWithFunctionOneTenProblemsCalculateValue) {
    SharedState state;
    EXPECT_EQ(state.game_code, 101);
    EXPECT_EQ(state.game_kind, ten_problem_kind);
    EXPECT_FALSE(state.time_trial_game);
    EXPECT_FALSE(state.combat_game);
    EXPECT_EQ(state.way_to_play, calculate_value_way);
    EXPECT_EQ(state.hint_delay, 30);
    EXPECT_TRUE(state.sound_on);
    EXPECT_TRUE(state.new_player);
    EXPECT_FALSE(state.figure_formula_played);
    EXPECT_EQ(state.final_score, 0);
}

// One row of the window-title table: the game code fed to both title functions and the full
// expected string.
struct TitleCase {
    int game_code;
    std::string window_title;
};

// Builds the readable case name "Game" plus the code's name part; PrintTo uses it so gtest shows
// the code rather than raw object bytes when a case fails.
std::string case_name(const TitleCase& c) {
    using varodex::testing::name_part;
    return "Game" + name_part(c.game_code);
}

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << case_name(c);
}

class WindowTitle : public ::testing::TestWithParam<TitleCase> {};

// derive_window_title receives the game title derived from the same code, so a wrong game title
// also fails here. The expected strings fix the padding: practice codes (1xx) use 14 and 15
// blanks, algebra codes (2xx) use 23 and 26.
TEST_P(WindowTitle, HasEveryBlank) {
    const TitleCase& c = GetParam();
    EXPECT_EQ(derive_window_title(c.game_code, derive_game_title(c.game_code)), c.window_title);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, WindowTitle,
    ::testing::Values(
        TitleCase{101, "Varodex" + blanks(14) + "Practice Game" + blanks(15) +
                           "z = Maximum(x,y) or z = Minimum(x,y)"},
        TitleCase{121, "Varodex" + blanks(14) + "Practice Game" + blanks(15) +
                           "z = a|x³|+ b|y³| + c (a,b not = 0)"},
        TitleCase{201, "Varodex" + blanks(23) + "Algebra Game" + blanks(26) + "Function 1"},
        TitleCase{202,
                  "Varodex" + blanks(23) + "Algebra Game" + blanks(26) + "Either of two functions"},
        TitleCase{203,
                  "Varodex" + blanks(23) + "Algebra Game" + blanks(26) + "Any 1 of  3 functions"},
        TitleCase{221,
                  "Varodex" + blanks(23) + "Algebra Game" + blanks(26) + "Any 1 of  21 functions"},
        TitleCase{222, "Varodex" + blanks(23) + "Algebra Game" + blanks(26) + "Savantor Level"}),
    varodex::testing::CaseName());

// Practice codes count from 101 as Level 1, but algebra codes count from 201 as Level 0; the pairs
// shown fit code minus 100 for practice and code minus 201 for algebra, e.g. 222 gives 21.
TEST(SharedState, LevelLabels) {
    EXPECT_EQ(level_label_text(101), "Level 1");
    EXPECT_EQ(level_label_text(121), "Level 21");
    EXPECT_EQ(level_label_text(201), "Level 0");
    EXPECT_EQ(level_label_text(202), "Level 1");
    EXPECT_EQ(level_label_text(222), "Level 21");
}

// Menu index 12 selects no_hint_delay and asks for a restart; index 0 gives 5 seconds and index 11
// gives 60.
TEST(SharedState, NoHintStoresOneThousand) {
    SharedState state;
    EXPECT_EQ(choose_hint_delay(state, 12), MenuEffect::restart);
    EXPECT_EQ(state.hint_delay, no_hint_delay);
    choose_hint_delay(state, 0);
    EXPECT_EQ(state.hint_delay, 5);
    choose_hint_delay(state, 11);
    EXPECT_EQ(state.hint_delay, 60);
}

// Index 1 is a 10-second delay, which the time-trial derivation raises to 30. Switching back to
// ten problems keeps 30, so the raise overwrites hint_delay itself.
TEST(SharedState, TimeTrialRaisesShortHintDelayAndItStays) {
    SharedState state;
    choose_hint_delay(state, 1);  // 10 seconds
    choose_time_trial_game(state);
    derive_game_screen_values(state);
    EXPECT_EQ(state.hint_delay, 30);

    choose_ten_problem_game(state);
    derive_game_screen_values(state);
    EXPECT_EQ(state.hint_delay, 30);
}

// Delays of 30 and above, and no_hint_delay, pass through the time-trial derivation unchanged.
TEST(SharedState, TimeTrialLeavesLongDelaysAndNoHintAlone) {
    SharedState state;
    choose_time_trial_game(state);
    for (int delay : {30, 45, 60, no_hint_delay}) {
        state.hint_delay = delay;
        derive_game_screen_values(state);
        EXPECT_EQ(state.hint_delay, delay);
    }
}

// The rows show practice codes get 60 whatever the way, algebra codes get 120 with ways 0 and 1
// and 300 with way 2. The state keeps its default ten-problem kind, so time_trial_limit is derived
// whatever the game kind.
TEST(SharedState, TimeTrialLimitTable) {
    struct Case {
        int game_code;
        int way;
        int limit;
    };
    const Case cases[] = {{101, 0, 60},  {101, 1, 60},  {115, 2, 60},  {201, 0, 120},
                          {203, 1, 120}, {210, 0, 120}, {202, 2, 300}, {222, 2, 300}};
    for (const Case& c : cases) {
        SharedState state;
        state.game_code = c.game_code;
        state.way_to_play = c.way;
        derive_game_screen_values(state);
        EXPECT_EQ(state.time_trial_limit, c.limit) << c.game_code << " way " << c.way;
    }
}

// After each of the three choices, game_kind and both booleans agree, and at most one of
// combat_game and time_trial_game is true.
TEST(SharedState, GameKindFlagsAlwaysAgree) {
    SharedState state;
    choose_combat_game(state);
    EXPECT_EQ(state.game_kind, combat_kind);
    EXPECT_TRUE(state.combat_game);
    EXPECT_FALSE(state.time_trial_game);
    choose_time_trial_game(state);
    EXPECT_EQ(state.game_kind, time_trial_kind);
    EXPECT_FALSE(state.combat_game);
    EXPECT_TRUE(state.time_trial_game);
    choose_ten_problem_game(state);
    EXPECT_EQ(state.game_kind, ten_problem_kind);
    EXPECT_FALSE(state.combat_game);
    EXPECT_FALSE(state.time_trial_game);
}

// Practice index 20 maps to code 121 (101 + 20) and algebra index 21 to 222 (201 + 21). Sound
// index 1 turns sound off and 0 turns it on, and neither asks for a restart.
TEST(SharedState, MenuChoicesRestartExceptSound) {
    SharedState state;
    EXPECT_EQ(choose_practice_function(state, 20), MenuEffect::restart);
    EXPECT_EQ(state.game_code, 121);
    EXPECT_EQ(choose_algebra_level(state, 21), MenuEffect::restart);
    EXPECT_EQ(state.game_code, 222);
    EXPECT_EQ(choose_way_to_play(state, 2), MenuEffect::restart);
    EXPECT_EQ(state.way_to_play, 2);
    // The choice already in force restarts just the same.
    EXPECT_EQ(choose_way_to_play(state, 2), MenuEffect::restart);
    EXPECT_EQ(choose_sound(state, 1), MenuEffect::none);
    EXPECT_FALSE(state.sound_on);
    EXPECT_EQ(choose_sound(state, 0), MenuEffect::none);
    EXPECT_TRUE(state.sound_on);
}

// Code 150 lies between the practice and algebra codes shown, yet derive_game_title still returns
// the padded practice title.
TEST(SharedState, UnknownRestoredCodeGivesATitleNotACrash) {
    EXPECT_EQ(derive_game_title(150), "Practice Game" + blanks(15));
}

// The first name is the text before the first space, so a leading space gives an empty first name.
TEST(SharedState, FirstName) {
    EXPECT_EQ(first_name_of("Ada Lovelace"), "Ada");
    EXPECT_EQ(first_name_of("Ada"), "Ada");
    EXPECT_EQ(first_name_of(" Ada"), "");
    EXPECT_EQ(first_name_of(""), "");
}

// The signed-blank form puts a space where a minus sign would go, so 3 and -3 both take two
// characters.
TEST(NumberText, PlainAndSignedBlank) {
    EXPECT_EQ(plain_number_text(-3), "-3");
    EXPECT_EQ(plain_number_text(0), "0");
    EXPECT_EQ(plain_number_text(12), "12");
    EXPECT_EQ(signed_blank_number_text(3), " 3");
    EXPECT_EQ(signed_blank_number_text(0), " 0");
    EXPECT_EQ(signed_blank_number_text(-3), "-3");
}

// Ties go to the even neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2); other values go to the
// nearest. div_trunc rounds toward zero, so -7/2 is -3, not -4.
TEST(NumberText, RoundingAndTruncation) {
    const std::pair<double, long long> rounding[] = {{2.5, 2},  {3.5, 4},   {-2.5, -2},  {-3.5, -4},
                                                     {0.5, 0},  {1.5, 2},   {2.4999, 2}, {2.51, 3},
                                                     {-0.4, 0}, {-1.6, -2}, {7.0, 7}};
    for (auto [value, expected] : rounding) EXPECT_EQ(round_half_even(value), expected) << value;
    EXPECT_EQ(div_trunc(-7, 2), -3);
    EXPECT_EQ(div_trunc(7, -2), -3);
    EXPECT_EQ(div_trunc(-7, -2), 3);
    EXPECT_EQ(div_trunc(1, 3), 0);
}

// Draws of 0.0 and just under 1.0 land on the ends -4 and 4 of the inclusive range, and 0.5 over
// [1,2] gives 2. The loop then checks that every value in [-7,7] can be reached through draw_for.
TEST(RandomInteger, CoversTheRangeEvenly) {
    testing::ScriptedRandom random({0.0, 0.999999999, 0.5});
    EXPECT_EQ(random_integer(random, -4, 4), -4);
    EXPECT_EQ(random_integer(random, -4, 4), 4);
    EXPECT_EQ(random_integer(random, 1, 2), 2);
    for (int v = -7; v <= 7; ++v) {
        random.script.push_back(testing::ScriptedRandom::draw_for(v, -7, 7));
        EXPECT_EQ(random_integer(random, -7, 7), v);
    }
}

// With sound on, one laser sound and one beep are recorded. After sound_on is cleared on the same
// state, none of the eight routines records anything, so the board reads the live flag at each
// call.
TEST(SoundBoard, SilentWhenSoundIsOff) {
    SharedState state;
    testing::SoundRecorder recorder;
    SoundBoard board(state, recorder);
    board.play_laser_sound();
    board.beep();
    EXPECT_EQ(recorder.played, std::vector<SoundEffect>{SoundEffect::laser});
    EXPECT_EQ(recorder.beeps, 1);

    state.sound_on = false;
    board.play_click_sound();
    board.play_tada_sound();
    board.play_error_sound();
    board.play_laser_sound();
    board.play_cheer_sound();
    board.play_applause_sound();
    board.play_sting_sound();
    board.beep();
    EXPECT_EQ(recorder.played.size(), 1u);
    EXPECT_EQ(recorder.beeps, 1);
}

// Each routine records one effect in call order, and sound_file_name maps them to the listed wav
// files in that same order.
TEST(SoundBoard, EachRoutinePlaysItsOwnFile) {
    SharedState state;
    testing::SoundRecorder recorder;
    SoundBoard board(state, recorder);
    board.play_click_sound();
    board.play_tada_sound();
    board.play_error_sound();
    board.play_laser_sound();
    board.play_cheer_sound();
    board.play_applause_sound();
    board.play_sting_sound();
    std::vector<std::string> files;
    for (SoundEffect e : recorder.played) files.push_back(sound_file_name(e));
    EXPECT_EQ(files,
              (std::vector<std::string>{"Musica.wav", "tada.wav", "m_error.wav", "laserppt.wav",
                                        "cheer.wav", "5applaus.wav", "ds9sting.wav"}));
}

}  // namespace
}  // namespace varodex
