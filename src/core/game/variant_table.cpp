// The table of variants: function, form, divisor and z of each variant code, and the draws,
// family and worked-solution shape of each function.
#include "game/variant_table.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace varodex {

// Divides in single precision and truncates toward zero, so the table's z values and the worked
// solutions agree. For example, 7 by 2 gives 3.5, so value 3 with remainder true; -7 by 2 gives
// -3, not -4; 6 by 3 gives 2 with remainder false. The divisor must not be 0: compute_z_values
// turns a zero divisor of a quotient variant into 1 before any z is taken.
Quotient divide(int dividend, int divisor) {
    const float real = static_cast<float>(dividend) / static_cast<float>(divisor);
    const int value = static_cast<int>(std::trunc(real));
    // The remainder flag is set whenever the float quotient differs from its truncation, so 3.5
    // against 3 reports a dropped remainder and 2.0 against 2 does not.
    return {value, real != static_cast<float>(value)};
}

namespace {

// Keeps only the truncated value and discards the remainder flag, for the z lambdas of quotient
// variants 7 to 10 and 19 to 24.
int quotient(int numerator, int divisor) {
    return divide(numerator, divisor).value;
}

// Averages of variants 5 and 6 truncate toward zero like any other quotient: a sum of -3 gives
// -1.5 and so -1, and a sum of 5 gives 2.
int half(int sum) {
    return divide(sum, 2).value;
}

// a times the maximum (or minimum) of the two values: the comparison is on the values
// themselves, so a negative a does not swap the two forms.
int times_max(int a, int u, int v) {
    // The larger of u and v is chosen before scaling. With a = -2, u = 3 and v = 5 the result is
    // -10, which is a times the maximum 5, even though -6 would be the larger product. On a tie
    // either branch gives the same value.
    return v > u ? a * v : a * u;
}
int times_min(int a, int u, int v) {
    // Mirrors times_max: with a = -2, u = 3 and v = 5 it picks 3 and returns -6.
    return v < u ? a * v : a * u;
}

// Used by the cube variants 21 to 28, 32 and 33; cubed_of reports which variables of a function
// these are, so that they can be drawn from the small ranges.
int cube(int v) {
    return v * v * v;
}

using P = VariantParameters;
// first and second fill each row's second_form field. For example, variant 8 (y/x) is the second
// form of function 5, whose first form is variant 7 (x/y).
constexpr bool first = false;
constexpr bool second = true;
// Divisor column of each row. Only rows marked by_x or by_y divide by a table variable, and
// compute_z_values checks exactly these marks before it replaces a zero x or y with 1.
constexpr Divisor none = Divisor::none;
constexpr Divisor by_x = Divisor::x;
constexpr Divisor by_y = Divisor::y;

// clang-format off
const std::array<Variant, variant_count + 1> variants = {{
    {0, 0, first, none, [](const P&, int, int) { return 0; },
     "", "",
     "", "",
     {}},
    {1, 1, first, none, [](const P& p, int x, int y) { return times_max(p.a, x, y); },
     "z = Maximum(x,y)", "z = a times the Maximum(x,y)",
     "z = Maximum(x,y)", "z = a(Maximum(x,y))",
     {FormulaShape::scaled, "z = Maximum(x,y)", "(Maximum(x,y))", {}, {}}},
    {2, 1, second, none, [](const P& p, int x, int y) { return times_min(p.a, x, y); },
     "z = Minimum(x,y)", "z = a times the Minimum(x,y)",
     "z = Minimum(x,y)", "z = a(Minimum(x,y))",
     {FormulaShape::scaled, "z = Minimum(x,y)", "(Minimum(x,y))", {}, {}}},
    {3, 2, first, none, [](const P& p, int x, int y) { return times_max(p.a, std::abs(x), std::abs(y)); },
     "z = Maximum(|x|,|y|)", "z = a times the Maximum(|x|,|y|)",
     "z = Maximum( |x|,|y| )", "z = a(Maximum(|x|,|y|))",
     {FormulaShape::scaled, "z = Maximum(|x|,|y|)", "(Maximum(|x|,|y|))", {}, {}}},
    {4, 2, second, none, [](const P& p, int x, int y) { return times_min(p.a, std::abs(x), std::abs(y)); },
     "z = Minimum(|x|,|y|)", "z = a times the Minimum(|x|,|y|)",
     "z = Minimum( |x|,|y| )", "z = a(Minimum(|x|,|y|))",
     {FormulaShape::scaled, "z = Minimum(|x|,|y|)", "(Minimum(|x|,|y|))", {}, {}}},
    {5, 3, first, none, [](const P& p, int x, int y) { return p.a + half(x + y); },
     " z =  average of x and y, drop remainder", " z =  a plus the average of x and y, drop remainder ",
     "z = (x + y)/2  drop remainder", "z = a + (x + y)/2  drop remainder",
     {FormulaShape::average, "z = (x + y)/2, drop remainder", "  + ((x + y)/2), drop remainder) ", {}, {}}},
    {6, 4, first, none, [](const P& p, int x, int y) { return p.a + half(std::abs(x) + std::abs(y)); },
     " z =  average of |x| and |y|, drop remainder ", " z =  a plus the average of |x| and |y|, drop remainder ",
     "z = (|x|+|y|)/2  drop remainder", "z = a + (|x|+|y|)/2  drop remainder",
     {FormulaShape::average, "z = (|x| + |y|)/2, drop remainder", " + ((|x| + |y|)/2), drop remainder) ", {}, {}}},
    {7, 5, first, by_y, [](const P& p, int x, int y) { return p.a * quotient(x, y); },
     "z = x/y", "z = a(x/y)",
     "z = x/y  drop remainder", "z = a(x/y  drop remainder)",
     {FormulaShape::scaled, "z = x/y, drop remainder", "(x/y, drop remainder)", {}, {}}},
    {8, 5, second, by_x, [](const P& p, int x, int y) { return p.a * quotient(y, x); },
     "z = y/x", "z = a(y/x)",
     "z = y/x  drop remainder", "z = a(y/x  drop remainder)",
     {FormulaShape::scaled, "z = y/x, drop remainder", "(y/x, drop remainder)", {}, {}}},
    {9, 6, first, by_y, [](const P& p, int x, int y) { return p.a * quotient(std::abs(x), y); },
     "z = |x|/y", "z = a(|x|/y)",
     "z = |x|/y drop remainder", "z = a(|x|/y drop remainder)",
     {FormulaShape::scaled, "z = |x|/y, drop remainder ", "(|x|/y, drop remainder)", {}, {}}},
    {10, 6, second, by_x, [](const P& p, int x, int y) { return p.a * quotient(std::abs(y), x); },
     "z = |y|/x", "z = a(|y|/x)",
     "z = |y|/x  drop remainder", "z = a(|y|/x  drop remainder)",
     {FormulaShape::scaled, "z = |y|/x, drop remainder", "(|y|/x, drop remainder)", {}, {}}},
    {11, 7, first, none, [](const P& p, int x, int) { return p.a * x + p.b; },
     " z = ax + b", " z = ax + b",
     "z = ax + b", "z = ax + b",
     {FormulaShape::linear, "", "", {"z = -2x ", "z = -x ", "z = x ", "z = 2x "}, {" - 2", " - 1", " + 1", " + 2"}}},
    {12, 7, second, none, [](const P& p, int, int y) { return p.a * y + p.b; },
     " z = ay + b", " z = ay + b",
     "z = ay + b", "z = ay + b",
     {FormulaShape::linear, "", "", {"z = -2y ", "z = -y ", "z = y ", "z = 2y "}, {" - 2", " - 1", " + 1", " + 2"}}},
    {13, 8, first, none, [](const P& p, int x, int) { return p.a * std::abs(x) + p.b; },
     " z = a|x| + b", " z = a|x| + b",
     "z = a|x| + b", "z = a|x| + b",
     {FormulaShape::linear, "", "", {"z = -2|x| ", "z = -|x| ", "z = |x| ", "z = 2|x| "}, {" - 2", " - 1", " + 1", " + 2"}}},
    {14, 8, second, none, [](const P& p, int, int y) { return p.a * std::abs(y) + p.b; },
     " z = a|y| + b", " z = a|y| + b",
     "z = a|y| + b", "z = a|y| + b",
     {FormulaShape::linear, "", "", {"z = -2|y| ", "z = -|y| ", "z = |y| ", "z = 2|y| "}, {" - 2", " - 1", " + 1", " + 2"}}},
    {15, 9, first, none, [](const P& p, int x, int) { return p.a * x * x + p.b; },
     " z = ax² + b", " z = ax² + b",
     "z = ax² + b", "z = ax² + b",
     {FormulaShape::linear, "", "", {"z = -2x² ", "z = -x² ", "z = x² ", "z = 2x² "}, {" - 2", " - 1", " + 1", " + 2"}}},
    {16, 9, second, none, [](const P& p, int, int y) { return p.a * y * y + p.b; },
     " z = ay² + b", " z = ay² + b",
     "z = ay² + b", "z = ay² + b",
     {FormulaShape::linear, "", "", {"z = -2y² ", "z = -y² ", "z = y² ", "z = 2y² "}, {" - 2", " - 1", " + 1", " + 2"}}},
    {17, 10, first, none, [](const P& p, int x, int y) { return p.a * x * y + p.b; },
     " z =  axy + b", " z =  axy + b",
     "z = axy+ b", "z = axy+ b",
     {FormulaShape::linear, "", "", {"z = -2xy ", "z = -xy ", "z = xy ", "z = 2xy "}, {" - 2 ", " - 1 ", " + 1 ", " + 2 "}}},
    {18, 11, first, none, [](const P& p, int x, int y) { return p.a * std::abs(x * y) + p.b; },
     " z =  a|xy| + b", " z =  a|xy| + b",
     "z = a|xy|+ b", "z = a|xy|+ b",
     {FormulaShape::linear, "", "", {"z = - 2|xy| ", "z = - |xy| ", "z = |xy| ", "z = 2|xy| "}, {" - 2", " - 1", " + 1", " + 2"}}},
    {19, 12, first, by_y, [](const P& p, int x, int y) { return p.a * quotient(x * x, y); },
     "z = x²/y", "z = a(x²/y)",
     "z = x²/y  drop remainder", "z = a(x²/y  drop remainder)",
     {FormulaShape::scaled, "z = x²/y, drop remainder", "(x²/y, drop remainder)", {}, {}}},
    {20, 12, second, by_x, [](const P& p, int x, int y) { return p.a * quotient(y * y, x); },
     "z = y²/x", "z = a(y²/x)",
     "z = y²/x  drop remainder", "z = a(y²/x  drop remainder)",
     {FormulaShape::scaled, "z = y²/x, drop remainder", "(y²/x, drop remainder)", {}, {}}},
    {21, 13, first, by_y, [](const P& p, int x, int y) { return p.a * quotient(cube(x), y); },
     "z = x³/y", "z = a(x³/y)",
     "z = x³/y  drop remainder", "z = a(x³/y  drop remainder)",
     {FormulaShape::scaled, "z = x³/y, drop remainder", "(x³/y, drop remainder)", {}, {}}},
    {22, 13, second, by_x, [](const P& p, int x, int y) { return p.a * quotient(cube(y), x); },
     "z = y³/x", "z = a(y³/x)",
     "z = y³/x  drop remainder", "z = a(y³/x  drop remainder)",
     {FormulaShape::scaled, "z = y³/x, drop remainder", "(y³/x, drop remainder)", {}, {}}},
    {23, 14, first, by_y, [](const P& p, int x, int y) { return p.a * quotient(std::abs(cube(x)), y); },
     "z = |x³|/y", "z = a(|x³|/y)",
     "z = |x³|/y drop remainder", "z = a(|x³|/y drop remainder)",
     {FormulaShape::scaled, "z = |x³|/y, drop remainder", "(|x³|/y, drop remainder)", {}, {}}},
    {24, 14, second, by_x, [](const P& p, int x, int y) { return p.a * quotient(std::abs(cube(y)), x); },
     "z = |y³|/x", "z = a(|y³|/x)",
     "z = |y³|/x  drop remainder", "z = a(|y³|/x  drop remainder)",
     {FormulaShape::scaled, "z = |y³|/x, drop remainder", "(|y³|/x, drop remainder)", {}, {}}},
    {25, 15, first, none, [](const P& p, int x, int) { return p.a * cube(x) + p.b; },
     " z = ax³ + b", " z = ax³ + b",
     "z = ax³ + b", "z = ax³ + b",
     {FormulaShape::linear, "", "", {"z = -2x³ ", "z = -x³ ", "z = x³ ", "z = 2x³ "}, {" - 2", " - 1", " + 1", " + 2"}}},
    {26, 15, second, none, [](const P& p, int, int y) { return p.a * cube(y) + p.b; },
     " z = ay³ + b", " z = ay³ + b",
     "z = ay³ + b", "z = ay³ + b",
     {FormulaShape::linear, "", "", {"z = -2y³ ", "z = -y³ ", "z = y³ ", "z = 2y³ "}, {" - 2", " - 1", " + 1", " + 2"}}},
    {27, 16, first, none, [](const P& p, int x, int) { return p.a * std::abs(cube(x)) + p.b; },
     " z = a|x³| + b", " z = a|x³| + b",
     "z = a|x³| + b", "z = a|x³| + b",
     {FormulaShape::linear, "", "", {"z = -2|x³| ", "z = -|x³| ", "z = |x³| ", "z = 2|x³| "}, {" - 2", " - 1", " + 1", " + 2"}}},
    {28, 16, second, none, [](const P& p, int, int y) { return p.a * std::abs(cube(y)) + p.b; },
     " z = a|y³| + b", " z = a|y³| + b",
     "z = a|y³| + b", "z = a|y³| + b",
     {FormulaShape::linear, "", "", {"z = -2|y³| ", "z = -|y³| ", "z = |y³| ", "z = 2|y³| "}, {" - 2", " - 1", " + 1", " + 2"}}},
    {29, 17, first, none, [](const P& p, int x, int y) { return p.a * x + p.b * y + p.c; },
     " z = ax + by + c", " z = ax + by + c",
     "z = ax + by + c, (a,b not = 0)", "z = ax + by + c, (a,b not = 0)",
     {FormulaShape::plane, "", "", {"z = -2x ", "z = -x ", "z = x ", "z = 2x "}, {" - 2y ", " - y ", " +  y ", " +  2y "}}},
    {30, 18, first, none, [](const P& p, int x, int y) { return p.a * std::abs(x) + p.b * std::abs(y) + p.c; },
     " z =  a|x| + b|y| + c", " z =  a|x| + b|y| + c",
     "z = a|x| + b|y| + c (a,b not = 0)", "z = a|x| + b|y| + c (a,b not = 0)",
     {FormulaShape::plane, "", "", {"z = - 2|x| ", "z = - |x| ", "z = |x| ", "z = 2|x| "}, {" - 2|y|", " - |y|", " + |y|", " + 2|y|"}}},
    {31, 19, first, none, [](const P& p, int x, int y) { return p.a * x * x + p.b * y * y + p.c; },
     " z = ax² + by² + c", " z = ax² + by² + c",
     "z = ax² + by² + c (a,b not = 0)", "z = ax² + by² + c (a,b not = 0)",
     {FormulaShape::plane, "", "", {"z = -2x² ", "z = -x² ", "z = x² ", "z = 2x² "}, {" - 2y² ", " - y² ", " +  y² ", " +  2y² "}}},
    {32, 20, first, none, [](const P& p, int x, int y) { return p.a * cube(x) + p.b * cube(y) + p.c; },
     " z = ax³ + by³ + c", " z = ax³ + by³ + c",
     "z = ax³+ by³ + c (a,b not = 0)", "z = ax³+ by³ + c (a,b not = 0)",
     {FormulaShape::plane, "", "", {"z = -2x³ ", "z = -x³ ", "z = x³ ", "z = 2x³ "}, {" - 2y³ ", " - y³ ", " +  y³ ", " +  2y³ "}}},
    {33, 21, first, none, [](const P& p, int x, int y) { return p.a * std::abs(cube(x)) + p.b * std::abs(cube(y)) + p.c; },
     " z =  a|x³| + b|y³| + c", " z =  a|x³| + b|y³| + c",
     "z = a|x³|+ b|y³| + c (a,b not = 0)", "z = a|x³|+ b|y³| + c (a,b not = 0)",
     {FormulaShape::plane, "", "", {"z = - 2|x³| ", "z = - |x³| ", "z = |x³| ", "z = 2|x³| "}, {" - 2|y³|", " - |y³|", " + |y³|", " + 2|y³|"}}},
}};
// clang-format on

struct FunctionFacts {
    // Names which draw of a Problem decides the form; drew_second_form reads it through
    // form_draw_of.
    FormDraw form;
    // Tells how a, b and c are drawn and how the hints are shaped; max_min and quotient scale by
    // a, and the average families add a.
    Family family;
    // Selects the layout of the worked solution's computation lines. Each function has its own
    // StepShape, and none is kept for an out-of-range number.
    StepShape steps;
    bool exchanges;  // the second form exchanges x and y
    // one_variable means only the variable of the drawn form is cubed, picked by cubes_x_variable;
    // both_variables is set for functions 20 and 21.
    Cubed cubed;
    bool absolute;  // works on absolute values
    // Text that names both forms in the first hint of the Algebra Game, with a matching text for
    // the Savantor level. It is empty for functions 3, 4, 10, 11 and 17 to 21, which have a single
    // form that the hint names itself.
    const char* hint_family;
    const char* hint_family_savantor;
};

using F = FormDraw;
using D = Family;
using S = StepShape;
using C = Cubed;

// Functions 1..21 (index function_number - 1).
constexpr std::array<FunctionFacts, function_count> function_facts = {{
    {F::pick, D::max_min, S::maximum_minimum, false, C::none, false,
     " z = Minimum(x,y) or z = Maximum(x,y)",
     " z = a times the Min(x,y) or z = a times the Max(x,y)"},
    {F::pick, D::max_min, S::absolute_maximum_minimum, false, C::none, true,
     " z = Minimum(|x|,|y|) or z = Maximum(|x|,|y|)",
     " z = a times the Min(|x|,|y|) or z = a times the Max(|x|,|y|)"},
    {F::none, D::average_xy, S::average, false, C::none, false, "", ""},
    {F::none, D::average_abs, S::absolute_average, false, C::none, true, "", ""},
    {F::pick, D::quotient, S::quotient, true, C::none, false, "z = x/y or z = y/x  drop remainder",
     "z = a(x/y) or z = a(y/x)  drop remainder"},
    {F::pick, D::quotient, S::absolute_quotient, true, C::none, true,
     "z = |x|/y or z = |y|/x  drop remainder", "z = a(|x|/y) or z = a(|y|/x)  drop remainder"},
    {F::x_variable, D::one_variable, S::linear, true, C::none, false, " z = ax + b or z = ay + b",
     " z = ax + b or z = ay + b"},
    {F::x_variable, D::one_variable, S::absolute_linear, true, C::none, true,
     " z = a|x| + b or z = a|y| + b", " z = a|x| + b or z = a|y| + b"},
    {F::x_variable, D::one_variable, S::square_linear, true, C::none, false,
     " z = ax² + b or z = ay² + b", " z = ax² + b or z = ay² + b"},
    {F::none, D::product, S::product_linear, false, C::none, false, "", ""},
    {F::none, D::product, S::absolute_product_linear, false, C::none, true, "", ""},
    {F::pick, D::quotient, S::square_quotient, true, C::none, false,
     "z = x²/y or z = y²/x  drop remainder", "z = a(x²/y) or z = a(y²/x)  drop remainder"},
    {F::cubes_x_variable, D::quotient, S::cube_quotient, true, C::one_variable, false,
     "z = x³/y or z = y³/x  drop remainder", "z = a(x³/y) or z = a(y³/x)  drop remainder"},
    {F::cubes_x_variable, D::quotient, S::absolute_cube_quotient, true, C::one_variable, true,
     "z = |x³|/y or z = |y³|/x  drop remainder", "z = a(|x³|/y) or z = a(|y³|/x)  drop remainder"},
    {F::cubes_x_variable, D::one_variable, S::cube_linear, true, C::one_variable, false,
     " z = ax³ + b or z = ay³ + b", " z = ax³ + b or z = ay³ + b"},
    {F::cubes_x_variable, D::one_variable, S::absolute_cube_linear, true, C::one_variable, true,
     " z = a|x³| + b or z = a|y³| + b", " z = a|x³| + b or z = a|y³| + b"},
    {F::none, D::two_variables, S::linear_sum, false, C::none, false, "", ""},
    {F::none, D::two_variables, S::absolute_linear_sum, false, C::none, true, "", ""},
    {F::none, D::two_variables, S::square_sum, false, C::none, false, "", ""},
    {F::none, D::two_variables, S::cube_sum, false, C::both_variables, false, "", ""},
    {F::none, D::two_variables, S::absolute_cube_sum, false, C::both_variables, true, "", ""},
}};

// Maps function numbers 1 to 21 onto indexes 0 to 20 of function_facts. Outside that range it
// returns nullptr, and each public accessor below then substitutes its own default.
const FunctionFacts* facts_of(int function_number) {
    // The bound is taken from the array size, so the range check follows the table if rows are
    // added.
    if (function_number < 1 || function_number > static_cast<int>(function_facts.size()))
        return nullptr;
    return &function_facts[static_cast<std::size_t>(function_number - 1)];
}

}  // namespace

// A code indexes the array directly, because slot 0 holds the empty entry and codes 1 to 33 sit at
// their own positions. Code 0, negative codes and codes of 34 or more all fall back to that empty
// entry, whose z returns 0 and whose texts are empty.
const Variant& variant(int variant_code) {
    if (variant_code < 1 || variant_code >= static_cast<int>(variants.size())) return variants[0];
    return variants[static_cast<std::size_t>(variant_code)];
}

// A linear scan over the 34 entries. For example, function 7 in its second form matches variant 12
// (ay + b). Function 3 in its second form matches nothing and gives 0, because the average has
// only a first form.
int variant_code_for(int function_number, bool second_form) {
    for (const Variant& v : variants) {
        // The code check passes over the empty entry in slot 0, which has function_number 0 and
        // second_form false.
        if (v.code != 0 && v.function_number == function_number && v.second_form == second_form)
            return v.code;
    }
    return 0;
}

FormDraw form_draw_of(int function_number) {
    const FunctionFacts* facts = facts_of(function_number);
    // An unknown function has only one form, so no draw decides between forms.
    return facts != nullptr ? facts->form : FormDraw::none;
}

Family family_of(int function_number) {
    const FunctionFacts* facts = facts_of(function_number);
    // An out-of-range function number defaults to the two-variable family, unlike the other
    // accessors, which default to none or false.
    return facts != nullptr ? facts->family : Family::two_variables;
}

StepShape step_shape_of(int function_number) {
    const FunctionFacts* facts = facts_of(function_number);
    // StepShape::none marks a number that has no function.
    return facts != nullptr ? facts->steps : StepShape::none;
}

bool second_form_exchanges_variables(int function_number) {
    const FunctionFacts* facts = facts_of(function_number);
    // False for out-of-range numbers and for max/min functions, whose second form names another
    // rule.
    return facts != nullptr && facts->exchanges;
}

// Reads only the draw that form_draw_of names for this function. For example, function 1 with
// variant_pick 1 is Minimum (variant 2), and function 7 with uses_x_variable false is ay + b
// (variant 12). Together with variant_code_for, this turns a problem's draws into a variant code.
bool drew_second_form(const Problem& problem, int function_number) {
    switch (form_draw_of(function_number)) {
        case FormDraw::pick: return problem.variant_pick == 1;
        // The x_variable and cubes_x_variable draws are true for the x form, which is the first
        // form, so they are negated to give the second form.
        case FormDraw::x_variable: return !problem.uses_x_variable;
        case FormDraw::cubes_x_variable: return !problem.cubes_x_variable;
        // Single-form functions and unknown numbers never report the second form.
        case FormDraw::none: return false;
    }
    // Reached only for a value outside the four FormDraw enumerators, which would otherwise leave
    // the function without a return value.
    return false;
}

Cubed cubed_of(int function_number) {
    const FunctionFacts* facts = facts_of(function_number);
    // Unknown functions report no cubed variables.
    return facts != nullptr ? facts->cubed : Cubed::none;
}

bool takes_absolute_values(int function_number) {
    const FunctionFacts* facts = facts_of(function_number);
    // True for functions 2, 4, 6, 8, 11, 14, 16, 18 and 21.
    return facts != nullptr && facts->absolute;
}

// savantor selects the text in which a multiplies or is added. An unknown function gives an empty
// string, never nullptr, so callers can use the result as text directly.
const char* hint_family_of(int function_number, bool savantor) {
    const FunctionFacts* facts = facts_of(function_number);
    if (facts == nullptr) return "";
    return savantor ? facts->hint_family_savantor : facts->hint_family;
}

}  // namespace varodex
