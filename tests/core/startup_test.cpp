/*
 * Tests the start-up sequence: the large-fonts check and its dialog, the splash timer that hands
 * over to sign-in, and reading player names from the records file. Each fixture test builds a
 * StartupPresenter over a shared state and recording fakes for dialogs, records and windows. It
 * then drives the presenter through read_players, timer_tick and window_closing and inspects what
 * those fakes recorded. The constructor asks about large fonts at once, while the records file is
 * touched only when players are read. A forked child runs the presenter against a real read-only
 * file, so file access is checked with the rights of a user who cannot write it.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "players/records_file.h"
#include "shell/large_fonts.h"
#include "support/case_names.h"
#include "support/fake_records.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace varodex {
namespace {

using testing::DialogRecorder;
using testing::FakeRecords;
using testing::WindowRecorder;

// The players of the records file every fixture starts with.
const std::vector<std::string> file_players = {"Ada Lovelace", "Bo"};

// At 96 dots and a ratio of 1 the desktop is at its default size, so the constructor shows no
// large-fonts dialog.
constexpr DisplayScale default_desktop{96, 1};
// 144 dots by ratio 1 is one of the large cases in the table below, so building a presenter with
// this desktop shows the large-fonts question before anything else.
constexpr DisplayScale scaled_desktop{144, 1};

// Each test gets a fresh state and fresh recorders. The presenter is built inside the test itself,
// because its constructor already acts on the desktop scale and on any queued dialog answers.
struct StartupFixture : ::testing::Test {
    SharedState state;
    DialogRecorder dialogs;
    FakeRecords records;
    WindowRecorder windows;

    // Seeds the fake records with the two players, so that read_players has names to copy into the
    // state.
    StartupFixture() {
        for (const std::string& name : file_players) records.add_player(name);
    }
};

// One row of the large-fonts table: dots per inch, the screen's pixel ratio, and whether the
// desktop counts as large.
struct ScaleCase {
    double dpi;
    double ratio;
    bool large;
};

// Builds each case's test name from its dpi and ratio, each passed through name_part.
std::string case_name(const ScaleCase& c) {
    using varodex::testing::name_part;
    return "Dpi" + name_part(c.dpi) + "Ratio" + name_part(c.ratio);
}

// Google Test finds this overload by argument-dependent lookup and uses it to print a parameter in
// failure messages instead of dumping its raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << case_name(c);
}

class LargeFonts : public ::testing::TestWithParam<ScaleCase> {};

// The rows agree with a rule that multiplies dpi by ratio and calls the desktop large only above
// 110: 110 × 1 stays small, 110.5 × 1 is large, 96 × 1.25 = 120 is large, and 72 × 1.5 = 108 stays
// small.
TEST_P(LargeFonts, AskOnlyAboveOneHundredPercent) {
    const ScaleCase c = GetParam();
    EXPECT_EQ(desktop_uses_large_fonts({c.dpi, c.ratio}), c.large);
}

INSTANTIATE_TEST_SUITE_P(Scales, LargeFonts,
                         ::testing::Values(ScaleCase{96, 1, false},   // the default desktop
                                           ScaleCase{72, 1, false},   // a desktop below the default
                                           ScaleCase{110, 1, false},  // the limit itself
                                           ScaleCase{110.5, 1, true},  // just above it
                                           ScaleCase{120, 1, true},    // 125 %
                                           ScaleCase{144, 1, true},    // 150 %
                                           ScaleCase{96, 1.25, true},  // 125 % by pixel ratio
                                           ScaleCase{96, 2, true},     // a 200 % screen
                                           ScaleCase{72, 1.5, false},  // 108 dots in all
                                           ScaleCase{48, 2, false}),
                         varodex::testing::CaseName());  // 96 dots in all

// Lines must be separated by carriage returns alone, so the search for '\n' fails if any line feed
// slips in. The full text then pins every line, blank ones included.
TEST(LargeFontsMessage, ElevenLinesSeparatedByCarriageReturnsOnly) {
    const MessageBoxRequest box = large_fonts_message();
    EXPECT_EQ(box.title, "Please Change Screen Resolution");
    EXPECT_EQ(box.icon, DialogIcon::exclamation);
    EXPECT_EQ(box.buttons, DialogButtons::yes_no);
    EXPECT_EQ(box.default_button, DialogButton::yes);
    EXPECT_EQ(box.text.find('\n'), std::string::npos);
    EXPECT_EQ(box.text,
              "Varodex requires small fonts (the default windows setting) to display properly.\r"
              "\r"
              "To change your fonts:\r"
              "1.  Right click anywhere on your Desktop\r"
              "2.  Select Properties\r"
              "3.  Click on Settings\r"
              "4.  click on the advanced button\r"
              "5. Select small fonts\r"
              "\r"
              "Click on yes if you'd like to continue the game anyway\r"
              "Click on no if you'd like to exit the game and adjust your screen settings");
}

// Every field set here differs from the default that read_players writes, so each expectation
// below proves that one field was reset.
TEST_F(StartupFixture, WritesTheDefaultsAndReadsThePlayers) {
    state.game_code = 215;
    state.sound_on = false;
    state.way_to_play = figure_formula_way;
    state.hint_delay = 5;
    set_game_kind(state, combat_kind);
    state.new_player = false;
    state.figure_formula_played = true;

    StartupPresenter startup(state, dialogs, records, windows, default_desktop);
    // The file waits until the splash is out.
    EXPECT_TRUE(records.calls.empty());
    // read_players first asks the records to ensure the file exists and then reads the names; the
    // recorded calls below pin that order.
    startup.read_players();

    EXPECT_FALSE(startup.program_ended());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(state.game_code, 101);
    EXPECT_TRUE(state.sound_on);
    EXPECT_EQ(state.way_to_play, calculate_value_way);
    EXPECT_EQ(state.hint_delay, 30);
    EXPECT_EQ(state.game_kind, ten_problem_kind);
    EXPECT_FALSE(state.combat_game);
    EXPECT_FALSE(state.time_trial_game);
    EXPECT_TRUE(state.new_player);
    EXPECT_FALSE(state.figure_formula_played);
    EXPECT_EQ(records.calls, (std::vector<std::string>{"ensure", "read names"}));
    EXPECT_EQ(state.player_count, 2);
    EXPECT_EQ(state.player_names, file_players);
    EXPECT_TRUE(windows.events.empty());
}

// timer_tick reports false until the third tick. On that tick it closes the splash and shows
// sign-in, and from then on it keeps returning true without counting further or opening another
// window.
TEST_F(StartupFixture, ThirdTickClosesTheSplashAndOpensSignIn) {
    StartupPresenter startup(state, dialogs, records, windows, default_desktop);
    EXPECT_FALSE(startup.timer_tick());
    EXPECT_FALSE(startup.timer_tick());
    EXPECT_TRUE(windows.events.empty());
    EXPECT_TRUE(startup.timer_tick());
    ASSERT_EQ(windows.events.size(), 1u);  // the recorder notes only windows it saw open
    EXPECT_TRUE(windows.events[0].shown);
    EXPECT_EQ(windows.events[0].kind, WindowKind::sign_in);
    // A late tick already queued must not open sign-in twice.
    EXPECT_TRUE(startup.timer_tick());
    EXPECT_EQ(windows.events.size(), 1u);
    // The counter stops at the hand-over tick, so the fourth tick did not raise it.
    EXPECT_EQ(startup.splash_ticks(), 3);
}

// The recorder opens the splash first, so event 0 is that opening. The presenter's third tick must
// record the splash hide before the sign-in show, leaving only sign-in open.
TEST_F(StartupFixture, SplashClosesBeforeSignInOpens) {
    windows.show_window(WindowKind::startup);
    StartupPresenter startup(state, dialogs, records, windows, default_desktop);
    for (int i = 0; i < 3; ++i) startup.timer_tick();
    ASSERT_EQ(windows.events.size(), 3u);
    EXPECT_FALSE(windows.events[1].shown);
    EXPECT_EQ(windows.events[1].kind, WindowKind::startup);
    EXPECT_TRUE(windows.events[2].shown);
    EXPECT_EQ(windows.events[2].kind, WindowKind::sign_in);
    EXPECT_EQ(windows.open, std::vector<WindowKind>{WindowKind::sign_in});
}

// Nothing else is open while the splash is up: closing it early must not leave the program
// running without a window, and closing it at the hand-over must not end the run.
TEST_F(StartupFixture, ClosingTheSplashBeforeItHandsOverEndsTheRun) {
    // Closing after one tick, before sign-in is shown, ends the program; later ticks then return
    // false and never hand over.
    StartupPresenter early(state, dialogs, records, windows, default_desktop);
    early.timer_tick();
    early.window_closing();
    EXPECT_TRUE(windows.ended);
    EXPECT_TRUE(early.program_ended());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(early.timer_tick());
    EXPECT_FALSE(windows.is_open(WindowKind::sign_in));

    // A second presenter with a fresh recorder checks the other side: once the third tick has
    // opened sign-in, closing the splash leaves the run going.
    WindowRecorder later_windows;
    StartupPresenter later(state, dialogs, records, later_windows, default_desktop);
    for (int i = 0; i < 3; ++i) later.timer_tick();
    later.window_closing();
    EXPECT_FALSE(later_windows.ended);
    EXPECT_TRUE(later_windows.is_open(WindowKind::sign_in));
}

// The scaled desktop makes the constructor ask at once, and the queued No answer ends the program
// before the records file is ensured or read.
TEST_F(StartupFixture, NoToLargeFontsEndsBeforeTheRecordsFileIsMade) {
    dialogs.answers = {DialogButton::no};
    StartupPresenter startup(state, dialogs, records, windows, scaled_desktop);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Please Change Screen Resolution");
    EXPECT_TRUE(startup.program_ended());
    EXPECT_TRUE(windows.ended);
    EXPECT_TRUE(records.calls.empty());
    // The splash's timer never hands over after the program was ended.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(startup.timer_tick());
    EXPECT_TRUE(windows.events.empty());
}

// Yes lets the presenter go on as it would for a default desktop. Players have not been read yet,
// so the first tick reads them.
TEST_F(StartupFixture, YesToLargeFontsGoesOnAsWithSmallFonts) {
    dialogs.answers = {DialogButton::yes};
    StartupPresenter startup(state, dialogs, records, windows, scaled_desktop);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(startup.program_ended());
    EXPECT_FALSE(windows.ended);
    startup.timer_tick();  // the first tick reads the players, if the splash has not yet
    EXPECT_EQ(records.calls, (std::vector<std::string>{"ensure", "read names"}));
    for (int i = 0; i < 2; ++i) startup.timer_tick();
    EXPECT_TRUE(windows.is_open(WindowKind::sign_in));
}

// A file that can be read but not written: its players are listed all the same, and one
// box says the games cannot be kept.
TEST_F(StartupFixture, ARecordsFileThatCannotBeWrittenIsReportedAndItsPlayersListed) {
    // The presenter shows the ensure step's problem text unchanged, in a box with only OK, and
    // then reads the names anyway.
    records.ensure_problem.message = "The records file amath.txt cannot be written.";
    StartupPresenter startup(state, dialogs, records, windows, default_desktop);
    startup.read_players();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, records.ensure_problem.message);
    EXPECT_EQ(dialogs.shown[0].buttons, DialogButtons::ok);
    EXPECT_EQ(records.calls, (std::vector<std::string>{"ensure", "read names"}));
    EXPECT_EQ(state.player_names, file_players);
    EXPECT_EQ(state.player_count, 2);
    // The reported problem does not stop the hand-over to sign-in.
    for (int i = 0; i < 3; ++i) startup.timer_tick();
    EXPECT_TRUE(windows.is_open(WindowKind::sign_in));
}

// Runs `work` in a child process and returns the text it gives back, or what became of it.
template <typename Work>
std::string in_child_process(Work work) {
    // channel[0] is the read end and channel[1] the write end; each process closes the end it does
    // not use.
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no fork";
    // In the child, the work runs and its text is sent through the pipe. The child then leaves
    // with _exit, which skips atexit handlers and stdio flushing, so the test framework's teardown
    // does not run twice. Status 1 means the write failed.
    if (child == 0) {
        ::close(channel[0]);
        const std::string reply = work();
        const bool sent = ::write(channel[1], reply.data(), reply.size()) >= 0;
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    // The parent has closed its write end, so read returns 0 once the child has exited. Until then
    // the loop appends each block of up to 512 bytes.
    std::string reply;
    char block[512];
    for (ssize_t n; (n = ::read(channel[0], block, sizeof block)) > 0;) reply.append(block, n);
    ::close(channel[0]);
    // Any exit other than a normal status 0, including a crash or a failed write, is appended to
    // the reply so that the caller's comparison shows it.
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        reply += " [child ended with status " + std::to_string(status) + "]";
    return reply;
}

// The teacher's file, read-only to the child who plays: the same on the real file system,
// as the user "nobody" when the tests run as the super-user (who may write any file).
TEST(StartupWithTheRecordsFile, AReadOnlyFileOfAnotherUserStillListsItsPlayers) {
    const testing::TempFolder temp("varodex-startup");
    const std::filesystem::path& folder = temp.path();
    const std::filesystem::path file = folder / "amath.txt";
    // Two player rows with CR LF line ends, written in binary mode so those bytes stay exact for
    // the final comparison.
    const std::string lines =
        "\"Ann Lee\",\"12-01-2026\",203,#FALSE#,900,30,2\r\n"
        "\"Bo Diaz\",\"12-02-2026\",101,#FALSE#,400,30,0\r\n";
    std::ofstream(file, std::ios::binary) << lines;
    namespace fs = std::filesystem;
    // The file is read-only to everyone. The folder lets others enter and list it but not create
    // files, so the child can read the names but can neither write the file nor add one beside it.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    const std::string outcome = in_child_process([&] {
        // Only a super-user child drops to group and user 65534; any other user already lacks
        // write rights on the file. A failed switch returns a reply that cannot match the expected
        // one.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return std::string("no setuid");
        SharedState state;
        DialogRecorder dialogs;
        WindowRecorder windows;
        // A real RecordsFile over the folder is used here rather than the fake, so the permission
        // failure comes from the file system.
        RecordsFile records(folder);
        StartupPresenter startup(state, dialogs, records, windows, default_desktop);
        startup.read_players();
        // Reply format: each name followed by '|', then the player count, the number of boxes and
        // each box's text, all joined by '|'.
        std::string reply;
        for (const std::string_view name : state.player_names) reply += std::string(name) + "|";
        reply += std::to_string(state.player_count) + "|" + std::to_string(dialogs.shown.size());
        for (const MessageBoxRequest& box : dialogs.shown) reply += "|" + box.text;
        return reply;
    });
    EXPECT_EQ(outcome,
              "Ann Lee|Bo Diaz|2|1|Varodex cannot save games in the player records file "
              "amath.txt.  Varodex does not have permission to change it.  Your games count only "
              "until you quit Varodex.");
    // The parent reads the file back byte for byte to show that reading players in the child left
    // it unchanged.
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), lines);
}

TEST(StartupScreenTexts, SplashShowsTheProgramTheMakerAndTheVersion) {
    // Checks a sample of captions, a width, positions and the title colour from the screen model
    // built by make_startup_screen.
    const StartupScreen screen = make_startup_screen();
    EXPECT_EQ(screen.title_label.caption, "Varodex");
    EXPECT_EQ(screen.maker_label.caption, "Brindlemark's");
    EXPECT_EQ(screen.left_line_label[0].caption, "Version 4.0");
    EXPECT_EQ(screen.left_line_label[0].width, 225);
    EXPECT_EQ(screen.left_line_label[2].caption, "Brindlemark");
    EXPECT_EQ(screen.left_line_label[2].top, 184);
    EXPECT_EQ(screen.right_line_label[0].caption, "Brindlemark");
    EXPECT_EQ(screen.right_line_label[0].left, 304);
    EXPECT_EQ(screen.title_label.fore, white);
}

}  // namespace
}  // namespace varodex
