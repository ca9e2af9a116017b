// The texts of the worked solutions: what follows "Step k." on each line, function by function.
#include "game/step_lines.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "game/variant_table.h"
#include "state/number_text.h"

namespace varodex {

namespace {

using Lines = std::vector<std::string>;

// A literal piece of a line or a whole number written as plain number text.
struct Piece {
    // The constructors are not explicit, so a braced list given to join can mix literals, strings
    // and whole numbers; a number becomes plain_number_text of its value.
    Piece(const char* literal) : text(literal) {}
    Piece(std::string literal) : text(std::move(literal)) {}
    Piece(int value) : text(plain_number_text(value)) {}
    std::string text;
};

// Concatenates the pieces in list order with nothing between them, so every blank and sign of a
// line must sit inside its literals.
std::string join(std::initializer_list<Piece> pieces) {
    std::string line;
    for (const Piece& piece : pieces) line += piece.text;
    return line;
}

// The table shows a zero divisor as 1, so a zero can only come from a hand-made problem;
// reading it as 1 keeps the division defined.
int shown_divisor(int divisor) {
    return divisor == 0 ? 1 : divisor;
}

// The letters of the two variables as the line names them; a second form that exchanges the
// variables (y/x, ay + b, ...) exchanges them (and the values) everywhere.
struct Letters {
    std::string x;
    std::string y;
};

// The result printed is in.z, the problem's answer, not a times factor worked out here. For a = 3
// and factor 4 the line ends "= 12" when z is 12.
std::string times_z_line(const StepInputs& in, int factor) {
    return join({"   compute ", in.a, " times ", factor, " = ", in.z});
}

// The last step of an average with a nonzero a. z again comes from in.z, so for a = 2 and half 3
// the line ends "= 5" when z is 5.
std::string plus_z_line(const StepInputs& in, int half) {
    return join({"   compute ", in.a, " plus ", half, " = ", in.z});
}

// Works the square itself: a value of -3 shows -3 times -3 and the result 9.
std::string square_line(const std::string& letter, int value) {
    return join({"  compute the value of ", letter, "² :    ", value, " times  ", value, " = ",
                 value * value});
}

// The " x " between the factors is the multiplication sign, never the variable.
std::string cube_line(const std::string& letter, int value) {
    return join({"  compute the value of ", letter, "³ :    ", value, " x ", value, " x ", value,
                 " = ", value * value * value});
}

// Returns the smaller of the two when minimum is set, else the larger. chosen(2, 5, true) is 2 and
// chosen(2, 5, false) is 5.
int chosen(int first, int second, bool minimum) {
    if (minimum) return second > first ? first : second;
    return second > first ? second : first;
}

// Functions 1 and 2: which of the two is the maximum or the minimum.
std::string comparison_line(const char* head, int first, int second, bool minimum) {
    return join({head, chosen(first, second, minimum),
                 minimum ? " is the minimum (smallest) of " : " is the maximum (largest) of ",
                 first, " and ", second});
}

// The second form selects the minimum. The head is two blanks in the formula ways and three
// otherwise. With a = 1, z is the chosen value itself, so no product line follows. With x = 4, y =
// -7, a = 2 and the minimum, the second line reads 2 times -7.
Lines maximum_minimum(const StepInputs& in) {
    const char* head = in.formula_way ? "  " : "   ";
    Lines out{comparison_line(head, in.x, in.y, in.second_form)};
    if (in.a != 1) out.push_back(times_z_line(in, chosen(in.x, in.y, in.second_form)));
    return out;
}

// Compares the absolute values, so x = -6 and y = 4 give 6 and 4 and a maximum of 6. This
// comparison line always starts with two blanks.
Lines absolute_maximum_minimum(const StepInputs& in) {
    const char* head = in.formula_way ? "  " : "   ";
    const int abs_x = std::abs(in.x);
    const int abs_y = std::abs(in.y);
    Lines out{join({head, "compute the absolute value of ", in.x, " = ", abs_x}),
              join({head, "compute the absolute value of ", in.y, " = ", abs_y}),
              comparison_line("  ", abs_x, abs_y, in.second_form)};
    if (in.a != 1) out.push_back(times_z_line(in, chosen(abs_x, abs_y, in.second_form)));
    return out;
}

// divide gives the value and a remainder flag. Only a sum with a remainder gets the "drop
// remainder" wording, which has three blanks whatever the way. x = 3 and y = 4 give sum 7 and half
// 3. The a line is skipped for a = 0, where z is the half itself.
Lines average(const StepInputs& in) {
    const char* head = in.formula_way ? "   " : "  ";
    const int sum = in.x + in.y;
    const Quotient half = divide(sum, 2);
    Lines out{join({head, "compute the sum of ", in.x, " and ", in.y, " = ", sum})};
    if (half.remainder) {
        out.push_back(
            join({"   divide the sum by two, drop remainder ", sum, "/2 = ", half.value}));
    } else {
        out.push_back(join({head, "divide the sum by two ", sum, "/2 = ", half.value}));
    }
    if (in.a != 0) out.push_back(plus_z_line(in, half.value));
    return out;
}

// Each value is made absolute before summing, so the sum is never negative. The divide line has
// three wordings: one for a remainder, one for the formula ways, and one for the rest.
Lines absolute_average(const StepInputs& in) {
    const int abs_x = std::abs(in.x);
    const int abs_y = std::abs(in.y);
    const int sum = abs_x + abs_y;
    const Quotient half = divide(sum, 2);
    Lines out{join({"  compute the absolute value of ", in.x, " = ", abs_x}),
              join({"  compute the absolute value of ", in.y, " = ", abs_y}),
              join({"  compute the sum of ", abs_x, " and ", abs_y, " = ", sum})};
    const char* divide_text = half.remainder   ? "  divide the sum by two, drop remainder:  "
                              : in.formula_way ? "  divide the sum by two "
                                               : "  divide the sum by two:  ";
    out.push_back(join({divide_text, sum, "/2 = ", half.value}));
    if (in.a != 0) out.push_back(plus_z_line(in, half.value));
    return out;
}

// "compute 7/2, drop remainder  = 3" or "compute 8/2 = 4".
std::string quotient_line(int dividend, int divisor, const Quotient& q) {
    if (q.remainder) {
        return join({"  compute ", dividend, "/", divisor, ", drop remainder ", " = ", q.value});
    }
    return join({"  compute ", dividend, "/", divisor, " = ", q.value});
}

// "compute  49/2, drop remainder = 24" or "compute 36/2 = 18" (x²/y); the cube says
// "compute  " both ways.
std::string power_quotient_line(const char* head, int dividend, int divisor, const Quotient& q) {
    // head is used only when there is no remainder; with a remainder the line always starts with "
    // compute  ".
    if (q.remainder) {
        return join({"  compute  ", dividend, "/", divisor, ", drop remainder", " = ", q.value});
    }
    return join({head, dividend, "/", divisor, " = ", q.value});
}

// Divides x by y, with a zero y read as 1. For x = 7, y = 2 and a = 3, the lines show 7/2 giving 3
// with the remainder dropped, then 3 times 3.
Lines quotient(const StepInputs& in) {
    const int divisor = shown_divisor(in.y);
    const Quotient q = divide(in.x, divisor);
    Lines out{quotient_line(in.x, divisor, q)};
    if (in.a != 1) out.push_back(times_z_line(in, q.value));
    return out;
}

// Only the dividend is made absolute; the divisor keeps its sign.
Lines absolute_quotient(const StepInputs& in) {
    const int abs_x = std::abs(in.x);
    const int divisor = shown_divisor(in.y);
    const Quotient q = divide(abs_x, divisor);
    Lines out{join({"  compute the absolute value of ", in.x, " = ", abs_x}),
              quotient_line(abs_x, divisor, q)};
    if (in.a != 1) out.push_back(times_z_line(in, q.value));
    return out;
}

// The end of z = a·term + b: the product when a is not 1, then the sum when b is not 0.
// `product_label` names the product ("ax:", "ax² :"), `term` the term alone ("x", "x²").
void add_linear_tail(Lines& out, const StepInputs& in, const std::string& term,
                     const std::string& product_label, int term_value) {
    // product is worked even when a = 1, where it equals term_value, so the add line can always
    // quote it. For a = 2, term value 3 and b = -1, the lines are 2 times 3 = 6, then 6 + -1 = z,
    // with z taken from in.z. With a = 1 and b = 0 nothing is added, since the caller's earlier
    // line already shows z.
    const int product = in.a * term_value;
    if (in.a != 1) {
        out.push_back(join({"  compute the value of ", product_label, "    ", in.a, " times  ",
                            term_value, " = ", product}));
    }
    if (in.b != 0) {
        out.push_back(join({in.a == 1 ? "  now add " : "  now add a", term, " to b:   ", product,
                            " + ", in.b, " = ", in.z}));
    }
}

// When a = 1 no product line would name the variable's value, so it is taken first. v.x may be "y"
// when the second form exchanges the variables.
Lines linear(const StepInputs& in, const Letters& v) {
    Lines out;
    if (in.a == 1) out.push_back(join({"  take the value of ", v.x, ":    ", in.x}));
    add_linear_tail(out, in, v.x, "a" + v.x + ":", in.x);
    return out;
}

// The term written is |x| (or |y| after an exchange), and the tail works on the absolute value.
Lines absolute_linear(const StepInputs& in, const Letters& v) {
    const int abs_x = std::abs(in.x);
    Lines out{join({"  compute the absolute value of ", in.x, " = ", abs_x})};
    add_linear_tail(out, in, "|" + v.x + "|", "a|" + v.x + "|:", abs_x);
    return out;
}

Lines square_linear(const StepInputs& in, const Letters& v) {
    Lines out{square_line(v.x, in.x)};
    add_linear_tail(out, in, v.x + "²", "a" + v.x + "² :", in.x * in.x);
    return out;
}

// Always names x and y: the product is the same after an exchange, so no Letters are needed.
std::string product_line(const StepInputs& in) {
    return join({"  compute the value of xy:    ", in.x, " times  ", in.y, " = ", in.x * in.y});
}

Lines product_linear(const StepInputs& in) {
    Lines out{product_line(in)};
    add_linear_tail(out, in, "xy", "axy:", in.x * in.y);
    return out;
}

// The product is shown first and then made absolute: x = -2 and y = 3 give -6, then 6.
Lines absolute_product_linear(const StepInputs& in) {
    const int product = in.x * in.y;
    Lines out{product_line(in),
              join({"  compute the absolute value of  ", product, " = ", std::abs(product)})};
    add_linear_tail(out, in, "|xy|", "a|xy|:", std::abs(product));
    return out;
}

// Squares x and divides by y, with a zero y read as 1. x = -5 and y = 3 give 25/3, which is 8 with
// the remainder dropped.
Lines square_quotient(const StepInputs& in, const Letters& v) {
    const int divisor = shown_divisor(in.y);
    const Quotient q = divide(in.x * in.x, divisor);
    Lines out{square_line(v.x, in.x), power_quotient_line("  compute ", in.x * in.x, divisor, q)};
    if (in.a != 1) out.push_back(times_z_line(in, q.value));
    return out;
}

// The cube keeps the sign of x, so x = -2 gives -8 before the division by y.
Lines cube_quotient(const StepInputs& in, const Letters& v) {
    const int cube = in.x * in.x * in.x;
    const int divisor = shown_divisor(in.y);
    const Quotient q = divide(cube, divisor);
    Lines out{cube_line(v.x, in.x), power_quotient_line("  compute  ", cube, divisor, q)};
    if (in.a != 1) out.push_back(times_z_line(in, q.value));
    return out;
}

// formula names the variables in the order the line uses them, reading |y³|/x after an exchange.
// The cube is shown signed first, then absolute.
Lines absolute_cube_quotient(const StepInputs& in, const Letters& v) {
    const int cube = in.x * in.x * in.x;
    const int abs_cube = std::abs(cube);
    const int divisor = shown_divisor(in.y);
    const Quotient q = divide(abs_cube, divisor);
    const std::string formula = "|" + v.x + "³|/" + v.y;
    Lines out{
        cube_line(v.x, in.x),
        join({"  compute the absolute value of ", v.x, "³ :   ", "|", cube, "| = ", abs_cube}),
        join({"  compute  ", formula, q.remainder ? ", drop remainder :   " : " :   ", abs_cube,
              "/", divisor, " = ", q.value})};
    if (in.a != 1) out.push_back(times_z_line(in, q.value));
    return out;
}

// The signed cube is the term that the tail multiplies by a and then adds b to.
Lines cube_linear(const StepInputs& in, const Letters& v) {
    Lines out{cube_line(v.x, in.x)};
    add_linear_tail(out, in, v.x + "³", "a" + v.x + "³:", in.x * in.x * in.x);
    return out;
}

Lines absolute_cube_linear(const StepInputs& in, const Letters& v) {
    const int cube = in.x * in.x * in.x;
    Lines out{cube_line(v.x, in.x), join({"  compute the absolute value of ", v.x, "³ :    ", cube,
                                          " = ", std::abs(cube)})};
    add_linear_tail(out, in, "|" + v.x + "³|", "a|" + v.x + "³|:", std::abs(cube));
    return out;
}

// Unlike times_z_line, this line works its product from factor and value.
std::string times_line(const std::string& label, int factor, int value) {
    return join({"  compute the value of ", label, "    ", factor, " times  ", value, " = ",
                 factor * value});
}

// label holds the whole head, blanks included, and the line ends with first + second worked here.
std::string sum_line(const std::string& label, int first, int second) {
    return join({label, first, " + ", second, " = ", first + second});
}

// Skipped for c = 0, where the sum already is z; otherwise the result shown is in.z.
void add_c_line(Lines& out, const StepInputs& in, const std::string& label, int sum) {
    if (in.c != 0)
        out.push_back(join({"  now add ", label, " to c:    ", sum, " + ", in.c, " = ", in.z}));
}

// Functions 17 and 18: z = ax + by + c, or with |x| and |y|, in four cases by a = 1 and b = 1.
Lines linear_sum(const StepInputs& in, bool absolute) {
    // There are four cases by whether a and b are 1, so no "1 times" line appears. The |y| line is
    // built up front but pushed only for the absolute form: in the a = 1 case it goes ahead of the
    // by line, and in the b = 1 case after the ax line. With a = 2, b = 1, x = -3 and y = 4 in the
    // absolute form, the lines show 3, 2 times 3 = 6, 4, then 6 + 4 = 10, and then c.
    const std::string tx = absolute ? "|x|" : "x";
    const std::string ty = absolute ? "|y|" : "y";
    const int vx = absolute ? std::abs(in.x) : in.x;
    const int vy = absolute ? std::abs(in.y) : in.y;
    const std::string abs_y_line = join({"   compute the absolute value of ", in.y, " = ", vy});
    Lines out;
    if (absolute) out.push_back(join({"   compute the absolute value of ", in.x, " = ", vx}));
    const int px = in.a * vx;
    const int py = in.b * vy;
    if (in.a == 1 && in.b == 1) {
        if (absolute) out.push_back(abs_y_line);
        out.push_back(sum_line("  compute the value of " + tx + " + " + ty + ":    ", vx, vy));
        add_c_line(out, in, tx + " + " + ty, vx + vy);
    } else if (in.a == 1) {
        if (absolute) out.push_back(abs_y_line);
        out.push_back(times_line("b" + ty + ":", in.b, vy));
        out.push_back(sum_line("  now add " + tx + " to b" + ty + ":    ", vx, py));
        add_c_line(out, in, tx + " + b" + ty, vx + py);
    } else if (in.b == 1) {
        out.push_back(times_line("a" + tx + ":", in.a, vx));
        if (absolute) out.push_back(abs_y_line);
        out.push_back(sum_line("  compute the value of a" + tx + " + " + ty + ":    ", px, vy));
        add_c_line(out, in, "a" + tx + " + " + ty, px + vy);
    } else {
        out.push_back(times_line("a" + tx + ":", in.a, vx));
        out.push_back(times_line("b" + ty + ":", in.b, vy));
        out.push_back(sum_line("  now add a" + tx + " to b" + ty + ":    ", px, py));
        add_c_line(out, in, "a" + tx + " + b" + ty, px + py);
    }
    return out;
}

// Functions 19 to 21: z = ax² + by² + c, ax³ + by³ + c or a|x³| + b|y³| + c, in four cases
// by a = 1 and b = 1.
Lines power_sum(const StepInputs& in, StepShape shape) {
    // Each shape sets the names of the two terms, their value lines and their values. The four
    // cases then follow linear_sum's pattern, with the x line always first.
    const bool absolute = shape == StepShape::absolute_cube_sum;
    std::string tx;
    std::string ty;
    std::string x_line;
    std::string y_line;
    int vx = 0;
    int vy = 0;
    if (shape == StepShape::square_sum) {
        tx = "x²";
        ty = "y²";
        x_line = square_line("x", in.x);
        y_line = square_line("y", in.y);
        vx = in.x * in.x;
        vy = in.y * in.y;
    } else if (shape == StepShape::cube_sum) {
        tx = "x³";
        ty = "y³";
        x_line = cube_line("x", in.x);
        y_line = cube_line("y", in.y);
        vx = in.x * in.x * in.x;
        vy = in.y * in.y * in.y;
    } else {
        tx = "|x³|";
        ty = "|y³|";
        // The absolute cubes are taken of the signed products, so x = -2 gives |-8| = 8.
        vx = std::abs(in.x * in.x * in.x);
        vy = std::abs(in.y * in.y * in.y);
        x_line = join(
            {"  compute the value of |x³| :    |", in.x, " x ", in.x, " x ", in.x, "| = ", vx});
        y_line = join(
            {"  compute the value of |y³| :    |", in.y, " x ", in.y, " x ", in.y, "| = ", vy});
    }
    const int px = in.a * vx;
    const int py = in.b * vy;
    Lines out{x_line};
    if (in.a == 1 && in.b == 1) {
        out.push_back(y_line);
        out.push_back(sum_line("  compute the value of " + tx + " + " + ty + " :    ", vx, vy));
        add_c_line(out, in, tx + " + " + ty, vx + vy);
    } else if (in.a == 1) {
        out.push_back(y_line);
        out.push_back(times_line("b" + ty + " :", in.b, vy));
        out.push_back(sum_line("  now add " + tx + " to b" + ty + ":    ", vx, py));
        add_c_line(out, in, tx + " + b" + ty, vx + py);
    } else if (in.b == 1) {
        out.push_back(times_line("a" + tx + " :", in.a, vx));
        out.push_back(y_line);
        out.push_back(sum_line("  compute the value of a" + tx + " + " + ty + " :    ", px, vy));
        add_c_line(out, in, "a" + tx + " + " + ty, px + vy);
    } else {
        out.push_back(times_line("a" + tx + " :", in.a, vx));
        if (absolute) {
            // This line writes the signed cube of y between bars.
            const int cube = in.y * in.y * in.y;
            out.push_back(
                join({"  compute the value of b|y³| :    ", in.b, " times  |", cube, "| = ", py}));
        } else {
            out.push_back(times_line("b" + ty + " :", in.b, vy));
        }
        out.push_back(sum_line("  now add a" + tx + " to b" + ty + " :    ", px, py));
        add_c_line(out, in, "a" + tx + " to b" + ty, px + py);
    }
    return out;
}

}  // namespace

// Works on a copy, so the caller's inputs stay as given. When the second form exchanges the
// variables, the values and the letters are swapped together; in.z is never swapped. Shapes that
// take Letters name the exchanged variable, while the others either name no letter or always say x
// and y.
std::vector<std::string> computation_step_texts(int function_number, const StepInputs& in) {
    StepInputs values = in;
    Letters letters{"x", "y"};
    if (in.second_form && second_form_exchanges_variables(function_number)) {
        std::swap(values.x, values.y);
        std::swap(letters.x, letters.y);
    }
    const StepShape shape = step_shape_of(function_number);
    switch (shape) {
        case StepShape::maximum_minimum: return maximum_minimum(values);
        case StepShape::absolute_maximum_minimum: return absolute_maximum_minimum(values);
        case StepShape::average: return average(values);
        case StepShape::absolute_average: return absolute_average(values);
        case StepShape::quotient: return quotient(values);
        case StepShape::absolute_quotient: return absolute_quotient(values);
        case StepShape::linear: return linear(values, letters);
        case StepShape::absolute_linear: return absolute_linear(values, letters);
        case StepShape::square_linear: return square_linear(values, letters);
        case StepShape::product_linear: return product_linear(values);
        case StepShape::absolute_product_linear: return absolute_product_linear(values);
        case StepShape::square_quotient: return square_quotient(values, letters);
        case StepShape::cube_quotient: return cube_quotient(values, letters);
        case StepShape::absolute_cube_quotient: return absolute_cube_quotient(values, letters);
        case StepShape::cube_linear: return cube_linear(values, letters);
        case StepShape::absolute_cube_linear: return absolute_cube_linear(values, letters);
        case StepShape::linear_sum: return linear_sum(values, false);
        case StepShape::absolute_linear_sum: return linear_sum(values, true);
        case StepShape::square_sum:
        case StepShape::cube_sum:
        case StepShape::absolute_cube_sum: return power_sum(values, shape);
        // A function without a step shape gets no computation lines.
        case StepShape::none: return {};
    }
    // Reached only for a StepShape value that no case names.
    return {};
}

}  // namespace varodex
