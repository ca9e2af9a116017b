/*
 * Checks the hint lines that hint_texts builds from a game code, a function code and the
 * coefficients a, b and c. The lines are compared exactly, so labels, blanks and the padding of
 * signs are all fixed. Each suite covers one formula family, with cases named after the game they
 * come from, and gtest names each case by its name field. Some cases first name two candidate
 * formulas, some start with the bare formula and some show a coefficient at once. When a case has
 * fewer distinct hints than slots, its last hint repeats to fill the rest.
 */
#include "game/hint_texts.h"

#include <gtest/gtest.h>

namespace varodex {
namespace {

// One expected case: game_code, code and a to c go straight into hint_texts, and hints holds the
// expected lines in order, hint 1 first.
struct HintCase {
    const char* name;
    int game_code;
    int code;
    int a;
    int b;
    int c;
    std::array<std::string, hint_count> hints;
};

// Prints a failing case by its name only.
void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

class HintTexts : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintTexts, AreExact) {
    const HintCase& h = GetParam();
    const auto hints = hint_texts(h.game_code, h.code, h.a, h.b, h.c);
    // Each slot is checked on its own and reported by its 1-based number, so one wrong line does
    // not hide the others.
    for (std::size_t i = 0; i < hint_count; ++i)
        EXPECT_EQ(hints[i], h.hints[i]) << "hint " << i + 1;
}

// Max and min forms: in practice game 101 all four lines are the same "Hint 1". Game 205 names
// both absolute-value forms before the chosen minimum. At 222 the first line has no "Hint 1:"
// label, and a appears only from hint 3 on, as "a = -3".
INSTANTIATE_TEST_SUITE_P(
    MaxMin, HintTexts,
    ::testing::Values(HintCase{"PracticeRepeatsOneHint",
                               101,
                               1,
                               1,
                               0,
                               0,
                               {"Hint 1: z = Maximum(x,y)", "Hint 1: z = Maximum(x,y)",
                                "Hint 1: z = Maximum(x,y)", "Hint 1: z = Maximum(x,y)"}},
                      HintCase{"AlgebraNamesBothForms",
                               205,
                               4,
                               1,
                               0,
                               0,
                               {"Hint 1:  z = Minimum(|x|,|y|) or z = Maximum(|x|,|y|)",
                                "Hint 2: z = Minimum(|x|,|y|)", "Hint 2: z = Minimum(|x|,|y|)",
                                "Hint 2: z = Minimum(|x|,|y|)"}},
                      HintCase{"SavantorStartsBare",
                               222,
                               2,
                               -3,
                               0,
                               0,
                               {" z = a times the Min(x,y) or z = a times the Max(x,y)",
                                "Hint 2: z = a times the Minimum(x,y)",
                                "Hint 3: z = a times the Minimum(x,y), a = -3",
                                "Hint 3: z = a times the Minimum(x,y), a = -3"}}),
    [](const auto& info) { return info.param.name; });

// Averages: game 210 never gets past its first hint, so all four lines match. At 222 hint 1 ends
// in a blank, and later hints append " , a = 2" after it, with the value unpadded.
INSTANTIATE_TEST_SUITE_P(
    Averages, HintTexts,
    ::testing::Values(
        HintCase{"SecondHintRepeatsTheFirst",
                 210,
                 5,
                 0,
                 0,
                 0,
                 {"Hint 1:   z =  average of x and y, drop remainder",
                  "Hint 1:   z =  average of x and y, drop remainder",
                  "Hint 1:   z =  average of x and y, drop remainder",
                  "Hint 1:   z =  average of x and y, drop remainder"}},
        HintCase{"SavantorAddsA",
                 222,
                 6,
                 2,
                 0,
                 0,
                 {"Hint 1:   z =  a plus the average of |x| and |y|, drop remainder ",
                  "Hint 2:   z =  a plus the average of |x| and |y|, drop remainder , a = 2",
                  "Hint 2:   z =  a plus the average of |x| and |y|, drop remainder , a = 2",
                  "Hint 2:   z =  a plus the average of |x| and |y|, drop remainder , a = 2"}}),
    [](const auto& info) { return info.param.name; });

// Quotients: ² and ³ are part of the expected UTF-8 text. At 222 with code 7, hint 3 appends ", a
// = 3" directly after "drop remainder", with no blank before the comma.
INSTANTIATE_TEST_SUITE_P(
    Quotients, HintTexts,
    ::testing::Values(
        HintCase{"Practice",
                 112,
                 20,
                 1,
                 0,
                 0,
                 {"Hint 1: z = y²/x, drop remainder", "Hint 1: z = y²/x, drop remainder",
                  "Hint 1: z = y²/x, drop remainder", "Hint 1: z = y²/x, drop remainder"}},
        HintCase{
            "AlgebraCubes",
            220,
            21,
            1,
            0,
            0,
            {"Hint 1: z = x³/y or z = y³/x  drop remainder", "Hint 2: z = x³/y, drop remainder",
             "Hint 2: z = x³/y, drop remainder", "Hint 2: z = x³/y, drop remainder"}},
        HintCase{"SavantorFunction5",
                 222,
                 7,
                 3,
                 0,
                 0,
                 {"Hint 1: z = a(x/y) or z = a(y/x)  drop remainder",
                  "Hint 2: z = a(x/y), drop remainder", "Hint 3: z = a(x/y), drop remainder, a = 3",
                  "Hint 3: z = a(x/y), drop remainder, a = 3"}}),
    [](const auto& info) { return info.param.name; });

// Here each value takes two characters, with a blank where a minus sign would stand: a = 2 prints
// "a =  2", a = -2 prints "a = -2" and b = 0 prints "b =  0". Practice game 108 shows a and b by
// hint 3 and then repeats it; algebra game 206 uses all four hints.
INSTANTIATE_TEST_SUITE_P(
    OneVariable, HintTexts,
    ::testing::Values(HintCase{"Practice",
                               108,
                               14,
                               2,
                               0,
                               0,
                               {"Hint 1:   z = a|y| + b", "Hint 2:   z = a|y| + b , a =  2",
                                "Hint 3:   z = a|y| + b , a =  2 , b =  0",
                                "Hint 3:   z = a|y| + b , a =  2 , b =  0"}},
                      HintCase{"AlgebraLevel5Function7",
                               206,
                               11,
                               -2,
                               1,
                               0,
                               {"Hint 1:   z = ax + b or z = ay + b", "Hint 2:   z = ax + b",
                                "Hint 3:   z = ax + b , a = -2",
                                "Hint 4:   z = ax + b , a = -2 , b =  1"}}),
    [](const auto& info) { return info.param.name; });

// Products: in practice game 111, hint 1 already shows a = -1 and hint 2 adds b, after which it
// repeats. Algebra game 215 starts with the bare formula and reveals a and b over hints 2 and 3.
INSTANTIATE_TEST_SUITE_P(Products, HintTexts,
                         ::testing::Values(HintCase{"Practice",
                                                    111,
                                                    18,
                                                    -1,
                                                    -2,
                                                    0,
                                                    {"Hint 1:   z =  a|xy| + b , a = -1",
                                                     "Hint 2:   z =  a|xy| + b , a = -1 , b = -2",
                                                     "Hint 2:   z =  a|xy| + b , a = -1 , b = -2",
                                                     "Hint 2:   z =  a|xy| + b , a = -1 , b = -2"}},
                                           HintCase{"Algebra",
                                                    215,
                                                    17,
                                                    1,
                                                    2,
                                                    0,
                                                    {"Hint 1:   z =  axy + b",
                                                     "Hint 2:   z =  axy + b , a =  1",
                                                     "Hint 3:   z =  axy + b , a =  1 , b =  2",
                                                     "Hint 3:   z =  axy + b , a =  1 , b =  2"}}),
                         [](const auto& info) { return info.param.name; });

// The only family here with a third coefficient: practice game 118 reveals a, b and c over hints 1
// to 3, while at 222 hint 1 is bare and c = -1 first appears in hint 4.
INSTANTIATE_TEST_SUITE_P(
    TwoVariables, HintTexts,
    ::testing::Values(HintCase{"Practice",
                               118,
                               30,
                               2,
                               -1,
                               0,
                               {"Hint 1:   z =  a|x| + b|y| + c , a =  2",
                                "Hint 2:   z =  a|x| + b|y| + c , a =  2 , b = -1",
                                "Hint 3:   z =  a|x| + b|y| + c , a =  2 , b = -1 , c =  0",
                                "Hint 3:   z =  a|x| + b|y| + c , a =  2 , b = -1 , c =  0"}},
                      HintCase{
                          "Savantor",
                          222,
                          32,
                          -2,
                          1,
                          -1,
                          {"Hint 1:   z = ax³ + by³ + c", "Hint 2:   z = ax³ + by³ + c , a = -2",
                           "Hint 3:   z = ax³ + by³ + c , a = -2 , b =  1",
                           "Hint 4:   z = ax³ + by³ + c , a = -2 , b =  1 , c = -1"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace varodex
