// The one menu model of the game screen and the score summary: the bar each window shows, the
// check marks and enabled states that follow the shared settings, and what a click does.
#pragma once

#include <string>
#include <vector>

#include "platform/window_host.h"
#include "screen/menu.h"
#include "state/menu_captions.h"
#include "state/shared_state.h"

namespace varodex {

// The two windows with a menu bar. The summary's bar has a few captions and entry names of its
// own and a Help menu without the glossary.
enum class MenuBarOf { game_screen, summary };

// Every entry, in order, as the window is designed: all enabled, nothing checked.
std::vector<MenuEntry> build_menu_bar(MenuBarOf window);

// Enables and checks the entries for the shared settings:
// Choose Formula only from Algebra Game level 2, and while it is the way, no practice function
// and no level below 3; the hint delay only with Figure Formula and Calculate, none below 30 s
// in the Time Trial Game; check marks on the hint delay, the way, the level or practice
// function, the sound and the game kind in force.
void show_settings_in_menu(std::vector<MenuEntry>& bar, const SharedState& state);

// The two Sound entries follow sound_on.
void check_sound_entries(std::vector<MenuEntry>& bar, bool sound_on);

// What the window that owns the bar does after a click has been carried out.
enum class MenuFollowUp { nothing, restart, ask_to_quit };

// Carries out a click on `entry` of `bar`: a settings choice is written to the shared state
// (the Sound entries are checked again at once), a help topic or the About box is opened. The
// window itself restarts or asks about quitting as the result says.
MenuFollowUp choose_from_menu(SharedState& state, WindowHost& windows, std::vector<MenuEntry>& bar,
                              const MenuEntry& entry);

}  // namespace varodex
