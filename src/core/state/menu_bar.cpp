// Builds both menu bars from one table, sets their check marks from the shared settings and
// carries out a click on either.
#include "state/menu_bar.h"

#include <array>

#include "state/function_names.h"
#include "state/help_request.h"

namespace varodex {

namespace {

// An entry whose name or caption differs between the two bars.
struct Spelling {
    const char* game_screen;
    const char* summary;

    // Any window other than the game screen gets the summary spelling, since MenuBarOf has only
    // these two values.
    const char* of(MenuBarOf window) const {
        return window == MenuBarOf::game_screen ? game_screen : summary;
    }
};

// One Help entry: its entry name and caption in each bar, and the topic number open_help_topic
// stores when it is clicked.
struct HelpEntry {
    Spelling name;
    Spelling caption;
    int topic;
};

// Listed in the order the Help menu shows them, and help_submenu appends the glossary and About
// after these. Topic numbers are not in order: "Why Play?" opens topic 18.
constexpr std::array<HelpEntry, 8> help_entries = {{
    {{"beginners_menu", "beginners_menu"}, {"Instructions", "Instructions"}, 1},
    {{"instructions_menu", "instructions_menu"},
     {" General Description", "General Description"},
     16},
    {{"scoring_menu", "Scoring_menu"}, {"Scoring", "Scoring"}, 17},
    {{"combat_game_instructions_menu", "combat_game_instructions_menu"},
     {"Combat! Game Instructions", "Combat! Game Instructions"},
     21},
    {{"browsing_menu", "browse_menu"}, {"Browsing (recommended)", "Browsing (recommended)"}, 7},
    {{"alg_menu", "algebra_menu"}, {"What is algebra?", "What Is Algebra?"}, 12},
    {{"why_play_menu", "why_play_menu"}, {"Why Play?", "Why Play?"}, 18},
    {{"suggestions_menu", "Suggestions_menu"},
     {"Game Tips and Strategies", "Game Tips and Strategies"},
     20},
}};

// The glossary's two definitions open topics 2 and 3.
constexpr int first_definition_topic = 2;

// The summary spells its first seven levels its own way.
const std::array<std::string, 7> summary_level_captions = {
    "Level  1  Either of two functions.", "Level  2  Any of three functions",
    "Level  3  Any of four functions",    "Level  4  Any of five functions",
    "Level  5  Any of six functions",     "Level  6  Any of seven functions",
    "Level  7  Any of eight functions",
};

// The summary's own spellings cover levels 1 to 7 only. Level 8 and up, and every level on the
// game screen, use the shared caption, so level 3 reads "Level  3  Any of four functions" in the
// summary but "Level 3  any of four functions" on the game screen.
const std::string& level_caption(MenuBarOf window, int level) {
    if (window == MenuBarOf::summary && level >= 1 &&
        level <= static_cast<int>(summary_level_captions.size())) {
        return summary_level_captions[static_cast<std::size_t>(level - 1)];
    }
    return algebra_level_menu_caption(level);
}

// The summary writes "30 Seconds" with a capital S.
const std::string& hint_delay_caption(MenuBarOf window, int index) {
    // Index 5 is the 30-second entry (hint_delay_of_menu_index gives 5 × 6 = 30), whose shared
    // caption is spelled "30 seconds". Static, so the reference outlives the call.
    static const std::string thirty = "30 Seconds";
    return window == MenuBarOf::summary && index == 5 ? thirty : hint_delay_menu_caption(index);
}

// An index of -1 marks an entry that is alone under its name. Entries that share a name, such as
// the levels or hint delays, are told apart by index when show_settings_in_menu looks them up.
MenuEntry command_entry(std::string name, std::string caption, MenuCommand command,
                        int index = -1) {
    MenuEntry entry = menu_entry(std::move(name), std::move(caption), index);
    entry.command = command;
    return entry;
}

// Level entries all share the name "levelxy_menu" and carry the level itself (1 up to
// algebra_level_count) as index, which choose_algebra_level adds to its base code. Practice
// entries share "functionxy_menu" and carry the zero-based function, so entry 0 is Function 1.
MenuEntry level_submenu(MenuBarOf window) {
    std::vector<MenuEntry> levels;
    for (int level = 1; level <= algebra_level_count; ++level) {
        levels.push_back(command_entry("levelxy_menu", level_caption(window, level),
                                       MenuCommand::algebra_level, level));
    }
    std::vector<MenuEntry> functions;
    for (int i = 0; i < function_count; ++i) {
        functions.push_back(command_entry("functionxy_menu", practice_menu_caption(i + 1),
                                          MenuCommand::practice_function, i));
    }
    // Only the Level menu's own name changes with the window; its two submenus are named alike in
    // both bars.
    return menu_entry(Spelling{"level_menu", "Level_menu"}.of(window), "Level", -1,
                      {menu_entry("functionxy_mania_menu", "Algebra Game", -1, std::move(levels)),
                       menu_entry("individualxy_menu", "Individual Function Practice Game", -1,
                                  std::move(functions))});
}

MenuEntry ways_submenu() {
    std::vector<MenuEntry> ways;
    // Each entry's index is the way number that choose_way_to_play stores, from 0 up to
    // figure_formula_way.
    for (int way = 0; way <= figure_formula_way; ++way) {
        ways.push_back(command_entry("ways_play_menu", way_to_play_menu_caption(way),
                                     MenuCommand::way_to_play, way));
    }
    return menu_entry("ways_menu", "Ways To Play", -1, std::move(ways));
}

// The three game kinds carry no index, because the command alone picks the kind.
MenuEntry options_submenu() {
    return menu_entry(
        "Options_menu", "Options", -1,
        {command_entry("Ten_Problem_Game_Menu", game_kind_menu_caption(ten_problem_kind),
                       MenuCommand::ten_problem_game),
         command_entry("Time_Trial_Menu", game_kind_menu_caption(time_trial_kind),
                       MenuCommand::time_trial_game),
         command_entry("combat_menu", game_kind_menu_caption(combat_kind),
                       MenuCommand::combat_game)});
}

// choose_hint_delay turns delay index i into 5 × (i + 1) seconds, with index 12 meaning No Hint.
// Sound On is index 0 and Off is index 1, and choose_sound turns sound on only for index 0.
MenuEntry settings_submenu(MenuBarOf window) {
    std::vector<MenuEntry> delays;
    for (int i = 0; i < hint_delay_entry_count; ++i) {
        delays.push_back(command_entry("hint_delay_menu", hint_delay_caption(window, i),
                                       MenuCommand::hint_delay, i));
    }
    return menu_entry(
        "settings_menu", "Settings", -1,
        {menu_entry("sound_menu", "Sound", -1,
                    {command_entry("sound_control_menu", "On", MenuCommand::sound, 0),
                     command_entry("sound_control_menu", "Off", MenuCommand::sound, 1)}),
         menu_entry("hint_delay_list", "Hint Delay", -1, std::move(delays))});
}

// The topic rides on the entry, so choose_from_menu can pass it to open_help_topic without a table
// look-up.
MenuEntry help_topic_entry(std::string name, std::string caption, int topic, int index = -1) {
    MenuEntry entry =
        command_entry(std::move(name), std::move(caption), MenuCommand::help_topic, index);
    entry.help_topic = topic;
    return entry;
}

MenuEntry help_submenu(MenuBarOf window) {
    std::vector<MenuEntry> items;
    for (const HelpEntry& help : help_entries) {
        items.push_back(
            help_topic_entry(help.name.of(window), help.caption.of(window), help.topic));
    }
    // Only the game screen's Help menu has the glossary. Its two entries share the name
    // "def_menu", with indices 0 and 1, and open topics 2 and 3.
    if (window == MenuBarOf::game_screen) {
        items.push_back(menu_entry(
            "glossary_menu", "Glossary", -1,
            {help_topic_entry("def_menu", "Absolute Value", first_definition_topic, 0),
             help_topic_entry("def_menu", "Drop Remainder", first_definition_topic + 1, 1)}));
    }
    // About comes last in both Help menus, after the glossary where there is one.
    items.push_back(command_entry("about_menu", "About Varodex", MenuCommand::about));
    return menu_entry("help_menu", "Help", -1, std::move(items));
}

// The found entry is used directly, so it must exist. Every name and index passed here is one that
// build_menu_bar creates.
MenuEntry& at(std::vector<MenuEntry>& bar, const std::string& name, int index = -1) {
    return *find_menu_entry(bar, name, index);
}

}  // namespace

// The bar's order is Level, Ways To Play, Options, Settings, Help, Exit; Exit is a top-level
// command with no submenu.
std::vector<MenuEntry> build_menu_bar(MenuBarOf window) {
    std::vector<MenuEntry> bar;
    bar.push_back(level_submenu(window));
    bar.push_back(ways_submenu());
    bar.push_back(options_submenu());
    bar.push_back(settings_submenu(window));
    bar.push_back(help_submenu(window));
    bar.push_back(
        command_entry(Spelling{"exit_menu", "Exit_menu"}.of(window), "Exit", MenuCommand::exit));
    return bar;
}

// Enabled states are written first and check marks after. Apart from Choose Formula and the hint
// delay list, which follow the state either way, the enables here only switch entries off.
void show_settings_in_menu(std::vector<MenuEntry>& bar, const SharedState& state) {
    // Choose Formula is offered from game code 203, which is Algebra Game level 2.
    at(bar, "ways_play_menu", choose_formula_way).enabled = choose_formula_offered(state.game_code);
    // While Choose Formula is the way, the practice functions and levels 1 and 2 are switched off,
    // since choose_formula_offered is false for their codes.
    if (state.way_to_play == choose_formula_way) {
        at(bar, "individualxy_menu").enabled = false;
        at(bar, "levelxy_menu", 1).enabled = false;
        at(bar, "levelxy_menu", 2).enabled = false;
    }
    at(bar, "hint_delay_list").enabled = state.way_to_play == figure_formula_way;
    // The loop stops at the first index whose delay is 30 or more. So indices 0 to 4 (5 to 25
    // seconds) are disabled, and 30 seconds and longer stay on.
    if (state.game_kind == time_trial_kind) {
        for (int i = 0; hint_delay_of_menu_index(i) < 30; ++i) {
            at(bar, "hint_delay_menu", i).enabled = false;
        }
    }

    // Only the entry whose delay equals the stored one is checked; a stored delay that matches no
    // entry leaves all of them unchecked.
    for (int i = 0; i < hint_delay_entry_count; ++i) {
        at(bar, "hint_delay_menu", i).checked = state.hint_delay == hint_delay_of_menu_index(i);
    }
    for (int way = 0; way <= figure_formula_way; ++way) {
        at(bar, "ways_play_menu", way).checked = state.way_to_play == way;
    }
    // Code 201 has no entry of its own and checks nothing.
    for (int level = 1; level <= algebra_level_count; ++level) {
        // Level L is checked when the code is 201 + L, so code 205 checks level 4.
        at(bar, "levelxy_menu", level).checked =
            state.game_code > 200 && state.game_code - 201 == level;
    }
    for (int i = 0; i < function_count; ++i) {
        // Practice entry i is checked for code 101 + i, within 101 to 199: code 104 checks entry
        // 3, which is Function 4.
        at(bar, "functionxy_menu", i).checked =
            state.game_code > 100 && state.game_code < 200 && state.game_code - 101 == i;
    }
    check_sound_entries(bar, state.sound_on);
    // Combat wins over Time Trial, which wins over Ten Problem, so exactly one game kind is
    // checked even if both flags are set.
    at(bar, "combat_menu").checked = state.combat_game;
    at(bar, "Time_Trial_Menu").checked = !state.combat_game && state.time_trial_game;
    at(bar, "Ten_Problem_Game_Menu").checked = !state.combat_game && !state.time_trial_game;
}

// On and Off always get opposite values, so exactly one of them is checked.
void check_sound_entries(std::vector<MenuEntry>& bar, bool sound_on) {
    at(bar, "sound_control_menu", 0).checked = sound_on;
    at(bar, "sound_control_menu", 1).checked = !sound_on;
}

MenuFollowUp choose_from_menu(SharedState& state, WindowHost& windows, std::vector<MenuEntry>& bar,
                              const MenuEntry& entry) {
    // The entry's index is the menu index each choose_ function expects: the level, the zero-based
    // function, the way, the delay index or the sound entry.
    const int index = entry.index;
    MenuEffect effect = MenuEffect::none;
    switch (entry.command) {
        case MenuCommand::none: return MenuFollowUp::nothing;
        case MenuCommand::algebra_level: effect = choose_algebra_level(state, index); break;
        case MenuCommand::practice_function: effect = choose_practice_function(state, index); break;
        case MenuCommand::way_to_play: effect = choose_way_to_play(state, index); break;
        case MenuCommand::ten_problem_game: effect = choose_ten_problem_game(state); break;
        case MenuCommand::time_trial_game: effect = choose_time_trial_game(state); break;
        case MenuCommand::combat_game: effect = choose_combat_game(state); break;
        case MenuCommand::hint_delay: effect = choose_hint_delay(state, index); break;
        // choose_sound returns MenuEffect::none, so the window does not restart. The check marks
        // are redrawn here; without this they would keep showing the old choice.
        case MenuCommand::sound:
            effect = choose_sound(state, index);
            check_sound_entries(bar, state.sound_on);
            break;
        // Help and About change no game setting, so they never restart the window.
        case MenuCommand::help_topic:
            open_help_topic(state, windows, entry.help_topic);
            return MenuFollowUp::nothing;
        case MenuCommand::about:
            windows.show_window(WindowKind::about);
            return MenuFollowUp::nothing;
        case MenuCommand::exit: return MenuFollowUp::ask_to_quit;
    }
    // Only a choice whose choose_ function asked for a restart leads to one.
    return effect == MenuEffect::restart ? MenuFollowUp::restart : MenuFollowUp::nothing;
}

}  // namespace varodex
