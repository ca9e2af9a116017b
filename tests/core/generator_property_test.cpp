// Properties every generated problem keeps, over many problems of every game and way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "game/catalogue.h"
#include "game/generator.h"
#include "game/presentation.h"
#include "support/fakes.h"
#include "support/variant_oracle.h"

namespace varodex {
namespace {

using testing::oracle_divides_by_x;
using testing::oracle_divides_by_y;
using testing::oracle_z;

// Highest function a game may draw: codes below 200 give code - 100 (107 gives 7), 201..221 give
// code - 200 (206 gives 6), and 222 or above give 21.
int highest_function(int game_code) {
    if (game_code < 200) return game_code - 100;
    return game_code >= 222 ? 21 : game_code - 200;
}

// ASSERT failures here return only from this helper, so the caller checks HasFatalFailure after
// each call.
void check_problem(const Problem& p, const SharedState& state) {
    const int game_code = state.game_code;
    SCOPED_TRACE(::testing::Message() << "game " << game_code << " way " << state.way_to_play
                                      << " variant " << p.variant_code);
    if (game_code < 200) {
        ASSERT_EQ(p.function_number, game_code - 100);
    } else {
        ASSERT_GE(p.function_number, 1);
        ASSERT_LE(p.function_number, highest_function(game_code));
    }
    EXPECT_EQ(p.function_code, 100 + p.function_number);
    ASSERT_EQ(function_of_variant(p.variant_code), p.function_number);

    // Below the Savantor level a only counts where it is part of the formula.
    const int f = p.function_number;
    // For these functions a below game 222 must sit at its neutral 1; for functions 3 and 4 it
    // must be 0.
    const bool scaled = f <= 2 || (f >= 5 && f <= 6) || (f >= 12 && f <= 14);
    if (game_code < 222 && scaled) {
        EXPECT_EQ(p.param_a, 1);
    }
    if (game_code < 222 && (f == 3 || f == 4)) {
        EXPECT_EQ(p.param_a, 0);
    }
    // Functions 7 and up, except 12..14, need a nonzero a at every level, and 17 and up also a
    // nonzero b.
    if (f >= 7 && f != 12 && f != 13 && f != 14) {
        EXPECT_NE(p.param_a, 0);
    }
    if (f >= 17) {
        EXPECT_NE(p.param_b, 0);
    }

    EXPECT_TRUE(std::is_sorted(p.x_values.begin(), p.x_values.end()));
    // The fourth sorted x is 0, except for variants that divide by x, where it must be 1.
    EXPECT_EQ(p.x_values[3], oracle_divides_by_x(p.variant_code) ? 1 : 0);
    for (int k = 0; k < 8; ++k) {
        const int x = p.x_values[k], y = p.y_values[k];
        if (oracle_divides_by_x(p.variant_code)) {
            ASSERT_NE(x, 0);
        }
        if (oracle_divides_by_y(p.variant_code)) {
            ASSERT_NE(y, 0);
        }
        // For functions 1 and 2 the generator keeps |x| and |y| apart in every column, so they
        // never tie.
        if (f <= 2) {
            EXPECT_NE(std::abs(x), std::abs(y));
        }
        // Every z is recomputed independently from a, b, c and the column's pair; the column is
        // reported 1-based.
        EXPECT_EQ(p.z_values[k], oracle_z(p.variant_code, p.param_a, p.param_b, p.param_c, x, y))
            << "column " << k + 1;
    }

    EXPECT_FALSE(p.formula_text.empty());
    for (const std::string& hint : p.hint_text) EXPECT_FALSE(hint.empty());

    // Choose Formula has no asked column, so its problem is checked on its choices alone and the
    // answer checks are skipped.
    if (state.way_to_play == choose_formula_way) {
        const int n = choice_code_limit(game_code, p.variant_code);
        // adjacent_find with >= finds the first pair that does not rise, so passing means strictly
        // ascending codes with no repeats.
        EXPECT_TRUE(std::adjacent_find(p.choice_codes.begin(), p.choice_codes.end(),
                                       [](int a, int b) { return a >= b; }) ==
                    p.choice_codes.end());
        EXPECT_NE(std::find(p.choice_codes.begin(), p.choice_codes.end(), p.variant_code),
                  p.choice_codes.end());
        EXPECT_GE(p.choice_codes.front(), 1);
        EXPECT_LE(p.choice_codes.back(), n);
        // Only game 222 shows the forms with a parameter.
        const bool savantor = game_code == 222;
        for (std::size_t i = 0; i < 5; ++i) {
            const int code = p.choice_codes[i];
            EXPECT_EQ(p.choice_texts[i],
                      savantor ? variant_choice_text_a(code) : variant_choice_text(code));
            EXPECT_FALSE(p.choice_texts[i].empty());
        }
        EXPECT_EQ(p.correct_choice_text, savantor ? variant_choice_text_a(p.variant_code)
                                                  : variant_choice_text(p.variant_code));
        return;
    }

    // Other ways ask one column, 1..8, whose z is the answer; strictly ascending answers rule out
    // repeats, and the count shows the answer is among them.
    ASSERT_GE(p.problem_column, 1);
    ASSERT_LE(p.problem_column, 8);
    EXPECT_EQ(p.correct_answer, p.z_values[p.problem_column - 1]);
    EXPECT_TRUE(std::adjacent_find(p.answer_values.begin(), p.answer_values.end(),
                                   [](int a, int b) { return a >= b; }) == p.answer_values.end())
        << "answers not distinct and ascending";
    EXPECT_EQ(std::count(p.answer_values.begin(), p.answer_values.end(), p.correct_answer), 1);
}

TEST(GeneratorProperties, HoldForEveryGameAndWayToPlay) {
    std::vector<int> codes;
    for (int code = 101; code <= 121; ++code) codes.push_back(code);
    // 21 codes from 101 and 22 from 201 make 43 games.
    for (int code = 201; code <= 222; ++code) codes.push_back(code);

    varodex::testing::SeededRandom random(2024);
    int problems = 0;
    for (int code : codes) {
        for (int way : {calculate_value_way, choose_formula_way, figure_formula_way}) {
            SharedState state;
            state.game_code = code;
            state.way_to_play = way;
            std::set<int> offered;
            for (int i = 0; i < 40; ++i) {
                // Every fourth problem (i = 3, 7, ...) is a combat game.
                state.combat_game = i % 4 == 3;
                const Problem p = generate_problem(state, random);
                check_problem(p, state);
                offered.insert(p.choice_codes.begin(), p.choice_codes.end());
                ++problems;
                // Ends the whole test after a fatal failure inside check_problem.
                if (::testing::Test::HasFatalFailure()) return;
            }
            // Choose Formula outside the Algebra Game (codes below 203, only ever restored from
            // a record) has too few formulas of its own: it offers all 33.
            if (way == choose_formula_way && code < 203) {
                EXPECT_GT(offered.size(), 20u) << "game " << code;
                EXPECT_LE(*offered.rbegin(), 33) << "game " << code;
            }
        }
    }
    // 40 × 43 × 3 = 5160 shows no loop ended early.
    EXPECT_EQ(problems, 40 * 43 * 3);
}

}  // namespace
}  // namespace varodex
