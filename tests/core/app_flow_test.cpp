// The whole program in the core: start-up to goodbye through every window, with a real
// records file in a folder of its own and fakes for the rest.
#include "shell/app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game/game_screen.h"
#include "players/sign_in.h"
#include "results/summary.h"
#include "shell/goodbye.h"
#include "shell/startup.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace varodex {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh records file in its own temporary folder and an App wired to a fake
// clock, seeded random numbers and recorders for sounds, dialogs and printing, so it starts with
// no players and no windows.
class AppFlow : public ::testing::Test {
protected:
    void SetUp() override {
        // The records file is made before the App, which takes it by reference; records is
        // declared before app, so app is destroyed first.
        records = std::make_unique<RecordsFile>(folder.path(), RecordsFile::DiskSync::none);
        // This display scale raises no question at start-up, because the folder test sees only its
        // file box; the help lookup just echoes the topic number.
        app = std::make_unique<App>(
            AppPorts{clock, random, sounds, dialogs, printer, *records, DisplayScale{96, 1},
                     [](int topic) { return "topic " + std::to_string(topic); }});
    }

    fs::path records_path() const { return folder.records_file(); }

    // The startup window hands over to sign-in only after three timer ticks; release_closed after
    // each tick frees whatever closed during it.
    void start_and_wait_for_sign_in() {
        app->start();
        ASSERT_TRUE(app->is_open(WindowKind::startup));
        for (int tick = 0; tick < 3; ++tick) {
            EXPECT_FALSE(app->is_open(WindowKind::sign_in));
            app->startup()->timer_tick();
            app->release_closed();
        }
        ASSERT_FALSE(app->is_open(WindowKind::startup));
        ASSERT_TRUE(app->is_open(WindowKind::sign_in));
    }

    // Plays one problem of the open game screen and answers it right.
    void play_one_problem_right() {
        GameScreen& game = *app->game_screen();
        game.new_problem();
        // Three seconds on the fake clock let the next game tick make the answer squares
        // clickable.
        clock.advance(3.0);
        game.game_timer_tick();  // the squares become clickable
        const Problem& problem = game.problem();
        int square = -1;
        // Answer squares are numbered from 24, one per answer position, so the correct value at
        // position p is square 24 + p.
        for (int p = 0; p < answer_count; ++p) {
            if (problem.answer_values[p] == problem.correct_answer) square = 24 + p;
        }
        ASSERT_NE(square, -1);
        game.answer_square_click(square);
        // A small advance lets the game tick see the click and end the problem.
        clock.advance(0.1);
        game.game_timer_tick();  // ends the problem
        // Twelve feedback ticks of a tenth of a second run out the picture and bring the
        // walkthrough, so the next new_problem starts cleanly.
        for (int tick = 0; tick < 12; ++tick) {
            clock.advance(0.1);
            game.feedback_timer_tick();  // the picture goes, the walkthrough comes
        }
    }

    void play_ten_problem_game() {
        for (int problem = 0; problem < 10; ++problem) play_one_problem_right();
        // After ten problems, new_problem closes the game screen and opens the summary instead of
        // starting an eleventh problem.
        ASSERT_EQ(app->game_screen()->controls().start_label.caption, "show scores");
        app->game_screen()->new_problem();  // "show scores"
        app->release_closed();
    }

    testing::ManualClock clock;
    testing::SeededRandom random{7};
    testing::SoundRecorder sounds;
    testing::DialogRecorder dialogs;
    testing::PrinterRecorder printer;
    testing::TempFolder folder{"varodex-app-flow"};
    std::unique_ptr<RecordsFile> records;
    std::unique_ptr<App> app;
};

TEST_F(AppFlow, NewPlayerFromStartUpToGoodbye) {
    start_and_wait_for_sign_in();
    // Start-up creates the records file even when there are no players, leaving it empty.
    EXPECT_TRUE(fs::exists(records_path()));
    EXPECT_EQ(fs::file_size(records_path()), 0u);

    SignIn& sign_in = *app->sign_in();
    sign_in.player_name_textbox_change("Jo Smith");
    sign_in.ok_button_click();
    app->release_closed();
    ASSERT_FALSE(app->is_open(WindowKind::sign_in));
    ASSERT_TRUE(app->is_open(WindowKind::game_screen));
    // The first name is the first word of the typed name.
    EXPECT_EQ(app->state().first_name, "Jo");

    play_ten_problem_game();
    ASSERT_FALSE(app->is_open(WindowKind::game_screen));
    ASSERT_TRUE(app->is_open(WindowKind::summary));
    const int score = app->state().final_score;
    EXPECT_GT(score, 1000);

    std::ifstream file(records_path(), std::ios::binary);
    std::string line;
    std::getline(file, line);
    // The saved record is the quoted name, the quoted date from the fake clock, the game code, the
    // figure-formula flag, the score, the hint delay and the way, ended by a carriage return;
    // getline drops the newline after it.
    EXPECT_EQ(line, "\"Jo Smith\",\"" + clock.date + "\",101,#FALSE#," + std::to_string(score) +
                        ",30,0\r");

    // Advance: the recommended next game after function 1 Calculate Value.
    dialogs.answers.push_back(DialogButton::ok);
    // The queued OK answers the advance question; the summary closes and a game screen opens on a
    // different game or way.
    app->summary()->advance_click();
    app->release_closed();
    ASSERT_FALSE(app->is_open(WindowKind::summary));
    ASSERT_TRUE(app->is_open(WindowKind::game_screen));
    EXPECT_TRUE(app->state().game_code != 101 || app->state().way_to_play != 0);

    // Yes answers the exit question from the game menu; the goodbye screen opens, but the program
    // ends only on its Exit.
    dialogs.answers.push_back(DialogButton::yes);
    app->game_screen()->menu_click("exit_menu");
    app->release_closed();
    ASSERT_TRUE(app->is_open(WindowKind::goodbye));
    EXPECT_FALSE(app->is_open(WindowKind::game_screen));
    EXPECT_EQ(app->goodbye()->screen().goodbye_label.caption, "Goodbye, Jo!!!");
    EXPECT_FALSE(app->program_ended());

    app->goodbye()->CONTINUE_COMMAND_click();
    EXPECT_TRUE(app->program_ended());
}

TEST_F(AppFlow, ReplayedGameJoinsTheHistoryTheNextSummaryReads) {
    start_and_wait_for_sign_in();
    app->sign_in()->player_name_textbox_change("Jo Smith");
    app->sign_in()->ok_button_click();
    app->release_closed();

    play_ten_problem_game();
    const int first = app->state().final_score;
    {
        const SummaryScreen& screen = app->summary()->screen();
        EXPECT_EQ(screen.player_score.caption, " " + std::to_string(first));
        // With no earlier games, the history panels stay hidden.
        EXPECT_FALSE(screen.last_panel.visible);
        EXPECT_FALSE(screen.your_last_10_game_container.visible);
    }

    app->summary()->play_again_click();
    app->release_closed();
    ASSERT_TRUE(app->is_open(WindowKind::game_screen));
    ASSERT_FALSE(app->is_open(WindowKind::summary));
    // Play again opens a fresh game screen with its start label reset.
    EXPECT_EQ(app->game_screen()->controls().start_label.caption, "start");

    play_ten_problem_game();
    ASSERT_TRUE(app->is_open(WindowKind::summary));
    const int second = app->state().final_score;
    const SummaryScreen& screen = app->summary()->screen();
    // Both games once each: the first from the file, the second just appended.
    EXPECT_EQ(screen.your_last_10_game_label.caption, "YOUR LAST  2 GAME");
    EXPECT_TRUE(screen.last_panel.visible);
    EXPECT_DOUBLE_EQ(app->summary()->recent_average(), (first + second) / 2.0);
    EXPECT_EQ(screen.player_highest_score.caption, " " + std::to_string(std::max(first, second)));
    // High scores are listed highest first, with fixed spacing between them.
    EXPECT_EQ(screen.high_scores_label.caption,
              "Your Highest Scores:   " + std::to_string(std::max(first, second)) + "    " +
                  std::to_string(std::min(first, second)) + "   ");
}

TEST_F(AppFlow, ReturningPlayerPicksHerNameAndGetsHerLastGameBack) {
    // Three stored records, two of them for one player: the sign-in list shows each name once in
    // file order, and picking a name loads that player's last record.
    const std::string lines =
        "\"Ann Lee\",\"12-01-2026\",101,#FALSE#,1100,30,0\r\n"
        "\"Bo Park\",\"12-02-2026\",105,#FALSE#,900,30,0\r\n"
        "\"Ann Lee\",\"12-03-2026\",203,#TRUE#,1300,45,2\r\n";
    // The file is written before start so that start-up reads it.
    std::ofstream(records_path(), std::ios::binary) << lines;
    start_and_wait_for_sign_in();
    EXPECT_EQ(app->state().player_names, (std::vector<std::string>{"Ann Lee", "Bo Park"}));

    SignIn& sign_in = *app->sign_in();
    sign_in.player_name_list_click(0);
    sign_in.player_name_list_dbl_click();
    app->release_closed();
    ASSERT_TRUE(app->is_open(WindowKind::game_screen));
    const SharedState& state = app->state();
    EXPECT_EQ(state.player_name, "Ann Lee");
    EXPECT_EQ(state.game_code, 203);
    // The stored code 203 comes back as the time-trial kind; 45 is the hint delay, 2 the way, and
    // #TRUE# the figure-formula flag.
    EXPECT_EQ(state.game_kind, time_trial_kind);
    EXPECT_EQ(state.hint_delay, 45);
    EXPECT_EQ(state.way_to_play, 2);
    EXPECT_FALSE(state.new_player);
    EXPECT_TRUE(state.figure_formula_played);

    // Closing the game screen with its close box, then Yes, ends at the goodbye screen.
    dialogs.answers.push_back(DialogButton::yes);
    // close_requested only asks the question; the queued Yes lets it go through, and close_window
    // does the actual closing.
    EXPECT_TRUE(app->game_screen()->close_requested());
    app->close_window(WindowKind::game_screen);
    ASSERT_TRUE(app->is_open(WindowKind::goodbye));
    app->goodbye()->window_closing();
    EXPECT_TRUE(app->program_ended());
    // A session in which no game finished appends nothing to the file.
    EXPECT_EQ(fs::file_size(records_path()), lines.size());  // nothing written
}

// A folder where the file should be: one box at start-up, then one box for each game.
TEST_F(AppFlow, AFolderInPlaceOfTheRecordsFileGivesOneBoxPerEvent) {
    fs::create_directory(records_path());
    start_and_wait_for_sign_in();
    // Only the file problem is reported at start-up.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "Varodex cannot use the player records file amath.txt.  There is a folder of that "
              "name where the file should be.  Players from earlier games are not listed, and "
              "your games count only until you quit Varodex.");

    app->sign_in()->player_name_textbox_change("Jo Smith");
    app->sign_in()->ok_button_click();
    app->release_closed();
    for (int game = 0; game < 2; ++game) {
        dialogs.shown.clear();
        play_ten_problem_game();
        ASSERT_TRUE(app->is_open(WindowKind::summary));
        // Each finished game tries to save and reports the folder problem once.
        ASSERT_EQ(dialogs.shown.size(), 1u) << "game " << game;
        EXPECT_EQ(dialogs.shown[0].text,
                  "Your game could not be saved in the player records file amath.txt.  There is "
                  "a folder of that name where the file should be.  Your score still counts "
                  "until you quit Varodex.");
        // The games of this run still make the summary's history.
        EXPECT_EQ(records->unsaved_games().size(), static_cast<std::size_t>(game + 1));
        app->summary()->play_again_click();
        app->release_closed();
    }
}

// Once the goodbye screen is up, sign-in is gone: a double click on a name opens nothing.
TEST_F(AppFlow, QuitAtSignInClosesSignIn) {
    std::ofstream(records_path(), std::ios::binary)
        << "\"Ann Lee\",\"12-01-2026\",101,#FALSE#,1100,30,0\r\n";
    start_and_wait_for_sign_in();
    // The test keeps its own shared_ptr so the presenter outlives its window, as a view might.
    const std::shared_ptr<SignIn> sign_in = app->sign_in();
    // A name is selected before quitting, so the later double click and Enter have a name they
    // could act on.
    sign_in->player_name_list_click(0);
    dialogs.answers.push_back(DialogButton::yes);
    sign_in->exit_command_click();
    app->release_closed();
    ASSERT_TRUE(app->is_open(WindowKind::goodbye));
    EXPECT_FALSE(app->is_open(WindowKind::sign_in));

    // The view may still hold the presenter while its window goes.
    sign_in->player_name_list_dbl_click();
    sign_in->player_name_list_key_press(enter_key);
    sign_in->player_name_textbox_change("Bo");
    sign_in->ok_button_click();
    app->release_closed();
    EXPECT_FALSE(app->is_open(WindowKind::game_screen));
    EXPECT_TRUE(app->is_open(WindowKind::goodbye));
    // None of the late calls set a player name.
    EXPECT_EQ(app->state().player_name, "");
}

TEST_F(AppFlow, LargeFontsNoEndsBeforeTheRecordsFileIsMade) {
    // This scale makes start-up ask a question; answering No ends the program before any window
    // opens or the records file is made. The earlier App is replaced, while records stays the same
    // object.
    app = std::make_unique<App>(AppPorts{clock, random, sounds, dialogs, printer, *records,
                                         DisplayScale{144, 1}, [](int) { return std::string(); }});
    dialogs.answers.push_back(DialogButton::no);
    app->start();
    EXPECT_TRUE(app->program_ended());
    EXPECT_FALSE(app->is_open(WindowKind::startup));
    EXPECT_FALSE(app->is_open(WindowKind::sign_in));
    EXPECT_FALSE(fs::exists(records_path()));
}

TEST_F(AppFlow, HelpOpensBesideTheGameAndASecondRequestReplacesIt) {
    start_and_wait_for_sign_in();
    app->sign_in()->player_name_textbox_change("Cy");
    app->sign_in()->ok_button_click();
    app->release_closed();
    // The scoring menu opens help beside the game screen.
    app->game_screen()->menu_click("scoring_menu");
    ASSERT_TRUE(app->is_open(WindowKind::help));
    auto first = app->help();
    // A second request with a menu index replaces the help presenter with a new one and sets topic
    // 3, while the game screen stays open.
    app->game_screen()->menu_click("def_menu", 1);
    app->release_closed();
    EXPECT_NE(app->help(), first);
    EXPECT_EQ(app->state().help_topic, 3);
    EXPECT_TRUE(app->is_open(WindowKind::game_screen));
}

}  // namespace
}  // namespace varodex
