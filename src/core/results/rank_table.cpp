// Turns a score into one of the eight ranks on the ladder of its kind of game.
#include "results/rank_table.h"

#include <array>
#include <cstddef>

namespace varodex {

namespace {

// One row per rank. It holds the threshold and caption for each ladder, and the lowercase word
// that promotion checks and the summary's panel use.
struct Rung {
    int ten_problem_threshold;
    int time_trial_threshold;
    std::string ten_problem_text;
    std::string time_trial_text;
    std::string word;
};

// The rows are indexed by rank, and both threshold columns rise with the index. rank_of depends on
// that order.
const std::array<Rung, rank_count> rungs = {{
    {0, 0, "   0   NOVICE", "   0   NOVICE", "novice"},
    {800, 150, "  800   LEARNER", "  150   LEARNER", "player"},
    {900, 300, "  900   VETERAN", "  300   VETERAN", "veteran"},
    {1000, 450, "  1000   CALCULATOR", "    450   CALCULATOR", "calculator"},
    {1100, 600, "  1100   MATH PRO", "    600   MATH PRO", "math pro"},
    {1150, 750, "  1150   MATH WHIZ", "    750   MATH WHIZ", "math whiz"},
    {1200, 1000, "  1200   MATH GENIUS", "  1000   MATH GENIUS", "math genius"},
    {1230, 1250, "  1230   SAVANTOR", "  1250   SAVANTOR", "Savantor"},
}};

// The rank is clamped to 0..top_rank, so -1 reads as the first row and any rank above the top
// reads as the top row.
const Rung& rung(int rank) {
    if (rank < 0) rank = 0;
    if (rank > top_rank) rank = top_rank;
    return rungs[static_cast<std::size_t>(rank)];
}

}  // namespace

int rank_threshold(Ladder ladder, int rank) {
    const Rung& r = rung(rank);
    return ladder == Ladder::time_trial ? r.time_trial_threshold : r.ten_problem_threshold;
}

// Searches downward and returns the first threshold the value reaches. A ten-problem 1120 fails
// 1230, 1200 and 1150 and meets 1100, giving rank 4. A time-trial 449 meets 300 and gives rank 2.
// Anything below the rank-1 threshold, negatives included, gives 0.
int rank_of(double value, Ladder ladder) {
    for (int rank = top_rank; rank > 0; --rank) {
        if (value >= rank_threshold(ladder, rank)) return rank;
    }
    return 0;
}

const std::string& ladder_text(Ladder ladder, int rank) {
    const Rung& r = rung(rank);
    return ladder == Ladder::time_trial ? r.time_trial_text : r.ten_problem_text;
}

const std::string& rank_word(int rank) {
    return rung(rank).word;
}

}  // namespace varodex
