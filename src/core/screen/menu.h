// A window's menu bar as data: every entry with its name, caption, enabled state and check
// mark, in order. Entries of a menu array share a name and differ by index.
#pragma once

#include <string>
#include <vector>

namespace varodex {

// What a click on an entry asks for; `none` for a submenu, which only opens.
enum class MenuCommand {
    none,
    algebra_level,      // index 1..21
    practice_function,  // index 0..20
    way_to_play,        // index 0..2
    ten_problem_game,
    time_trial_game,
    combat_game,
    hint_delay,  // index 0..12
    sound,       // index 0 on, 1 off
    help_topic,  // opens `help_topic`
    about,
    exit,
};

struct MenuEntry {
    std::string name;
    int index = -1;  // position in its menu array, -1 for a single entry
    std::string caption;
    bool enabled = true;
    bool checked = false;
    std::vector<MenuEntry> children;  // a submenu when not empty
    MenuCommand command = MenuCommand::none;
    int help_topic = 0;  // the topic a help_topic entry opens

    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

// An enabled, unchecked entry; `index` -1 for a single entry, `children` for a submenu.
MenuEntry menu_entry(std::string name, std::string caption, int index = -1,
                     std::vector<MenuEntry> children = {});

// Finds an entry anywhere in the tree; null when there is none.
const MenuEntry* find_menu_entry(const std::vector<MenuEntry>& bar, const std::string& name,
                                 int index = -1);
MenuEntry* find_menu_entry(std::vector<MenuEntry>& bar, const std::string& name, int index = -1);

// The entry, when it and every menu above it are enabled; null otherwise.
const MenuEntry* find_clickable_menu_entry(const std::vector<MenuEntry>& bar,
                                           const std::string& name, int index = -1);

}  // namespace varodex
