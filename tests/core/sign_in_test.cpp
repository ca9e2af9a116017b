/*
 * Drives the sign-in window through its event handlers, using recorders for dialogs, windows and
 * sounds. The tests check which names it refuses, what a new or returning player gets in
 * SharedState, and how Exit and closing the window behave. The fixture writes a records file of
 * quoted, comma-separated lines to a temporary folder, reads the player names into the state, and
 * each test opens a SignIn over those ports. A successful sign-in closes the sign-in window and
 * opens the game screen. A refused name leaves the recorders empty apart from the message box.
 */
#include "players/sign_in.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "support/fake_records.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace varodex {
namespace {

namespace fs = std::filesystem;

class SignInTest : public ::testing::Test {
protected:
    // Each line holds a quoted name and date, a game code, a #TRUE#/#FALSE# flag and three
    // numbers. Ann appears twice, and the returning-player test expects her later line (code 215,
    // #TRUE#, 45) to be the one restored. The names from many scripts give the case-folding checks
    // something to match, and binary mode keeps the CRLF endings as written.
    SignInTest() {
        std::ofstream(folder_.records_file(), std::ios::binary)
            << "\"Ann\",\"12-01-2026\",203,#FALSE#,900,30,2\r\n"
               "\"Zoë Ünal\",\"12-01-2026\",101,#FALSE#,400,30,0\r\n"
               "\"Наташа\",\"12-02-2026\",110,#FALSE#,500,15,0\r\n"
               "\"Ann\",\"12-03-2026\",215,#TRUE#,1300,45,1\r\n"
               "\"Nguyễn Văn An\",\"12-04-2026\",101,#FALSE#,500,30,0\r\n"
               "\"Արամ Պետրոսյան\",\"12-04-2026\",101,#FALSE#,500,30,0\r\n"
               "\"ǅemal Hodžić\",\"12-04-2026\",101,#FALSE#,500,30,0\r\n"
               "\"Maria Straße\",\"12-04-2026\",101,#FALSE#,500,30,0\r\n";
        records_ = std::make_unique<RecordsFile>(folder_.path());
        records_->read_player_names(state_);
    }

    // Marks the sign-in window open in the recorder first, so later close events and is_open
    // checks have something to act on. A test may pass its own PlayerRecords; otherwise the
    // fixture's file is used.
    std::unique_ptr<SignIn> open(PlayerRecords* records = nullptr) {
        if (!windows_.is_open(WindowKind::sign_in)) windows_.open.push_back(WindowKind::sign_in);
        return std::make_unique<SignIn>(
            state_, SignInPorts{dialogs_, windows_, sounds_, records ? *records : *records_});
    }

    // Nothing happened beyond the message box: no sound, no window, nobody signed in.
    void expect_refused(const SignIn& sign_in) {
        // After a refusal the OK button is disabled, and only a further edit of the text enables
        // it again.
        EXPECT_FALSE(sign_in.controls().ok_button.enabled);
        EXPECT_FALSE(sign_in.name_chosen());
        EXPECT_TRUE(windows_.events.empty());
        EXPECT_TRUE(sounds_.played.empty());
        EXPECT_EQ(state_.player_name, "");
    }

    // Declared first, so it is built before the constructor body writes into it and destroyed
    // after every other member.
    testing::TempFolder folder_{"varodex-sign-in"};
    std::unique_ptr<RecordsFile> records_;
    SharedState state_;
    testing::DialogRecorder dialogs_;
    testing::WindowRecorder windows_;
    testing::SoundRecorder sounds_;
};

TEST_F(SignInTest, OpensWithItsTextsAndTheKnownPlayers) {
    state_.player_count = 2;  // the list shows only the counted names
    const auto sign_in = open();
    const SignInControls& c = sign_in->controls();
    EXPECT_EQ(c.name_form.caption, " Varodex");
    EXPECT_EQ(c.Label1[0].caption, "Please Sign In");
    EXPECT_EQ(c.Label1[1].caption, "Welcome to Varodex");
    EXPECT_EQ(c.Label2.caption,
              "First time players, please type your name.  When you're done, click OK.");
    EXPECT_EQ(c.Label3.caption, "Otherwise, please select your name from the list.");
    EXPECT_EQ(c.ok_button.caption, "OK");
    EXPECT_FALSE(c.ok_button.enabled);
    EXPECT_EQ(c.ok_button.pointer, Pointer::hand);
    EXPECT_EQ(c.exit_command.caption, "Exit");
    EXPECT_EQ(c.exit_command.pointer, Pointer::hand);
    EXPECT_EQ(c.player_name_textbox.caption, "");
    EXPECT_EQ(c.player_name_list.items, (std::vector<std::string>{"Ann", "Zoë Ünal"}));
    EXPECT_EQ(c.player_name_list.list_index, -1);
    EXPECT_FALSE(sign_in->name_chosen());

    // A 480 by 400 window on a 1920 by 1080 screen sits at left (1920 - 480) / 2 = 720 and top
    // (1080 - 400) / 2 = 340.
    sign_in->place_window(1920, 1080, 480, 400);
    EXPECT_EQ(sign_in->controls().name_form.left, 720);
    EXPECT_EQ(sign_in->controls().name_form.top, 340);  // exactly centred, no lift
}

// Typing and then clearing the box leaves OK enabled, so the empty-name check happens on the
// click, not by disabling the button.
TEST_F(SignInTest, AnEmptyNameIsRefused) {
    const auto sign_in = open();
    sign_in->player_name_textbox_change("x");
    sign_in->player_name_textbox_change("");
    EXPECT_TRUE(sign_in->controls().ok_button.enabled);
    sign_in->ok_button_click();
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "You must enter your name to play!");
    EXPECT_EQ(dialogs_.shown[0].title, "Name");
    EXPECT_EQ(dialogs_.shown[0].icon, DialogIcon::exclamation);
    EXPECT_EQ(dialogs_.shown[0].buttons, DialogButtons::ok);
    expect_refused(*sign_in);
}

// Each case opens a fresh window and presses Enter in the text box, which is handled like OK.
// Besides name clashes, a double quote, a tab, a newline or a name longer than 200 characters gets
// its own message; the records lines above keep each name inside double quotes on its own line.
TEST_F(SignInTest, RefusesKnownNamesInOtherCaseAndNamesTheFileCannotHold) {
    const std::string in_use =
        "Sorry, your first name is already being used by another player.  Please enter your "
        "first and last name.";
    const std::string bad_character =
        "Sorry, your name contains a character that cannot be used.  Please type your name "
        "again.";
    struct Case {
        std::string typed;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"Ann", in_use},
        {"ann", in_use},
        {"ANN", in_use},
        {"zoë ünal", in_use},
        {"ZOË ÜNAL", in_use},
        {"НАТАША", in_use},
        // Every alphabet, by full case folding: letters beyond Latin-1 and basic Cyrillic,
        // Armenian, the title-case digraph ǅ against its capital Ǆ and small ǆ, ß against SS,
        // and a name typed with combining accents against the same name precomposed.
        {"NGUYỄN VĂN AN", in_use},
        {"nguyễn văn an", in_use},
        {"ԱՐԱՄ ՊԵՏՐՈՍՅԱՆ", in_use},
        {"արամ պետրոսյան", in_use},
        {"ǄEMAL HODŽIĆ", in_use},
        {"ǆemal hodžić", in_use},
        {"MARIA STRASSE", in_use},
        {"Zoe\u0308 U\u0308nal", in_use},
        {"Pat \"Ace\" Lee",
         "Sorry, your name cannot contain the \" mark.  Please type your name without it."},
        {"Pat\tLee", bad_character},
        {"Pat\nLee", bad_character},
        {std::string(201, 'p'), "Sorry, your name is too long.  Please use at most 200 letters."},
    };
    for (const Case& c : cases) {
        dialogs_.shown.clear();
        const auto sign_in = open();
        sign_in->player_name_textbox_change(c.typed);
        sign_in->player_name_textbox_key_press(enter_key);
        ASSERT_EQ(dialogs_.shown.size(), 1u) << c.typed;
        EXPECT_EQ(dialogs_.shown[0].text, c.message) << c.typed;
        EXPECT_EQ(dialogs_.shown[0].title, "Name Error");
        EXPECT_EQ(dialogs_.shown[0].icon, DialogIcon::exclamation);
        expect_refused(*sign_in);
        // The refused text stays in the box, and appending one character enables OK again.
        EXPECT_EQ(sign_in->controls().player_name_textbox.caption, c.typed);  // the text stays
        sign_in->player_name_textbox_change(c.typed + "x");
        EXPECT_TRUE(sign_in->controls().ok_button.enabled);
    }
}

// Names that only extend a known name, blank names, and names of exactly 200 characters are all
// accepted as new players with the default settings. Each case resets the state, reloads the names
// and clears the recorders, so events from one case are not counted in the next.
TEST_F(SignInTest, ANewPlayerKeepsTheStartUpSettings) {
    struct Case {
        std::string typed;
        std::string first_name;
    };
    const std::vector<Case> cases = {
        {"Ann Lee", "Ann"},  // extends a known name
        {"   ", ""},
        {" Bo", ""},
        {std::string(200, 'p'), std::string(200, 'p')},
    };
    for (const Case& c : cases) {
        state_ = SharedState{};
        records_->read_player_names(state_);
        // Resetting the recorder also empties its open list, which open() then refills with the
        // sign-in window.
        windows_ = {};
        sounds_.clear();
        const auto sign_in = open();
        sign_in->player_name_textbox_change(c.typed);
        sign_in->ok_button_click();
        EXPECT_TRUE(dialogs_.shown.empty()) << c.typed;
        EXPECT_EQ(state_.player_name, c.typed);
        EXPECT_EQ(state_.first_name, c.first_name);
        EXPECT_EQ(state_.game_code, 101);
        EXPECT_EQ(state_.game_kind, ten_problem_kind);
        EXPECT_EQ(state_.hint_delay, 30);
        EXPECT_EQ(state_.way_to_play, calculate_value_way);
        EXPECT_TRUE(state_.new_player);
        EXPECT_EQ(sounds_.played, std::vector<SoundEffect>{SoundEffect::click});
        ASSERT_EQ(windows_.events.size(), 2u);  // sign-in closes, then the game opens
        EXPECT_FALSE(windows_.events[0].shown);
        EXPECT_EQ(windows_.events[0].kind, WindowKind::sign_in);
        EXPECT_TRUE(windows_.events[1].shown);
        EXPECT_EQ(windows_.events[1].kind, WindowKind::game_screen);
        EXPECT_TRUE(sign_in->name_chosen());
        EXPECT_TRUE(sign_in->query_unload());
        EXPECT_TRUE(dialogs_.shown.empty());  // closing after a sign-in asks nothing
    }
}

// The click sound is the only thing silenced; the sign-in itself still completes.
TEST_F(SignInTest, ClickSoundOnlyWithSoundOn) {
    state_.sound_on = false;
    const auto sign_in = open();
    sign_in->player_name_textbox_change("Quiet Kid");
    sign_in->ok_button_click();
    EXPECT_TRUE(sign_in->name_chosen());
    EXPECT_TRUE(sounds_.played.empty());
}

// With nothing highlighted, Enter and double-click do nothing, and a letter key never signs in.
// Once row 0 is selected, Enter restores Ann's latest record: code 215 as a time trial, a
// 45-second delay, the choose-formula way and the played flag, and she is no longer a new player.
TEST_F(SignInTest, AReturningPlayerGetsTheLatestSettingsByEnterOrDoubleClick) {
    const auto sign_in = open();
    sign_in->player_name_list_key_press(enter_key);  // nothing highlighted
    sign_in->player_name_list_dbl_click();
    sign_in->player_name_list_key_press('a');
    EXPECT_TRUE(windows_.events.empty());
    EXPECT_TRUE(sounds_.played.empty());

    sign_in->player_name_list_click(0);
    sign_in->player_name_list_key_press(enter_key);
    EXPECT_EQ(state_.player_name, "Ann");
    EXPECT_EQ(state_.game_code, 215);
    EXPECT_EQ(state_.game_kind, time_trial_kind);
    EXPECT_EQ(state_.hint_delay, 45);
    EXPECT_EQ(state_.way_to_play, choose_formula_way);
    EXPECT_FALSE(state_.new_player);
    EXPECT_TRUE(state_.figure_formula_played);
    EXPECT_TRUE(windows_.is_open(WindowKind::game_screen));
    EXPECT_EQ(sounds_.count(SoundEffect::click), 1u);

    // A fresh state and a fresh window show that a double-click on the same row restores the same
    // game as Enter did.
    const SharedState by_enter = state_;
    state_ = SharedState{};
    records_->read_player_names(state_);
    const auto again = open();
    again->player_name_list_click(0);
    again->player_name_list_dbl_click();
    EXPECT_EQ(state_.game_kind, by_enter.game_kind);
    EXPECT_EQ(state_.game_code, by_enter.game_code);
}

// The list still shows the names read from the fixture's file, where row 2 is Наташа, but the
// restore goes to the fake. Its problem text appears in a Player Records box, and she still
// reaches the game with her first name set.
TEST_F(SignInTest, AnUnreadableFileIsReportedAndThePlayerStillPlays) {
    testing::FakeRecords unreadable;
    unreadable.add_player("Наташа");
    unreadable.restore_problem = {"The player records file amath.txt could not be read: it broke."};
    const auto sign_in = open(&unreadable);
    sign_in->player_name_list_click(2);
    sign_in->player_name_list_dbl_click();
    EXPECT_EQ(unreadable.calls, std::vector<std::string>{"restore Наташа"});
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].title, "Player Records");
    EXPECT_EQ(state_.first_name, "Наташа");
    EXPECT_TRUE(windows_.is_open(WindowKind::game_screen));
}

// Exit plays a click before asking, and No leaves every window as it was. Yes opens goodbye and
// then closes sign-in. After that each handler does nothing: no second question, no game screen,
// no further click.
TEST_F(SignInTest, ExitAsksAndYesSaysGoodbye) {
    const auto sign_in = open();
    dialogs_.answers = {DialogButton::no};
    sign_in->exit_command_click();
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Are You Sure You Want To Quit?");
    EXPECT_EQ(dialogs_.shown[0].title, "Quit?");
    EXPECT_EQ(dialogs_.shown[0].icon, DialogIcon::question);
    EXPECT_EQ(dialogs_.shown[0].buttons, DialogButtons::yes_no);
    EXPECT_EQ(dialogs_.shown[0].default_button, DialogButton::no);
    EXPECT_TRUE(windows_.events.empty());
    EXPECT_EQ(sounds_.count(SoundEffect::click), 1u);

    dialogs_.answers = {DialogButton::yes};
    sign_in->player_name_list_click(0);
    sign_in->exit_command_click();
    EXPECT_TRUE(windows_.is_open(WindowKind::goodbye));
    EXPECT_FALSE(windows_.is_open(WindowKind::sign_in));  // sign-in goes once goodbye is up
    EXPECT_TRUE(sign_in->query_unload());  // the goodbye screen is up: no second question
    EXPECT_EQ(dialogs_.shown.size(), 2u);

    // Whatever still reaches it takes nobody to the game.
    sign_in->player_name_list_dbl_click();
    sign_in->player_name_list_key_press(enter_key);
    sign_in->player_name_textbox_change("Bo");
    sign_in->ok_button_click();
    sign_in->exit_command_click();
    EXPECT_FALSE(windows_.is_open(WindowKind::game_screen));
    EXPECT_EQ(state_.player_name, "");
    EXPECT_EQ(dialogs_.shown.size(), 2u);
    EXPECT_EQ(sounds_.count(SoundEffect::click), 2u);
}

// Closing the window before anyone signs in asks the same question, without a click sound.
// query_unload returns false on No, keeping the window, and true on Yes after opening goodbye.
TEST_F(SignInTest, ClosingBeforeASignInAsks) {
    const auto sign_in = open();
    dialogs_.answers = {DialogButton::no};
    EXPECT_FALSE(sign_in->query_unload());
    EXPECT_EQ(dialogs_.shown.at(0).text, "Are You Sure You Want To Quit?");
    EXPECT_TRUE(windows_.events.empty());
    EXPECT_TRUE(sounds_.played.empty());

    dialogs_.answers = {DialogButton::yes};
    EXPECT_TRUE(sign_in->query_unload());
    EXPECT_TRUE(windows_.is_open(WindowKind::goodbye));
}

}  // namespace
}  // namespace varodex
