// Draws a problem's variant and its parameters a, b and c within the level's bounds.
#include "game/parameter_draw.h"

#include "game/variant_table.h"

namespace varodex {

// Draws from -4 to 3 and moves 0..3 up by one, so the result lies in -4..-1 or 1..4 and is never
// zero. A draw of 0 gives 1, and a draw of 3 gives 4.
int nonzero_4_draw(Random& random) {
    const int a = random_integer(random, -4, 3);
    return a > -1 ? a + 1 : a;
}

// The same shift over -2..1, giving -2, -1, 1 or 2.
int nonzero_2_draw(Random& random) {
    const int a = random_integer(random, -2, 1);
    return a > -1 ? a + 1 : a;
}

// The form draw comes first, then the parameters by family. Parameters that a family does not set
// keep the values problem already held.
void draw_parameters(Problem& problem, int game_code, Random& random) {
    const int f = problem.function_number;
    const FormDraw form = form_draw_of(f);
    if (form == FormDraw::pick) problem.variant_pick = random_integer(random, 0, 1);
    if (form == FormDraw::x_variable) problem.uses_x_variable = random_integer(random, 0, 1) != 0;

    const bool savantor = game_code >= savantor_code;
    const Family family = family_of(f);
    switch (family) {
        case Family::max_min:
        case Family::quotient:
            // a is drawn even when the next line sets it to 1, so the number of draws taken from
            // random is the same at every level.
            problem.param_a = nonzero_4_draw(random);
            if (!savantor) problem.param_a = 1;
            break;
        case Family::average_xy:
        case Family::average_abs:
            problem.param_a = random_integer(random, -4, family == Family::average_xy ? 4 : 3);
            if (!savantor) problem.param_a = 0;
            break;
        case Family::one_variable:
        case Family::product:
            problem.param_a = nonzero_2_draw(random);
            problem.param_b = random_integer(random, -2, 2);
            break;
        case Family::two_variables:
            problem.param_a = nonzero_2_draw(random);
            problem.param_b = nonzero_2_draw(random);
            problem.param_c = random_integer(random, -1, 1);
            break;
    }
}

// Acts only in the first practice game outside combat. Each tip is shown once, because its flag is
// cleared or set here. Both tips force variant_pick to 0, and both can fire on the same problem.
void apply_first_problem_rules(Problem& problem, SharedState& state) {
    if (state.game_code != first_practice_code || state.combat_game) return;
    if (state.new_player) {
        state.new_player = false;
        problem.show_first_tip = true;
        problem.variant_pick = 0;
    }
    if (!state.figure_formula_played && state.way_to_play == figure_formula_way) {
        state.figure_formula_played = true;
        problem.show_figure_formula_tip = true;
        problem.variant_pick = 0;
    }
}

int variant_code_of(const Problem& problem) {
    const int f = problem.function_number;
    return variant_code_for(f, drew_second_form(problem, f));
}

}  // namespace varodex
