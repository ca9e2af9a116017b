// The game screen's opening layout, its menu clicks, its close box and its mouse handlers.
#include "game/game_screen.h"

#include "game/game_screen_texts.h"
#include "state/menu_bar.h"
#include "state/number_text.h"

namespace varodex {

namespace {

// The pressed looks give up once the pointer is this far out (600 and 660 twips).
constexpr int start_press_reach = 40;
constexpr int square_press_reach = 44;

// True once the point is left of or above the control, or more than reach to the right or below.
bool outside(int x, int y, int reach) {
    return x < 0 || x > reach || y < 0 || y > reach;
}

}  // namespace

GameScreen::GameScreen(SharedState& state, GameScreenPorts ports, ProblemMaker make_problem)
    : state_(state),
      ports_(ports),
      sound_(state, ports.sounds),
      make_problem_(std::move(make_problem)),
      controls_(designed_game_screen_controls()),
      menu_bar_(build_menu_bar(MenuBarOf::game_screen)) {
    GameScreenControls& c = controls_;
    game_.restarting_screen = false;
    // Centring the window on the screen is the view's part.
    if (state_.new_player && !state_.combat_game && state_.game_code == first_practice_code) {
        c.initial_instructions_textbox[2].visible = true;
        c.initial_instructions_textbox[2].left = 12;
        c.initial_instructions_textbox[2].top = 110;
    }

    // The Combat explanation and the step labels are placed from the first choice button, each
    // step label 23 below the last.
    c.combat_answer_explanation.left = c.function_choice_command[0].left;
    c.combat_answer_explanation.top = c.function_choice_command[0].top + 20;
    for (int i = 0; i < step_label_count; ++i) {
        c.correct_step_label[i].left = 117;
        c.correct_step_label[i].top = c.function_choice_command[0].top + 60 + 23 * i;
    }
    c.formula_label.fore = red;
    game_.answer_limit = 7;
    game_.steal_limit = 150;
    if (state_.combat_game) c.time_bonus.visible = true;
    // Besides placing the labels, this sets both Combat scores to 0.
    place_combat_labels();

    apply_time_trial_hint_rule(state_);
    show_settings_in_menu(menu_bar_, state_);

    c.skip_problem_command.left = 293;
    c.skip_problem_command.top = 351;
    c.initial_instructions_textbox[0].left = 41;
    c.initial_instructions_textbox[0].top = 216;
    c.initial_instructions_textbox[1].left = 41;
    c.initial_instructions_textbox[1].top = 200;
    for (int i = 0; i < 8; ++i) {
        c.xy_back_shape[i].top = 23;
        // The XY backdrops sit 6 left of the first eight squares.
        c.xy_back_shape[i].left = c.puzzle_square[i].left - 6;
        c.xy_back_shape[i].visible = false;
    }
    // Answer rows are placed before place_backdrops, which copies the squares' and the Q label's
    // final tops.
    place_answer_rows();
    if (state_.way_to_play == figure_formula_way) {
        c.formula_label_alignment = Alignment::centre;
        c.formula_label.left = 10;
    } else {
        c.formula_label_alignment = Alignment::left;
        c.formula_label.left = 215;
    }
    c.skip_problem_command.pointer = Pointer::hand;

    c.total_game_score_label.visible = false;
    c.average_score_label.visible = false;
    c.score_label.visible = false;
    c.Problem_number_label.visible = false;
    game_.total_score = 0;
    if (!state_.combat_game) c.total_game_score_label.caption = " ";

    state_.time_trial_limit = derive_time_trial_limit(state_);
    c.advanced_well_done_label.caption = "Well Done, " + state_.first_name + "!!!";
    game_.time_used = 0;
    game_.problem_ready = false;
    game_.board_ticks = 0;
    c.Timer1.interval_ms = 100;
    // The game title goes into shared state first, since the window title is built from it.
    state_.game_title = derive_game_title(state_.game_code);
    c.window_title = derive_window_title(state_.game_code, state_.game_title);
    write_opening_score_texts();
    c.game_level_label.caption = level_label_text(state_.game_code);

    c.advanced_game_over.visible = false;
    c.start_dark.left = c.start_image.left + 4;
    c.start_dark.top = c.start_image.top + 4;
    game_.problem_number = 0;
    c.chalk_board.left = 6;
    c.chalk_board.top = 187;
    c.solutions_label.left = 200;
    c.solutions_label.top = 3;
    // Must follow every move of the squares and the Q label, as each backdrop is placed 2 left of
    // and 5 above its control.
    place_backdrops();

    // The snapshot marks the opening layout as already seen, so revision counts only later
    // changes.
    seen_controls_ = controls_;
    seen_menu_bar_ = menu_bar_;

    // "Play Again" reopened the screen to go straight on with the first problem.
    if (state_.start_first_problem) {
        // The flag is cleared before the first problem starts, so it acts once per Play Again.
        state_.start_first_problem = false;
        new_problem();
    }
}

void GameScreen::place_combat_labels() {
    GameScreenControls& c = controls_;
    c.q_player_label.left = 152;
    c.q_player_label.top = 202;
    c.p_player_label.left = 411;
    // Calculate Value lowers Q's label to 225 and Choose Formula moves both labels outward; P's
    // label always takes Q's top.
    if (state_.way_to_play == calculate_value_way) c.q_player_label.top = 225;
    if (state_.way_to_play == choose_formula_way) {
        c.q_player_label.left = 62;
        c.q_player_label.top = 202;
        c.p_player_label.left = 520;
    }
    c.p_player_label.top = c.q_player_label.top;
    // Score labels go 36 below their player's label and borders 4 above it, at the same left.
    const auto follow = [](Control& follower, const Control& player, int drop) {
        follower.left = player.left;
        follower.top = player.top + drop;
    };
    follow(c.p_player_score_label, c.p_player_label, 36);
    follow(c.q_player_score_label, c.q_player_label, 36);
    follow(c.p_player_border_shape, c.p_player_label, -4);
    follow(c.q_player_border_shape, c.q_player_label, -4);
    c.p_player_score_label.caption = "Score 0";
    c.q_player_score_label.caption = "Score 0";
    c.q_combat_instructions_label.left = 152;
    c.q_combat_instructions_label.top = 303;
    c.p_combat_instructions_label.left = 152;
    c.p_combat_instructions_label.top = c.q_combat_instructions_label.top + 24;
    game_.p_score = 0;
    game_.q_score = 0;
}

void GameScreen::place_answer_rows() {
    GameScreenControls& c = controls_;
    const bool combat = state_.combat_game;
    // The answer row is 166, or 186 for Calculate Value; the incorrect image copies the correct
    // one's top except in Choose Formula Combat, where it sits at 298.
    int answer_row = 166;
    c.formula_label.top = 275;
    c.correct_image.left = 196;
    c.correct_image.top = combat ? 300 : 195;
    c.incorrect_image.left = 196;
    if (state_.way_to_play == calculate_value_way) {
        c.correct_image.top = combat ? 310 : 225;
        c.formula_label.top = 146;
        answer_row = 186;
    }
    if (state_.way_to_play == choose_formula_way) c.correct_image.top = 200;
    for (int i = first_answer_square; i <= last_answer_square; ++i)
        c.puzzle_square[i].top = answer_row;
    c.equal_sign_label.top = answer_row;
    c.Q_label.top = answer_row;
    c.incorrect_image.top =
        state_.way_to_play == choose_formula_way && combat ? 298 : c.correct_image.top;
}

void GameScreen::write_opening_score_texts() {
    GameScreenControls& c = controls_;
    // Combat shows both scores at zero; one-player games clear both texts.
    if (state_.combat_game) {
        c.total_game_score_label.caption = "P's Score  0";
        c.total_game_score_label.visible = true;
        c.time_bonus.caption = "Q's Score  0";
    } else {
        c.time_bonus.caption = "";
        c.total_game_score_label.caption = "";
    }
}

void GameScreen::place_backdrops() {
    GameScreenControls& c = controls_;
    for (int i = 0; i < square_count; ++i) {
        c.puzzle_square_background[i].left = c.puzzle_square[i].left - 2;
        c.puzzle_square_background[i].top = c.puzzle_square[i].top - 5;
        c.puzzle_square_background[i].visible = false;
    }
    c.Q_background_image.left = c.Q_label.left - 2;
    c.Q_background_image.top = c.Q_label.top - 5;
}

unsigned long GameScreen::revision() const {
    // Compares with the last snapshot, bumps the count once per change seen and takes a new
    // snapshot; several changes between two calls count as one, and a call with no change returns
    // the same number.
    if (!(controls_ == seen_controls_) || menu_bar_ != seen_menu_bar_) {
        seen_controls_ = controls_;
        seen_menu_bar_ = menu_bar_;
        ++revision_;
    }
    return revision_;
}

void GameScreen::menu_click(const std::string& name, int index) {
    const MenuEntry* entry = find_clickable_menu_entry(menu_bar_, name, index);
    // A name and index with no clickable entry are ignored.
    if (entry == nullptr) return;
    switch (choose_from_menu(state_, ports_.windows, menu_bar_, *entry)) {
        case MenuFollowUp::nothing: break;
        case MenuFollowUp::ask_to_quit: ask_quit_from_exit(); break;
        // The game in progress is dropped without a record and without a question.
        case MenuFollowUp::restart: restart_game_screen(); break;
    }
}

void GameScreen::restart_game_screen() {
    // Set before closing so close_requested answers true without the quit question.
    game_.restarting_screen = true;
    // The host may replace this presenter once both calls are made: nothing follows them.
    WindowHost& windows = ports_.windows;
    windows.close_window(WindowKind::game_screen);
    windows.show_window(WindowKind::game_screen);
}

// True lets the close go on: at once while restarting, otherwise only after a Yes to the quit
// question, which also opens the goodbye window.
bool GameScreen::close_requested() {
    if (game_.restarting_screen) return true;
    if (ports_.dialogs.show_message(quit_question()) != DialogButton::yes) return false;
    ports_.windows.show_window(WindowKind::goodbye);
    return true;
}

void GameScreen::ask_quit_from_exit() {
    if (ports_.dialogs.show_message(quit_question()) != DialogButton::yes) return;
    // After a Yes the flag lets the close pass close_requested without a second question, and
    // goodbye follows.
    game_.restarting_screen = true;
    WindowHost& windows = ports_.windows;
    windows.close_window(WindowKind::game_screen);
    windows.show_window(WindowKind::goodbye);
}

void GameScreen::start_mouse_down() {
    // The dark pressed look appears only while the start image shows.
    if (controls_.start_image.visible) controls_.start_dark.visible = true;
}

void GameScreen::start_mouse_move(int x, int y) {
    if (outside(x, y, start_press_reach)) controls_.start_dark.visible = false;
}

void GameScreen::square_mouse_down(int index) {
    // Indexes outside the squares are ignored.
    if (index < 0 || index >= square_count) return;
    const Control& square = controls_.puzzle_square[index];
    // Only a visible square showing the hand pointer can be pressed.
    if (!square.visible || square.pointer != Pointer::hand) return;
    Control& frame = controls_.puzzle_square_yellow;
    frame.top = square.top;
    // One pixel right of the backdrop, so the frame sits on the square.
    frame.left = controls_.puzzle_square_background[index].left + 1;
    frame.visible = true;
}

void GameScreen::square_mouse_move(int index, int x, int y) {
    if (index < 0 || index >= square_count) return;
    // The frame goes away once the pointer leaves the 44 reach and does not return when it comes
    // back.
    if (outside(x, y, square_press_reach)) controls_.puzzle_square_yellow.visible = false;
}

void GameScreen::player_label_click() {
    sound_.beep();
}

// Measured from the current problem's start time on the ports' clock.
double GameScreen::seconds_since_start() const {
    return ports_.clock.now_seconds() - game_.problem_start_time;
}

}  // namespace varodex
