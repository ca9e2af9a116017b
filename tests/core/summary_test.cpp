/*
 * Tests the results screen shown after a game: score captions and their positions, the average
 * over recent games, the rank ladders and their animation, the promotion panel, the menus, and
 * every way of leaving the screen. The Summary fixture appends the finished game's scores to fake
 * records, sets the final score, and builds a SummaryPresenter whose ports record sounds, dialogs
 * and window events. Each test then reads back the screen model, the shared state and those
 * recordings. Menu clicks, replay, advance and close requests either change settings and swap to
 * the game screen, or ask a question first. Once the screen has been left, later calls change
 * nothing.
 */
#include "results/summary.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/catalogue.h"
#include "results/advance.h"
#include "state/menu_bar.h"
#include "support/case_names.h"
#include "support/fake_records.h"
#include "support/fakes.h"

namespace varodex {
namespace {

using testing::DialogRecorder;
using testing::FakeRecords;
using testing::SoundRecorder;
using testing::WindowRecorder;

// Returns n spaces. The expected window titles are built from it so that the long runs of spaces
// stay countable.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The fixture names the player and marks the summary window as already open, so leaving it can be
// recorded as hiding a window that really was open.
class Summary : public ::testing::Test {
protected:
    Summary() {
        state.player_name = "Ann Lee";
        state.first_name = "Ann";
        windows.open = {WindowKind::summary};
    }

    // The game screen has appended the finished game, the last of `scores`, before the
    // summary opens.
    SummaryPresenter& open_after(const std::vector<int>& scores) {
        // Stores the scores as this player's games of the current code, kind and way, so the
        // presenter's history read sees them. The last score also becomes the final score, as the
        // game screen would leave it, and the final score is zero when scores is empty.
        records.add_games(state.player_name, state.game_code, state.time_trial_game,
                          state.way_to_play, scores);
        state.final_score = scores.empty() ? 0 : scores.back();
        // Each call replaces any previous presenter. Constructing it already reads the history,
        // fills the screen and plays sounds.
        summary = std::make_unique<SummaryPresenter>(
            state, SummaryPorts{records, sounds, dialogs, windows});
        return *summary;
    }

    const SummaryScreen& screen() const { return summary->screen(); }

    // Looks an entry up by name and, unless index is -1, by position. A missing entry fails the
    // test and returns a static default entry, so the caller can still read its fields.
    const MenuEntry& menu(const std::string& name, int index = -1) const {
        const MenuEntry* entry = find_menu_entry(screen().menu_bar, name, index);
        EXPECT_NE(entry, nullptr) << name << " " << index;
        static const MenuEntry none;
        return entry ? *entry : none;
    }

    // The game ladder's rungs 0..7 (or the average ladder's) as '1' shown and '0' hidden.
    std::string rungs(int first_label) const {
        std::string shown;
        // Reads rank_count consecutive labels starting at first_label. Each label and its shadow
        // background must share visibility, so one character reports both.
        for (int i = first_label; i < first_label + rank_count; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(screen().rank_name_label[k].visible,
                      screen().rank_name_background[k].visible);
            shown += screen().rank_name_label[k].visible ? '1' : '0';
        }
        return shown;
    }

    // True only when exactly two window events were recorded: the summary hidden first, then the
    // game screen shown.
    bool went_to_game_screen() const {
        return windows.events.size() == 2 && !windows.events[0].shown &&
               windows.events[0].kind == WindowKind::summary && windows.events[1].shown &&
               windows.events[1].kind == WindowKind::game_screen;
    }

    SharedState state;
    FakeRecords records;
    SoundRecorder sounds;
    DialogRecorder dialogs;
    WindowRecorder windows;
    std::unique_ptr<SummaryPresenter> summary;
};

// With one game there is no average, so both the last-games panel and the second ladder stay
// hidden. The single score is both the score and the highest, and the history is read exactly
// once.
TEST_F(Summary, FirstGameOfAKindShowsNoAverageNoSecondLadderNoPromotion) {
    open_after({850});
    EXPECT_FALSE(screen().your_last_10_game_container.visible);
    EXPECT_FALSE(screen().last_panel.visible);
    EXPECT_FALSE(screen().Promotion_screen_container.visible);
    EXPECT_FALSE(summary->promotion_waiting());
    EXPECT_EQ(screen().player_score.caption, " 850");
    EXPECT_EQ(screen().player_score.left, 127);
    EXPECT_EQ(screen().player_highest_score.caption, " 850");
    EXPECT_EQ(screen().high_scores_label.caption, "Your Highest Scores:   850   ");
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::applause});
    EXPECT_EQ(records.history_reads, 1);
}

TEST_F(Summary, SixGamesAverageAllSix) {
    // 4814 / 6 = 802.33. The average is kept as a double and floored only for its caption, which
    // carries a leading space for a non-negative number.
    open_after({800, 801, 802, 803, 804, 804});
    EXPECT_EQ(screen().your_last_10_game_label.caption, "YOUR LAST  6 GAME");
    EXPECT_EQ(screen().rank_for_10_label.caption, "For Your Last  6 Games");
    EXPECT_TRUE(screen().your_last_10_game_container.visible);
    EXPECT_TRUE(screen().last_panel.visible);
    EXPECT_DOUBLE_EQ(summary->recent_average(), 4814.0 / 6);
    EXPECT_EQ(screen().player_average_score.caption, " 802");  // 802.33 floored
    EXPECT_EQ(screen().player_average_score.left, 127);
    // Every shadow shows its label's text 1 pixel right of and below it.
    EXPECT_EQ(screen().player_average_score_black.caption, " 802");
    EXPECT_EQ(screen().player_average_score_black.left, 128);
    EXPECT_EQ(screen().player_average_score_black.top, screen().player_average_score.top + 1);
    EXPECT_EQ(screen().rank_for_10_label_black.caption, "For Your Last  6 Games");
    EXPECT_EQ(screen().player_score_black.caption, " 804");
}

TEST_F(Summary, NumbersOfFourDigitsKeepTheirPlaceShorterOnesMoveRight) {
    // 1100 and 990 average 1045. Four-digit captions start at left 110 and shorter ones at 127,
    // each shadow one pixel further right. The high-score line lists scores from the highest down.
    open_after({1100, 990});
    EXPECT_EQ(screen().player_score.caption, " 990");
    EXPECT_EQ(screen().player_score.left, 127);
    EXPECT_EQ(screen().player_highest_score.caption, " 1100");
    EXPECT_EQ(screen().player_highest_score.left, 110);
    EXPECT_EQ(screen().player_highest_score_black.left, 111);
    EXPECT_EQ(screen().player_average_score.caption, " 1045");
    EXPECT_EQ(screen().player_average_score.left, 110);
    EXPECT_EQ(screen().high_scores_label.caption, "Your Highest Scores:   1100    990   ");
}

TEST_F(Summary, AllScoresBelowMinusHundredShowHighestMinusHundred) {
    // The highest score never shows below -100. The score itself (-120) and the average ((-140 +
    // -120) / 2 = -130) show as they are, with a minus sign in place of the leading space.
    open_after({-140, -120});
    EXPECT_EQ(screen().player_highest_score.caption, "-100");
    EXPECT_EQ(screen().player_highest_score.left, 127);
    EXPECT_EQ(screen().player_score.caption, "-120");
    EXPECT_EQ(screen().player_average_score.caption, "-130");
}

TEST_F(Summary, AverageOf799Point9IsRankZeroAndShows799) {
    // Nine 800s and one 799 average 7999 / 10 = 799.9, which floors to 799 for the caption. Both
    // that average and the 799 game give rank 0, and ten games fill the last-games window.
    open_after({800, 800, 800, 800, 800, 800, 800, 800, 800, 799});
    EXPECT_EQ(screen().player_average_score.caption, " 799");
    EXPECT_EQ(summary->average_rank(), 0);
    EXPECT_EQ(summary->game_rank(), 0);
    EXPECT_EQ(screen().your_last_10_game_label.caption, "YOUR LAST  10 GAME");
}

TEST_F(Summary, TwelveGamesPromoteWhenTheAverageClimbsARank) {
    // Games 2 to 11 average 850 (player); games 3 to 12 average 900 (veteran).
    std::vector<int> scores(12, 850);
    // previous_average covers games 2 to 11: ten 850s give 850. recent_average covers games 3 to
    // 12: (9 × 850 + 1350) / 10 = 900, one rank higher. So the panel shows, and a sting follows
    // the applause.
    scores[0] = 0;
    scores[11] = 1350;
    open_after(scores);
    EXPECT_EQ(summary->previous_average(), 850);
    EXPECT_DOUBLE_EQ(summary->recent_average(), 900.0);
    EXPECT_TRUE(summary->promotion_waiting());
    EXPECT_TRUE(screen().Promotion_screen_container.visible);
    EXPECT_EQ(screen().congratulations_label.caption, "Congratulations, Ann!!!!");
    EXPECT_EQ(screen().old_rank_label.caption, "Your old rank was PLAYER.");
    EXPECT_EQ(screen().new_rank_label.caption, "Your new rank is VETERAN.");
    EXPECT_EQ(sounds.played, (std::vector<SoundEffect>{SoundEffect::applause, SoundEffect::sting}));
}

TEST_F(Summary, TimeTrialPromotionNamesTheRankWordsInCapitals) {
    set_game_kind(state, time_trial_kind);
    std::vector<int> scores(11, 700);  // math pro
    scores.back() = 1300;              // recent 760: math whiz
    open_after(scores);
    // The old and new rank names appear in capitals inside the sentences, and the level caption
    // and its shadow name the kind of game.
    EXPECT_EQ(screen().old_rank_label.caption, "Your old rank was MATH PRO.");
    EXPECT_EQ(screen().new_rank_label.caption, "Your new rank is MATH WHIZ.");
    EXPECT_EQ(screen().level_label.caption, "Time Trial Game");
    EXPECT_EQ(screen().level_label_black.caption, "Time Trial Game");
}

// A score list under which no promotion may happen, with a short reason that serves as the case
// name and failure message.
struct NoPromotionCase {
    const char* why;
    std::vector<int> scores;
};

std::string case_name(const NoPromotionCase& c) {
    using varodex::testing::name_part;
    return name_part(c.why);
}

void PrintTo(const NoPromotionCase& c, std::ostream* os) {
    *os << case_name(c);
}

class NoPromotion : public Summary, public ::testing::WithParamInterface<NoPromotionCase> {};

// Sound is on, so a sting count of zero shows the presenter chose not to play it, not that sound
// was off.
TEST_P(NoPromotion, KeepsThePanelHidden) {
    state.sound_on = true;
    open_after(GetParam().scores);
    EXPECT_FALSE(summary->promotion_waiting()) << GetParam().why;
    EXPECT_FALSE(screen().Promotion_screen_container.visible);
    EXPECT_EQ(sounds.count(SoundEffect::sting), 0u);
}

// Ten games leave no earlier ten-game window. In the second case 9 × 910 + 1300 averages 949,
// still the rank of 910. In the third, ten 1000s followed by a 0 average 900, a fall. In the last,
// ten 0s leave a previous average of 0 before the 9000.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoPromotion,
    ::testing::Values(
        NoPromotionCase{"ten games, however good", {0, 0, 0, 0, 0, 0, 0, 0, 0, 5000}},
        NoPromotionCase{"same rank, higher average",
                        {910, 910, 910, 910, 910, 910, 910, 910, 910, 910, 1300}},
        NoPromotionCase{"average fell a rank",
                        {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 0}},
        NoPromotionCase{"previous average not above 0", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9000}}),
    varodex::testing::CaseName());

// Every label of both ladders carries the time-trial text for its rung (i % rank_count), and each
// shadow repeats it one pixel right and down. Scores 400 and 500 average 450, which lands on the
// same rank 3 as the 500 game.
TEST_F(Summary, TimeTrialWritesItsLadderIntoBothLaddersWithShadows) {
    set_game_kind(state, time_trial_kind);
    open_after({400, 500});
    for (int i = 0; i < ladder_label_count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const Control& label = screen().rank_name_label[k];
        const Control& black = screen().rank_name_background[k];
        EXPECT_EQ(label.caption, ladder_text(Ladder::time_trial, i % rank_count));
        EXPECT_EQ(black.caption, label.caption);
        EXPECT_EQ(black.left, label.left + 1);
        EXPECT_EQ(black.top, label.top + 1);
    }
    EXPECT_EQ(summary->game_rank(), 3);
    EXPECT_EQ(summary->average_rank(), 3);  // 450
}

TEST_F(Summary, TenProblemLaddersKeepTheirDesignTexts) {
    open_after({850});
    // Label 3 of the first ladder and label 11 of the second ladder carry the same ten-problem
    // rung text.
    EXPECT_EQ(screen().rank_name_label[3].caption, "  1000   CALCULATOR");
    EXPECT_EQ(screen().rank_name_label[11].caption, "  1000   CALCULATOR");
    EXPECT_EQ(screen().level_label.caption, "Ten Problem Game");
}

// Pairs a game code with the level caption and window title it must produce.
struct TitleCase {
    int game_code;
    std::string level_number;
    std::string title;
};

std::string case_name(const TitleCase& c) {
    using varodex::testing::name_part;
    return "Game" + name_part(c.game_code);
}

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << case_name(c);
}

class SummaryTitle : public Summary, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(SummaryTitle, NamesTheGameAndShowsItsLevelNumber) {
    state.game_code = GetParam().game_code;
    open_after({900});
    EXPECT_EQ(screen().level_number_label.caption, GetParam().level_number);
    EXPECT_EQ(screen().window_title, GetParam().title);
}

// Codes 1xx are practice games and 2xx are algebra games. The level caption shows the code's last
// two digits, so 101 gives LEVEL 1 and 222 gives LEVEL 22, and the title's spacing differs between
// the two families.
INSTANTIATE_TEST_SUITE_P(
    Codes, SummaryTitle,
    ::testing::Values(
        TitleCase{101, " LEVEL 1",
                  "Varodex" + blanks(14) + "Practice Game" + blanks(15) +
                      "z = Maximum(x,y) or z = Minimum(x,y)"},
        TitleCase{202, " LEVEL 2",
                  "Varodex" + blanks(23) + "Algebra Game" + blanks(26) + "Either of two functions"},
        TitleCase{203, " LEVEL 3",
                  "Varodex" + blanks(23) + "Algebra Game" + blanks(26) + "Any 1 of  3 functions"},
        TitleCase{222, " LEVEL 22",
                  "Varodex" + blanks(23) + "Algebra Game" + blanks(26) + "Savantor Level"}),
    varodex::testing::CaseName());

// Each string has one character per rung, '1' shown and '0' hidden. The game ladder hides rungs 0
// to 3 on ticks 1 to 4 and then toggles rung 3. The average ladder hides rungs 0 and 1, shows all
// of them on tick 3, and then toggles rung 2.
TEST_F(Summary, LaddersClimbToTheRankThenBlinkIt) {
    open_after({900, 1000});  // game rank 3 (1000), average 950: rank 2
    ASSERT_EQ(summary->game_rank(), 3);
    ASSERT_EQ(summary->average_rank(), 2);
    EXPECT_EQ(rungs(0), "11111111");
    const std::vector<std::string> game_ladder = {"01111111", "10111111", "11011111",
                                                  "11101111", "11111111", "11101111"};
    const std::vector<std::string> average_ladder = {"01111111", "10111111", "11111111",
                                                     "11011111", "11111111", "11011111"};
    for (std::size_t tick = 0; tick < game_ladder.size(); ++tick) {
        summary->animation_tick();
        EXPECT_EQ(rungs(0), game_ladder[tick]) << "tick " << tick + 1;
        EXPECT_EQ(rungs(average_ladder_offset), average_ladder[tick]) << "tick " << tick + 1;
    }
    // Still blinking, once a second, long after arriving.
    for (int i = 0; i < 1000; ++i) summary->animation_tick();
    const std::string before = rungs(0);
    summary->animation_tick();
    // Even after many more ticks the next tick still changes the ladder, while the rungs below
    // rank 3 stay shown.
    EXPECT_NE(rungs(0), before);
    EXPECT_EQ(rungs(0).substr(0, 3), "111");
}

// At rank 0 there is nothing to climb: the first tick leaves every rung shown and the second hides
// rung 0 on both ladders.
TEST_F(Summary, RankZeroBlinksFromTheFirstTick) {
    open_after({100, 200});
    summary->animation_tick();
    EXPECT_EQ(rungs(0), "11111111");
    summary->animation_tick();
    EXPECT_EQ(rungs(0), "01111111");
    EXPECT_EQ(rungs(average_ladder_offset), "01111111");
}

TEST_F(Summary, PromotionPanelGoesAfterTheWaitWhileTheLaddersTick) {
    // Ten 850s then 1400 give a previous average of 850 and a recent one of (9 × 850 + 1400) / 10
    // = 905, which is a promotion. The ticks move the ladder independently of the panel, which
    // stays up until promotion_wait_over hides it.
    std::vector<int> scores(11, 850);
    scores.back() = 1400;  // recent 905
    open_after(scores);
    ASSERT_TRUE(summary->promotion_waiting());
    for (int i = 0; i < 20; ++i) summary->animation_tick();  // ten seconds of ticks
    EXPECT_EQ(summary->game_rank(), 7);
    EXPECT_EQ(rungs(0), "11111110");  // arrived, and the top rung blinks
    EXPECT_TRUE(screen().Promotion_screen_container.visible);
    summary->promotion_wait_over();
    EXPECT_FALSE(screen().Promotion_screen_container.visible);
    EXPECT_FALSE(summary->promotion_waiting());
}

TEST_F(Summary, LeavingDuringThePromotionWaitIsSafe) {
    // Leaving through a menu ends the presenter's work. Afterwards the end of the wait, more
    // ticks, a replay and another menu click add no window events or dialogs and leave the screen
    // as it was, and the close request is granted without asking.
    std::vector<int> scores(11, 850);
    scores.back() = 1400;
    open_after(scores);
    summary->menu_click("Time_Trial_Menu");
    EXPECT_TRUE(went_to_game_screen());
    // A copy, so the later comparison shows that the panel's visibility did not change after
    // leaving.
    const SummaryScreen left_behind = screen();
    summary->promotion_wait_over();
    summary->animation_tick();
    summary->play_again_click();
    summary->menu_click("levelxy_menu", 4);
    EXPECT_TRUE(summary->close_requested());
    EXPECT_EQ(windows.events.size(), 2u);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(screen().Promotion_screen_container.visible,
              left_behind.Promotion_screen_container.visible);
    EXPECT_EQ(summary->game_step(), 0);
    EXPECT_TRUE(state.time_trial_game);
}

TEST_F(Summary, UnreadableRecordsAreReportedAndTheGameStillShows) {
    // Every records operation fails with this message. The presenter is built directly, without
    // adding games, and reports the failure in one exclamation box. With no history, the final
    // score of 1010 also serves as the highest score and no average panel appears.
    records.fail_every_operation({"The player records could not be read."});
    state.final_score = 1010;
    summary =
        std::make_unique<SummaryPresenter>(state, SummaryPorts{records, sounds, dialogs, windows});
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "The player records could not be read.");
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::exclamation);
    EXPECT_EQ(screen().player_score.caption, " 1010");
    EXPECT_EQ(screen().player_highest_score.caption, " 1010");
    EXPECT_EQ(screen().high_scores_label.caption, "Your Highest Scores:   1010   ");
    EXPECT_FALSE(screen().last_panel.visible);
}

TEST_F(Summary, SoundOffPlaysNoApplauseNoStingNoClick) {
    // These promotion scores make a sting due, so its absence comes from the sound setting alone.
    state.sound_on = false;
    std::vector<int> scores(11, 850);
    scores.back() = 1400;
    open_after(scores);
    summary->play_again_click();
    EXPECT_TRUE(sounds.played.empty());
}

// Menus and ways out.

TEST_F(Summary, MenuCaptionsThatDifferFromTheGameScreen) {
    // The summary's menu captions are pinned literally, spacing and case included.
    open_after({900});
    EXPECT_EQ(menu("levelxy_menu", 1).caption, "Level  1  Either of two functions.");
    EXPECT_EQ(menu("levelxy_menu", 2).caption, "Level  2  Any of three functions");
    EXPECT_EQ(menu("levelxy_menu", 7).caption, "Level  7  Any of eight functions");
    EXPECT_EQ(menu("levelxy_menu", 8).caption, "Level 8 -  any of nine functions");
    EXPECT_EQ(menu("levelxy_menu", 11).caption, "Level 11 -  any of 12 functions");
    EXPECT_EQ(menu("levelxy_menu", 20).caption, "Level 20 -  any of 21 functions");
    EXPECT_EQ(menu("levelxy_menu", 21).caption, "Level 21 - Savantor! More Parameters");
    EXPECT_EQ(menu("hint_delay_menu", 0).caption, "5  Seconds");
    EXPECT_EQ(menu("hint_delay_menu", 5).caption, "30 Seconds");
    EXPECT_EQ(menu("hint_delay_menu", 12).caption, "No Hint");
    EXPECT_EQ(menu("functionxy_menu", 0).caption, practice_menu_caption(1));
    EXPECT_EQ(menu("combat_menu").caption, "Combat! Varodex Game");

    // The top-level menu bar has exactly these six entries, in this order.
    std::vector<std::string> top;
    for (const MenuEntry& e : screen().menu_bar) top.push_back(e.caption);
    EXPECT_EQ(top, (std::vector<std::string>{"Level", "Ways To Play", "Options", "Settings", "Help",
                                             "Exit"}));
    std::vector<std::string> help;
    for (const MenuEntry& e : menu("help_menu").children) help.push_back(e.caption);
    EXPECT_EQ(help, (std::vector<std::string>{"Instructions", "General Description", "Scoring",
                                              "Combat! Game Instructions", "Browsing (recommended)",
                                              "What Is Algebra?", "Why Play?",
                                              "Game Tips and Strategies", "About Varodex"}));
}

TEST_F(Summary, MenusAtOpeningFollowTheSettings) {
    // Code 202 with default settings ticks level 1, because levelxy_menu index n stands for code
    // 201 + n. It also ticks way 0 and hint delay entry 5 (30 seconds), and no practice function,
    // since 202 is not a practice code.
    state.game_code = 202;
    open_after({900});
    EXPECT_FALSE(menu("ways_play_menu", 1).enabled);  // Choose Formula starts at code 203
    EXPECT_FALSE(menu("hint_delay_list").enabled);
    EXPECT_TRUE(menu("levelxy_menu", 1).checked);
    EXPECT_EQ(menu("levelxy_menu", 2).checked, false);
    EXPECT_TRUE(menu("ways_play_menu", 0).checked);
    EXPECT_TRUE(menu("hint_delay_menu", 5).checked);
    EXPECT_TRUE(menu("Ten_Problem_Game_Menu").checked);
    EXPECT_FALSE(menu("Time_Trial_Menu").checked);
    EXPECT_TRUE(menu("sound_control_menu", 0).checked);
    EXPECT_FALSE(menu("sound_control_menu", 1).checked);
    for (int i = 0; i < 21; ++i) EXPECT_FALSE(menu("functionxy_menu", i).checked);
    EXPECT_TRUE(screen().advance_level_command.enabled);
    EXPECT_EQ(screen().PLAY_AGAIN_COMMAND.pointer, Pointer::hand);
}

TEST_F(Summary, ChooseFormulaDisablesThePracticeGameAndLevelsOneAndTwo) {
    // Choose formula way at code 205 disables the practice entry and levels 1 and 2. Clicking
    // those entries, or a hint delay while the delay list is disabled, must change no state and
    // record no window event.
    state.game_code = 205;
    state.way_to_play = choose_formula_way;
    open_after({900});
    EXPECT_FALSE(menu("individualxy_menu").enabled);
    EXPECT_FALSE(menu("levelxy_menu", 1).enabled);
    EXPECT_FALSE(menu("levelxy_menu", 2).enabled);
    EXPECT_TRUE(menu("levelxy_menu", 3).enabled);
    EXPECT_TRUE(menu("ways_play_menu", 1).checked);
    // What the player cannot click does nothing.
    summary->menu_click("levelxy_menu", 1);
    summary->menu_click("functionxy_menu", 4);
    summary->menu_click("hint_delay_menu", 3);
    EXPECT_TRUE(windows.events.empty());
    EXPECT_EQ(state.game_code, 205);
    EXPECT_EQ(state.hint_delay, 30);
}

TEST_F(Summary, TimeTrialRaisesAShortHintDelayAndDisablesTheShortOnes) {
    // A time trial with a 10-second delay: the presenter raises the delay to 30, disables delay
    // entries 0 to 4 and ticks entry 5.
    set_game_kind(state, time_trial_kind);
    state.way_to_play = figure_formula_way;
    state.hint_delay = 10;
    open_after({500});
    EXPECT_EQ(state.hint_delay, 30);
    for (int i = 0; i <= 4; ++i) EXPECT_FALSE(menu("hint_delay_menu", i).enabled) << i;
    EXPECT_TRUE(menu("hint_delay_menu", 5).enabled);
    EXPECT_TRUE(menu("hint_delay_menu", 5).checked);
    EXPECT_FALSE(menu("hint_delay_menu", 1).checked);
    EXPECT_TRUE(menu("hint_delay_list").enabled);
    EXPECT_TRUE(menu("Time_Trial_Menu").checked);
    EXPECT_FALSE(menu("Ten_Problem_Game_Menu").checked);
}

TEST_F(Summary, PracticeFunctionIsTickedAndNoHintToo) {
    // Code 107 ticks practice function index 6, since functionxy_menu index i stands for code 101
    // + i. No level is ticked, and the no-hint delay ticks entry 12.
    state.game_code = 107;
    state.hint_delay = no_hint_delay;
    open_after({900});
    EXPECT_TRUE(menu("functionxy_menu", 6).checked);
    EXPECT_TRUE(menu("hint_delay_menu", 12).checked);
    for (int level = 1; level <= 21; ++level) EXPECT_FALSE(menu("levelxy_menu", level).checked);
}

// A menu entry to click (index -1 for an entry looked up by name alone) and a check of the state
// it must leave.
struct WayOutCase {
    const char* name;
    int index;
    void (*check)(const SharedState&);
};

std::string case_name(const WayOutCase& c) {
    using varodex::testing::name_part;
    // Appends the index to the name only for indexed entries.
    return name_part(c.name) + (c.index < 0 ? std::string() : name_part(c.index));
}

void PrintTo(const WayOutCase& c, std::ostream* os) {
    *os << case_name(c);
}

class MenuWayOut : public Summary, public ::testing::WithParamInterface<WayOutCase> {};

TEST_P(MenuWayOut, ChangesTheSettingAndOpensAFreshGameScreen) {
    state.way_to_play = figure_formula_way;  // every entry clickable
    state.game_code = 210;
    open_after({900});
    // Clears the sounds made while opening, so only what the click plays is seen.
    sounds.clear();
    summary->menu_click(GetParam().name, GetParam().index);
    GetParam().check(state);
    EXPECT_TRUE(went_to_game_screen());
    EXPECT_TRUE(summary->leaving_for_game());
    EXPECT_TRUE(sounds.played.empty());  // menus make no click sound
    // The close that follows asks nothing.
    EXPECT_TRUE(summary->close_requested());
    EXPECT_TRUE(dialogs.shown.empty());
}

// Codes follow the index: level n gives 201 + n and practice i gives 101 + i. Hint delay entries
// 0, 11 and 12 give 5, 60 and no hint. Choosing a kind sets game_kind and clears the other kind's
// flag.
INSTANTIATE_TEST_SUITE_P(
    Entries, MenuWayOut,
    ::testing::Values(
        WayOutCase{"levelxy_menu", 1, [](const SharedState& s) { EXPECT_EQ(s.game_code, 202); }},
        WayOutCase{"levelxy_menu", 21, [](const SharedState& s) { EXPECT_EQ(s.game_code, 222); }},
        WayOutCase{"functionxy_menu", 0, [](const SharedState& s) { EXPECT_EQ(s.game_code, 101); }},
        WayOutCase{"functionxy_menu", 20,
                   [](const SharedState& s) { EXPECT_EQ(s.game_code, 121); }},
        WayOutCase{"ways_play_menu", 1,
                   [](const SharedState& s) { EXPECT_EQ(s.way_to_play, choose_formula_way); }},
        WayOutCase{"ways_play_menu", 2,  // the way already in force still restarts
                   [](const SharedState& s) { EXPECT_EQ(s.way_to_play, figure_formula_way); }},
        WayOutCase{"Ten_Problem_Game_Menu", -1,
                   [](const SharedState& s) {
                       EXPECT_EQ(s.game_kind, ten_problem_kind);
                       EXPECT_FALSE(s.time_trial_game || s.combat_game);
                   }},
        WayOutCase{"Time_Trial_Menu", -1,
                   [](const SharedState& s) {
                       EXPECT_EQ(s.game_kind, time_trial_kind);
                       EXPECT_TRUE(s.time_trial_game && !s.combat_game);
                   }},
        WayOutCase{"combat_menu", -1,
                   [](const SharedState& s) {
                       EXPECT_EQ(s.game_kind, combat_kind);
                       EXPECT_TRUE(s.combat_game && !s.time_trial_game);
                   }},
        WayOutCase{"hint_delay_menu", 0, [](const SharedState& s) { EXPECT_EQ(s.hint_delay, 5); }},
        WayOutCase{"hint_delay_menu", 11,
                   [](const SharedState& s) { EXPECT_EQ(s.hint_delay, 60); }},
        WayOutCase{"hint_delay_menu", 12,
                   [](const SharedState& s) { EXPECT_EQ(s.hint_delay, no_hint_delay); }}),
    varodex::testing::CaseName());

// Replay plays one click and reopens the game screen with code, way and kind exactly as they were
// before the click.
TEST_F(Summary, ReplayClicksAndStartsTheSameGame) {
    state.game_code = 204;
    open_after({900, 950});
    sounds.clear();
    const SharedState before = state;
    summary->play_again_click();
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::click});
    EXPECT_TRUE(went_to_game_screen());
    EXPECT_EQ(state.game_code, before.game_code);
    EXPECT_EQ(state.way_to_play, before.way_to_play);
    EXPECT_EQ(state.game_kind, before.game_kind);
}

// Answers OK to the advance box. Its text must equal advance_message for these arguments, and the
// new game is code 101 in figure formula way and ten-problem kind.
TEST_F(Summary, AdvanceOkStartsTheRecommendedGame) {
    open_after({900});
    sounds.clear();
    dialogs.answers = {DialogButton::ok};
    summary->advance_click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, advance_message(101, 0, {101, 2}));
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::click});
    EXPECT_EQ(state.game_code, 101);
    EXPECT_EQ(state.way_to_play, figure_formula_way);
    EXPECT_EQ(state.game_kind, ten_problem_kind);
    EXPECT_TRUE(went_to_game_screen());
}

// From practice code 102 in figure formula way, advancing moves to code 202 with calculate value
// way and keeps the time-trial kind.
TEST_F(Summary, AdvanceFromPracticeTwoGoesToLevelOneKeepingTheKind) {
    state.game_code = 102;
    state.way_to_play = figure_formula_way;
    set_game_kind(state, time_trial_kind);
    open_after({400});
    summary->advance_click();  // OK is the default
    EXPECT_EQ(state.game_code, 202);
    EXPECT_EQ(state.way_to_play, calculate_value_way);
    EXPECT_TRUE(state.time_trial_game);
}

// Cancel leaves code and way as they were, records no window event, and the presenter has not
// left.
TEST_F(Summary, AdvanceCancelChangesNothing) {
    state.game_code = 203;
    open_after({900});
    dialogs.answers = {DialogButton::cancel};
    summary->advance_click();
    EXPECT_EQ(state.game_code, 203);
    EXPECT_EQ(state.way_to_play, calculate_value_way);
    EXPECT_TRUE(windows.events.empty());
    EXPECT_FALSE(summary->has_left());
}

// At the Savantor code in figure formula way the advance command is disabled, and a click on it
// shows nothing.
TEST_F(Summary, SavantorFigureFormulaHasNoAdvance) {
    state.game_code = savantor_code;
    state.way_to_play = figure_formula_way;
    open_after({1300});
    EXPECT_FALSE(screen().advance_level_command.enabled);
    summary->advance_click();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(windows.events.empty());
}

// Sound entry 1 turns sound off and moves the tick from entry 0 to entry 1 without leaving the
// screen; the following replay click then makes no sound.
TEST_F(Summary, SoundMenuTicksItsEntryAndTheSummaryStays) {
    open_after({900});
    sounds.clear();
    summary->menu_click("sound_control_menu", 1);
    EXPECT_FALSE(state.sound_on);
    EXPECT_FALSE(menu("sound_control_menu", 0).checked);
    EXPECT_TRUE(menu("sound_control_menu", 1).checked);
    EXPECT_TRUE(windows.events.empty());
    summary->play_again_click();
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(Summary, HelpEntriesReopenTheHelpViewerOnTheirTopic) {
    open_after({900});
    // Each help entry's name, paired with the topic number it sets in the shared state before the
    // help window is shown.
    const std::vector<std::pair<std::string, int>> topics = {
        {"beginners_menu", 1}, {"instructions_menu", 16},
        {"Scoring_menu", 17},  {"combat_game_instructions_menu", 21},
        {"browse_menu", 7},    {"algebra_menu", 12},
        {"why_play_menu", 18}, {"Suggestions_menu", 20}};
    for (const auto& [name, topic] : topics) {
        // Clearing the events each round leaves only that round's hide and show to check.
        windows.events.clear();
        summary->menu_click(name);
        EXPECT_EQ(state.help_topic, topic) << name;
        ASSERT_FALSE(windows.events.empty());
        EXPECT_TRUE(windows.events.back().shown && windows.events.back().kind == WindowKind::help);
    }
    // The viewer was open from the first entry on, so each later one closed it first.
    ASSERT_EQ(windows.events.size(), 2u);
    EXPECT_FALSE(windows.events[0].shown);
    // About opens beside the summary, which stays open and has not been left.
    summary->menu_click("about_menu");
    EXPECT_TRUE(windows.is_open(WindowKind::about));
    EXPECT_TRUE(windows.is_open(WindowKind::summary));
    EXPECT_FALSE(summary->has_left());
}

// A Yes answer closes the summary and opens goodbye, not the game screen, although No is the box's
// default button.
TEST_F(Summary, ExitAsksOnceAndYesSaysGoodbye) {
    open_after({900});
    dialogs.answers = {DialogButton::yes};
    summary->menu_click("Exit_menu");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Are You Sure You Want To Quit?");
    EXPECT_EQ(dialogs.shown[0].default_button, DialogButton::no);
    EXPECT_FALSE(windows.is_open(WindowKind::summary));
    EXPECT_TRUE(windows.is_open(WindowKind::goodbye));
    EXPECT_FALSE(windows.is_open(WindowKind::game_screen));
    // The window's own close, which follows, asks nothing more.
    EXPECT_TRUE(summary->close_requested());
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

// Without a queued answer the box returns its default, so one box is shown and no window changes.
TEST_F(Summary, ExitNoChangesNothing) {
    open_after({900});
    summary->menu_click("Exit_menu");  // No is the default
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(windows.events.empty());
    EXPECT_FALSE(summary->has_left());
}

// Answers are consumed in order. The first close request gets No and is refused with no window
// change; the second gets Yes and is granted, opening goodbye.
TEST_F(Summary, ClosingTheWindowAsksAndNoKeepsIt) {
    open_after({900});
    dialogs.answers = {DialogButton::no, DialogButton::yes};
    EXPECT_FALSE(summary->close_requested());
    EXPECT_TRUE(windows.events.empty());
    EXPECT_TRUE(summary->close_requested());
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(windows.is_open(WindowKind::goodbye));
    EXPECT_FALSE(windows.is_open(WindowKind::game_screen));
}

}  // namespace
}  // namespace varodex
