// The menu model both windows share: every entry that can be clicked does something, and both
// bars follow the same settings in the same way.
#include <gtest/gtest.h>

#include "state/menu_bar.h"

namespace varodex {
namespace {

// Walks the menu tree recursively. A leaf must carry a command other than none, and that command
// must be help_topic exactly when help_topic is positive. An entry with children must carry none,
// so only leaves act on a click.
void expect_leaves_have_commands(const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& e : entries) {
        if (e.children.empty()) {
            EXPECT_NE(e.command, MenuCommand::none) << e.name << " " << e.index;
            EXPECT_EQ(e.command == MenuCommand::help_topic, e.help_topic > 0) << e.name;
        } else {
            EXPECT_EQ(e.command, MenuCommand::none) << e.name;
            expect_leaves_have_commands(e.children);
        }
    }
}

TEST(MenuBar, EveryLeafOfBothBarsCarriesACommand) {
    expect_leaves_have_commands(build_menu_bar(MenuBarOf::game_screen));
    expect_leaves_have_commands(build_menu_bar(MenuBarOf::summary));
}

// Enabled states and check marks of the entries both bars have, side by side.
void expect_same_marks(const std::vector<MenuEntry>& game, const std::vector<MenuEntry>& summary) {
    // Pairs entries by name and index; an entry that the summary bar lacks is passed over rather
    // than failing the test.
    for (const MenuEntry& e : game) {
        if (const MenuEntry* other = find_menu_entry(summary, e.name, e.index)) {
            EXPECT_EQ(e.enabled, other->enabled) << e.name << " " << e.index;
            EXPECT_EQ(e.checked, other->checked) << e.name << " " << e.index;
        }
        // Recurses into this entry's children but still searches the whole summary list for their
        // partners.
        expect_same_marks(e.children, summary);
    }
}

TEST(MenuBar, BothBarsFollowTheSettingsAlike) {
    struct Case {
        int game_code;
        int way;
        int kind;
        int hint_delay;
        bool sound_on;
    };
    // Four settings mixes that cover each game kind, sound on and off, and the no_hint_delay
    // value.
    for (const Case& k :
         {Case{101, 0, ten_problem_kind, 30, true}, Case{202, 2, time_trial_kind, 30, false},
          Case{205, 1, combat_kind, no_hint_delay, true},
          Case{221, 2, ten_problem_kind, 5, true}}) {
        SharedState state;
        state.game_code = k.game_code;
        state.way_to_play = k.way;
        set_game_kind(state, k.kind);
        state.hint_delay = k.hint_delay;
        state.sound_on = k.sound_on;
        std::vector<MenuEntry> game = build_menu_bar(MenuBarOf::game_screen);
        std::vector<MenuEntry> summary = build_menu_bar(MenuBarOf::summary);
        show_settings_in_menu(game, state);
        show_settings_in_menu(summary, state);
        expect_same_marks(game, summary);
        // Only game codes from 203 up enable the "ways_play_menu" entry at index 1: codes 101 and
        // 202 leave it disabled, and 205 and 221 enable it.
        EXPECT_EQ(find_menu_entry(game, "ways_play_menu", 1)->enabled, k.game_code >= 203);
    }
}

}  // namespace
}  // namespace varodex
