/*
 * Checks two small end-of-session screens against a recorder of window events. The about box must
 * show fixed captions in top-to-bottom order, and three of its clicks must close it without ending
 * the program. The goodbye presenter must greet the signed-in first name, and must end the program
 * both on its Exit command and on closing. Goodbye cases are parameterised: case_name turns each
 * case into a test name, and PrintTo gives failure output the same label.
 */
#include <gtest/gtest.h>

#include "shell/about_box.h"
#include "shell/goodbye.h"
#include "support/case_names.h"
#include "support/fakes.h"

namespace varodex {
namespace {

using testing::WindowRecorder;

TEST(AboutBox, ShowsTheMakerTheProgramAndTheVersion) {
    WindowRecorder windows;
    const AboutBox about(windows);
    EXPECT_EQ(about.screen().window_caption, " About Varodex");
    EXPECT_EQ(about.screen().maker_label.caption, "Brindlemark's");
    EXPECT_EQ(about.screen().title_label.caption, "Varodex");
    EXPECT_EQ(about.screen().version_label.caption, "Version 4.0");
    EXPECT_EQ(about.screen().company_label.caption, "Brindlemark");
    // Top to bottom in that order.
    EXPECT_LT(about.screen().maker_label.top, about.screen().title_label.top);
    EXPECT_LT(about.screen().title_label.top, about.screen().version_label.top);
    EXPECT_LT(about.screen().version_label.top, about.screen().company_label.top);
    // Building the about box must not open or close any window, so the recorder stays empty.
    EXPECT_TRUE(windows.events.empty());
}

TEST(AboutBox, BackgroundTitleAndMakerCloseIt) {
    WindowRecorder windows;
    AboutBox about(windows);
    for (void (AboutBox::*click)() : {&AboutBox::background_click, &AboutBox::title_label_click,
                                      &AboutBox::maker_label_click}) {
        // The box is reopened before each click, so every handler starts from an open about box
        // and each one is shown to close it, not just the first.
        windows.show_window(WindowKind::about);
        (about.*click)();
        EXPECT_FALSE(windows.is_open(WindowKind::about));
    }
    // Closing the about box leaves the program running; of the calls here, only the goodbye
    // presenter ends it.
    EXPECT_FALSE(windows.ended);
}

struct GreetingCase {
    std::string first_name;
    std::string greeting;
};

std::string case_name(const GreetingCase& c) {
    using varodex::testing::name_part;
    // An empty first name would give an empty name part, so it gets a fixed label of its own.
    return c.first_name.empty() ? std::string("NoName") : name_part(c.first_name);
}

void PrintTo(const GreetingCase& c, std::ostream* os) {
    *os << case_name(c);
}

class GoodbyeGreeting : public ::testing::TestWithParam<GreetingCase> {};

TEST_P(GoodbyeGreeting, GreetsTheFirstName) {
    SharedState state;
    state.first_name = GetParam().first_name;
    WindowRecorder windows;
    const GoodbyePresenter goodbye(state, windows);
    EXPECT_EQ(goodbye.screen().goodbye_label.caption, GetParam().greeting);
    EXPECT_EQ(goodbye.screen().enjoy_label.caption, "Hope you enjoyed playing!");
    EXPECT_EQ(goodbye.screen().CONTINUE_COMMAND.caption, "Exit");
    EXPECT_EQ(goodbye.screen().window_caption, "  Varodex");
    EXPECT_FALSE(windows.ended);
}

// The empty-name case shows that the greeting keeps its comma and exclamation marks with nothing
// between them; the third case takes the first word of a full name.
INSTANTIATE_TEST_SUITE_P(
    Names, GoodbyeGreeting,
    ::testing::Values(GreetingCase{"", "Goodbye, !!!"}, GreetingCase{"Ada", "Goodbye, Ada!!!"},
                      GreetingCase{first_name_of("Mary Jo Smith"), "Goodbye, Mary!!!"}),
    varodex::testing::CaseName());

TEST(Goodbye, ExitOrClosingEndsTheProgram) {
    SharedState state;
    {
        WindowRecorder windows;
        GoodbyePresenter goodbye(state, windows);
        goodbye.CONTINUE_COMMAND_click();
        EXPECT_TRUE(windows.ended);
        EXPECT_TRUE(goodbye.program_ended());
    }
    {
        WindowRecorder windows;
        GoodbyePresenter goodbye(state, windows);
        goodbye.window_closing();
        EXPECT_TRUE(windows.ended);
    }
}

}  // namespace
}  // namespace varodex
