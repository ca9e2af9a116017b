// What each of the 33 variants is: its function, its form, its divisor, its z and the pieces
// of its formula, hints and Choose Formula text; and for each of the 21 functions how its
// form and parameters are drawn and how its worked solution is shaped. Every other part of
// the game asks this table rather than deciding for itself.
#pragma once

#include <array>
#include <string>

#include "game/problem.h"
#include "state/function_names.h"

namespace varodex {

inline constexpr int variant_count = 33;

// Which draw of a problem chooses between the two forms of a function.
enum class FormDraw {
    none,              // one form only
    pick,              // variant_pick: 0 first form, 1 second form
    x_variable,        // uses_x_variable: true for the x form
    cubes_x_variable,  // cubes_x_variable, drawn with the table: true for the x form
};

// The family of a function: how its parameters a, b and c are drawn and how its hints are
// shaped.
enum class Family {
    max_min,        // a scales the result (1 below the Savantor level)
    average_xy,     // a is added (0 below the Savantor level)
    average_abs,    // the same, one value fewer
    quotient,       // a scales the quotient (1 below the Savantor level)
    one_variable,   // z = a·term + b
    product,        // z = a·xy + b
    two_variables,  // z = a·term + b·term + c
};

// Which variables of a function are cubed, and so drawn from the small ranges.
enum class Cubed {
    none,
    one_variable,  // the variable of the drawn form (cubes_x_variable)
    both_variables,
};

// The shape of the computation lines of a function's worked solution.
enum class StepShape {
    maximum_minimum,
    absolute_maximum_minimum,
    average,
    absolute_average,
    quotient,
    absolute_quotient,
    linear,
    absolute_linear,
    square_linear,
    product_linear,
    absolute_product_linear,
    square_quotient,
    cube_quotient,
    absolute_cube_quotient,
    cube_linear,
    absolute_cube_linear,
    linear_sum,
    absolute_linear_sum,
    square_sum,
    cube_sum,
    absolute_cube_sum,
    none,  // no function
};

// Which variable a quotient variant divides by.
enum class Divisor { none, x, y };

// How the formula of a variant is written with its parameters in Calculate Value.
enum class FormulaShape {
    none,     // no variant
    scaled,   // max/min and quotients: `plain` when a is 1, else "z = " a `tail`
    average,  // `plain` when a is 0, else "z = " a `tail`
    linear,   // a head chosen by a, then a tail chosen by b
    plane,    // a head chosen by a, a middle chosen by b, then the tail of c
};

// Pieces chosen by a parameter of -2, -1, 1 or 2, in that order.
using FormulaPieces = std::array<const char*, 4>;

struct Formula {
    FormulaShape shape = FormulaShape::none;
    const char* plain = "";
    const char* tail = "";
    FormulaPieces heads{};  // by a
    FormulaPieces after{};  // by b: the tail (linear) or the middle (plane)
};

struct VariantParameters {
    int a = 0;
    int b = 0;
    int c = 0;
};

struct Variant {
    int code = 0;              // 1..33; 0 for no variant
    int function_number = 0;   // 1..21
    bool second_form = false;  // minimum, y/x, ay + b, ...
    Divisor divisor = Divisor::none;
    int (*z)(const VariantParameters& p, int x, int y) = nullptr;
    // How the hints name this form, below and at the Savantor level.
    const char* hint_form = "";
    const char* hint_form_savantor = "";
    // The text of this form among the Choose Formula choices, below and at the Savantor
    // level (where a multiplies or is added).
    std::string choice;
    std::string choice_savantor;
    Formula formula;
};

// The variant of code 1..33; a code outside gives an entry of code 0 whose z is 0.
const Variant& variant(int variant_code);

// The variant code of function 1..21 in its first or second form; 0 for no such variant.
int variant_code_for(int function_number, bool second_form);

FormDraw form_draw_of(int function_number);
Family family_of(int function_number);
StepShape step_shape_of(int function_number);
// Whether the second form writes the first with x and y exchanged (y/x, ay + b, ...), as
// opposed to naming another rule (minimum) or having no second form.
bool second_form_exchanges_variables(int function_number);
Cubed cubed_of(int function_number);
// Whether the function works on absolute values (|x|, |xy|, |x³|, ...).
bool takes_absolute_values(int function_number);
// How the first hint of the Algebra Game names both forms of a function, below or at the
// Savantor level; empty where the first hint names the form itself.
const char* hint_family_of(int function_number, bool savantor);

// Whether the problem's draws chose the second form of function 1..21.
bool drew_second_form(const Problem& problem, int function_number);

// A quotient in single precision truncated toward zero, and whether a remainder was dropped.
// The table's z values and the worked solutions both divide this way.
struct Quotient {
    int value;
    bool remainder;
};
Quotient divide(int dividend, int divisor);

}  // namespace varodex
