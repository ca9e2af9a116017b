/*
 * Checks the two steps that build a game's table of eight x,y columns. arrange_table orders the
 * columns by x, breaking ties by y, and moves y values that repeat a column or, for some
 * functions, match x in size. draw_table draws every value from a ScriptedRandom, shuffles the y
 * values among the columns and then arranges them. The draw tests script the source exactly: one
 * draw per x and y of each column but the fourth, then any cube choice and small-range redraws,
 * then the column picks. The pushes must follow the order in which draw_table asks.
 */
#include "game/table_draw.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/case_names.h"
#include "support/fakes.h"

namespace varodex {
namespace {

using varodex::testing::ScriptedRandom;
using Column = std::pair<int, int>;

Table table_of(std::array<int, 8> x, std::array<int, 8> y) {
    Table t;
    t.x_values = x;
    t.y_values = y;
    return t;
}

// Column k as (x, y), so a test can check that a y stayed with its x after the columns moved.
Column column(const Table& t, std::size_t k) {
    return {t.x_values[k], t.y_values[k]};
}

TEST(ArrangeTable, SortsColumnsByXKeepingEachYWithItsX) {
    Table t = table_of({5, -9, 0, 2, -4, 7, -1, 1}, {1, 2, 3, 4, 5, 6, 7, 8});
    arrange_table(t, 3);
    EXPECT_EQ(t.x_values, (std::array<int, 8>{-9, -4, -1, 0, 1, 2, 5, 7}));
    // Each y follows its x: -9 came from column 2 with y 2 and -4 from column 5 with y 5, so the
    // sorted x values -9, -4, -1, 0, 1, 2, 5, 7 carry y 2, 5, 7, 3, 8, 4, 1, 6.
    EXPECT_EQ(t.y_values, (std::array<int, 8>{2, 5, 7, 3, 8, 4, 1, 6}));
}

TEST(ArrangeTable, EqualXValuesGoInAscendingY) {
    Table t = table_of({-9, -9, -2, 0, 3, 3, 6, 6}, {4, -1, 2, 0, 9, 5, 7, 8});
    arrange_table(t, 3);
    // Ties in x go by y, so (-9, 4) and (-9, -1) come out as (-9, -1) and then (-9, 4).
    EXPECT_EQ(column(t, 0), Column(-9, -1));
    EXPECT_EQ(column(t, 1), Column(-9, 4));
    EXPECT_EQ(column(t, 4), Column(3, 5));
    EXPECT_EQ(column(t, 5), Column(3, 9));
    EXPECT_EQ(column(t, 6), Column(6, 7));
    EXPECT_EQ(column(t, 7), Column(6, 8));
}

TEST(ArrangeTable, IdenticalColumnsBecomeNeighbouringYValues) {
    Table t = table_of({-8, -5, -2, 0, 3, 3, 6, 8}, {-9, 1, 2, 0, 4, 4, 7, 9});
    arrange_table(t, 3);
    EXPECT_EQ(column(t, 4), Column(3, 4));
    // The second of the two equal (3, 4) columns has its y raised to 5, so no column repeats.
    EXPECT_EQ(column(t, 5), Column(3, 5));
}

struct MagnitudeCase {
    int function_number;
    Column expected;
};

std::string case_name(const MagnitudeCase& c) {
    using varodex::testing::name_part;
    return "Function" + name_part(c.function_number);
}

void PrintTo(const MagnitudeCase& c, std::ostream* os) {
    *os << case_name(c);
}

class EqualMagnitudes : public ::testing::TestWithParam<MagnitudeCase> {};

TEST_P(EqualMagnitudes, MoveYAwayOnlyForMaximumAndMinimum) {
    Table t = table_of({-5, -4, -2, 0, 1, 3, 6, 8}, {5, 1, 2, 3, -4, 4, 7, 9});
    arrange_table(t, GetParam().function_number);
    // After sorting, column 0 is (-5, 5), with x and y equal in size; the cases expect functions 1
    // and 2 to move y by 10 to 15 and functions 3 and 12 to leave it at 5.
    EXPECT_EQ(column(t, 0), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ArrangeTable, EqualMagnitudes,
                         ::testing::Values(MagnitudeCase{1, {-5, 15}}, MagnitudeCase{2, {-5, 15}},
                                           MagnitudeCase{3, {-5, 5}}, MagnitudeCase{12, {-5, 5}}),
                         varodex::testing::CaseName());

TEST(ArrangeTable, MinusFiveMovesUpUntilItDiffersFromX) {
    // -5 + 10 is 5, as large as x: max and min would still agree, so it goes on to 15.
    Table t = table_of({-8, -5, -2, 0, 1, 3, 5, 8}, {1, -5, 2, 3, 4, 6, -5, 9});
    arrange_table(t, 1);
    EXPECT_EQ(column(t, 1), Column(-5, 15));
    // Column (5, -5) goes the same way: -5 becomes 5, equal to x, and then 15.
    EXPECT_EQ(column(t, 6), Column(5, 15));
}

// Draws for x1, y1, x2, y2, ... (column 4 takes none), each the given value's draw.
std::vector<double> pair_draws(const std::array<int, 8>& x, const std::array<int, 8>& y,
                               const std::array<std::pair<int, int>, 8>& ranges) {
    std::vector<double> draws;
    for (std::size_t k = 0; k < 8; ++k) {
        // Index 3 is the column fixed at 0 in both range tables, and it takes no draw, so none is
        // scripted for it.
        if (k == 3) continue;
        draws.push_back(ScriptedRandom::draw_for(x[k], ranges[k].first, ranges[k].second));
        draws.push_back(ScriptedRandom::draw_for(y[k], ranges[k].first, ranges[k].second));
    }
    return draws;
}

constexpr std::array<std::pair<int, int>, 8> standard = {
    {{-9, -4}, {-9, -4}, {-3, -1}, {0, 0}, {1, 4}, {1, 4}, {5, 9}, {5, 9}}};

TEST(DrawTable, ShufflesTheYValuesAndSkipsTakenPicks) {
    ScriptedRandom random(
        pair_draws({-6, -9, -2, 0, 4, 1, 9, 5}, {-4, -8, -3, 0, 2, 3, 6, 7}, standard));
    // Picks columns 8, 8 (taken), 1, 3, 3 (taken), 2, 4, 5, 7, 6.
    for (int pick : {8, 8, 1, 3, 3, 2, 4, 5, 7, 6}) {
        // Picks are draws over 1..8 named by column number, pushed after the 14 value draws
        // because draw_table asks for them last.
        random.script.push_back(ScriptedRandom::draw_for(pick, 1, 8));
    }
    const Table t = draw_table(3, random);
    // Shuffled y: 7, -4, -3, -8, 0, 2, 6, 3; then sorted by x.
    EXPECT_EQ(t.x_values, (std::array<int, 8>{-9, -6, -2, 0, 1, 4, 5, 9}));
    // The k-th distinct pick gives the k-th y: pick 8 gives 7, pick 1 gives -4 and pick 3 gives
    // -3, so x -9 of column 2 carries -4 and x -6 carries 7.
    EXPECT_EQ(t.y_values, (std::array<int, 8>{-4, 7, -3, -8, 2, 0, 3, 6}));
    // Every scripted draw was used, including the two refused picks.
    EXPECT_TRUE(random.script.empty());
}

TEST(DrawTable, PicksThatRunOutLeaveNoYLostOrRepeated) {
    ScriptedRandom random(
        pair_draws({-6, -9, -2, 0, 4, 1, 9, 5}, {-4, -8, -3, 0, 2, 3, 6, 7}, standard));
    random.fallback = ScriptedRandom::draw_for(2, 1, 8);  // every pick is column 2
    const Table t = draw_table(3, random);
    std::array<int, 8> y = t.y_values;
    // Sorting compares the y values as a set, since this test leaves open where the leftover y
    // values land.
    std::sort(y.begin(), y.end());
    EXPECT_EQ(y, (std::array<int, 8>{-8, -4, -3, 0, 2, 3, 6, 7}));
    // 14 value draws plus exactly 1000 pick draws when every pick after the first is taken, and
    // still no y is lost or repeated.
    EXPECT_EQ(random.draws, 14 + 1000);
}

constexpr std::array<std::pair<int, int>, 8> small = {
    {{-5, -3}, {-5, -3}, {-2, -1}, {0, 0}, {1, 2}, {1, 2}, {3, 5}, {3, 5}}};

// Scripts a redraw of every column but the fourth from the small ranges, in column order.
void push_small(ScriptedRandom& random, const std::array<int, 8>& values) {
    for (std::size_t k = 0; k < 8; ++k) {
        if (k != 3)
            random.script.push_back(
                ScriptedRandom::draw_for(values[k], small[k].first, small[k].second));
    }
}

// Picks 1 to 8 in order leave each y in its own column, so only the sort by x moves anything.
void push_picks_in_order(ScriptedRandom& random) {
    for (int pick = 1; pick <= 8; ++pick)
        random.script.push_back(ScriptedRandom::draw_for(pick, 1, 8));
}

const std::array<int, 8> drawn_x = {-6, -9, -2, 0, 4, 1, 9, 5};
const std::array<int, 8> drawn_y = {-4, -8, -3, 0, 2, 3, 6, 7};
const std::array<int, 8> small_x = {-3, -5, -1, 0, 2, 1, 5, 3};
const std::array<int, 8> small_y = {-5, -3, -2, 0, 1, 2, 4, 3};

TEST(DrawTable, CubedXTakesTheSmallRanges) {
    ScriptedRandom random(pair_draws(drawn_x, drawn_y, standard));
    random.script.push_back(ScriptedRandom::draw_for(1, 1, 2));  // x is cubed
    push_small(random, small_x);
    push_picks_in_order(random);
    // Function 13 makes one extra draw over 1..2 after the standard pairs to choose the cubed
    // variable, then redraws only that variable.
    const Table t = draw_table(13, random);
    EXPECT_TRUE(t.cubes_x_variable);
    EXPECT_EQ(t.x_values, (std::array<int, 8>{-5, -3, -1, 0, 1, 2, 3, 5}));
    // x comes from small_x while y keeps drawn_y: after sorting, -5 carries -8 and 1 carries 3.
    EXPECT_EQ(t.y_values, (std::array<int, 8>{-8, -4, -3, 0, 3, 2, 7, 6}));
}

TEST(DrawTable, CubedYTakesTheSmallRanges) {
    ScriptedRandom random(pair_draws(drawn_x, drawn_y, standard));
    random.script.push_back(ScriptedRandom::draw_for(2, 1, 2));  // y is cubed
    push_small(random, small_y);
    push_picks_in_order(random);
    // Function 15 makes the same choice draw; 2 sends the small ranges to y, so x keeps its
    // standard draw.
    const Table t = draw_table(15, random);
    EXPECT_FALSE(t.cubes_x_variable);
    EXPECT_EQ(t.x_values, (std::array<int, 8>{-9, -6, -2, 0, 1, 4, 5, 9}));
    EXPECT_EQ(t.y_values, (std::array<int, 8>{-3, -5, -2, 0, 2, 1, 3, 4}));
}

TEST(DrawTable, CubesOfBothTakeTheSmallRangesForXThenY) {
    ScriptedRandom random(pair_draws(drawn_x, drawn_y, standard));
    push_small(random, small_x);
    push_small(random, small_y);
    push_picks_in_order(random);
    // Function 20 makes no choice draw and redraws both variables, x first and then y.
    const Table t = draw_table(20, random);
    EXPECT_EQ(t.x_values, (std::array<int, 8>{-5, -3, -1, 0, 1, 2, 3, 5}));
    EXPECT_EQ(t.y_values, (std::array<int, 8>{-3, -5, -2, 0, 2, 1, 3, 4}));
    EXPECT_TRUE(random.script.empty());
}

}  // namespace
}  // namespace varodex
