// The table of variants: function, form, divisor and z of each variant code, and the draws,
// family and worked-solution shape of each function.
#include "game/variant_table.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace varodex {

Quotient divide(int dividend, int divisor) {
    const float real = static_cast<float>(dividend) / static_cast<float>(divisor);
    const int value = static_cast<int>(std::trunc(real));
    return {value, real != static_cast<float>(value)};
}

namespace {

int quotient(int numerator, int divisor) {
    return divide(numerator, divisor).value;
}

// The half is computed in double, kept in single, then truncated.
int half(int sum) {
    return static_cast<int>(std::trunc(static_cast<float>(sum * 0.5)));
}

// a times the maximum (or minimum) of the two values: the comparison is on the values
// themselves, so a negative a does not swap the two forms.
int times_max(int a, int u, int v) {
    return v > u ? a * v : a * u;
}
int times_min(int a, int u, int v) {
    return v < u ? a * v : a * u;
}

int cube(int v) {
    return v * v * v;
}

using P = VariantParameters;
constexpr bool first = false;
constexpr bool second = true;
constexpr Divisor none = Divisor::none;
constexpr Divisor by_x = Divisor::x;
constexpr Divisor by_y = Divisor::y;

// clang-format off
const std::array<Variant, variant_count + 1> variants = {{
    {0, 0, first, none, [](const P&, int, int) { return 0; }},
    {1, 1, first, none, [](const P& p, int x, int y) { return times_max(p.a, x, y); }},
    {2, 1, second, none, [](const P& p, int x, int y) { return times_min(p.a, x, y); }},
    {3, 2, first, none, [](const P& p, int x, int y) { return times_max(p.a, std::abs(x), std::abs(y)); }},
    {4, 2, second, none, [](const P& p, int x, int y) { return times_min(p.a, std::abs(x), std::abs(y)); }},
    {5, 3, first, none, [](const P& p, int x, int y) { return p.a + half(x + y); }},
    {6, 4, first, none, [](const P& p, int x, int y) { return p.a + half(std::abs(x) + std::abs(y)); }},
    {7, 5, first, by_y, [](const P& p, int x, int y) { return p.a * quotient(x, y); }},
    {8, 5, second, by_x, [](const P& p, int x, int y) { return p.a * quotient(y, x); }},
    {9, 6, first, by_y, [](const P& p, int x, int y) { return p.a * quotient(std::abs(x), y); }},
    {10, 6, second, by_x, [](const P& p, int x, int y) { return p.a * quotient(std::abs(y), x); }},
    {11, 7, first, none, [](const P& p, int x, int) { return p.a * x + p.b; }},
    {12, 7, second, none, [](const P& p, int, int y) { return p.a * y + p.b; }},
    {13, 8, first, none, [](const P& p, int x, int) { return p.a * std::abs(x) + p.b; }},
    {14, 8, second, none, [](const P& p, int, int y) { return p.a * std::abs(y) + p.b; }},
    {15, 9, first, none, [](const P& p, int x, int) { return p.a * x * x + p.b; }},
    {16, 9, second, none, [](const P& p, int, int y) { return p.a * y * y + p.b; }},
    {17, 10, first, none, [](const P& p, int x, int y) { return p.a * x * y + p.b; }},
    {18, 11, first, none, [](const P& p, int x, int y) { return p.a * std::abs(x * y) + p.b; }},
    {19, 12, first, by_y, [](const P& p, int x, int y) { return p.a * quotient(x * x, y); }},
    {20, 12, second, by_x, [](const P& p, int x, int y) { return p.a * quotient(y * y, x); }},
    {21, 13, first, by_y, [](const P& p, int x, int y) { return p.a * quotient(cube(x), y); }},
    {22, 13, second, by_x, [](const P& p, int x, int y) { return p.a * quotient(cube(y), x); }},
    {23, 14, first, by_y, [](const P& p, int x, int y) { return p.a * quotient(std::abs(cube(x)), y); }},
    {24, 14, second, by_x, [](const P& p, int x, int y) { return p.a * quotient(std::abs(cube(y)), x); }},
    {25, 15, first, none, [](const P& p, int x, int) { return p.a * cube(x) + p.b; }},
    {26, 15, second, none, [](const P& p, int, int y) { return p.a * cube(y) + p.b; }},
    {27, 16, first, none, [](const P& p, int x, int) { return p.a * std::abs(cube(x)) + p.b; }},
    {28, 16, second, none, [](const P& p, int, int y) { return p.a * std::abs(cube(y)) + p.b; }},
    {29, 17, first, none, [](const P& p, int x, int y) { return p.a * x + p.b * y + p.c; }},
    {30, 18, first, none, [](const P& p, int x, int y) { return p.a * std::abs(x) + p.b * std::abs(y) + p.c; }},
    {31, 19, first, none, [](const P& p, int x, int y) { return p.a * x * x + p.b * y * y + p.c; }},
    {32, 20, first, none, [](const P& p, int x, int y) { return p.a * cube(x) + p.b * cube(y) + p.c; }},
    {33, 21, first, none, [](const P& p, int x, int y) { return p.a * std::abs(cube(x)) + p.b * std::abs(cube(y)) + p.c; }},
}};
// clang-format on

struct FunctionFacts {
    FormDraw form;
    Family family;
    StepShape steps;
    bool exchanges;  // the second form exchanges x and y
};

using F = FormDraw;
using D = Family;
using S = StepShape;

// Functions 1..21 (index function_number - 1).
constexpr std::array<FunctionFacts, function_count> function_facts = {{
    {F::pick, D::max_min, S::maximum_minimum, false},
    {F::pick, D::max_min, S::absolute_maximum_minimum, false},
    {F::none, D::average_xy, S::average, false},
    {F::none, D::average_abs, S::absolute_average, false},
    {F::pick, D::quotient, S::quotient, true},
    {F::pick, D::quotient, S::absolute_quotient, true},
    {F::x_variable, D::one_variable, S::linear, true},
    {F::x_variable, D::one_variable, S::absolute_linear, true},
    {F::x_variable, D::one_variable, S::square_linear, true},
    {F::none, D::product, S::product_linear, false},
    {F::none, D::product, S::absolute_product_linear, false},
    {F::pick, D::quotient, S::square_quotient, true},
    {F::cubes_x_variable, D::quotient, S::cube_quotient, true},
    {F::cubes_x_variable, D::quotient, S::absolute_cube_quotient, true},
    {F::cubes_x_variable, D::one_variable, S::cube_linear, true},
    {F::cubes_x_variable, D::one_variable, S::absolute_cube_linear, true},
    {F::none, D::two_variables, S::linear_sum, false},
    {F::none, D::two_variables, S::absolute_linear_sum, false},
    {F::none, D::two_variables, S::square_sum, false},
    {F::none, D::two_variables, S::cube_sum, false},
    {F::none, D::two_variables, S::absolute_cube_sum, false},
}};

const FunctionFacts* facts_of(int function_number) {
    if (function_number < 1 || function_number > static_cast<int>(function_facts.size()))
        return nullptr;
    return &function_facts[static_cast<std::size_t>(function_number - 1)];
}

}  // namespace

const Variant& variant(int variant_code) {
    if (variant_code < 1 || variant_code >= static_cast<int>(variants.size())) return variants[0];
    return variants[static_cast<std::size_t>(variant_code)];
}

int variant_code_for(int function_number, bool second_form) {
    for (const Variant& v : variants) {
        if (v.code != 0 && v.function_number == function_number && v.second_form == second_form)
            return v.code;
    }
    return 0;
}

FormDraw form_draw_of(int function_number) {
    const FunctionFacts* facts = facts_of(function_number);
    return facts != nullptr ? facts->form : FormDraw::none;
}

Family family_of(int function_number) {
    const FunctionFacts* facts = facts_of(function_number);
    return facts != nullptr ? facts->family : Family::two_variables;
}

StepShape step_shape_of(int function_number) {
    const FunctionFacts* facts = facts_of(function_number);
    return facts != nullptr ? facts->steps : StepShape::none;
}

bool second_form_exchanges_variables(int function_number) {
    const FunctionFacts* facts = facts_of(function_number);
    return facts != nullptr && facts->exchanges;
}

bool drew_second_form(const Problem& problem, int function_number) {
    switch (form_draw_of(function_number)) {
        case FormDraw::pick: return problem.variant_pick == 1;
        case FormDraw::x_variable: return !problem.uses_x_variable;
        case FormDraw::cubes_x_variable: return !problem.cubes_x_variable;
        case FormDraw::none: return false;
    }
    return false;
}

}  // namespace varodex
