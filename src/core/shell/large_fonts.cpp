// Checks for large desktop fonts and words the message that lets the player leave.
#include "shell/large_fonts.h"

#include <array>

namespace varodex {

bool desktop_uses_large_fonts(DisplayScale scale) {
    // The effective dpi is logical dpi times pixel ratio: 96 at ratio 1.25 gives 120. Only a value
    // strictly above largest_small_fonts_dpi counts as large fonts.
    return scale.logical_dpi * scale.device_pixel_ratio > largest_small_fonts_dpi;
}

std::string large_fonts_message_text() {
    static const std::array<const char*, 11> lines = {
        "Varodex requires small fonts (the default windows setting) to display properly.",
        "",
        "To change your fonts:",
        "1.  Right click anywhere on your Desktop",
        "2.  Select Properties",
        "3.  Click on Settings",
        "4.  click on the advanced button",
        "5. Select small fonts",
        "",
        "Click on yes if you'd like to continue the game anyway",
        "Click on no if you'd like to exit the game and adjust your screen settings",
    };
    std::string text;
    // The lines are joined by a lone CR with none at the end; the empty entries make blank lines.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\r';
        text += lines[i];
    }
    return text;
}

MessageBoxRequest large_fonts_message() {
    // Yes is the default button; the start-up check goes on unless the answer is No.
    return {large_fonts_message_text(), "Please Change Screen Resolution", DialogIcon::exclamation,
            DialogButtons::yes_no, DialogButton::yes};
}

}  // namespace varodex
