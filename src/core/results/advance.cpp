// Recommends the next practice function or game level, and the question that offers it.
#include "results/advance.h"

#include "state/number_text.h"
#include "state/shared_state.h"

namespace varodex {

namespace {

// The range is inclusive at both ends. detail_text shows a practice code less 100 as the function
// number, so code 105 reads as "Function 5...".
bool is_practice(int game_code) {
    return game_code >= first_practice_code && game_code <= last_practice_code;
}

// Code 201 (function 1 alone, only ever restored from a record) is treated as level 0 of
// the Algebra Game, so it leads on to practice function 2 like the levels above it.
bool is_algebra(int game_code) {
    return game_code >= function_one_only_code && game_code <= savantor_code;
}

// The text ends in dots because detail_text is appended directly after it, with no blank between.
std::string game_text(int game_code) {
    return is_practice(game_code) ? "Individual Function Practice Game..." : "Algebra Game...";
}

// An Algebra Game level is its code less 201, so 203 reads "Level 2..." and 201 reads "Level
// 0...". game_being_left only changes the Savantor text, which gets dots when it is the game being
// left.
std::string detail_text(int game_code, bool game_being_left) {
    if (is_practice(game_code)) return "Function " + plain_number_text(game_code - 100) + "...";
    if (game_code == savantor_code) return game_being_left ? "Savantor Level..." : "Savantor Level";
    return "Level " + plain_number_text(game_code - 201) + "...";
}

// Any value other than the two named ways falls to the third caption. The trailing blanks in two
// captions come just before the ". " that advance_message adds.
std::string way_text(int way_to_play) {
    switch (way_to_play) {
        case calculate_value_way: return "Calculate Value";
        case choose_formula_way: return "Choose Formula ";
        default: return "Figure Formula and Calculate ";
    }
}

}  // namespace

// Within one game the ways go calculate value, then choose formula where it is offered, then
// figure formula. After figure formula the player moves on to another game, starting at calculate
// value. Games alternate between practice and algebra: practice 103 leads to 203 (code + 100), and
// 203 leads back to 104 (code - 99).
std::optional<NextGame> recommended_next_game(int game_code, int way_to_play) {
    if (!is_practice(game_code) && !is_algebra(game_code)) return std::nullopt;
    switch (way_to_play) {
        case calculate_value_way:
            if (choose_formula_offered(game_code)) return NextGame{game_code, choose_formula_way};
            return NextGame{game_code, figure_formula_way};
        case choose_formula_way: return NextGame{game_code, figure_formula_way};
        case figure_formula_way:
            // The first practice function goes straight to 102 instead of code + 100.
            if (game_code == first_practice_code) return NextGame{102, calculate_value_way};
            if (is_practice(game_code)) return NextGame{game_code + 100, calculate_value_way};
            if (game_code == savantor_code) return std::nullopt;
            // The last numbered level leads to Savantor rather than to 221 - 99 = 122. Savantor at
            // figure formula has nothing after it.
            if (game_code == 221) return NextGame{savantor_code, calculate_value_way};
            return NextGame{game_code - 99, calculate_value_way};
        default: return std::nullopt;
    }
}

std::string advance_message(int game_code, int way_to_play, const NextGame& next) {
    return "You were playing the " + game_text(game_code) + detail_text(game_code, true) +
           way_text(way_to_play) + ". " + "\n\n" + " You will be advanced to the " +
           game_text(next.game_code) + detail_text(next.game_code, false) +
           way_text(next.way_to_play) + ". ";
}

MessageBoxRequest advance_question(int game_code, int way_to_play, const NextGame& next) {
    return {advance_message(game_code, way_to_play, next), "Advance to the next recommended game",
            DialogIcon::information, DialogButtons::ok_cancel, DialogButton::ok};
}

}  // namespace varodex
