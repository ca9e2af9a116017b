/*
 * Tests the numbered walkthrough that solution_steps builds for a Problem under each way to play.
 * Parameterized cases pin the exact text of every line for each function and form. Calculate Value
 * reads column 3. The formula ways read column 5, put the formula line first and renumber the
 * rest. Fixed tests check which column is read, including column 1 for Choose Formula, and how a
 * zero divisor is written. Property tests feed random and generated problems through every way,
 * parse each line with regular expressions, recheck the arithmetic it states, and require the
 * final value to equal the expected z.
 */
#include "game/solution_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "game/generator.h"
#include "platform/random.h"
#include "state/number_text.h"
#include "state/shared_state.h"
#include "support/fakes.h"
#include "support/variant_oracle.h"

namespace varodex {
namespace {

using Lines = std::vector<std::string>;

using testing::set_form;

// A problem whose column `column` holds (x, y, z); every other column holds values the
// walkthrough must not read.
Problem problem_with(int function, bool second, int column, int x, int y, int z) {
    // Fields not assigned below, such as the parameters and formula_text, keep whatever defaults
    // Problem gives them; callers set a, b and c themselves.
    Problem p;
    p.function_number = function;
    p.function_code = 100 + function;
    set_form(p, second);
    // Every column gets filler that differs per column and per variable. Column 4 holds 63, 73 and
    // 83, for example. If the walkthrough reads the wrong column, such a number appears in its
    // text and the exact comparison fails.
    for (int k = 0; k < table_columns; ++k) {
        p.x_values[static_cast<std::size_t>(k)] = 60 + k;
        p.y_values[static_cast<std::size_t>(k)] = 70 + k;
        p.z_values[static_cast<std::size_t>(k)] = 80 + k;
    }
    // column is 1-based and must lie in 1..table_columns; only that one slot is overwritten with
    // the case's values.
    const auto i = static_cast<std::size_t>(column - 1);
    p.x_values[i] = x;
    p.y_values[i] = y;
    p.z_values[i] = z;
    p.problem_column = column;
    // The recorded answer is the asked column's z, so a walkthrough that reports correct_answer
    // and one that computes from the column agree here; ChooseFormulaWorksColumnOneAndItsZ
    // separates the two.
    p.correct_answer = z;
    return p;
}

// One parameter row: name becomes the test name, function and second select the function and its
// form, x and y fill the asked column, a, b and c are the parameters, z is the expected result,
// and lines is the exact walkthrough text.
struct StepCase {
    const char* name;
    int function;
    bool second;
    int x, y, a, b, c, z;
    Lines lines;
};

// Google Test finds this overload by argument-dependent lookup and prints just the case name in
// failure messages instead of a byte dump of the struct.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

// Unlike problem_with, this also copies the three parameters, so the case's a, b and c reach the
// walkthrough.
Problem problem_for(const StepCase& c, int column) {
    Problem p = problem_with(c.function, c.second, column, c.x, c.y, c.z);
    p.param_a = c.a;
    p.param_b = c.b;
    p.param_c = c.c;
    return p;
}

// Calculate Value: the lines as listed, for the asked column.
class CalculateValueSteps : public ::testing::TestWithParam<StepCase> {};

// Each row is run at column 3, so filler columns sit on both sides of the one being read.
TEST_P(CalculateValueSteps, WritesTheLinesOfTheCase) {
    const StepCase& c = GetParam();
    // calculate_value_way never writes a formula line, so the expected lines start at Step 1 with
    // no formula_text needed.
    const SolutionSteps steps = solution_steps(problem_for(c, 3), calculate_value_way);
    EXPECT_EQ(steps.lines, c.lines);
    // z is checked apart from the text, because a line could read correctly while the returned
    // value is wrong.
    EXPECT_EQ(steps.z, c.z);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EveryFunctionAndForm, CalculateValueSteps,
    ::testing::Values(
        StepCase{"max_a1", 1, false, 2, 5, 1, 0, 0, 5,
                 {"Step 1.   5 is the maximum (largest) of 2 and 5"}},
        StepCase{"max_a3", 1, false, 2, 5, 3, 0, 0, 15,
                 {"Step 1.   5 is the maximum (largest) of 2 and 5",
                  "Step 2.   compute 3 times 5 = 15"}},
        StepCase{"min_negative_a", 1, true, 2, 5, -3, 0, 0, -6,
                 {"Step 1.   2 is the minimum (smallest) of 2 and 5",
                  "Step 2.   compute -3 times 2 = -6"}},
        StepCase{"abs_max_a1", 2, false, -4, 3, 1, 0, 0, 4,
                 {"Step 1.   compute the absolute value of -4 = 4",
                  "Step 2.   compute the absolute value of 3 = 3",
                  "Step 3.  4 is the maximum (largest) of 4 and 3"}},
        StepCase{"abs_min_a2", 2, true, -4, 13, 2, 0, 0, 8,
                 {"Step 1.   compute the absolute value of -4 = 4",
                  "Step 2.   compute the absolute value of 13 = 13",
                  "Step 3.  4 is the minimum (smallest) of 4 and 13",
                  "Step 4.   compute 2 times 4 = 8"}},
        StepCase{"average_even_a0", 3, false, -3, 7, 0, 0, 0, 2,
                 {"Step 1.  compute the sum of -3 and 7 = 4",
                  "Step 2.  divide the sum by two 4/2 = 2"}},
        StepCase{"average_odd_negative_a", 3, false, -7, 0, -2, 0, 0, -5,
                 {"Step 1.  compute the sum of -7 and 0 = -7",
                  "Step 2.   divide the sum by two, drop remainder -7/2 = -3",
                  "Step 3.   compute -2 plus -3 = -5"}},
        StepCase{"abs_average_even_a0", 4, false, -3, 5, 0, 0, 0, 4,
                 {"Step 1.  compute the absolute value of -3 = 3",
                  "Step 2.  compute the absolute value of 5 = 5",
                  "Step 3.  compute the sum of 3 and 5 = 8",
                  "Step 4.  divide the sum by two:  8/2 = 4"}},
        StepCase{"abs_average_odd_a3", 4, false, -4, 7, 3, 0, 0, 8,
                 {"Step 1.  compute the absolute value of -4 = 4",
                  "Step 2.  compute the absolute value of 7 = 7",
                  "Step 3.  compute the sum of 4 and 7 = 11",
                  "Step 4.  divide the sum by two, drop remainder:  11/2 = 5",
                  "Step 5.   compute 3 plus 5 = 8"}},
        StepCase{"x_over_y_remainder", 5, false, 7, 2, 1, 0, 0, 3,
                 {"Step 1.  compute 7/2, drop remainder  = 3"}},
        StepCase{"x_over_y_exact", 5, false, 8, 2, 1, 0, 0, 4, {"Step 1.  compute 8/2 = 4"}},
        StepCase{"x_over_y_toward_zero", 5, false, -7, 2, 1, 0, 0, -3,
                 {"Step 1.  compute -7/2, drop remainder  = -3"}},
        StepCase{"y_over_x_negative_a", 5, true, 2, -9, -2, 0, 0, 8,
                 {"Step 1.  compute -9/2, drop remainder  = -4",
                  "Step 2.   compute -2 times -4 = 8"}},
        StepCase{"abs_x_over_y", 6, false, -6, 4, 1, 0, 0, 1,
                 {"Step 1.  compute the absolute value of -6 = 6",
                  "Step 2.  compute 6/4, drop remainder  = 1"}},
        StepCase{"abs_y_over_x_a2", 6, true, -3, -9, 2, 0, 0, -6,
                 {"Step 1.  compute the absolute value of -9 = 9", "Step 2.  compute 9/-3 = -3",
                  "Step 3.   compute 2 times -3 = -6"}},
        StepCase{"ax_b_a1_b0", 7, false, 4, 9, 1, 0, 0, 4, {"Step 1.  take the value of x:    4"}},
        StepCase{"ay_b_a1_b0", 7, true, 9, -6, 1, 0, 0, -6,
                 {"Step 1.  take the value of y:    -6"}},
        StepCase{"ax_b_a1", 7, false, 4, 9, 1, -2, 0, 2,
                 {"Step 1.  take the value of x:    4", "Step 2.  now add x to b:   4 + -2 = 2"}},
        StepCase{"ay_b", 7, true, 9, 3, -2, 1, 0, -5,
                 {"Step 1.  compute the value of ay:    -2 times  3 = -6",
                  "Step 2.  now add ay to b:   -6 + 1 = -5"}},
        StepCase{"ax_b0", 7, false, -3, 9, 2, 0, 0, -6,
                 {"Step 1.  compute the value of ax:    2 times  -3 = -6"}},
        StepCase{"abs_x_a1_b0", 8, false, -5, 9, 1, 0, 0, 5,
                 {"Step 1.  compute the absolute value of -5 = 5"}},
        StepCase{"abs_y_a1", 8, true, 9, -5, 1, 2, 0, 7,
                 {"Step 1.  compute the absolute value of -5 = 5",
                  "Step 2.  now add |y| to b:   5 + 2 = 7"}},
        StepCase{"abs_x", 8, false, -5, 9, -1, -2, 0, -7,
                 {"Step 1.  compute the absolute value of -5 = 5",
                  "Step 2.  compute the value of a|x|:    -1 times  5 = -5",
                  "Step 3.  now add a|x| to b:   -5 + -2 = -7"}},
        StepCase{"x_squared", 9, false, -3, 9, 2, 1, 0, 19,
                 {"Step 1.  compute the value of x² :    -3 times  -3 = 9",
                  "Step 2.  compute the value of ax² :    2 times  9 = 18",
                  "Step 3.  now add ax² to b:   18 + 1 = 19"}},
        StepCase{"y_squared_a1", 9, true, 9, 4, 1, -1, 0, 15,
                 {"Step 1.  compute the value of y² :    4 times  4 = 16",
                  "Step 2.  now add y² to b:   16 + -1 = 15"}},
        StepCase{"xy", 10, false, -3, 4, -1, 2, 0, 14,
                 {"Step 1.  compute the value of xy:    -3 times  4 = -12",
                  "Step 2.  compute the value of axy:    -1 times  -12 = 12",
                  "Step 3.  now add axy to b:   12 + 2 = 14"}},
        StepCase{"xy_a1_b0", 10, false, 2, 3, 1, 0, 0, 6,
                 {"Step 1.  compute the value of xy:    2 times  3 = 6"}},
        StepCase{"abs_xy_a1", 11, false, -3, 4, 1, -2, 0, 10,
                 {"Step 1.  compute the value of xy:    -3 times  4 = -12",
                  "Step 2.  compute the absolute value of  -12 = 12",
                  "Step 3.  now add |xy| to b:   12 + -2 = 10"}},
        StepCase{"abs_xy", 11, false, -2, 5, 2, 1, 0, 21,
                 {"Step 1.  compute the value of xy:    -2 times  5 = -10",
                  "Step 2.  compute the absolute value of  -10 = 10",
                  "Step 3.  compute the value of a|xy|:    2 times  10 = 20",
                  "Step 4.  now add a|xy| to b:   20 + 1 = 21"}},
        StepCase{"x_squared_over_y_remainder", 12, false, 7, 2, 1, 0, 0, 24,
                 {"Step 1.  compute the value of x² :    7 times  7 = 49",
                  "Step 2.  compute  49/2, drop remainder = 24"}},
        StepCase{"y_squared_over_x_exact", 12, true, -3, 6, -2, 0, 0, 24,
                 {"Step 1.  compute the value of y² :    6 times  6 = 36",
                  "Step 2.  compute 36/-3 = -12", "Step 3.   compute -2 times -12 = 24"}},
        StepCase{"x_cubed_over_y_remainder", 13, false, -3, 2, 1, 0, 0, -13,
                 {"Step 1.  compute the value of x³ :    -3 x -3 x -3 = -27",
                  "Step 2.  compute  -27/2, drop remainder = -13"}},
        StepCase{"y_cubed_over_x_exact", 13, true, 4, 2, 3, 0, 0, 6,
                 {"Step 1.  compute the value of y³ :    2 x 2 x 2 = 8", "Step 2.  compute  8/4 = 2",
                  "Step 3.   compute 3 times 2 = 6"}},
        StepCase{"abs_x_cubed_over_y_remainder", 14, false, -3, -5, 1, 0, 0, -5,
                 {"Step 1.  compute the value of x³ :    -3 x -3 x -3 = -27",
                  "Step 2.  compute the absolute value of x³ :   |-27| = 27",
                  "Step 3.  compute  |x³|/y, drop remainder :   27/-5 = -5"}},
        StepCase{"abs_y_cubed_over_x_exact", 14, true, -4, -2, -1, 0, 0, 2,
                 {"Step 1.  compute the value of y³ :    -2 x -2 x -2 = -8",
                  "Step 2.  compute the absolute value of y³ :   |-8| = 8",
                  "Step 3.  compute  |y³|/x :   8/-4 = -2", "Step 4.   compute -1 times -2 = 2"}},
        StepCase{"x_cubed", 15, false, -2, 9, -2, 2, 0, 18,
                 {"Step 1.  compute the value of x³ :    -2 x -2 x -2 = -8",
                  "Step 2.  compute the value of ax³:    -2 times  -8 = 16",
                  "Step 3.  now add ax³ to b:   16 + 2 = 18"}},
        StepCase{"y_cubed_a1", 15, true, 9, 3, 1, -1, 0, 26,
                 {"Step 1.  compute the value of y³ :    3 x 3 x 3 = 27",
                  "Step 2.  now add y³ to b:   27 + -1 = 26"}},
        StepCase{"abs_x_cubed", 16, false, -2, 9, 2, -1, 0, 15,
                 {"Step 1.  compute the value of x³ :    -2 x -2 x -2 = -8",
                  "Step 2.  compute the absolute value of x³ :    -8 = 8",
                  "Step 3.  compute the value of a|x³|:    2 times  8 = 16",
                  "Step 4.  now add a|x³| to b:   16 + -1 = 15"}},
        StepCase{"abs_y_cubed_a1", 16, true, 9, -3, 1, 1, 0, 28,
                 {"Step 1.  compute the value of y³ :    -3 x -3 x -3 = -27",
                  "Step 2.  compute the absolute value of y³ :    -27 = 27",
                  "Step 3.  now add |y³| to b:   27 + 1 = 28"}},
        StepCase{"linear_a1_b1_c0", 17, false, -3, 5, 1, 1, 0, 2,
                 {"Step 1.  compute the value of x + y:    -3 + 5 = 2"}},
        StepCase{"linear_a1", 17, false, 4, -3, 1, -2, 1, 11,
                 {"Step 1.  compute the value of by:    -2 times  -3 = 6",
                  "Step 2.  now add x to by:    4 + 6 = 10",
                  "Step 3.  now add x + by to c:    10 + 1 = 11"}},
        StepCase{"linear_b1", 17, false, -3, 2, 2, 1, -1, -5,
                 {"Step 1.  compute the value of ax:    2 times  -3 = -6",
                  "Step 2.  compute the value of ax + y:    -6 + 2 = -4",
                  "Step 3.  now add ax + y to c:    -4 + -1 = -5"}},
        StepCase{"linear", 17, false, 4, 3, -1, 2, 1, 3,
                 {"Step 1.  compute the value of ax:    -1 times  4 = -4",
                  "Step 2.  compute the value of by:    2 times  3 = 6",
                  "Step 3.  now add ax to by:    -4 + 6 = 2",
                  "Step 4.  now add ax + by to c:    2 + 1 = 3"}},
        StepCase{"abs_linear_a1_b1", 18, false, -3, -4, 1, 1, 1, 8,
                 {"Step 1.   compute the absolute value of -3 = 3",
                  "Step 2.   compute the absolute value of -4 = 4",
                  "Step 3.  compute the value of |x| + |y|:    3 + 4 = 7",
                  "Step 4.  now add |x| + |y| to c:    7 + 1 = 8"}},
        StepCase{"abs_linear_a1_c0", 18, false, -3, -4, 1, -1, 0, -1,
                 {"Step 1.   compute the absolute value of -3 = 3",
                  "Step 2.   compute the absolute value of -4 = 4",
                  "Step 3.  compute the value of b|y|:    -1 times  4 = -4",
                  "Step 4.  now add |x| to b|y|:    3 + -4 = -1"}},
        StepCase{"abs_linear_b1", 18, false, -3, 5, 2, 1, -1, 10,
                 {"Step 1.   compute the absolute value of -3 = 3",
                  "Step 2.  compute the value of a|x|:    2 times  3 = 6",
                  "Step 3.   compute the absolute value of 5 = 5",
                  "Step 4.  compute the value of a|x| + |y|:    6 + 5 = 11",
                  "Step 5.  now add a|x| + |y| to c:    11 + -1 = 10"}},
        StepCase{"abs_linear", 18, false, -3, -4, -2, 2, 1, 3,
                 {"Step 1.   compute the absolute value of -3 = 3",
                  "Step 2.  compute the value of a|x|:    -2 times  3 = -6",
                  "Step 3.  compute the value of b|y|:    2 times  4 = 8",
                  "Step 4.  now add a|x| to b|y|:    -6 + 8 = 2",
                  "Step 5.  now add a|x| + b|y| to c:    2 + 1 = 3"}},
        StepCase{"squares_a1_b1", 19, false, -2, 3, 1, 1, -1, 12,
                 {"Step 1.  compute the value of x² :    -2 times  -2 = 4",
                  "Step 2.  compute the value of y² :    3 times  3 = 9",
                  "Step 3.  compute the value of x² + y² :    4 + 9 = 13",
                  "Step 4.  now add x² + y² to c:    13 + -1 = 12"}},
        StepCase{"squares_a1_c0", 19, false, -2, 3, 1, 2, 0, 22,
                 {"Step 1.  compute the value of x² :    -2 times  -2 = 4",
                  "Step 2.  compute the value of y² :    3 times  3 = 9",
                  "Step 3.  compute the value of by² :    2 times  9 = 18",
                  "Step 4.  now add x² to by²:    4 + 18 = 22"}},
        StepCase{"squares_b1", 19, false, -2, 3, -1, 1, 1, 6,
                 {"Step 1.  compute the value of x² :    -2 times  -2 = 4",
                  "Step 2.  compute the value of ax² :    -1 times  4 = -4",
                  "Step 3.  compute the value of y² :    3 times  3 = 9",
                  "Step 4.  compute the value of ax² + y² :    -4 + 9 = 5",
                  "Step 5.  now add ax² + y² to c:    5 + 1 = 6"}},
        StepCase{"squares", 19, false, -2, 3, 2, -2, 1, -9,
                 {"Step 1.  compute the value of x² :    -2 times  -2 = 4",
                  "Step 2.  compute the value of ax² :    2 times  4 = 8",
                  "Step 3.  compute the value of by² :    -2 times  9 = -18",
                  "Step 4.  now add ax² to by² :    8 + -18 = -10",
                  "Step 5.  now add ax² to by² to c:    -10 + 1 = -9"}},
        StepCase{"cubes_a1_b1_c0", 20, false, -2, 3, 1, 1, 0, 19,
                 {"Step 1.  compute the value of x³ :    -2 x -2 x -2 = -8",
                  "Step 2.  compute the value of y³ :    3 x 3 x 3 = 27",
                  "Step 3.  compute the value of x³ + y³ :    -8 + 27 = 19"}},
        StepCase{"cubes_a1", 20, false, -2, 3, 1, -1, 1, -34,
                 {"Step 1.  compute the value of x³ :    -2 x -2 x -2 = -8",
                  "Step 2.  compute the value of y³ :    3 x 3 x 3 = 27",
                  "Step 3.  compute the value of by³ :    -1 times  27 = -27",
                  "Step 4.  now add x³ to by³:    -8 + -27 = -35",
                  "Step 5.  now add x³ + by³ to c:    -35 + 1 = -34"}},
        StepCase{"cubes_b1", 20, false, -1, 2, 2, 1, -1, 5,
                 {"Step 1.  compute the value of x³ :    -1 x -1 x -1 = -1",
                  "Step 2.  compute the value of ax³ :    2 times  -1 = -2",
                  "Step 3.  compute the value of y³ :    2 x 2 x 2 = 8",
                  "Step 4.  compute the value of ax³ + y³ :    -2 + 8 = 6",
                  "Step 5.  now add ax³ + y³ to c:    6 + -1 = 5"}},
        StepCase{"cubes_c0", 20, false, -1, 2, -2, 2, 0, 18,
                 {"Step 1.  compute the value of x³ :    -1 x -1 x -1 = -1",
                  "Step 2.  compute the value of ax³ :    -2 times  -1 = 2",
                  "Step 3.  compute the value of by³ :    2 times  8 = 16",
                  "Step 4.  now add ax³ to by³ :    2 + 16 = 18"}},
        StepCase{"abs_cubes_a1_b1", 21, false, -2, -1, 1, 1, 1, 10,
                 {"Step 1.  compute the value of |x³| :    |-2 x -2 x -2| = 8",
                  "Step 2.  compute the value of |y³| :    |-1 x -1 x -1| = 1",
                  "Step 3.  compute the value of |x³| + |y³| :    8 + 1 = 9",
                  "Step 4.  now add |x³| + |y³| to c:    9 + 1 = 10"}},
        StepCase{"abs_cubes_a1_c0", 21, false, -2, -1, 1, -2, 0, 6,
                 {"Step 1.  compute the value of |x³| :    |-2 x -2 x -2| = 8",
                  "Step 2.  compute the value of |y³| :    |-1 x -1 x -1| = 1",
                  "Step 3.  compute the value of b|y³| :    -2 times  1 = -2",
                  "Step 4.  now add |x³| to b|y³|:    8 + -2 = 6"}},
        StepCase{"abs_cubes_b1", 21, false, -2, 3, -1, 1, -1, 18,
                 {"Step 1.  compute the value of |x³| :    |-2 x -2 x -2| = 8",
                  "Step 2.  compute the value of a|x³| :    -1 times  8 = -8",
                  "Step 3.  compute the value of |y³| :    |3 x 3 x 3| = 27",
                  "Step 4.  compute the value of a|x³| + |y³| :    -8 + 27 = 19",
                  "Step 5.  now add a|x³| + |y³| to c:    19 + -1 = 18"}},
        StepCase{"abs_cubes_signed_cube_in_bars", 21, false, -2, -3, 2, -1, 1, -10,
                 {"Step 1.  compute the value of |x³| :    |-2 x -2 x -2| = 8",
                  "Step 2.  compute the value of a|x³| :    2 times  8 = 16",
                  "Step 3.  compute the value of b|y³| :    -1 times  |-27| = -27",
                  "Step 4.  now add a|x³| to b|y³| :    16 + -27 = -11",
                  "Step 5.  now add a|x³| to b|y³| to c:    -11 + 1 = -10"}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });
// clang-format on

// The formula ways: the formula line first, every other line one further down, and the
// blanks and colons that differ for functions 1 to 4. Figure Formula and Calculate with
// column 5 reads x from square 4 and y from square 12.
class FormulaWaySteps : public ::testing::TestWithParam<StepCase> {};

// Runs the same kind of rows through figure_formula_way at column 5. Each row's lines are already
// written with the shifted numbering, starting at Step 2.
TEST_P(FormulaWaySteps, NamesTheFormulaThenShiftsTheLines) {
    const StepCase& c = GetParam();
    Problem p = problem_for(c, 5);
    // The formula line echoes formula_text verbatim, so a fixed text makes that first line
    // predictable.
    p.formula_text = "z = some formula";
    const SolutionSteps steps = solution_steps(p, figure_formula_way);
    Lines expected{"Step 1.  determine the correct formula: z = some formula"};
    // The expected list is the formula line followed by the row's own lines, unchanged; a row's
    // first line therefore has to be its Step 2.
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(steps.lines, expected);
    EXPECT_EQ(steps.z, c.z);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ShiftAndDifferences, FormulaWaySteps,
    ::testing::Values(
        StepCase{"max_a1", 1, false, 2, 5, 1, 0, 0, 5,
                 {"Step 2.  5 is the maximum (largest) of 2 and 5"}},
        StepCase{"min_a3_names_the_minimum", 1, true, 2, 5, 3, 0, 0, 6,
                 {"Step 2.  2 is the minimum (smallest) of 2 and 5",
                  "Step 3.   compute 3 times 2 = 6"}},
        StepCase{"abs_max", 2, false, -4, 3, 1, 0, 0, 4,
                 {"Step 2.  compute the absolute value of -4 = 4",
                  "Step 3.  compute the absolute value of 3 = 3",
                  "Step 4.  4 is the maximum (largest) of 4 and 3"}},
        StepCase{"average_even", 3, false, -3, 7, 0, 0, 0, 2,
                 {"Step 2.   compute the sum of -3 and 7 = 4",
                  "Step 3.   divide the sum by two 4/2 = 2"}},
        StepCase{"average_odd", 3, false, -7, 0, -2, 0, 0, -5,
                 {"Step 2.   compute the sum of -7 and 0 = -7",
                  "Step 3.   divide the sum by two, drop remainder -7/2 = -3",
                  "Step 4.   compute -2 plus -3 = -5"}},
        StepCase{"abs_average_even", 4, false, -3, 5, 0, 0, 0, 4,
                 {"Step 2.  compute the absolute value of -3 = 3",
                  "Step 3.  compute the absolute value of 5 = 5",
                  "Step 4.  compute the sum of 3 and 5 = 8",
                  "Step 5.  divide the sum by two 8/2 = 4"}},
        StepCase{"abs_average_odd_fills_six", 4, false, -4, 7, 3, 0, 0, 8,
                 {"Step 2.  compute the absolute value of -4 = 4",
                  "Step 3.  compute the absolute value of 7 = 7",
                  "Step 4.  compute the sum of 4 and 7 = 11",
                  "Step 5.  divide the sum by two, drop remainder:  11/2 = 5",
                  "Step 6.   compute 3 plus 5 = 8"}},
        StepCase{"x_over_y_exact_a2", 5, false, 8, 2, 2, 0, 0, 8,
                 {"Step 2.  compute 8/2 = 4", "Step 3.   compute 2 times 4 = 8"}},
        StepCase{"ay_b_a1_b0", 7, true, 9, -6, 1, 0, 0, -6,
                 {"Step 2.  take the value of y:    -6"}},
        StepCase{"abs_y_cubed_over_x", 14, true, -4, -2, -1, 0, 0, 2,
                 {"Step 2.  compute the value of y³ :    -2 x -2 x -2 = -8",
                  "Step 3.  compute the absolute value of y³ :   |-8| = 8",
                  "Step 4.  compute  |y³|/x :   8/-4 = -2", "Step 5.   compute -1 times -2 = 2"}},
        StepCase{"abs_linear_fills_six", 18, false, -3, 5, 2, 1, -1, 10,
                 {"Step 2.   compute the absolute value of -3 = 3",
                  "Step 3.  compute the value of a|x|:    2 times  3 = 6",
                  "Step 4.   compute the absolute value of 5 = 5",
                  "Step 5.  compute the value of a|x| + |y|:    6 + 5 = 11",
                  "Step 6.  now add a|x| + |y| to c:    11 + -1 = 10"}},
        StepCase{"abs_cubes_fills_six", 21, false, -2, -3, 2, -1, 1, -10,
                 {"Step 2.  compute the value of |x³| :    |-2 x -2 x -2| = 8",
                  "Step 3.  compute the value of a|x³| :    2 times  8 = 16",
                  "Step 4.  compute the value of b|y³| :    -1 times  |-27| = -27",
                  "Step 5.  now add a|x³| to b|y³| :    16 + -27 = -11",
                  "Step 6.  now add a|x³| to b|y³| to c:    -11 + 1 = -10"}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(SolutionSteps, ChooseFormulaWorksColumnOneAndItsZ) {
    // Column 1 holds (-7, 2) with z = 3 + trunc(-5/2) = 1; the asked column and the
    // recorded answer belong to another column and must not be read.
    Problem p = problem_with(3, false, 1, -7, 2, 1);
    // The three assignments below put the asked column at 6 and the recorded answer at 40, away
    // from column 1. If Choose Formula read problem_column or correct_answer, the lines or z would
    // change. Column 6 still holds filler 65, 75, 85. Worked value: -7 + 2 = -5, -5/2 truncates to
    // -2, and 3 + -2 = 1.
    p.param_a = 3;
    p.problem_column = 6;
    p.correct_answer = 40;
    // The text is echoed as is, spacing and trailing blank included, so the expected first line
    // must copy it character for character.
    p.formula_text = "z = 3  + ((x + y)/2), drop remainder) ";
    // choose_formula_way uses column 1 whatever problem_column says, as the expected lines show.
    const SolutionSteps steps = solution_steps(p, choose_formula_way);
    // The result is 1, the column-1 value, not the decoy 40.
    EXPECT_EQ(steps.z, 1);
    EXPECT_EQ(steps.lines, (Lines{
                               "Step 1.  determine the correct formula: z = 3  + ((x + y)/2), "
                               "drop remainder) ",
                               "Step 2.   compute the sum of -7 and 2 = -5",
                               "Step 3.   divide the sum by two, drop remainder -5/2 = -2",
                               "Step 4.   compute 3 plus -2 = 1",
                           }));
}

// Every column position is tried in turn. Because the filler differs per column, reading any
// neighbour instead of the asked column would change the numbers in the line.
TEST(SolutionSteps, CalculateValueAndFigureFormulaReadTheAskedColumn) {
    for (int column = 1; column <= table_columns; ++column) {
        // Function 10 in the first form with a = 1 and b = 0 reduces to a single xy product: -3
        // times 4 = -12.
        Problem p = problem_with(10, false, column, -3, 4, -12);
        p.param_a = 1;
        p.param_b = 0;
        // At the fixed parameters and values above, Calculate Value must give exactly that one
        // line, with nothing added for a or b.
        EXPECT_EQ(solution_steps(p, calculate_value_way).lines,
                  Lines{"Step 1.  compute the value of xy:    -3 times  4 = -12"})
            << "column " << column;
        // For the formula way only the second line is compared. The first line is the formula
        // line, built from a default formula_text that this test never sets.
        EXPECT_EQ(solution_steps(p, figure_formula_way).lines.at(1),
                  "Step 2.  compute the value of xy:    -3 times  4 = -12")
            << "column " << column;
    }
}

// Column 2 holds y = 0 for the division x/y of function 5. The expected line shows 7/1 = 7, so the
// walkthrough divides by 1 wherever the stored divisor is zero.
TEST(SolutionSteps, AZeroDivisorIsReadAsTheOneTheTableShows) {
    Problem p = problem_with(5, false, 2, 7, 0, 7);
    p.param_a = 1;
    EXPECT_EQ(solution_steps(p, calculate_value_way).lines, Lines{"Step 1.  compute 7/1 = 7"});
}

// ---- Property check over random problems in the game's ranges ----

int nonzero_draw(Random& r, int limit) {
    // Drawing over -limit..limit-1 and moving every non-negative draw up by one gives each value
    // in -limit..-1 and 1..limit, never 0. For limit 2, the draws -2, -1, 0, 1 become -2, -1, 1,
    // 2.
    const int v = random_integer(r, -limit, limit - 1);
    return v > -1 ? v + 1 : v;
}

// z of the function in its first or second form, from the tests' own formulas.
int reference_z(const Problem& p, bool second, int x, int y) {
    // z comes from the support oracle rather than from solution_steps, so the property tests
    // compare the walkthrough against a separate computation.
    return testing::oracle_z(testing::oracle_variant_code(p.function_number, second), p.param_a,
                             p.param_b, p.param_c, x, y);
}

// A problem as the game could make it: values in the standard ranges, the cubed variables
// in the small ranges, zero divisors shown as 1, parameters from their draws (a is often 1
// or 0, as outside level 21).
Problem random_problem(Random& r) {
    // Any of the 21 functions, in either form, with equal chance.
    const int function = random_integer(r, 1, 21);
    const bool second = random_integer(r, 0, 1) == 1;
    Problem p;
    p.function_number = function;
    p.function_code = 100 + function;
    set_form(p, second);
    // One coin decides whether a takes its plain value, 1 or 0 depending on the function, or a
    // drawn one.
    const bool plain_a = random_integer(r, 0, 1) == 0;
    // Functions 1, 2, 5, 6 and 12 to 14 use a as a factor, as the tables above show. It is 1 half
    // the time and otherwise a nonzero draw in -4..4.
    if (function <= 2 || function == 5 || function == 6 || (function >= 12 && function <= 14)) {
        p.param_a = plain_a ? 1 : nonzero_draw(r, 4);
    } else if (function <= 4) {
        // For functions 3 and 4, a is added to the average ("compute -2 plus -3"). It is 0 half
        // the time and otherwise drawn from -4..4, where 0 can come up again.
        p.param_a = plain_a ? 0 : random_integer(r, -4, 4);
    } else {
        // Functions 7 to 21 draw a nonzero a in -2..2. Functions 7 to 16 also draw b in -2..2,
        // where 0 is allowed.
        p.param_a = nonzero_draw(r, 2);
        if (function <= 16) p.param_b = random_integer(r, -2, 2);
    }
    // Functions 17 to 21 keep the a drawn above and add a nonzero b in -2..2 and a c in -1..1. The
    // b drawn here replaces none, because the b branch above only runs up to 16.
    if (function >= 17) {
        p.param_b = nonzero_draw(r, 2);
        p.param_c = random_integer(r, -1, 1);
    }
    // The cubed variable gets the narrower range -5..5. That is x in the first form and y in the
    // second for functions 13 to 16, and both for 20 and 21.
    const bool small_x = (function >= 13 && function <= 16 && !second) || function >= 20;
    const bool small_y = (function >= 13 && function <= 16 && second) || function >= 20;
    for (int k = 0; k < table_columns; ++k) {
        // The ranges are -9..9, or -5..5 for a cubed variable. The adjustments below can move a
        // value outside them.
        int x = random_integer(r, small_x ? -5 : -9, small_x ? 5 : 9);
        int y = random_integer(r, small_y ? -5 : -9, small_y ? 5 : 9);
        // The variant code is the same for every column; computing it inside the loop only repeats
        // the lookup.
        const int code = testing::oracle_variant_code(function, second);
        // A zero divisor is stored as 1 before z is computed, so the table, the oracle and the
        // walkthrough all divide by the same 1.
        if (testing::oracle_divides_by_y(code) && y == 0) y = 1;
        if (testing::oracle_divides_by_x(code) && x == 0) x = 1;
        // For functions 1 and 2 this keeps |x| and |y| apart. For example, x = 3 and y = -3 become
        // y = 7, which can lift y up to 19.
        if (function <= 2 && std::abs(x) == std::abs(y)) y += 10;
        const auto i = static_cast<std::size_t>(k);
        p.x_values[i] = x;
        p.y_values[i] = y;
        // z is computed after every adjustment, from the final x and y of this column.
        p.z_values[i] = reference_z(p, second, x, y);
    }
    // Any column may be asked. correct_answer is copied from it so that check_walkthrough can
    // compare the last value against it.
    p.problem_column = random_integer(r, 1, table_columns);
    p.correct_answer = p.z_values[static_cast<std::size_t>(p.problem_column - 1)];
    // A fixed formula_text lets check_walkthrough demand the exact formula line.
    p.formula_text = "z = the formula";
    return p;
}

// Every group passed here matches -?\d+, so std::stoi always finds a number in it.
int number(const std::ssub_match& m) {
    return std::stoi(m.str());
}

// The value a computation line arrives at, after checking the arithmetic it states; empty
// when the line has no shape the walkthrough uses, so an unknown text fails the check.
std::optional<int> checked_result(const std::string& text, std::string& fault) {
    // Each pattern describes one kind of computation line, matched against the text after "Step
    // N.". The first that matches decides how the line is checked. Only the comparison pattern is
    // anchored at the start, and it requires the leading blanks that follow the head.
    static const std::regex comparison(
        R"(^ +(-?\d+) is the (maximum|minimum) \((?:largest|smallest)\) of (-?\d+) and (-?\d+)$)");
    // The bar before the operand is optional. It covers both "|-27| = 27" and a plain "-12 = 12".
    static const std::regex absolute(R"(absolute value of.*[ |](-?\d+)\|? = (-?\d+)$)");
    // Groups 1 and 5 capture optional opening and closing bars, so "|-2 x -2 x -2| = 8" and "-2 x
    // -2 x -2 = -8" both match.
    static const std::regex cube(R"((\|?)(-?\d+) x (-?\d+) x (-?\d+)(\|?) = (-?\d+)$)");
    // An optional bar before the second factor marks an absolute value, as in "-1 times  |-27| =
    // -27".
    static const std::regex times(R"((-?\d+) times +(\|?)(-?\d+)\|? = (-?\d+)$)");
    // The quotient pattern allows the drop-remainder wording between divisor and equals sign, as
    // in "7/2, drop remainder  = 3", and takes the last a/b = q on the line.
    static const std::regex quotient(R"((-?\d+)/(-?\d+)(?:, drop remainder)? += (-?\d+)$)");
    static const std::regex sum(R"((-?\d+) (?:\+|plus|and) (-?\d+) = (-?\d+)$)");
    static const std::regex take(R"(take the value of [xy]:    (-?\d+)$)");
    std::smatch m;
    // A failed check records the fault but still returns the stated result. The caller sees the
    // fault text and stops there. fault is never cleared, so each call needs an empty string.
    const auto expect = [&](bool ok, int result) -> std::optional<int> {
        if (!ok) fault = "arithmetic does not hold";
        return result;
    };
    if (std::regex_search(text, m, comparison)) {
        const int a = number(m[3]), b = number(m[4]);
        const int want = m[2] == "maximum" ? std::max(a, b) : std::min(a, b);
        // For "5 is the maximum (largest) of 2 and 5" the stated 5 must equal max(2, 5).
        return expect(number(m[1]) == want, number(m[1]));
    }
    if (std::regex_search(text, m, absolute)) {
        return expect(number(m[2]) == std::abs(number(m[1])), number(m[2]));
    }
    if (std::regex_search(text, m, cube)) {
        const int v = number(m[2]);
        // With bars the cube's absolute value is expected. For "|-2 x -2 x -2| = 8": v = -2, the
        // cube is -8, and 8 is wanted.
        const int want = m[1] == "|" ? std::abs(v * v * v) : v * v * v;
        // All three factors must be the same number, and the bars must be either both present or
        // both absent.
        return expect(number(m[3]) == v && number(m[4]) == v && number(m[6]) == want &&
                          m[1].str() == m[5].str(),
                      number(m[6]));
    }
    if (std::regex_search(text, m, times)) {
        // For "-1 times  |-27| = -27", b becomes 27 and -1 × 27 = -27 holds.
        const int b = m[2] == "|" ? std::abs(number(m[3])) : number(m[3]);
        return expect(number(m[1]) * b == number(m[4]), number(m[4]));
    }
    if (std::regex_search(text, m, quotient)) {
        const int a = number(m[1]), b = number(m[2]);
        // The wording is searched anywhere in the line, so forms such as "|x³|/y, drop remainder :
        // 27/-5 = -5" count too.
        const bool says_remainder = text.find("drop remainder") != std::string::npos;
        // C++ division truncates toward zero: -7/2 = -3 with remainder -1, so "drop remainder"
        // must appear, while 8/2 must not carry it. b != 0 is tested first, so the short-circuit
        // skips dividing by zero.
        return expect(b != 0 && a / b == number(m[3]) && says_remainder == (a % b != 0),
                      number(m[3]));
    }
    if (std::regex_search(text, m, sum)) {
        return expect(number(m[1]) + number(m[2]) == number(m[3]), number(m[3]));
    }
    // A "take the value of" line states no arithmetic, so its number is returned without any
    // check.
    if (std::regex_search(text, m, take)) return number(m[1]);
    // Any line that matches none of the patterns counts as a fault, so a new wording fails the
    // property tests until a pattern is added.
    fault = "no known shape";
    return std::nullopt;
}

// Every line numbered in order and non-empty, every stated arithmetic right, and the last
// value the z of the way to play (column 1 in Choose Formula).
void check_walkthrough(const Problem& p, int way) {
    // The trace attaches the function, variant, way and parameters to every failure raised inside
    // this call.
    SCOPED_TRACE(::testing::Message()
                 << "function " << p.function_number << " variant " << p.variant_code << " way "
                 << way << " a " << p.param_a << " b " << p.param_b << " c " << p.param_c);
    const SolutionSteps steps = solution_steps(p, way);
    // Choose Formula must arrive at column 1's z; the other ways must arrive at the asked column's
    // recorded answer.
    const int z = way == choose_formula_way ? p.z_values[0] : p.correct_answer;
    ASSERT_FALSE(steps.lines.empty());
    // A walkthrough has between one and six lines.
    ASSERT_LE(steps.lines.size(), 6U);
    EXPECT_EQ(steps.z, z);
    // Both formula ways, Choose Formula and Figure Formula, open with the formula line; only
    // Calculate Value does not.
    const bool formula_way = way != calculate_value_way;
    std::optional<int> last;
    for (std::size_t k = 0; k < steps.lines.size(); ++k) {
        const std::string& line = steps.lines[k];
        const std::string head = "Step " + std::to_string(k + 1) + ".";
        // rfind with position 0 is a prefix test. It demands "Step 1.", "Step 2." and so on,
        // consecutive and in order.
        ASSERT_EQ(line.rfind(head, 0), 0U) << line;
        // At least three characters must follow the head, so a line holding only its number fails.
        ASSERT_GT(line.size(), head.size() + 2) << line;
        // The formula line is compared exactly and carries no arithmetic, so it is skipped by the
        // parser.
        if (formula_way && k == 0) {
            EXPECT_EQ(line, "Step 1.  determine the correct formula: " + p.formula_text);
            continue;
        }
        std::string fault;
        // Every line's result overwrites last, so after the loop it holds the value of the final
        // line.
        last = checked_result(line.substr(head.size()), fault);
        // ASSERT stops at the first bad line. Inside this helper that only returns from the
        // helper, which is why the callers check HasFatalFailure.
        ASSERT_TRUE(fault.empty()) << fault << ": " << line;
    }
    // A walkthrough with only the formula line leaves last empty and fails here.
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(*last, z) << steps.lines.back();
}

TEST(SolutionSteps, RandomProblemsAreNumberedAndArriveAtZ) {
    // A fixed seed makes every run draw the same 4000 problems, so a failure can be reproduced.
    testing::SeededRandom random(20240611);
    for (int round = 0; round < 4000; ++round) {
        const Problem p = random_problem(random);
        // Each problem is checked under all three ways; Choose Formula is judged against column 1.
        for (int way : {calculate_value_way, choose_formula_way, figure_formula_way}) {
            check_walkthrough(p, way);
            // A fatal failure inside check_walkthrough only ends that call. Returning here stops
            // the loop from piling up thousands of repeated failures.
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

// Runs problems made by generate_problem itself rather than by random_problem, so the game's real
// value ranges and parameters are covered.
TEST(SolutionSteps, GeneratedProblemsAreNumberedAndArriveAtZ) {
    testing::SeededRandom random(31);
    std::vector<int> codes;
    // The game codes tried are 101 to 121 and 201 to 222.
    for (int code = 101; code <= 121; ++code) codes.push_back(code);
    for (int code = 201; code <= 222; ++code) codes.push_back(code);
    for (int code : codes) {
        for (int way : {calculate_value_way, choose_formula_way, figure_formula_way}) {
            if (way == choose_formula_way && code < 203) continue;  // offered from level 2 on
            // A fresh state per code and way sets only the game code and the way to play;
            // everything else keeps SharedState's defaults.
            SharedState state;
            state.game_code = code;
            state.way_to_play = way;
            // Forty problems per code and way share one seeded generator, so the whole sequence is
            // reproducible.
            for (int i = 0; i < 40; ++i) {
                check_walkthrough(generate_problem(state, random), way);
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

// Beyond functions 1 to 4, the formula ways change nothing but the numbering.
TEST(SolutionSteps, FigureFormulaShiftsTheCalculateValueLines) {
    // Another fixed seed gives 2000 random problems. Rounds with functions 1 to 4 are skipped, so
    // fewer than 2000 are compared.
    testing::SeededRandom random(77);
    for (int round = 0; round < 2000; ++round) {
        const Problem p = random_problem(random);
        if (p.function_number <= 4) continue;
        const Lines plain = solution_steps(p, calculate_value_way).lines;
        const Lines shifted = solution_steps(p, figure_formula_way).lines;
        // The formula way adds exactly one line, the formula line in front.
        ASSERT_EQ(shifted.size(), plain.size() + 1);
        for (std::size_t k = 0; k < plain.size(); ++k) {
            const std::string old_head = "Step " + std::to_string(k + 1) + ".";
            const std::string new_head = "Step " + std::to_string(k + 2) + ".";
            // Every Calculate Value line must reappear one position later, with only its head
            // renumbered. For example, "Step 1.  compute 8/2 = 4" becomes "Step 2.  compute 8/2 =
            // 4". With at most six lines every number has one digit, so old and new heads have the
            // same length and the spacing after them carries over unchanged.
            EXPECT_EQ(shifted[k + 1], new_head + plain[k].substr(old_head.size()));
        }
    }
}

}  // namespace
}  // namespace varodex
