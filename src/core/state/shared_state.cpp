// The settings each menu choice changes, and the titles and limits worked out from them.
#include "state/shared_state.h"

#include "state/function_names.h"
#include "state/number_text.h"

namespace varodex {

// Menu index i is the zero-based function, so Function 1 (index 0) gets first_practice_code
// itself. show_settings_in_menu reads code 101 + i back as entry i.
MenuEffect choose_practice_function(SharedState& state, int menu_index) {
    state.game_code = first_practice_code + menu_index;
    return MenuEffect::restart;
}

// The index is the level itself, from 1 upward; show_settings_in_menu checks level L for code 201
// + L.
MenuEffect choose_algebra_level(SharedState& state, int menu_index) {
    state.game_code = function_one_only_code + menu_index;
    return MenuEffect::restart;
}

MenuEffect choose_way_to_play(SharedState& state, int menu_index) {
    state.way_to_play = menu_index;
    return MenuEffect::restart;
}

// Both flags are set from the kind each time, so at most one of them is true and the two always
// agree with game_kind.
void set_game_kind(SharedState& state, int kind) {
    state.game_kind = kind;
    state.time_trial_game = kind == time_trial_kind;
    state.combat_game = kind == combat_kind;
}

MenuEffect choose_ten_problem_game(SharedState& state) {
    set_game_kind(state, ten_problem_kind);
    return MenuEffect::restart;
}

MenuEffect choose_time_trial_game(SharedState& state) {
    set_game_kind(state, time_trial_kind);
    return MenuEffect::restart;
}

MenuEffect choose_combat_game(SharedState& state) {
    set_game_kind(state, combat_kind);
    return MenuEffect::restart;
}

// Index 0 gives 5, index 5 gives 30 and index 11 gives 60; index 12, the No Hint entry, gives
// no_hint_delay.
int hint_delay_of_menu_index(int menu_index) {
    return menu_index == 12 ? no_hint_delay : 5 * (menu_index + 1);
}

// Code 203 is Algebra Game level 2 (201 + 2), so practice codes and level 1 never offer Choose
// Formula.
bool choose_formula_offered(int game_code) {
    return game_code >= 203;
}

MenuEffect choose_hint_delay(SharedState& state, int menu_index) {
    state.hint_delay = hint_delay_of_menu_index(menu_index);
    return MenuEffect::restart;
}

// Sound is the only choice here that returns MenuEffect::none, so the game screen does not restart
// for it.
MenuEffect choose_sound(SharedState& state, int menu_index) {
    state.sound_on = menu_index == 0;
    return MenuEffect::none;
}

void apply_time_trial_hint_rule(SharedState& state) {
    // The stored setting itself changes, so it stays at 30 after the Time Trial Game.
    if (state.game_kind == time_trial_kind && state.hint_delay < 30) state.hint_delay = 30;
}

// Practice codes get 60. Algebra Game codes get 120 with a way below figure_formula_way, and 300
// with Figure Formula and Calculate.
int derive_time_trial_limit(const SharedState& state) {
    if (state.game_code < 200) return 60;
    return state.way_to_play < figure_formula_way ? 120 : 300;
}

// Code 104 becomes "Practice Game", fifteen blanks, then the name of function 4. Algebra code 205
// is level 4 and reads "Any 1 of  5 functions", with the blank that signed_blank_number_text puts
// before a non-negative number.
std::string derive_game_title(int game_code) {
    if (game_code <= 200) {
        return "Practice Game" + std::string(15, ' ') + function_name(game_code - 100);
    }
    std::string title = "Algebra Game" + std::string(26, ' ');
    if (game_code == function_one_only_code) return title + "Function 1";
    if (game_code == 202) return title + "Either of two functions";
    if (game_code == savantor_code) return title + "Savantor Level";
    const int level = game_code - 201;
    return title + "Any 1 of " + signed_blank_number_text(level + 1) + " functions";
}

std::string derive_window_title(int game_code, const std::string& game_title) {
    // Algebra titles get 23 blanks after "Varodex" and practice titles get 14.
    const int blanks = game_code > 200 ? 23 : 14;
    return "Varodex" + std::string(blanks, ' ') + game_title;
}

// This can also raise the stored hint delay for the Time Trial Game, as well as filling in the
// limit and the title.
void derive_game_screen_values(SharedState& state) {
    apply_time_trial_hint_rule(state);
    state.time_trial_limit = derive_time_trial_limit(state);
    state.game_title = derive_game_title(state.game_code);
}

// Practice code 104 gives "Level 4", and Algebra code 205 also gives "Level 4".
std::string level_label_text(int game_code) {
    const int level = game_code < 200 ? game_code - 100 : game_code - 201;
    return "Level " + plain_number_text(level);
}

// With no blank, find returns npos and substr takes the whole name.
std::string first_name_of(const std::string& player_name) {
    return player_name.substr(0, player_name.find(' '));
}

}  // namespace varodex
