// What each variant computes, written out once more for the tests in plain integer arithmetic
// and plain lists, apart from the game's own variant table, so that the two can be checked
// against each other.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/problem.h"

namespace varodex::testing {

// z of variant code 1..33 (C++ division drops the remainder toward zero).
inline int oracle_z(int code, int a, int b, int c, int x, int y) {
    const int ax = std::abs(x), ay = std::abs(y);
    switch (code) {
        case 1: return a * std::max(x, y);
        case 2: return a * std::min(x, y);
        case 3: return a * std::max(ax, ay);
        case 4: return a * std::min(ax, ay);
        case 5: return a + (x + y) / 2;
        case 6: return a + (ax + ay) / 2;
        case 7: return a * (x / y);
        case 8: return a * (y / x);
        case 9: return a * (ax / y);
        case 10: return a * (ay / x);
        case 11: return a * x + b;
        case 12: return a * y + b;
        case 13: return a * ax + b;
        case 14: return a * ay + b;
        case 15: return a * x * x + b;
        case 16: return a * y * y + b;
        case 17: return a * x * y + b;
        case 18: return a * ax * ay + b;
        case 19: return a * (x * x / y);
        case 20: return a * (y * y / x);
        case 21: return a * (x * x * x / y);
        case 22: return a * (y * y * y / x);
        case 23: return a * (ax * ax * ax / y);
        case 24: return a * (ay * ay * ay / x);
        case 25: return a * x * x * x + b;
        case 26: return a * y * y * y + b;
        case 27: return a * ax * ax * ax + b;
        case 28: return a * ay * ay * ay + b;
        case 29: return a * x + b * y + c;
        case 30: return a * ax + b * ay + c;
        case 31: return a * x * x + b * y * y + c;
        case 32: return a * x * x * x + b * y * y * y + c;
        case 33: return a * ax * ax * ax + b * ay * ay * ay + c;
        default: ADD_FAILURE() << "no variant " << code; return 0;
    }
}

inline bool oracle_divides_by_x(int code) {
    return code == 8 || code == 10 || code == 20 || code == 22 || code == 24;
}
inline bool oracle_divides_by_y(int code) {
    return code == 7 || code == 9 || code == 19 || code == 21 || code == 23;
}

// The functions with a second form (minimum, y/x, ay + b, ...).
inline bool oracle_two_forms(int function) {
    return function <= 2 || (function >= 5 && function <= 9) || (function >= 12 && function <= 16);
}

// The first variant code of function 1..21; its second form, if any, is the next code.
inline int oracle_first_code(int function) {
    constexpr std::array<int, 21> first = {1,  3,  5,  6,  7,  9,  11, 13, 15, 17, 18,
                                           19, 21, 23, 25, 27, 29, 30, 31, 32, 33};
    return first.at(static_cast<std::size_t>(function - 1));
}

inline int oracle_variant_code(int function, bool second) {
    return oracle_first_code(function) + (second && oracle_two_forms(function) ? 1 : 0);
}

// Sets the one field that chooses the form of this function, leaving the others as drawn.
inline void set_form(Problem& problem, bool second) {
    switch (problem.function_number) {
        case 1:
        case 2:
        case 5:
        case 6:
        case 12: problem.variant_pick = second ? 1 : 0; break;
        case 7:
        case 8:
        case 9: problem.uses_x_variable = !second; break;
        case 13:
        case 14:
        case 15:
        case 16: problem.cubes_x_variable = !second; break;
        default: break;
    }
}

}  // namespace varodex::testing
