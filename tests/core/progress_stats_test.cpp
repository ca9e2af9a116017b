/*
 * Builds record files as text, one game per line: quoted name and date, game code, #TRUE# or
 * #FALSE# for a time trial, score, the field 30 and the way to play. It then checks what
 * progress_stats_of_text and read_progress_stats make of that text. digest reduces each
 * PlayerStats to one line, so a parameterized case states every figure in the report's order,
 * along with the count of damaged lines. Separate tests check the per-game promotion marks and
 * histories, the date span of the whole class, the name helpers, and reading a real file in a
 * temporary folder, with failures shown through errno values.
 */
#include "report/progress_stats.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace varodex {
namespace {

// One record line, CR LF ended.
std::string line(const std::string& name, const std::string& date, int code, bool trial, int score,
                 int way = 0) {
    // Gives lines such as "\"Jo\",\"12-09-2026\",203,#FALSE#,1080,30,2\r\n", always well formed,
    // so a damaged line in a case has to be written out by hand.
    return "\"" + name + "\",\"" + date + "\"," + std::to_string(code) +
           (trial ? ",#TRUE#," : ",#FALSE#,") + std::to_string(score) + ",30," +
           std::to_string(way) + "\r\n";
}

// One line per score, all with the same name, game code, kind, way and date, in the order given.
std::string games(const std::string& name, int code, bool trial, const std::vector<int>& scores,
                  int way = 0, const std::string& date = "03-02-2026") {
    std::string text;
    for (int score : scores) text += line(name, date, code, trial, score, way);
    return text;
}

// One decimal place, so an average of 7999 / 10 reads "799.9".
std::string fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// "-" marks a kind with no games. Otherwise, for example, "3 best 1080 r3 avg 980.0/3 r2 in 203/2"
// means three games, a best of 1080 at rank 3, an average of (1080 + 900 + 960) / 3 = 980 over the
// 3 recent games at rank 2, and the latest game 203 in way 2. " promoted n" is added only when n
// is positive.
std::string kind_digest(const KindStats& kind) {
    if (kind.games == 0) return "-";
    return std::to_string(kind.games) + " best " + std::to_string(kind.best) + " r" +
           std::to_string(kind.best_rank) + " avg " + fixed(kind.recent_average) + "/" +
           std::to_string(kind.recent_games) + " r" + std::to_string(kind.average_rank) + " in " +
           std::to_string(kind.latest_game_code) + "/" + std::to_string(kind.latest_way_to_play) +
           (kind.promotions > 0 ? " promoted " + std::to_string(kind.promotions) : "");
}

// A player's figures in one line, so that a case states them all at once.
std::string digest(const PlayerStats& p) {
    std::string text = p.name + ": " + std::to_string(p.games) + " " + day_text(p.first_day) +
                       ".." + day_text(p.last_day) + " | TP " + kind_digest(p.ten_problem) +
                       " | TT " + kind_digest(p.time_trial) + " | ";
    // highest_algebra is empty for a player with no algebra game; otherwise its level and way are
    // shown, game 203 giving "L2".
    if (p.highest_algebra)
        text += "L" + std::to_string(p.highest_algebra->level) + " w" +
                std::to_string(p.highest_algebra->way_to_play);
    else
        text += "no algebra";
    return text;
}

// what becomes the test name, players holds digests in report order, and damaged defaults to 0 for
// cases without damaged lines.
struct StatsCase {
    const char* what;
    std::string records;
    std::vector<std::string> players;  // digests, in the report's order
    long long damaged = 0;
};

class ProgressStats : public ::testing::TestWithParam<StatsCase> {};

TEST_P(ProgressStats, GivesEachPlayersFigures) {
    const StatsCase& c = GetParam();
    const ClassStats stats = progress_stats_of_text(c.records);
    std::vector<std::string> got;
    for (const PlayerStats& p : stats.players) got.push_back(digest(p));
    EXPECT_EQ(got, c.players);
    EXPECT_EQ(stats.damaged_lines, c.damaged);
}

// Long enough that a line carrying it is counted as damaged in the damaged_lines case.
const std::string long_name(5000, 'x');

// In several_players, Zoë's "L21 w0" comes from the Windows-1252 line of game 222, not from the
// later 221 game. In damaged_lines the six are the short line, #YES#, the line of blanks, the
// one-digit month and day, the long name and the eleven-digit score, which leaves Kim's 900 and
// 1000 at an average of 950. In a_promotion the last ten after twelve games are 8 × 850 + 2 × 1400
// = 9600, giving 960.0. The low edges give rank 1 from 800 (TP) and 150 (TT); the high edges give
// rank 7 from 1230 (TP) and 1250 (TT).
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ProgressStats,
    ::testing::Values(
        StatsCase{"no_records", "", {}},
        StatsCase{"one_player",
                  line("Jo Smith", "12-09-2026", 203, false, 1080, 2) +
                      line("Jo Smith", "12-10-2026", 203, false, 900, 2) +
                      line("Jo Smith", "01-05-2027", 203, false, 960, 2),
                  {"Jo Smith: 3 12-09-2026..01-05-2027 | TP 3 best 1080 r3 avg 980.0/3 r2 in "
                   "203/2 | TT - | L2 w2"}},
        // Sorted letter case aside; names that differ only in case are two players; a line
        // in Windows-1252 belongs to the same player as the UTF-8 lines.
        StatsCase{"several_players",
                  line("bob", "05-01-2026", 101, false, 700) +
                      line("Ann", "05-02-2026", 101, true, 300) +
                      line("ann", "05-03-2026", 101, false, 100) +
                      line("Zo\xC3\xAB", "05-04-2026", 221, false, 850, 1) +
                      line("Zo\xEB", "05-05-2026", 222, false, 800, 0) +
                      line("Zo\xC3\xAB", "05-06-2026", 221, false, 1000, 2),
                  {"Ann: 1 05-02-2026..05-02-2026 | TP - | TT 1 best 300 r2 avg 300.0/1 r2 in "
                   "101/0 | no algebra",
                   "ann: 1 05-03-2026..05-03-2026 | TP 1 best 100 r0 avg 100.0/1 r0 in 101/0 | "
                   "TT - | no algebra",
                   "bob: 1 05-01-2026..05-01-2026 | TP 1 best 700 r0 avg 700.0/1 r0 in 101/0 | "
                   "TT - | no algebra",
                   "Zo\xC3\xAB: 3 05-04-2026..05-06-2026 | TP 3 best 1000 r3 avg 1000.0/1 r3 in "
                   "221/2 | TT - | L21 w0"}},
        // Damaged lines are passed over and counted; an empty line is neither.
        StatsCase{"damaged_lines",
                  line("Kim", "02-01-2026", 105, false, 900) + "\"Kim\",\"02-01-2026\",105\r\n" +
                      "\"Kim\",\"02-01-2026\",105,#YES#,900,30,0\r\n" + "\r\n" + "   \r\n" +
                      "\"Kim\",\"2-1-2026\",105,#FALSE#,900,30,0\r\n" + "\"" + long_name +
                      "\",\"02-01-2026\",105,#FALSE#,900,30,0\r\n" +
                      line("Kim", "02-02-2026", 105, false, 1000) +
                      "\"Kim\",\"02-03-2026\",105,#FALSE#,99999999999,30,0",
                  {"Kim: 2 02-01-2026..02-02-2026 | TP 2 best 1000 r3 avg 950.0/2 r2 in 105/0 | "
                   "TT - | no algebra"},
                  6},
        // The eleventh game lifts the average of the last ten from 850 (LEARNER) to 905
        // (VETERAN); the twelfth climbs no further rank.
        StatsCase{"a_promotion",
                  games("Lee", 204, false,
                        {850, 850, 850, 850, 850, 850, 850, 850, 850, 850, 1400, 1400}),
                  {"Lee: 12 03-02-2026..03-02-2026 | TP 12 best 1400 r7 avg 960.0/10 r2 in 204/0 "
                   "promoted 1 | TT - | L3 w0"}},
        // Ten games are never a promotion, however they climb.
        StatsCase{"no_promotion_within_ten_games",
                  games("Lee", 204, false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1250}),
                  {"Lee: 10 03-02-2026..03-02-2026 | TP 10 best 1250 r7 avg 125.0/10 r0 in 204/0 "
                   "| TT - | L3 w0"}},
        // The edges of the four ladders the summary shows: the game's score and the average,
        // each on the Ten Problem and on the Time Trial ladder.
        StatsCase{"ladder_edges_low",
                  games("Max", 110, false, {799}) + games("Max", 110, true, {149}) +
                      games("Pat", 110, false, {800, 800, 800, 800, 800, 800, 800, 800, 800, 799}) +
                      games("Pat", 110, true, {150, 149}),
                  {"Max: 2 03-02-2026..03-02-2026 | TP 1 best 799 r0 avg 799.0/1 r0 in 110/0 | "
                   "TT 1 best 149 r0 avg 149.0/1 r0 in 110/0 | no algebra",
                   "Pat: 12 03-02-2026..03-02-2026 | TP 10 best 800 r1 avg 799.9/10 r0 in 110/0 | "
                   "TT 2 best 150 r1 avg 149.5/2 r0 in 110/0 | no algebra"}},
        StatsCase{"ladder_edges_high",
                  games("Max", 201, false, {1229, 1231}) + games("Max", 201, true, {1249, 1250}) +
                      games("Pat", 222, false, {1230}, 2) + games("Pat", 222, true, {1249}, 2),
                  {"Max: 4 03-02-2026..03-02-2026 | TP 2 best 1231 r7 avg 1230.0/2 r7 in 201/0 | "
                   "TT 2 best 1250 r7 avg 1249.5/2 r6 in 201/0 | L0 w0",
                   "Pat: 2 03-02-2026..03-02-2026 | TP 1 best 1230 r7 avg 1230.0/1 r7 in 222/2 | "
                   "TT 1 best 1249 r6 avg 1249.0/1 r6 in 222/2 | L21 w2"}},
        // The average and its rank are those of the latest game's own history, as the summary
        // showed them; the best is the kind's best over every game and way.
        StatsCase{"latest_history_gives_the_average",
                  games("Sam", 203, false, {1200, 1200}) + games("Sam", 204, false, {900}, 1) +
                      games("Sam", 203, true, {500}),
                  {"Sam: 4 03-02-2026..03-02-2026 | TP 3 best 1200 r6 avg 900.0/1 r2 in 204/1 | "
                   "TT 1 best 500 r3 avg 500.0/1 r3 in 203/0 | L3 w1"}}),
    [](const ::testing::TestParamInfo<StatsCase>& info) { return std::string(info.param.what); });

// The time trial between the tenth and eleventh Ten Problem games leaves their history intact. The
// 1400 game is still the eleventh of that history, lifting the last ten from 850 to (9 × 850 +
// 1400) / 10 = 905 and the rank from 1 to 2. played keeps file order, so the trial sits at index
// 10.
TEST(ProgressStats, MarksThePromotingGameAndKeepsTheOrderOfTheFile) {
    const ClassStats stats = progress_stats_of_text(
        games("Lee", 204, false, {850, 850, 850, 850, 850, 850, 850, 850, 850, 850}) +
        games("Lee", 204, true, {100}) + games("Lee", 204, false, {1400}));
    ASSERT_EQ(stats.players.size(), 1U);
    const PlayerStats& lee = stats.players[0];
    ASSERT_EQ(lee.played.size(), 12U);
    for (std::size_t i = 0; i < 11; ++i) EXPECT_FALSE(lee.played[i].promoted()) << i;
    EXPECT_TRUE(lee.played[10].time_trial_game);
    EXPECT_EQ(lee.played[11].promoted_from, 1);
    EXPECT_EQ(lee.played[11].promoted_to, 2);
    // One row per history, by game, kind and way.
    ASSERT_EQ(lee.histories.size(), 2U);
    EXPECT_FALSE(lee.histories[0].time_trial_game);
    EXPECT_EQ(lee.histories[0].games, 11);
    EXPECT_EQ(lee.histories[0].promotions, 1);
    EXPECT_EQ(lee.histories[1].games, 1);
}

// Player A is at both ends. Its 01-15-2024 game, last in the file, sets the class's first day. The
// last day is 02-01-2026 although "11-30-2025" sorts later as text, so days are compared as dates,
// not as strings.
TEST(ProgressStats, CoversTheDatesOfEveryGame) {
    const ClassStats stats = progress_stats_of_text(line("A", "11-30-2025", 101, false, 1) +
                                                    line("B", "02-01-2026", 101, false, 1) +
                                                    line("A", "01-15-2024", 101, false, 1));
    EXPECT_EQ(day_text(stats.first_day), "01-15-2024");
    EXPECT_EQ(day_text(stats.last_day), "02-01-2026");
    EXPECT_EQ(stats.record_lines, 3);
}

// Codes and numbers outside the known ones fall back to "Game n" and "Way n".
TEST(ProgressStats, NamesGamesWaysAndRanksAsTheGameDoes) {
    EXPECT_EQ(report_game_name(104), "Function 4");
    EXPECT_EQ(report_game_name(201), "Level 0");
    EXPECT_EQ(report_game_name(203), "Level 2");
    EXPECT_EQ(report_game_name(222), "Savantor Level");
    EXPECT_EQ(report_game_name(57), "Game 57");
    EXPECT_EQ(report_way_name(2), "Figure Formula and Calculate");
    EXPECT_EQ(report_way_name(7), "Way 7");
    EXPECT_EQ(report_rank_name(0), "NOVICE");
    EXPECT_EQ(report_rank_name(4), "MATH PRO");
}

// mkdtemp replaces the XXXXXX in place, hence the writable buffer from pattern.data(); the
// destructor removes the folder together with everything written into it.
class ReadProgressStats : public ::testing::Test {
protected:
    ReadProgressStats() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "varodex-stats-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
    }
    ~ReadProgressStats() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(ReadProgressStats, CountsLinesTooLongForAnyReaderAndTellsAMissingFile) {
    const auto file = folder_ / "amath.txt";
    // A line longer than the reader's whole buffer is passed over before it reaches a run.
    std::ofstream(file, std::ios::binary)
        << "\xEF\xBB\xBF" << line("Kim", "02-01-2026", 105, false, 900) << std::string(300000, 'z')
        << "\r\n"
        << std::string(5000, 'y') << "\r\n"
        << line("Kim", "02-02-2026", 105, false, 800);
    // The leading EF BB BF byte-order mark does not keep the first record from being read, and
    // both over-long lines count as damaged, which leaves the two Kim records.
    const ProgressStatsRead read = read_progress_stats(file);
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(read.stats.record_lines, 2);
    EXPECT_EQ(read.stats.damaged_lines, 2);
    ASSERT_EQ(read.stats.players.size(), 1U);
    EXPECT_EQ(read.stats.players[0].name, "Kim");

    // A missing file and a folder are reported through error, as ENOENT and EISDIR.
    EXPECT_EQ(read_progress_stats(folder_ / "none.txt").error, ENOENT);
    EXPECT_EQ(read_progress_stats(folder_).error, EISDIR);
}

}  // namespace
}  // namespace varodex
