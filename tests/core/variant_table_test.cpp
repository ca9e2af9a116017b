// The game's variant table checked against the tests' own list of what each variant is.
#include "game/variant_table.h"

#include <gtest/gtest.h>

#include "support/variant_oracle.h"

namespace varodex {
namespace {

using testing::oracle_divides_by_x;
using testing::oracle_divides_by_y;
using testing::oracle_two_forms;
using testing::oracle_variant_code;
using testing::oracle_z;

TEST(VariantTable, EachFunctionAndFormNamesTheOracleCode) {
    for (int function = 1; function <= function_count; ++function) {
        SCOPED_TRACE(function);
        for (const bool second : {false, true}) {
            // A function with one form has code 0 for its second form; any other code must match
            // the oracle.
            const int code = variant_code_for(function, second);
            if (second && !oracle_two_forms(function)) {
                EXPECT_EQ(code, 0);
                continue;
            }
            EXPECT_EQ(code, oracle_variant_code(function, second));
            // Each code names a variant that records its own code, function and form, so variant()
            // and variant_code_for invert each other.
            EXPECT_EQ(variant(code).code, code);
            EXPECT_EQ(variant(code).function_number, function);
            EXPECT_EQ(variant(code).second_form, second);
        }
        EXPECT_EQ(form_draw_of(function) != FormDraw::none, oracle_two_forms(function));
    }
}

// The draw that chooses the form is the one the problem's fields say it is.
TEST(VariantTable, TheFormIsReadFromTheDrawThatChoosesIt) {
    for (int function = 1; function <= function_count; ++function) {
        SCOPED_TRACE(function);
        for (const bool second : {false, true}) {
            Problem p;
            p.function_number = function;
            testing::set_form(p, second);
            // The second form counts only where the function has two, so set_form on a one-form
            // function must still read as the first form.
            EXPECT_EQ(drew_second_form(p, function), second && oracle_two_forms(function));
        }
    }
}

TEST(VariantTable, DivisorsAreThoseOfTheQuotients) {
    for (int code = 1; code <= variant_count; ++code) {
        SCOPED_TRACE(code);
        // A variant the oracle says divides by both is expected to divide by x, because the x
        // check comes first.
        const Divisor expected = oracle_divides_by_x(code)   ? Divisor::x
                                 : oracle_divides_by_y(code) ? Divisor::y
                                                             : Divisor::none;
        EXPECT_EQ(variant(code).divisor, expected);
    }
}

// Every variant over every column value the game can draw and a spread of parameters,
// negative a included (it must not swap maximum and minimum).
TEST(VariantTable, ZAgreesWithTheOracle) {
    for (int code = 1; code <= variant_count; ++code) {
        SCOPED_TRACE(code);
        const Variant& v = variant(code);
        for (int x = -9; x <= 9; ++x) {
            for (int y = -9; y <= 9; ++y) {
                // Columns where the divisor is 0 are skipped, so z is never checked on a division
                // by zero.
                if ((v.divisor == Divisor::x && x == 0) || (v.divisor == Divisor::y && y == 0))
                    continue;
                for (const int a : {-4, -1, 0, 1, 3}) {
                    for (const int b : {-2, 0, 2}) {
                        for (const int c : {-1, 1}) {
                            // Each variant is checked at up to 19 x 19 x 5 x 3 x 2 = 10830 points;
                            // ASSERT stops at the first mismatch instead of reporting thousands.
                            ASSERT_EQ(v.z({a, b, c}, x, y), oracle_z(code, a, b, c, x, y))
                                << "a " << a << " b " << b << " c " << c << " x " << x << " y "
                                << y;
                        }
                    }
                }
            }
        }
    }
}

TEST(VariantTable, OutsideCodesAreNoVariant) {
    // 0, -1 and one past the last code all lie outside 1..variant_count and must give an empty
    // variant whose z is 0.
    for (const int code : {0, -1, variant_count + 1}) {
        EXPECT_EQ(variant(code).code, 0);
        EXPECT_EQ(variant(code).function_number, 0);
        EXPECT_EQ(variant(code).z({1, 1, 1}, 3, 4), 0);
    }
    EXPECT_EQ(variant_code_for(0, false), 0);
    EXPECT_EQ(variant_code_for(function_count + 1, false), 0);
}

TEST(VariantTable, DivideTruncatesTowardZeroAndSaysWhetherARemainderWasDropped) {
    struct Case {
        int dividend, divisor, value;
        bool remainder;
    };
    for (const Case& c :
         {Case{7, 2, 3, true}, Case{-7, 2, -3, true}, Case{7, -2, -3, true}, Case{8, 2, 4, false},
          Case{-729, 9, -81, false}, Case{1, 3, 0, true}, Case{0, -5, 0, false}}) {
        SCOPED_TRACE(::testing::Message() << c.dividend << "/" << c.divisor);
        const Quotient q = divide(c.dividend, c.divisor);
        EXPECT_EQ(q.value, c.value);
        EXPECT_EQ(q.remainder, c.remainder);
    }
}

}  // namespace
}  // namespace varodex
