/*
 * Checks the help topics end to end. Topic files are read as raw bytes from the asset folder and
 * normalized with with_crlf_line_ends, then compared with the topic table, with exact or
 * length-bounded expected texts, and with the layout that break_for_printing and
 * print_lines_for_topic give for printing. HelpViewer is built over a SharedState and recorder
 * fakes for sound, printer, dialogs and windows, so each button click is checked by what those
 * recorders captured. The viewer gets its topic number through state.help_topic and its text as a
 * separate argument, and open_viewer sets both together. The last test drives open_help_topic
 * against a window recorder to check that a second request replaces the open viewer.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shell/help_topics.h"
#include "shell/help_viewer.h"
#include "shell/print_layout.h"
#include "state/help_request.h"
#include "support/case_names.h"
#include "support/fakes.h"

namespace varodex {
namespace {

using testing::DialogRecorder;
using testing::PrinterRecorder;
using testing::SoundRecorder;
using testing::WindowRecorder;

// Reads the whole file in binary mode so that CR and LF bytes reach the tests unchanged; the path
// is the asset root compiled in as VARODEX_SOURCE_ASSETS, a slash, then the relative name.
std::string read_asset(const std::string& relative) {
    std::ifstream file(std::string(VARODEX_SOURCE_ASSETS) + "/" + relative, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// The lookup is dereferenced without a check, so number must be one the topic table holds; the
// text comes back with every line ended by CR LF, the form the viewer and the printer receive.
std::string topic_text(int number) {
    return with_crlf_line_ends(read_asset("help/" + find_help_topic(number)->file_name));
}

// Characters, not bytes: ² and ³ count once.
std::size_t character_count(const std::string& text) {
    std::size_t n = 0;
    // A byte of the form 10xxxxxx continues a UTF-8 character and adds nothing, so ² (bytes 0xC2
    // 0xB2) adds 1: 0xC2 & 0xC0 is 0xC0, which counts, while 0xB2 & 0xC0 is 0x80, which does not.
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Exact text of topic 3 after line-end normalization; the print layout tests and the viewer's
// print test reuse it, and GlossaryEntriesAreExact checks that it still equals the asset byte for
// byte.
const std::string topic_3_text =
    "Dropping the remember after division means ignoring the remainder.  For example,  7 divided "
    "by 2 = 3 with a remainder of 1.  If we ignore the remainder, the answer is 3.  For the game, "
    "7/2 = 3.  We're just considering the integer part of the number.\r\n";

// The printed topic is the title, an empty line, then the text broken at blanks. The first text
// line "...remainder.  For" is 71 characters, so the blank after it is met past 70 and the break
// falls there; that blank moves to the head of the next line, which is why every continuation line
// starts with " ".
TEST(PrintLayout, TopicThreePrintsItsTitleAnEmptyLineAndFourLines) {
    EXPECT_EQ(
        print_lines_for_topic("drop remainder", topic_3_text),
        (std::vector<std::string>{
            "drop remainder",
            "",
            "Dropping the remember after division means ignoring the remainder.  For",
            " example,  7 divided by 2 = 3 with a remainder of 1.  If we ignore the remainder,",
            " the answer is 3.  For the game, 7/2 = 3.  We're just considering the integer",
            " part of the number.",
        }));
}

// With no blank anywhere, break_for_printing returns the text unchanged however far past 70 it
// runs, and the text's final CR LF adds no empty printed line.
TEST(PrintLayout, BreaksFallOnlyAtBlanks) {
    const std::string no_blanks(300, 'x');
    EXPECT_EQ(break_for_printing(no_blanks), no_blanks);
    EXPECT_EQ(print_lines_for_topic("t", no_blanks + "\r\n"),
              (std::vector<std::string>{"t", "", no_blanks}));

    // A long word after the limit stays whole; the break comes at the blank after it.
    const std::string text = std::string(70, 'a') + std::string(40, 'b') + " c";
    // 110 characters come before the first blank, so the CR LF is inserted just before that blank
    // rather than inside the run of b's.
    EXPECT_EQ(break_for_printing(text), std::string(70, 'a') + std::string(40, 'b') + "\r\n c");
}

TEST(PrintLayout, ColumnCountsRestartAtEveryCarriageReturn) {
    // 71 characters, then a line end: the next line counts from the line end on.
    const std::string line(71, 'a');
    const std::string text = line + "\r\n" + std::string(68, 'b') + " c d";
    // The CR and LF count as two, so the blank after 68 b's is met at a count of 70: no
    // break there; the next blank is met at 72.
    EXPECT_EQ(break_for_printing(text), line + "\r\n" + std::string(68, 'b') + " c\r\n d");
}

TEST(PrintLayout, CountsCharactersNotBytes) {
    // Seventy ² signs are 140 bytes but only 70 characters: the blank after them is met at 70.
    std::string squares;
    for (int i = 0; i < 70; ++i) squares += "²";
    EXPECT_EQ(break_for_printing(squares + " x y"), squares + " x\r\n y");
}

// "one\r\n\r\ntwo\r\n" gives "one", "", "two": an empty line between two CR LF pairs is printed,
// while the final CR LF only ends "two" and adds no line.
TEST(PrintLayout, EmptyLinesOfTheTextArePrinted) {
    EXPECT_EQ(print_lines_for_topic("t", "one\r\n\r\ntwo\r\n"),
              (std::vector<std::string>{"t", "", "one", "", "two"}));
}

// One row of the topic table: number is the key given to find_help_topic and help_window_caption,
// heading the topic's name, caption the help window's title, length the reference size for the 15%
// band, and opening an exact prefix of the normalized text.
struct TopicCase {
    int number;
    std::string heading;
    std::string caption;
    std::size_t length;  // characters of the text as the text box holds it
    std::string opening;
};

// Builds the case name from the topic number alone, as "Topic" followed by name_part of the
// number.
std::string case_name(const TopicCase& c) {
    using varodex::testing::name_part;
    return "Topic" + name_part(c.number);
}

// Lets gtest print a failing parameter by its short name instead of dumping the long opening text.
void PrintTo(const TopicCase& c, std::ostream* os) {
    *os << case_name(c);
}

class HelpTopicTable : public ::testing::TestWithParam<TopicCase> {};

TEST_P(HelpTopicTable, HeadingCaptionAndText) {
    const TopicCase& c = GetParam();
    const HelpTopic* topic = find_help_topic(c.number);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->name, c.heading);
    EXPECT_EQ(help_window_caption(c.number), c.caption);

    const std::string text = topic_text(c.number);
    // rfind with a start of 0 can only match at offset 0, so this is a starts-with check; on
    // failure the first 120 characters are shown.
    EXPECT_EQ(text.rfind(c.opening, 0), 0u) << text.substr(0, 120);
    // After with_crlf_line_ends the text must end in CR LF, so the last two characters are
    // compared directly.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // Three CR LF pairs in a row would mean two empty lines together.
    EXPECT_EQ(text.find("\r\n\r\n\r\n"), std::string::npos);  // one empty line between paragraphs
    // Written by us, but of the length the topic has always had.
    const double length = static_cast<double>(character_count(text));
    // For topic 3, with a length of 251, the count must lie strictly between 213.35 and 288.65.
    EXPECT_GT(length, 0.85 * static_cast<double>(c.length)) << length;
    EXPECT_LT(length, 1.15 * static_cast<double>(c.length)) << length;
}

// The glossary topics 1, 2, 3, 7, 12 and 16 share the window caption " Glossary", leading blank
// included, while topics 17 to 21 use their heading as caption; topic 12's opening ends in CR LF
// because its first line is the question alone.
INSTANTIATE_TEST_SUITE_P(
    TenTopics, HelpTopicTable,
    ::testing::Values(
        TopicCase{1, "Instructions", " Glossary", 3543,
                  "Welcome to Varodex!  Varodex features two different games, the Individual "
                  "Function Practice Game (default starting game) and the Algebra Game."},
        TopicCase{2, "Absolute Value", " Glossary", 262, "Taking the absolute value"},
        TopicCase{3, "drop remainder", " Glossary", 251, "Dropping the remember"},
        TopicCase{7, "Browsing", " Glossary", 609, "You can browse through the game by choosing"},
        TopicCase{12, "What Is Algebra?", " Glossary", 2332, "What is algebra?\r\n"},
        TopicCase{16, "Description", " Glossary", 3028,
                  "Varodex is an educational game for those wanting a fun way to learn and "
                  "practice Algebra."},
        TopicCase{17, "Scoring", "Scoring", 947,
                  "Each problem is worth a maximum of 100 points plus the time bonus."},
        TopicCase{18, "Why Play?", "Why Play?", 1331,
                  "Playing this game will  help you learn algebra."},
        TopicCase{20, "Hints and Strategies", "Hints and Strategies", 946,
                  "1.  Before advancing to a higher level, practice the function under the "
                  "Practice menu."},
        TopicCase{21, "Combat! Game Instructions", "Combat! Game Instructions", 1003,
                  "The Combat! Varodex game is an exciting two-player head-to head version of "
                  "the Algebra game."}),
    varodex::testing::CaseName());

// Glossary texts 2 and 3 are compared byte for byte; topic 2 keeps a run of 21 blanks inside its
// single line, so trimming or collapsing whitespace in the asset makes this test fail.
TEST(HelpTopicTexts, GlossaryEntriesAreExact) {
    EXPECT_EQ(topic_text(3), topic_3_text);
    EXPECT_EQ(topic_text(2),
              "Taking the absolute value of a number means removing the minus sign.  For example, "
              "the absolute value of  -5 is 5.  The absolute value of 5 is also five.  The "
              "absolute value symbol is two vertical bars." +
                  std::string(21, ' ') + "Thus  | -5 | = 5, and also | 5  |= 5.\r\n");
}

// Positions from find require the "-20" figure to come before the BONUSES heading and that heading
// before RANKS; the rest requires the figures "about 32", "about 27" and "1230" and forbids "half"
// and a free-standing " 50 ".
TEST(HelpTopicTexts, ScoringTellsTheScoresTheGameGives) {
    const std::string text = topic_text(17);
    const std::size_t wrong = text.find("-20");
    const std::size_t bonuses = text.find("BONUSES");
    const std::size_t ranks = text.find("RANKS");
    ASSERT_NE(wrong, std::string::npos);
    ASSERT_NE(bonuses, std::string::npos);
    ASSERT_NE(ranks, std::string::npos);
    EXPECT_LT(wrong, bonuses);
    EXPECT_LT(bonuses, ranks);
    EXPECT_NE(text.find("about 32"), std::string::npos);
    EXPECT_NE(text.find("about 27"), std::string::npos);
    EXPECT_NE(text.find("1230"), std::string::npos);
    EXPECT_EQ(text.find("half"), std::string::npos);
    EXPECT_EQ(text.find(" 50 "), std::string::npos);
}

// Tip 3 is cut from its "\r\n3.  " start up to the start of tip 4, so the Settings menu and
// Options checks look at that tip only.
TEST(HelpTopicTexts, HintDelayTipNamesTheSettingsMenu) {
    const std::string text = topic_text(20);
    const std::size_t tip_3 = text.find("\r\n3.  ");
    const std::size_t tip_4 = text.find("\r\n4.  ");
    ASSERT_NE(tip_3, std::string::npos);
    ASSERT_NE(tip_4, std::string::npos);
    const std::string tip = text.substr(tip_3, tip_4 - tip_3);
    EXPECT_NE(tip.find("Settings menu"), std::string::npos) << tip;
    EXPECT_EQ(tip.find("Options"), std::string::npos) << tip;
    // Each tip number from 1 to 8, followed by a period and two blanks, must occur somewhere in
    // the text.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_NE(text.find(std::to_string(n) + ".  "), std::string::npos) << n;
    }
}

// The shipped readme.txt, once normalized, must equal topic 1 exactly; topic 1 mentions readme and
// first-visit box 2 quotes "readme.txt", so these three assets have to change together.
TEST(HelpTopicTexts, TheReadmeTheTextsPointToShipsWithTheInstructions) {
    EXPECT_EQ(with_crlf_line_ends(read_asset("readme.txt")), topic_text(1));
    EXPECT_NE(topic_text(1).find("readme"), std::string::npos);
    EXPECT_NE(read_asset("texts/initial_instructions_2.txt").find("\"readme.txt\""),
              std::string::npos);
}

// Box 1 is expected with a blank before each CR LF, so those trailing blanks are part of the
// asset's content and must survive any editing.
TEST(FirstVisitTexts, BoxesZeroAndOneAreExact) {
    EXPECT_EQ(with_crlf_line_ends(read_asset("texts/initial_instructions_0.txt")),
              "You are in Function One of the Individual Function Practice Game, using the "
              "Calculate Value way to play.  To play, determine which is larger, x or y?  That "
              "value is called the maximum(x,y).  Now click on that value from the purple squares "
              "with the yellow numbers.\r\n");
    EXPECT_EQ(
        with_crlf_line_ends(read_asset("texts/initial_instructions_1.txt")),
        "You are in the \"Figure Formula And Calculate\" mode.  In the prior mode you \r\n"
        "were given the formula and asked to calculate.  Now, you must first figure out \r\n"
        "what the formula is.  On this level the formula is either the Maximum(x,y) or the \r\n"
        "Minimum(x,y).  Can you tell which one it is?  Notice that the z values are always \r\n"
        "the largest of the x and y values directly above them.  The formula therefore is \r\n"
        "the Maximum(x,y).  Now find the z cube with the '?\" symbol.  From the x and y \r\n"
        "cubes above it pick the largest value.  Click now on the purple cube (4th row) \r\n"
        "with that value.  If you're right, the \"Correct\" image will flash\r\n");
}

TEST(FirstVisitTexts, WelcomeTextHasSixParagraphs) {
    const std::string text = with_crlf_line_ends(read_asset("texts/initial_instructions_2.txt"));
    // Starts-with check, as in the topic table test.
    EXPECT_EQ(text.rfind("Welcome to Varodex!  You're now in the Function One of the Individual "
                         "Function Practice Game, in the easiest mode, Calculate Value. (Click "
                         "Start to begin).",
                         0),
              0u);
    std::size_t empty_lines = 0;
    // The search resumes 4 bytes past each match, so no match is counted twice; five empty lines
    // separate the six paragraphs.
    for (std::size_t at = text.find("\r\n\r\n"); at != std::string::npos;
         at = text.find("\r\n\r\n", at + 4)) {
        ++empty_lines;
    }
    EXPECT_EQ(empty_lines, 5u);
    EXPECT_NE(text.find("Continue on until you've reached level 21 Savantor !"), std::string::npos);
    EXPECT_NE(text.find("the Combat! Varodex Game option  that makes math an exciting two-player "
                        "game."),
              std::string::npos);
    // The band uses two reference lengths, 0.85 of 2612 below and 1.15 of 2645 above, so the count
    // must lie between 2220.2 and 3041.75 characters.
    const double length = static_cast<double>(character_count(text));
    EXPECT_GT(length, 0.85 * 2612);
    EXPECT_LT(length, 1.15 * 2645);
}

TEST(LineEnds, EveryLineEndsWithCarriageReturnAndLineFeed) {
    // A lone LF, a CR LF and a lone CR each become CR LF, and a last line without an end gets one.
    EXPECT_EQ(with_crlf_line_ends("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd\r\n");
    // A text already ended by CR LF comes back unchanged, not with a doubled line end.
    EXPECT_EQ(with_crlf_line_ends("a\r\n"), "a\r\n");
    EXPECT_EQ(with_crlf_line_ends("a\n\nb\n"), "a\r\n\r\nb\r\n");
}

// Recorders stand in for sound, printer, dialogs and windows, and each test checks what they
// captured; printer.result and dialogs.answers are set before a click to choose how the printer
// and the dialogs respond.
struct HelpViewerFixture : ::testing::Test {
    SharedState state;
    SoundRecorder sounds;
    PrinterRecorder printer;
    DialogRecorder dialogs;
    WindowRecorder windows;

    // Sets the shared topic before building the viewer, which reads its heading and caption from
    // state.help_topic while the text is passed in on its own; the viewer is returned by value.
    HelpViewer open_viewer(int topic) {
        state.help_topic = topic;
        return HelpViewer(state, topic_text(topic), sounds, printer, dialogs, windows);
    }
};

// The explanation box holds the normalized topic text at 12 points, placed at left 32 and top 47,
// 400 wide and 251 high; Command2 is the button captioned "Print".
TEST_F(HelpViewerFixture, ShowsTheTopicOfTheSharedSetting) {
    const HelpViewer scoring = open_viewer(17);
    EXPECT_EQ(scoring.screen().definition_label.caption, "Scoring");
    EXPECT_EQ(scoring.screen().window_caption, "Scoring");
    EXPECT_EQ(scoring.screen().explanation.caption, topic_text(17));
    EXPECT_EQ(scoring.screen().explanation.font_size, 12);
    EXPECT_EQ(scoring.screen().explanation.left, 32);
    EXPECT_EQ(scoring.screen().explanation.top, 47);
    EXPECT_EQ(scoring.screen().explanation.width, 400);
    EXPECT_EQ(scoring.screen().explanation.height, 251);
    EXPECT_EQ(scoring.screen().Command2.caption, "Print");
    EXPECT_EQ(scoring.screen().ok_button.caption, "OK");
    EXPECT_EQ(scoring.screen().ok_button.pointer, Pointer::hand);

    const HelpViewer glossary = open_viewer(3);
    EXPECT_EQ(glossary.screen().definition_label.caption, "drop remainder");
    EXPECT_EQ(glossary.screen().window_caption, " Glossary");
}

// With the default printer result, one document goes to the printer, named by the topic heading,
// with lines equal to print_lines_for_topic; no dialog appears and no window event is recorded, so
// the viewer stays open.
TEST_F(HelpViewerFixture, PrintSendsTheLaidOutTopicAndLeavesTheViewerOpen) {
    HelpViewer viewer = open_viewer(3);
    EXPECT_EQ(viewer.Command2_click(), PrintOutcome::printed);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].name, "drop remainder");
    EXPECT_EQ(printer.documents[0].lines, print_lines_for_topic("drop remainder", topic_3_text));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(windows.events.empty());
}

// A failed print that carries a message shows one yes/no dialog that quotes the message and offers
// a PDF; answering yes gives save_as_pdf.
TEST_F(HelpViewerFixture, AFailedPrintSaysWhyAndOffersAPdf) {
    printer.result = {false, "There is no printer set up on this computer."};
    HelpViewer viewer = open_viewer(17);

    dialogs.answers = {DialogButton::yes};
    EXPECT_EQ(viewer.Command2_click(), PrintOutcome::save_as_pdf);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].text.find("There is no printer set up on this computer."),
              std::string::npos);
    EXPECT_NE(dialogs.shown[0].text.find("PDF"), std::string::npos);
    EXPECT_EQ(dialogs.shown[0].buttons, DialogButtons::yes_no);

    // Answering no gives not_printed; this second offer is dialog index 1, which is why the save
    // messages below land at indexes 2 and 3.
    dialogs.answers = {DialogButton::no};
    EXPECT_EQ(viewer.Command2_click(), PrintOutcome::not_printed);

    // A default-constructed result counts as success: an information dialog names the saved path
    // in quotes.
    viewer.pdf_saved({}, "/tmp/scoring.pdf");
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].text, "The topic was saved as \"/tmp/scoring.pdf\".");
    EXPECT_EQ(dialogs.shown[2].icon, DialogIcon::information);
    // A failed save shows an exclamation dialog with only an OK button, naming the path that could
    // not be written.
    viewer.pdf_saved({false, "The printer could not be started."}, "/nowhere/scoring.pdf");
    ASSERT_EQ(dialogs.shown.size(), 4u);
    EXPECT_NE(dialogs.shown[3].text.find("/nowhere/scoring.pdf"), std::string::npos);
    EXPECT_EQ(dialogs.shown[3].icon, DialogIcon::exclamation);
    EXPECT_EQ(dialogs.shown[3].buttons, DialogButtons::ok);
}

// When the printer reports a destination, exactly that sentence is shown once, as information,
// with an OK button.
TEST_F(HelpViewerFixture, AfterPrintingOneLineSaysWhereThePagesWent) {
    HelpViewer viewer = open_viewer(17);
    printer.result.destination = "The topic was sent to the printer \"Office\".";
    EXPECT_EQ(viewer.Command2_click(), PrintOutcome::printed);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, printer.result.destination);
    EXPECT_EQ(dialogs.shown[0].icon, DialogIcon::information);
    EXPECT_EQ(dialogs.shown[0].buttons, DialogButtons::ok);

    // Closing the choice of printer is no failure: no PDF offer, no message.
    printer.result = PrintResult::cancelled_choice();
    EXPECT_EQ(viewer.Command2_click(), PrintOutcome::not_printed);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // The second job still reached the printer recorder, so the cancelled choice is the printer's
    // answer to a job it was handed.
    EXPECT_EQ(printer.documents.size(), 2u);
}

// The help window is shown first so that its closing can be seen; OK closes it and plays the click
// only while state.sound_on is set, which a default SharedState already has.
TEST_F(HelpViewerFixture, OkClosesWithTheClickSoundOnlyWhenSoundIsOn) {
    windows.show_window(WindowKind::help);
    HelpViewer viewer = open_viewer(1);
    viewer.ok_button_click();
    EXPECT_EQ(sounds.played, std::vector<SoundEffect>{SoundEffect::click});
    EXPECT_FALSE(windows.is_open(WindowKind::help));

    // With sound off, the count of played sounds stays at the 1 left by the first close.
    state.sound_on = false;
    windows.show_window(WindowKind::help);
    HelpViewer silent = open_viewer(1);
    silent.ok_button_click();
    EXPECT_EQ(sounds.played.size(), 1u);
    EXPECT_FALSE(windows.is_open(WindowKind::help));
}

// open_help_topic records the requested topic in the shared state on every call, and the window
// that asked stays open.
TEST(HelpRequest, ASecondRequestReplacesTheOpenViewer) {
    SharedState state;
    WindowRecorder windows;
    windows.show_window(WindowKind::game_screen);

    open_help_topic(state, windows, 17);
    EXPECT_EQ(state.help_topic, 17);
    open_help_topic(state, windows, 3);
    EXPECT_EQ(state.help_topic, 3);

    // Event 0 is the game screen shown above; the first request shows help (1), and the second
    // hides it (2) and shows it again (3).
    ASSERT_EQ(windows.events.size(), 4u);
    EXPECT_TRUE(windows.events[1].shown);
    EXPECT_EQ(windows.events[1].kind, WindowKind::help);
    EXPECT_FALSE(windows.events[2].shown);
    EXPECT_EQ(windows.events[2].kind, WindowKind::help);
    EXPECT_TRUE(windows.events[3].shown);
    EXPECT_EQ(windows.events[3].kind, WindowKind::help);
    // One viewer, and the window that asked is still there.
    EXPECT_EQ(windows.open, (std::vector<WindowKind>{WindowKind::game_screen, WindowKind::help}));
}

}  // namespace
}  // namespace varodex
