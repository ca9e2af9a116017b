// The score summary's presenter: fills its boxes after a game and handles its menus and buttons.
#include "results/summary.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "results/advance.h"
#include "results/score_history.h"
#include "state/menu_bar.h"
#include "state/number_text.h"

namespace varodex {

namespace {

// Converts byte by byte through unsigned char so that non-ASCII bytes never reach toupper as
// negative values. It turns a rank word such as "math whiz" into "MATH WHIZ".
std::string in_capitals(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A number in its box, moved right when it has fewer than four digits.
void write_number(Control& label, Control& label_black, long long value) {
    label.caption = signed_blank_number_text(value);
    // Every value below 1000, negatives included, takes the short position.
    label.left = value < 1000 ? short_number_left : number_left;
    shadow(label, label_black);
}

void write_label(Control& label, Control& label_black, std::string text) {
    label.caption = std::move(text);
    shadow(label, label_black);
}

}  // namespace

// The history is read after the menus, title, applause and ladder captions are set. show_history
// must come before show_ranks_and_promotion, because the ranks and the promotion test read the two
// averages that show_history stores.
SummaryPresenter::SummaryPresenter(SharedState& state, SummaryPorts ports)
    : state_(state), ports_(ports), sound_(state, ports.sounds), screen_(summary_design()) {
    set_up_menus_and_buttons();
    // The promotion panel already lies over the whole window, hidden, in the design.
    screen_.window_title =
        derive_window_title(state_.game_code, derive_game_title(state_.game_code));
    sound_.play_applause_sound();
    write_ladder_texts();

    RecordsProblem problem;
    GameHistory history = ports_.records.read_game_history(
        state_.player_name, state_.game_code, state_.time_trial_game, state_.way_to_play, &problem);
    // A records problem is reported in a message box but does not stop the summary. Whatever
    // history came back is still shown, and show_history fills it in if it is empty.
    if (!problem.ok()) {
        ports_.dialogs.show_message(records_problem_box(problem));
    }
    show_history(std::move(history));
    show_ranks_and_promotion();
}

void SummaryPresenter::set_up_menus_and_buttons() {
    leaving_for_game_ = false;
    screen_.menu_bar = build_menu_bar(MenuBarOf::summary);
    // Advance is enabled only when recommended_next_game has a next game. Savantor at figure
    // formula, for example, has none.
    screen_.advance_level_command.enabled =
        recommended_next_game(state_.game_code, state_.way_to_play).has_value();
    screen_.PLAY_AGAIN_COMMAND.pointer = Pointer::hand;
    apply_time_trial_hint_rule(state_);
    show_settings_in_menu(screen_.menu_bar, state_);
}

void SummaryPresenter::write_ladder_texts() {
    // Only a time-trial game replaces the captions; otherwise the labels keep those of the design.
    // i % rank_count wraps labels past the first ladder back to rank 0, so label rank_count + 2
    // shows rank 2 again.
    for (int i = 0; i < ladder_label_count; ++i) {
        Control& label = screen_.rank_name_label[static_cast<std::size_t>(i)];
        if (state_.time_trial_game) label.caption = ladder_text(Ladder::time_trial, i % rank_count);
        shadow(label, screen_.rank_name_background[static_cast<std::size_t>(i)]);
    }
}

void SummaryPresenter::show_history(GameHistory history) {
    // The summary opens only after a finished game, so the history holds at least that game
    // even when the records could not be read.
    if (history.scores.empty()) {
        history.scores.push_back(state_.final_score);
        history.highest = std::max(history.highest, state_.final_score);
    }
    const std::vector<int>& scores = history.scores;
    const int count = static_cast<int>(scores.size());
    const int shown = shown_games(count);

    // The varodex:: qualifier is needed because the presenter's own recent_average and
    // previous_average members hide the free functions.
    recent_average_ = varodex::recent_average(scores);
    previous_average_ = varodex::previous_average(scores);
    screen_.high_scores_label.caption = high_scores_text(scores);

    write_label(screen_.level_label, screen_.level_label_black,
                state_.time_trial_game ? "Time Trial Game" : "Ten Problem Game");
    // Practice code less 100, algebra code less 200: 105 shows LEVEL 5 and 203 shows LEVEL 3.
    const int level =
        is_practice_code(state_.game_code) ? state_.game_code - 100 : state_.game_code - 200;
    write_label(screen_.level_number_label, screen_.level_number_label_black,
                " LEVEL" + signed_blank_number_text(level));

    write_number(screen_.player_score, screen_.player_score_black, state_.final_score);
    write_number(screen_.player_highest_score, screen_.player_highest_score_black, history.highest);

    // With 14 games, shown is 10. With 3 games it is 3, so the caption follows the count.
    write_label(screen_.your_last_10_game_label, screen_.your_last_10_game_label_black,
                "YOUR LAST " + signed_blank_number_text(shown) + " GAME");
    write_label(screen_.rank_for_10_label, screen_.rank_for_10_label_black,
                "For Your Last " + signed_blank_number_text(shown) + " Games");

    if (count <= 1) {
        // An average of one game would only repeat this game's score.
        screen_.last_panel.visible = false;
        screen_.your_last_10_game_container.visible = false;
    } else {
        screen_.your_last_10_game_label.visible = true;
        screen_.player_average_score.visible = true;
        shadow(screen_.your_last_10_game_label, screen_.your_last_10_game_label_black);
        // The average shown is floored, so 1149.9 shows as 1149, while the ranks use the exact
        // value.
        write_number(screen_.player_average_score, screen_.player_average_score_black,
                     static_cast<long long>(std::floor(recent_average_)));
    }
}

// Both rank words are taken before the test because the panel needs them. For example, previous
// 1095 is rank 3 and recent 1102.3 is rank 4, so the words differ and the panel reads CALCULATOR
// to MATH PRO.
void SummaryPresenter::show_ranks_and_promotion() {
    const Ladder ladder = ladder_for(state_.time_trial_game);
    game_rank_ = rank_of(state_.final_score, ladder);
    average_rank_ = rank_of(recent_average_, ladder);
    const std::string& average_word = rank_word(average_rank_);
    const std::string& previous_word = rank_word(rank_of(previous_average_, ladder));
    if (!is_promotion(recent_average_, previous_average_, ladder)) return;

    screen_.congratulations_label.caption = "Congratulations, " + state_.first_name + "!!!!";
    screen_.old_rank_label.caption = "Your old rank was " + in_capitals(previous_word) + ".";
    screen_.new_rank_label.caption = "Your new rank is " + in_capitals(average_word) + ".";
    screen_.Promotion_screen_container.visible = true;
    sound_.play_sting_sound();
    // The view's single-shot timer ends this wait through promotion_wait_over.
    promotion_waiting_ = true;
}

void SummaryPresenter::promotion_wait_over() {
    // A timer that fires after the wait is over, or after the summary has been left, changes
    // nothing.
    if (!promotion_waiting_ || has_left()) return;
    promotion_waiting_ = false;
    screen_.Promotion_screen_container.visible = false;
}

void SummaryPresenter::animation_tick() {
    if (has_left()) return;
    // The game ladder's labels start at 0 and the average ladder's at average_ladder_offset, so
    // each ladder animates its own block of labels.
    animate_ladder(game_step_, game_rank_, 0);
    animate_ladder(average_step_, average_rank_, average_ladder_offset);
}

// For rank 3 a gap climbs from label 0 to label 2 over ticks 1–3. From tick 4 the reached rung
// stays shown while the rank's own label blinks: hidden on even steps, shown on odd ones. For rank
// 0 only label 0 blinks.
void SummaryPresenter::animate_ladder(int& step, int rank, int first_label) {
    ++step;
    if (step <= rank) {
        // A gap climbs one rung per tick towards the rank reached.
        set_rung_visible(first_label + step - 1, false);
        if (step > 1) set_rung_visible(first_label + step - 2, true);
        return;
    }
    if (rank > 0) set_rung_visible(first_label + rank - 1, true);
    set_rung_visible(first_label + rank, step % 2 == 1);
    // Only the parity matters from here on; keeps the counter from running away.
    if (step > rank + 2) step -= 2;
}

// The label and its background are always hidden or shown together.
void SummaryPresenter::set_rung_visible(int label, bool visible) {
    const auto i = static_cast<std::size_t>(label);
    screen_.rank_name_label[i].visible = visible;
    screen_.rank_name_background[i].visible = visible;
}

void SummaryPresenter::play_again_click() {
    if (has_left()) return;
    sound_.play_click_sound();
    start_game();
}

void SummaryPresenter::advance_click() {
    // A click on the button while it is disabled does nothing.
    if (has_left() || !screen_.advance_level_command.enabled) return;
    sound_.play_click_sound();
    // The next game is worked out again from the current state. If there is none, nothing happens.
    const auto next = recommended_next_game(state_.game_code, state_.way_to_play);
    if (!next) return;
    const DialogButton answer =
        ports_.dialogs.show_message(advance_question(state_.game_code, state_.way_to_play, *next));
    // The box waits for the player; the summary may have been left meanwhile.
    if (answer != DialogButton::ok || has_left()) return;
    state_.way_to_play = next->way_to_play;
    state_.game_code = next->game_code;
    start_game();
}

// A name and index that match no clickable entry are ignored. A restart follow-up starts a game
// just as Play Again does.
void SummaryPresenter::menu_click(const std::string& name, int index) {
    if (has_left()) return;
    const MenuEntry* entry = find_clickable_menu_entry(screen_.menu_bar, name, index);
    if (entry == nullptr) return;
    switch (choose_from_menu(state_, ports_.windows, screen_.menu_bar, *entry)) {
        case MenuFollowUp::nothing: break;
        case MenuFollowUp::ask_to_quit: ask_to_quit_from_menu(); break;
        case MenuFollowUp::restart: start_game(); break;
    }
}

void SummaryPresenter::start_game() {
    // The flag is set before the window is closed, so close_requested sees has_left() and lets the
    // close through without asking to quit.
    leaving_for_game_ = true;
    ports_.windows.close_window(WindowKind::summary);
    ports_.windows.show_window(WindowKind::game_screen);
}

void SummaryPresenter::ask_to_quit_from_menu() {
    // has_left() is checked again after the question, because the summary may have been left while
    // the box waited.
    if (ports_.dialogs.show_message(quit_question()) != DialogButton::yes || has_left()) return;
    // Set first, so the close that follows does not ask again.
    quitting_ = true;
    ports_.windows.close_window(WindowKind::summary);
    ports_.windows.show_window(WindowKind::goodbye);
}

// This runs while the window is already closing, so a yes only opens the goodbye screen and
// returns true. A no returns false and cancels the close. A summary that has already been left
// closes without asking.
bool SummaryPresenter::close_requested() {
    if (has_left()) return true;
    if (ports_.dialogs.show_message(quit_question()) != DialogButton::yes) return false;
    if (has_left()) return true;
    quitting_ = true;
    ports_.windows.show_window(WindowKind::goodbye);
    return true;
}

}  // namespace varodex
