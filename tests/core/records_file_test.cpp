/*
 * Checks the player records store end to end against real temporary folders. Each test writes raw
 * bytes into the records file, builds a RecordsFile on the folder, and compares what its readers
 * return, what its appends leave on disk and which message each failure gives. A RecordsFile holds
 * in memory the games it could not write, so its history reads and later appends include them. A
 * fresh object on the same folder stands for a later run and sees only the file. Work that changes
 * process limits or users, or that could block, runs in a forked child through in_child_process.
 * The concurrency tests start a separate append tool with posix_spawn.
 */
#include "players/records_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "players/record_line.h"
#include "players/text_encoding.h"
#include "support/temp_folder.h"

// The current environment, passed unchanged to the spawned append tool in start_writer.
extern char** environ;

namespace varodex {
namespace {

namespace fs = std::filesystem;

using testing::TempFolder;

// Replaces the file with exactly these bytes. Binary mode keeps every CR and LF as given, and the
// temporary stream is flushed and closed at the end of the statement.
void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives back every byte of the file, line ends included, so a test can compare the whole file with
// what it expects.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Splits only at CR LF pairs. The bytes a, CR, LF, b give the lines a and b; a final CR LF adds no
// empty line after it; a lone CR or LF stays inside its line; an empty input gives no lines.
std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Runs `work` in a child process (for limits and users that must not touch this one) and
// returns the text it gives back.
template <typename Work>
std::string in_child_process(Work work) {
    // The child writes its reply into channel[1] and the parent reads channel[0]. Setup errors
    // come back as text that no test expects, so they show up as a failed comparison.
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        ::close(channel[0]);
        // Runs only in the child, after it has closed the read end it does not use.
        const std::string reply = work();
        // A failed write gives exit status 1, which the parent's status check reports. _exit skips
        // the exit handlers and static destructors that the child copied from the parent.
        const bool sent = ::write(channel[1], reply.data(), reply.size()) >= 0;
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::string reply;
    char block[512];
    // The parent closed its own copy of the write end first, so read returns 0 once the child
    // exits and the loop ends instead of waiting forever.
    for (ssize_t n; (n = ::read(channel[0], block, sizeof block)) > 0;) reply.append(block, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal, such as the alarm in the non-plain-file test, fails here just as
    // one that exited non-zero does.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return reply;
}

// Builds the state a finished game leaves behind. game_kind always follows time_trial, and hint
// delay 30 and way 0 are the defaults for tests that do not care.
SharedState finished_game(const std::string& name, int game_code, bool time_trial, int score,
                          int hint_delay = 30, int way = 0) {
    SharedState state;
    state.player_name = name;
    state.game_code = game_code;
    state.time_trial_game = time_trial;
    state.game_kind = time_trial ? time_trial_kind : ten_problem_kind;
    state.final_score = score;
    state.hint_delay = hint_delay;
    state.way_to_play = way;
    return state;
}

// Reads the sign-in list and checks that player_count agrees with the list's size before returning
// the list as a vector.
std::vector<std::string> names_in(RecordsFile& records) {
    SharedState state;
    EXPECT_TRUE(records.read_player_names(state).ok());
    EXPECT_EQ(state.player_count, static_cast<int>(state.player_names.size()));
    return state.player_names.to_vector();
}

TEST(RecordsFile, MissingFileIsCreatedEmptyAndAnExistingOneIsLeftAlone) {
    TempFolder folder;
    RecordsFile records(folder.path());
    ASSERT_TRUE(records.ensure_records_file().ok());
    ASSERT_TRUE(fs::is_regular_file(folder.records_file()));
    EXPECT_EQ(fs::file_size(folder.records_file()), 0u);
    SharedState state;
    state.player_names = {"left over"};
    state.player_count = 1;
    // Reading an empty file replaces the leftover list rather than adding to it, so both the name
    // and the count set above are cleared.
    EXPECT_TRUE(records.read_player_names(state).ok());
    EXPECT_TRUE(state.player_names.empty());
    EXPECT_EQ(state.player_count, 0);

    const std::string existing = "\"Jo\",\"12-09-2026\",203,#FALSE#,1080,30,2";  // no line end
    write_bytes(folder.records_file(), existing);
    // ensure_records_file only creates a missing file. An existing file keeps every byte, even
    // when its last record lacks a line end.
    EXPECT_TRUE(records.ensure_records_file().ok());
    EXPECT_EQ(read_bytes(folder.records_file()), existing);
}

TEST(RecordsFile, WritesOneLineInTheFileFormat) {
    TempFolder folder;
    RecordsFile records(folder.path());
    ASSERT_TRUE(
        records.append_game_record(finished_game("Jo Smith", 203, false, 1080, 30, 2), "12-09-2026")
            .ok());
    ASSERT_TRUE(
        records.append_game_record(finished_game("Jo Smith", 101, true, -40, 1000, 0), "01-02-2027")
            .ok());
    // Each record is a quoted name, a quoted date, the game code, #TRUE# or #FALSE# for a time
    // trial, the score, the hint delay and the way, ended by CR LF. A negative score keeps its
    // sign.
    EXPECT_EQ(read_bytes(folder.records_file()),
              "\"Jo Smith\",\"12-09-2026\",203,#FALSE#,1080,30,2\r\n"
              "\"Jo Smith\",\"01-02-2027\",101,#TRUE#,-40,1000,0\r\n");
    // Both appends reached the file, so no game is held back in memory.
    EXPECT_TRUE(records.unsaved_games().empty());
}

// Every name the sign-in accepts comes back exactly as it was typed: as a player of the
// list, with its own history and its own settings.
TEST(RecordsFile, NamesRoundTrip) {
    // Covers commas, blanks, names differing only in case, non-Latin scripts, a Boolean's
    // spelling, and 200 characters written both as one-byte and as two-byte letters.
    const std::vector<std::string> names = {
        "Jo Smith",
        "Smith, Jo",
        "a,b,,c",
        "  Leading Blanks",
        "   ",
        "jo smith",
        "JO SMITH",
        "Zoë Ünal-Çelik",
        "Αλέξης Παππάς",
        "Наташа Петрова",
        "李小龍",
        "#TRUE#",
        "12-09-2026\",",  // refused by check_record_name; see below
        std::string(200, 'w'),
        [] {
            std::string accents;
            for (int i = 0; i < 200; ++i) accents += "é";
            return accents;
        }(),
    };
    TempFolder folder;
    RecordsFile records(folder.path());
    std::vector<std::string> written;
    // Game i gets code 202 + i, is a time trial on odd i, and scores 100 + i, so every name's
    // history and settings can be told apart. For example, index 3 gets code 205, a time trial and
    // score 103.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const bool fits = check_record_name(name) == NameFit::fits;
        const RecordsProblem problem =
            records.append_game_record(finished_game(name, 202 + static_cast<int>(i), i % 2 == 1,
                                                     100 + static_cast<int>(i), 35, 2),
                                       "12-09-2026");
        EXPECT_EQ(problem.ok(), fits) << name;
        if (fits) written.push_back(name);
    }
    // Exactly one name, the one holding a double quote, is refused.
    ASSERT_EQ(written.size(), names.size() - 1);

    RecordsFile reader(folder.path());  // a later run: nothing in memory
    // Names come back in the order they were first written, and names differing only in case stay
    // separate players.
    EXPECT_EQ(names_in(reader), written);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (check_record_name(names[i]) != NameFit::fits) continue;
        const int code = 202 + static_cast<int>(i);
        const GameHistory history = reader.read_game_history(names[i], code, i % 2 == 1, 2);
        EXPECT_EQ(history.scores, std::vector<int>{100 + static_cast<int>(i)}) << names[i];
        SharedState state;
        // Settings come from that name's own record. The hint delay of 35 and the distinct game
        // code show that no other name's line was used.
        EXPECT_TRUE(reader.restore_player_settings(state, names[i]).ok());
        EXPECT_EQ(state.game_code, code) << names[i];
        EXPECT_EQ(state.hint_delay, 35);
        EXPECT_FALSE(state.new_player);
    }
}

TEST(RecordsFile, RestoresTheLatestGameOfThatPlayerOnly) {
    TempFolder folder;
    write_bytes(folder.records_file(),
                "\"Ann Lee\",\"12-01-2026\",105,#FALSE#,900,20,2\r\n"
                "\"Ann Lee\",\"12-02-2026\",101,#TRUE#,700,45,0\r\n"
                "\"ann lee\",\"12-03-2026\",110,#FALSE#,300,10,1\r\n"
                "\"Ann Lee\",\"12-04-2026\",215,#TRUE#,1200,50,1\r\n"
                "\"Bob\",\"12-05-2026\",222,#FALSE#,10,5,0\r\n");
    RecordsFile records(folder.path());

    SharedState ann;
    ASSERT_TRUE(records.restore_player_settings(ann, "Ann Lee").ok());
    EXPECT_EQ(ann.game_code, 215);  // the last line wins over the earlier practice games
    EXPECT_TRUE(ann.time_trial_game);
    EXPECT_EQ(ann.game_kind, time_trial_kind);
    EXPECT_EQ(ann.hint_delay, 50);
    // way_to_play is the latest record's way, 1. Her only record with way 2 is her first.
    EXPECT_EQ(ann.way_to_play, choose_formula_way);
    EXPECT_FALSE(ann.new_player);
    EXPECT_TRUE(ann.figure_formula_played);  // from her first game, not her last

    SharedState bob;
    ASSERT_TRUE(records.restore_player_settings(bob, "Bob").ok());
    EXPECT_EQ(bob.game_code, 222);
    EXPECT_EQ(bob.game_kind, ten_problem_kind);
    EXPECT_FALSE(bob.figure_formula_played);

    SharedState stranger;
    // Names match case-sensitively, so ANN LEE has no record and gets the first-run values: a new
    // player, game code 101 and the ten-problem kind.
    ASSERT_TRUE(records.restore_player_settings(stranger, "ANN LEE").ok());
    EXPECT_TRUE(stranger.new_player);
    EXPECT_EQ(stranger.game_code, 101);
    EXPECT_EQ(stranger.game_kind, ten_problem_kind);
}

TEST(RecordsFile, HistorySelectsByNameGameKindAndWay) {
    TempFolder folder;
    // Each Kim line changes one field from the selected one (name Kim, code 203, not a time trial,
    // way 2): kind, hint delay, way, the case of the name, or the code.
    write_bytes(folder.records_file(),
                "\"Kim\",\"12-01-2026\",203,#FALSE#,-100,30,2\r\n"
                "\"Kim\",\"12-01-2026\",203,#TRUE#,500,30,2\r\n"
                "\"Kim\",\"12-02-2026\",203,#FALSE#,-140,1000,2\r\n"
                "\"Kim\",\"12-02-2026\",203,#FALSE#,800,30,0\r\n"
                "\"kim\",\"12-02-2026\",203,#FALSE#,900,30,2\r\n"
                "\"Kim\",\"12-03-2026\",204,#FALSE#,950,30,2\r\n"
                "\"Max\",\"12-03-2026\",101,#FALSE#,40000,30,0\r\n"
                "\"Max\",\"12-03-2026\",101,#FALSE#,-2147483648,30,0\r\n"
                "\"Max\",\"12-03-2026\",101,#FALSE#,2147483648,30,0\r\n");
    RecordsFile records(folder.path());

    const GameHistory low = records.read_game_history("Kim", 203, false, 2);
    // Only the first and third lines match. The third has hint delay 1000, so hint delay plays no
    // part in the selection, and scores keep file order.
    EXPECT_EQ(low.count, 2);
    EXPECT_EQ(low.scores, (std::vector<int>{-100, -140}));
    EXPECT_EQ(low.highest, -100);  // never below its starting value

    EXPECT_EQ(records.read_game_history("Kim", 203, true, 2).scores, std::vector<int>{500});
    EXPECT_EQ(records.read_game_history("Kim", 203, false, 0).scores, std::vector<int>{800});
    EXPECT_EQ(records.read_game_history("kim", 203, false, 2).scores, std::vector<int>{900});
    EXPECT_EQ(records.read_game_history("Kim", 205, false, 2).count, 0);

    // Scores are 32-bit; a number beyond that makes its line unreadable.
    const GameHistory max = records.read_game_history("Max", 101, false, 0);
    // 2147483648 is one past the int maximum, so the last Max line is dropped. The minimum is
    // written as -2147483647 - 1 because the literal 2147483648 alone does not fit in an int.
    EXPECT_EQ(max.scores, (std::vector<int>{40000, -2147483647 - 1}));
    EXPECT_EQ(max.highest, 40000);
}

// A finished game is in the history read right after it, as the summary reads it.
TEST(RecordsFile, TheFinishedGameEndsItsOwnHistory) {
    TempFolder folder;
    write_bytes(folder.records_file(), "\"Kim\",\"12-01-2026\",203,#FALSE#,700,30,2\r\n");
    RecordsFile records(folder.path());
    ASSERT_TRUE(
        records.append_game_record(finished_game("Kim", 203, false, 650, 30, 2), "12-02-2026")
            .ok());
    // Starts as a problem, so the check below proves that read_game_history replaced it with
    // success.
    RecordsProblem problem{"not read"};
    const GameHistory history = records.read_game_history("Kim", 203, false, 2, &problem);
    EXPECT_TRUE(problem.ok());
    // The new 650 follows the 700 already in the file, and the highest stays 700.
    EXPECT_EQ(history.scores, (std::vector<int>{700, 650}));
    EXPECT_EQ(history.highest, 700);
}

TEST(RecordsFile, DamagedLinesAreSkippedByEveryReaderAndNeverRewritten) {
    const std::string good_1 = "\"Eve\",\"11-30-2026\",202,#FALSE#,300,30,0\r\n";
    // Blanks around fields and a bare LF ending are accepted, so this line counts.
    const std::string good_2 = "  \"Eve\" , \"12-01-2026\", 202 ,#FALSE#, 400 ,30, 0 \n";
    const std::string good_3 = "\"Eve\",\"12-02-2026\",202,#FALSE#,500,30,0\r\n";
    // Holds an embedded NUL. It becomes a string through sizeof - 1 below, because building the
    // string from the pointer alone would stop at that NUL; the - 1 drops the array's own
    // terminator.
    const char binary_junk[] = "\"Ann\0\x01\xff\xfe\x80junk,,,\"#TRUE#\x1b[2J\r\n";
    const std::string damaged =
        "\"Ann\",\"12-01-2026\",202,#FALSE#,300,30\r\n"            // a field missing
        "\"Ann\",\"12-01-2026\",202,#FALSE#,300,30,0,7\r\n"        // a field too many
        "\"Ann\",\"12-01-2026\",202,#FALSE#,3x0,30,0\r\n"          // not a number
        "\"Ann\",\"12-01-2026\",202,#FALSE#,,30,0\r\n"             // an empty number
        "\"Ann\",\"12-01-2026\",99999999999,#FALSE#,300,30,0\r\n"  // beyond 32 bits
        "\"Ann\",\"12-01-2026\",202,#YES#,300,30,0\r\n"            // not a Boolean
        "\"Ann\",\"12-01-2026\",202,TRUE,300,30,0\r\n"
        "\"Ann\",\"Monday\",202,#FALSE#,300,30,0\r\n"           // not a date
        "Ann,\"12-01-2026\",202,#FALSE#,300,30,0\r\n"           // name not quoted
        "\"Ann,\"12-01-2026\",202,#FALSE#,300,30,0\r\n"         // quote not closed
        "\"Ann\tLee\",\"12-01-2026\",202,#FALSE#,300,30,0\r\n"  // control character
        "\"Ann\",\"12-01-2026\",202,#FA\r\n"                    // cut short
        "\r\n"                                                  // empty
        + std::string(binary_junk, sizeof binary_junk - 1);
    // Three million bytes with no line end. good_2 after it still counts, so reading picks up
    // again at the next line end.
    const std::string huge_junk(3'000'000, 'x');
    // A record whose name is 5000 letters long; it stays out of the names listed below.
    const std::string long_name_line =
        "\"" + std::string(5000, 'A') + "\",\"12-01-2026\",202,#FALSE#,300,30,0\r\n";
    // Ends the file in the middle of a number, with no line end.
    const std::string torn_end = "\"Ann\",\"12-03-2026\",202,#FALSE#,3";
    const std::string bytes = good_1 + damaged + huge_junk + "\r\n" + good_2 + long_name_line +
                              huge_junk + good_3 + torn_end;
    // good_3 follows the junk on the same line: both are one bad line.
    TempFolder folder;
    write_bytes(folder.records_file(), bytes);
    RecordsFile records(folder.path());

    // Only Eve is listed: every Ann line, the 5000-letter name and the junk are left out.
    EXPECT_EQ(names_in(records), std::vector<std::string>{"Eve"});
    // 300 comes from good_1 and 400 from good_2.
    EXPECT_EQ(records.read_game_history("Eve", 202, false, 0).scores, (std::vector<int>{300, 400}));
    EXPECT_EQ(records.read_game_history("Ann", 202, false, 0).count, 0);
    SharedState ann;
    records.restore_player_settings(ann, "Ann");
    EXPECT_TRUE(ann.new_player);

    // The next game starts on a line of its own after the torn end; nothing before moves.
    ASSERT_TRUE(
        records.append_game_record(finished_game("Ann", 202, false, 600), "12-04-2026").ok());
    const std::string after = read_bytes(folder.records_file());
    // Exactly one CR LF is put after the torn end, before the new record. That makes the torn end
    // a whole line, but one still missing its hint delay and way, so Ann's history below holds
    // only 600.
    EXPECT_EQ(after, bytes + "\r\n\"Ann\",\"12-04-2026\",202,#FALSE#,600,30,0\r\n");
    EXPECT_EQ(records.read_game_history("Ann", 202, false, 0).scores, std::vector<int>{600});
    // Ann now follows Eve, because names are listed in the order they first appear in readable
    // lines.
    EXPECT_EQ(names_in(records), (std::vector<std::string>{"Eve", "Ann"}));
}

TEST(RecordsFile, AnAppendAfterALineCutBetweenItsCrAndLfKeepsThatLine) {
    const std::string cut = "\"Eve\",\"12-01-2026\",202,#FALSE#,400,30,0\r";
    TempFolder folder;
    // The file ends in a CR without its LF, and the reader above already treats that CR as the end
    // of the line.
    write_bytes(folder.records_file(), cut);
    RecordsFile records(folder.path());
    ASSERT_EQ(records.read_game_history("Eve", 202, false, 0).scores, std::vector<int>{400});

    ASSERT_TRUE(
        records.append_game_record(finished_game("Eve", 202, false, 500), "12-02-2026").ok());
    // The append adds only the LF that completes the CR LF, then its own record, so no blank line
    // appears.
    EXPECT_EQ(read_bytes(folder.records_file()),
              cut + "\n\"Eve\",\"12-02-2026\",202,#FALSE#,500,30,0\r\n");
    EXPECT_EQ(records.read_game_history("Eve", 202, false, 0).scores, (std::vector<int>{400, 500}));
}

TEST(RecordsFile, ReadsLinesThatAreNotUtf8AsWindows1252) {
    TempFolder folder;
    // The first line's bytes are not valid UTF-8, so that line is read as Windows-1252 and its
    // name becomes the same text as the second line's UTF-8 name. The third line is converted in
    // the same way.
    write_bytes(folder.records_file(),
                "\xEF\xBB\xBF\"Ren\xE9\x65 M\xFCller \x80\",\"12-01-2026\",202,#FALSE#,300,30,0\r\n"
                "\"Renée Müller €\",\"12-02-2026\",202,#FALSE#,400,30,0\r\n"
                "\"\x8A\x9F\",\"12-02-2026\",202,#FALSE#,500,30,0\r\n");
    RecordsFile records(folder.path());
    // The converted spelling and the UTF-8 spelling are one player, listed once, and both scores
    // join one history.
    EXPECT_EQ(names_in(records), (std::vector<std::string>{"Renée Müller €", "ŠŸ"}));
    EXPECT_EQ(records.read_game_history("Renée Müller €", 202, false, 0).scores,
              (std::vector<int>{300, 400}));
}

TEST(RecordsFile, HoldsAnyNumberOfPlayersAndScores) {
    std::string bytes;
    // 600 players with one record each, then 10,500 time-trial records of Player 7 scoring 0 to
    // 10,499.
    for (int i = 0; i < 600; ++i)
        bytes += "\"Player " + std::to_string(i) + "\",\"12-01-2026\",101,#FALSE#,1,30,0\r\n";
    for (int i = 0; i < 10'500; ++i)
        bytes += "\"Player 7\",\"12-01-2026\",203,#TRUE#," + std::to_string(i) + ",30,1\r\n";
    TempFolder folder;
    write_bytes(folder.records_file(), bytes);
    RecordsFile records(folder.path());
    const std::vector<std::string> names = names_in(records);
    ASSERT_EQ(names.size(), 600u);
    EXPECT_EQ(names.front(), "Player 0");
    EXPECT_EQ(names.back(), "Player 599");
    // Only Player 7's way-1 time-trial records at code 203 count, not the one ten-problem game.
    const GameHistory history = records.read_game_history("Player 7", 203, true, 1);
    EXPECT_EQ(history.count, 10'500);
    EXPECT_EQ(history.scores.back(), 10'499);
    EXPECT_EQ(history.highest, 10'499);
}

TEST(RecordsFile, NamesTheFileCannotHold) {
    struct Case {
        std::string name;
        NameFit fit;
    };
    std::string accents_201;
    for (int i = 0; i < 201; ++i) accents_201 += "é";
    const std::vector<Case> cases = {
        {"", NameFit::fits},
        {"O'Brien, Pat", NameFit::fits},
        {"Pat \"The Cat\"", NameFit::double_quote},
        {"Pat\tLee", NameFit::control_character},
        {"Pat\r\nLee", NameFit::control_character},
        {"Pat\x7f", NameFit::control_character},
        {"Pat\xC2\x85", NameFit::control_character},  // U+0085, next line
        {std::string(200, 'p'), NameFit::fits},
        {std::string(201, 'p'), NameFit::too_long},
        {accents_201, NameFit::too_long},
        {"Ren\xE9", NameFit::not_utf8},
        {"\xC0\xA0", NameFit::not_utf8},      // overlong blank
        {"\xED\xA0\x80", NameFit::not_utf8},  // a surrogate
    };
    // The limit counts characters, not bytes. 200 ASCII letters fit and 201 do not; 201 two-byte
    // letters are too long, while NamesRoundTrip writes 200 of them (400 bytes).
    for (const Case& c : cases) EXPECT_EQ(check_record_name(c.name), c.fit) << c.name;

    // A name that slipped through is not written, but its game still counts this run.
    TempFolder folder;
    RecordsFile records(folder.path());
    const RecordsProblem problem =
        records.append_game_record(finished_game("Pat \"The Cat\"", 202, false, 90), "12-01-2026");
    EXPECT_FALSE(problem.ok());
    // The file may be missing or empty; either way, no byte of the refused record reached it.
    EXPECT_FALSE(fs::exists(folder.records_file()) && fs::file_size(folder.records_file()) > 0);
    // The refused game is still held in memory, so this object's history shows its score of 90.
    EXPECT_EQ(records.read_game_history("Pat \"The Cat\"", 202, false, 0).scores,
              std::vector<int>{90});
}

TEST(RecordsFile, AFolderInThePlaceOfTheFileIsReportedAndTheGameStillCounts) {
    TempFolder folder;
    // A directory takes the records file's path, so opening, reading and appending each report it.
    fs::create_directory(folder.records_file());
    RecordsFile records(folder.path());

    const RecordsProblem opened = records.ensure_records_file();
    EXPECT_EQ(opened.message,
              "Varodex cannot save games in the player records file amath.txt.  There is a folder "
              "of that name where the file should be.  Your games count only until you quit "
              "Varodex.");
    SharedState state;
    // Reading fails, and the count stays 0.
    EXPECT_FALSE(records.read_player_names(state).ok());
    EXPECT_EQ(state.player_count, 0);

    const RecordsProblem saved =
        records.append_game_record(finished_game("Lu", 204, false, 870, 30, 2), "12-01-2026");
    EXPECT_EQ(saved.message,
              "Your game could not be saved in the player records file amath.txt.  There is a "
              "folder of that name where the file should be.  Your score still counts until you "
              "quit Varodex.");
    // The summary that follows reads the history: the box after the game said it all.
    RecordsProblem read{"not read"};
    EXPECT_EQ(records.read_game_history("Lu", 204, false, 2, &read).scores, std::vector<int>{870});
    EXPECT_TRUE(read.ok()) << read.message;
    // records_problem_box turns a problem into the dialog shown to the player: this title with an
    // exclamation icon.
    EXPECT_EQ(records_problem_box(saved).title, "Player Records");
    EXPECT_EQ(records_problem_box(saved).icon, DialogIcon::exclamation);

    // Once the file can be written again, the lost game goes in first.
    fs::remove(folder.records_file());
    ASSERT_TRUE(
        records.append_game_record(finished_game("Lu", 204, false, 910, 30, 2), "12-02-2026").ok());
    // The held-back game of 12-01 is written before the new one, so the file keeps game order and
    // nothing remains unsaved.
    EXPECT_EQ(read_bytes(folder.records_file()),
              "\"Lu\",\"12-01-2026\",204,#FALSE#,870,30,2\r\n"
              "\"Lu\",\"12-02-2026\",204,#FALSE#,910,30,2\r\n");
    EXPECT_TRUE(records.unsaved_games().empty());
    EXPECT_EQ(records.read_game_history("Lu", 204, false, 2).scores, (std::vector<int>{870, 910}));
}

// What stands at the file's place must be a plain file (a link to one is fine: a teacher may
// link a shared folder's file). Anything else is reported, never blocks, and loses no game.
TEST(RecordsFile, APathThatIsNotAPlainFileNeverBlocksOrSwallowsAGame) {
    struct Case {
        std::string what;
        std::function<void(const fs::path& file, const fs::path& elsewhere)> make;
        bool plain;
    };
    // A record placed in the linked-to file, so that following the link can be seen to read it.
    const std::string line = "\"Ann\",\"11-01-2026\",204,#FALSE#,500,30,0\r\n";
    const std::vector<Case> cases = {
        {"a pipe",
         [](const fs::path& f, const fs::path&) { ASSERT_EQ(::mkfifo(f.c_str(), 0666), 0); },
         false},
        {"a link to /dev/null",
         [](const fs::path& f, const fs::path&) { fs::create_symlink("/dev/null", f); }, false},
        {"a link to /dev/full",
         [](const fs::path& f, const fs::path&) { fs::create_symlink("/dev/full", f); }, false},
        {"a link to a plain file elsewhere",
         [&](const fs::path& f, const fs::path& elsewhere) {
             // The plain file lives in the second temporary folder and is reached only through the
             // link at the records path.
             write_bytes(elsewhere, line);
             fs::create_symlink(elsewhere, f);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        TempFolder shared;
        // make builds the case at the records path. elsewhere is a path in the second folder that
        // only the link case uses.
        c.make(folder.records_file(), shared.records_file());
        // In a process of its own, which an alarm ends should anything block.
        const std::string outcome = in_child_process([&] {
            ::alarm(10);
            RecordsFile records(folder.path());
            SharedState state;
            // The reply joins these parts, separated by bars: ensure's message, the names message,
            // the player count, the append message, the history count and the read message. An
            // empty message means success.
            std::string reply = records.ensure_records_file().message + "|";
            reply += records.read_player_names(state).message + "|";
            reply += std::to_string(state.player_count) + "|";
            reply += records.append_game_record(finished_game("Ann", 204, false, 870), "12-01-2026")
                         .message +
                     "|";
            RecordsProblem read;
            const GameHistory history = records.read_game_history("Ann", 204, false, 0, &read);
            reply += std::to_string(history.count) + "|" + read.message;
            return reply;
        });
        if (c.plain) {
            // Through the link, one player is listed from the linked file. Her history of 2 holds
            // its 500 and the new 870, and both are written there.
            EXPECT_EQ(outcome, "||1||2|");
            EXPECT_EQ(read_bytes(shared.records_file()),
                      line + "\"Ann\",\"12-01-2026\",204,#FALSE#,870,30,0\r\n");
        } else {
            // Each non-plain case gives three messages, no players, and a history of 1 that only
            // memory holds; the read itself reports nothing more.
            EXPECT_EQ(outcome,
                      "Varodex cannot save games in the player records file amath.txt.  It is not "
                      "a plain file.  Your games count only until you quit Varodex.|"
                      "The player records file amath.txt could not be read.  It is not a plain "
                      "file.  Some players or scores may be missing.|0|"
                      "Your game could not be saved in the player records file amath.txt.  It is "
                      "not a plain file.  Your score still counts until you quit Varodex.|1|");
        }
    }
}

// Appends a game of Lu's; gives back the message and the count of the history after it.
std::string append_for_lu(const fs::path& folder) {
    // A fresh object on each call, so the count combines the file's matching records with this
    // call's game, whether or not that game reached the file.
    RecordsFile records(folder);
    const RecordsProblem problem =
        records.append_game_record(finished_game("Lu", 204, false, 870), "12-01-2026");
    return std::to_string(records.read_game_history("Lu", 204, false, 0).count) + " " +
           problem.message;
}

TEST(RecordsFile, AReadOnlyFileIsReportedAndTheGameStillCounts) {
    TempFolder folder;
    const std::string before = "\"Lu\",\"11-01-2026\",204,#FALSE#,500,30,0\r\n";
    write_bytes(folder.records_file(), before);
    fs::permissions(folder.records_file(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string outcome;
    // Permission bits do not stop the super-user, so a root run switches to an unprivileged user
    // inside a child, where the switch cannot affect this process.
    if (::geteuid() != 0) {
        outcome = append_for_lu(folder.path());
    } else {
        // The super-user may write any file: append as an ordinary user.
        fs::permissions(folder.path(), fs::perms::all, fs::perm_options::add);
        outcome = in_child_process([&] {
            // The group is changed before the user, because after setuid the process may no longer
            // be allowed to change its group.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) return std::string("no setuid");
            return append_for_lu(folder.path());
        });
    }
    // The old game from the file and the unsaved one both count.
    EXPECT_EQ(outcome,
              "2 Your game could not be saved in the player records file amath.txt.  Varodex does "
              "not have permission to change it.  Your score still counts until you quit "
              "Varodex.");
    // The refused append left the file byte for byte as it was.
    EXPECT_EQ(read_bytes(folder.records_file()), before);
}

// The disk fills up in the middle of the line: the part that went out is taken back.
TEST(RecordsFile, AnAppendCutShortLeavesNoPartLine) {
    TempFolder folder;
    // A whole record without its line end: the append has to begin with one.
    const std::string before = "\"Lu\",\"11-01-2026\",204,#FALSE#,500,30,0";
    write_bytes(folder.records_file(), before);
    const std::string outcome = in_child_process([&] {
        // Ignored so that writing past the size limit returns an error to the writer instead of
        // ending the child with this signal.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only 20 bytes past the old end may be written. That is fewer than the line end plus a
        // record need, so the append fails partway with the file too large.
        const rlimit limit{before.size() + 20, before.size() + 20};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no limit");
        return append_for_lu(folder.path());
    });
    EXPECT_EQ(outcome,
              "2 Your game could not be saved in the player records file amath.txt.  The file has "
              "grown too large.  Your score still counts until you quit Varodex.");
    // The bytes that did go out were removed again, leaving the file as it began.
    EXPECT_EQ(read_bytes(folder.records_file()), before);
}

// Runs the append_records tool; returns its process id.
pid_t start_writer(const fs::path& folder, const std::string& name, int count, int pause_us) {
    // A macro naming the tool's path.
    const std::string tool = VARODEX_APPEND_TOOL;
    const std::string folder_text = folder.string();
    const std::string count_text = std::to_string(count);
    const std::string pause_text = std::to_string(pause_us);
    const std::string nosync = "nosync";
    // posix_spawn takes non-const char pointers, hence the casts. The strings above outlive the
    // call, and the list ends with nullptr.
    std::vector<char*> argv = {const_cast<char*>(tool.c_str()),
                               const_cast<char*>(folder_text.c_str()),
                               const_cast<char*>(name.c_str()),
                               const_cast<char*>(count_text.c_str()),
                               const_cast<char*>(pause_text.c_str()),
                               const_cast<char*>(nosync.c_str()),
                               nullptr};
    pid_t pid = -1;
    // A failed spawn is recorded here as a test failure.
    EXPECT_EQ(::posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    return pid;
}

// Waits for that process and returns its raw status for the WIF macros.
int wait_for(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST(RecordsFile, TwoRunningCopiesAppendingAtOnceLeaveEveryLineIntact) {
    TempFolder folder;
    // Two copies, each asked for 1000 records, are started back to back so that their appends
    // overlap.
    const pid_t first = start_writer(folder.path(), "First Copy", 1000, 200);
    const pid_t second = start_writer(folder.path(), "Second Copy", 1000, 200);
    const int first_status = wait_for(first);
    const int second_status = wait_for(second);
    ASSERT_TRUE(WIFEXITED(first_status) && WEXITSTATUS(first_status) == 0);
    ASSERT_TRUE(WIFEXITED(second_status) && WEXITSTATUS(second_status) == 0);

    const std::vector<std::string> lines = lines_of(read_bytes(folder.records_file()));
    // Every record of both copies is present, so no line was lost or merged with another.
    ASSERT_EQ(lines.size(), 2000u);
    int switches = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_TRUE(parse_record_line(lines[i])) << "line " << i << ": " << lines[i];
        // The first six characters are the quote plus First or Secon, so they differ exactly where
        // the writer changes. More than one change means the writes interleaved.
        if (i > 0 && lines[i].substr(0, 6) != lines[i - 1].substr(0, 6)) ++switches;
    }
    EXPECT_GT(switches, 1) << "the two writers never ran at the same time";
    RecordsFile records(folder.path());
    for (const char* name : {"First Copy", "Second Copy"}) {
        const GameHistory history = records.read_game_history(name, 203, false, 2);
        ASSERT_EQ(history.count, 1000) << name;
        // Each copy's scores run from 1 to 1000 in order, so neither writer reordered the other's
        // records.
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(history.scores[i], i + 1) << name;
    }
}

TEST(RecordsFile, AWriterKilledInTheMiddleNeverDamagesAnEarlierLine) {
    TempFolder folder;
    const std::string earlier =
        "\"Old Timer\",\"10-01-2026\",222,#TRUE#,1500,60,2\r\n"
        "\"Old Timer\",\"10-02-2026\",222,#TRUE#,1600,60,2\r\n";
    write_bytes(folder.records_file(), earlier);
    // A writer asked for a million records with no pause, killed once it has added at least 20,000
    // bytes, so the kill lands in the middle of its writing.
    const pid_t writer = start_writer(folder.path(), "Killed Copy", 1'000'000, 0);
    while (fs::file_size(folder.records_file()) < earlier.size() + 20'000) ::usleep(1000);
    ::kill(writer, SIGKILL);
    const int status = wait_for(writer);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string bytes = read_bytes(folder.records_file());
    // The two earlier records are untouched.
    ASSERT_EQ(bytes.substr(0, earlier.size()), earlier);
    const std::vector<std::string> lines = lines_of(bytes);
    // Every line but perhaps the very last (cut by the kill) is whole, in order.
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
        // Indices 0 and 1 are the earlier records, so the writer's line at index i holds score i -
        // 1, starting at 1.
        const auto record = parse_record_line(lines[i]);
        ASSERT_TRUE(record) << "line " << i << ": " << lines[i];
        ASSERT_EQ(record->score, static_cast<int>(i) - 1);
    }

    RecordsFile records(folder.path());
    // A later append still works after a last line that may be torn, and Old Timer's history shows
    // the new game after both earlier ones.
    ASSERT_TRUE(
        records.append_game_record(finished_game("Old Timer", 222, true, 1700, 60, 2), "10-03-2026")
            .ok());
    EXPECT_EQ(records.read_game_history("Old Timer", 222, true, 2).scores,
              (std::vector<int>{1500, 1600, 1700}));
}

// A records folder that is not there (a share that was not mounted) is told in a sentence.
TEST(RecordsFile, AMissingFolderIsToldInASentence) {
    TempFolder folder;
    // A folder path below the temporary folder that was never created.
    RecordsFile records(folder.path() / "not mounted");
    EXPECT_EQ(records.ensure_records_file().message,
              "Varodex cannot save games in the player records file amath.txt.  The folder it "
              "belongs in does not exist.  Your games count only until you quit Varodex.");
    EXPECT_EQ(
        records.append_game_record(finished_game("Lu", 204, false, 870), "12-01-2026").message,
        "Your game could not be saved in the player records file amath.txt.  The folder it "
        "belongs in does not exist.  Your score still counts until you quit Varodex.");
}

// Each failure the file system gives is told in a sentence of our own.
TEST(RecordsFile, EveryReasonIsASentence) {
    struct Case {
        int error;
        bool writing;
        std::string sentence;
    };
    const std::vector<Case> cases = {
        {EACCES, true, "Varodex does not have permission to change it."},
        {EPERM, true, "Varodex does not have permission to change it."},
        {EACCES, false, "Varodex does not have permission to read it."},
        {EROFS, true, "The disk it is on can only be read, not written."},
        {ENOSPC, true, "The disk is full."},
        {EDQUOT, true, "The disk is full."},
        {EFBIG, true, "The file has grown too large."},
        {EISDIR, false, "There is a folder of that name where the file should be."},
        {not_a_plain_file, false, "It is not a plain file."},
        {ENXIO, true, "It is not a plain file."},
        {ENOENT, true, "The folder it belongs in does not exist."},
        {ENOTDIR, true, "The folder it belongs in does not exist."},
        {EIO, false, "The system reported a fault while using it (Input/output error)."},
    };
    // not_a_plain_file is a code of its own alongside the system errors. The writing flag chooses
    // between "change" and "read" for the same EACCES, and EIO is told with the system's own text
    // for the error in parentheses.
    for (const Case& c : cases)
        EXPECT_EQ(records_reason(c.error, c.writing), c.sentence) << c.error;
}

// A name read from an older file that a new player could not type still has its games saved,
// in the form the file already holds it, and no byte already in the file changes.
TEST(RecordsFile, EveryNameTheReaderListsCanBeWrittenBack) {
    struct Case {
        std::string what;
        std::string raw;     // as the older file holds it
        std::string listed;  // as sign-in lists it
    };
    // Three thousand bytes that are not UTF-8 on their own, and the UTF-8 form the reader gives
    // for them, at two bytes each.
    std::string long_latin_1;
    std::string long_latin_1_utf8;
    for (int i = 0; i < 3000; ++i) {
        long_latin_1 += '\xE9';
        long_latin_1_utf8 += "é";
    }
    // Each raw name is one a player could not type at sign-in, yet the reader lists it; some are
    // converted from Windows-1252 first.
    const std::vector<Case> cases = {
        {"a C1 control", "Ann\xC2\x85Lee", "Ann\xC2\x85Lee"},
        {"201 letters", std::string(201, 'w'), std::string(201, 'w')},
        {"4000 letters", std::string(4000, 'w'), std::string(4000, 'w')},
        {"Windows-1252 0x81", "Ann\x81", "Ann\xC2\x81"},
        {"Windows-1252 0x8D", "Ann\x8D", "Ann\xC2\x8D"},
        {"Windows-1252 0x8F", "Ann\x8F", "Ann\xC2\x8F"},
        {"Windows-1252 0x90", "Ann\x90", "Ann\xC2\x90"},
        {"Windows-1252 0x9D", "Ann\x9D", "Ann\xC2\x9D"},
        // Twice as long in UTF-8 as in the file: too long for a line of its own.
        {"3000 Windows-1252 letters", long_latin_1, long_latin_1_utf8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string before = "\"" + c.raw + "\",\"11-01-2026\",204,#FALSE#,500,30,0\r\n";
        write_bytes(folder.records_file(), before);
        RecordsFile records(folder.path());
        ASSERT_EQ(names_in(records), std::vector<std::string>{c.listed});
        // The append is given the listed form, the one that sign-in showed.
        const RecordsProblem saved =
            records.append_game_record(finished_game(c.listed, 204, false, 870), "12-01-2026");
        EXPECT_TRUE(saved.ok()) << saved.message;
        const std::string after = read_bytes(folder.records_file());
        // Bytes already in the file stay exactly as they were.
        ASSERT_EQ(after.substr(0, before.size()), before);

        RecordsFile later(folder.path());  // the next run
        EXPECT_EQ(names_in(later), std::vector<std::string>{c.listed});
        // After a restart the new record joins the old name's history, so it was written in a form
        // the reader maps to the same listed name.
        EXPECT_EQ(later.read_game_history(c.listed, 204, false, 0).scores,
                  (std::vector<int>{500, 870}));
    }
}

// Another copy's file can hold a name that fills its line so nearly that a game with a longer
// score has no room: the name is not listed, its line stays as it is and still counts.
TEST(RecordsFile, ANameWithNoRoomForEveryGameIsNotListed) {
    const std::string fields = "\",\"11-01-2026\",204,#FALSE#,5,30,0";
    const std::string full(longest_record_line - 1 - fields.size(), 'w');  // a 4096-byte line
    // The longest name that still takes a game with the widest numbers.
    const std::string roomy(longest_record_line - 71, 'v');
    TempFolder folder;
    const std::string before = "\"" + full + fields + "\r\n\"" + roomy + fields + "\r\n";
    write_bytes(folder.records_file(), before);
    RecordsFile records(folder.path());
    const std::vector<std::string> names = names_in(records);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0] == roomy) << "listed a name of " << names[0].size() << " letters";
    // full's line still counts when its history is asked for by name.
    EXPECT_EQ(records.read_game_history(full, 204, false, 0).scores, std::vector<int>{5});

    const int widest = std::numeric_limits<int>::min();
    // Every number field takes the int minimum, the widest value, and the kind is #FALSE#, the
    // longer of the two spellings.
    const RecordsProblem saved = records.append_game_record(
        finished_game(roomy, widest, false, widest, widest, widest), "12-01-2026");
    EXPECT_TRUE(saved.ok()) << saved.message;
    EXPECT_EQ(read_bytes(folder.records_file()).substr(0, before.size()), before);
    EXPECT_EQ(records.read_game_history(roomy, widest, false, widest).scores,
              (std::vector<int>{widest}));
    // One more letter would push that widest record past the limit.
    EXPECT_FALSE(can_record_any_game_of(roomy + "v"));
}

// A record that parses but holds a setting no menu can make: that field starts as it does on
// a first run, the rest of the record still counts.
TEST(RecordsFile, ImpossibleSettingsAreRestoredToTheirStartUpValues) {
    struct Case {
        std::string fields;  // game code, kind, score, hint delay, way
        int game_code;
        bool time_trial_game;
        int hint_delay;
        int way_to_play;
    };
    // Codes 999, 0, 150, 200, 223 and both int extremes fall back to 101, while the same record's
    // time-trial flag, delay and way are kept. A way of 3 or below 0 becomes 0. Delay 7 is refused
    // even though it lies between the accepted 5 and 60, so the accepted delays are not the whole
    // span from 5 to 60; a refused delay becomes 30.
    const std::vector<Case> cases = {
        {"999,#TRUE#,10,45,2", 101, true, 45, 2},
        {"0,#TRUE#,10,45,2", 101, true, 45, 2},
        {"150,#TRUE#,10,45,2", 101, true, 45, 2},
        {"200,#TRUE#,10,45,2", 101, true, 45, 2},
        {"223,#TRUE#,10,45,2", 101, true, 45, 2},
        {"-2147483648,#TRUE#,10,45,2", 101, true, 45, 2},
        {"2147483647,#TRUE#,10,45,2", 101, true, 45, 2},
        {"201,#TRUE#,10,45,2", 201, true, 45, 2},  // function 1 alone: a real game
        {"121,#FALSE#,10,45,3", 121, false, 45, 0},
        {"121,#FALSE#,10,45,-1", 121, false, 45, 0},
        {"121,#FALSE#,10,45,-2147483648", 121, false, 45, 0},
        {"222,#FALSE#,10,0,1", 222, false, 30, 1},
        {"222,#FALSE#,10,7,1", 222, false, 30, 1},
        {"222,#FALSE#,10,65,1", 222, false, 30, 1},
        {"222,#FALSE#,10,999,1", 222, false, 30, 1},
        {"222,#FALSE#,10,-2147483648,1", 222, false, 30, 1},
        {"222,#FALSE#,10,1000,1", 222, false, 1000, 1},  // "No Hint"
        {"222,#FALSE#,10,5,1", 222, false, 5, 1},
        {"222,#FALSE#,10,60,1", 222, false, 60, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        TempFolder folder;
        // An earlier game with other settings: the latest record decides, field by field.
        write_bytes(folder.records_file(),
                    "\"Kim\",\"11-01-2026\",215,#FALSE#,900,20,1\r\n"
                    "\"Kim\",\"11-02-2026\"," +
                        c.fields + "\r\n");
        RecordsFile records(folder.path());
        SharedState state;
        ASSERT_TRUE(records.restore_player_settings(state, "Kim").ok());
        EXPECT_EQ(state.game_code, c.game_code);
        EXPECT_EQ(state.time_trial_game, c.time_trial_game);
        EXPECT_EQ(state.game_kind, c.time_trial_game ? time_trial_kind : ten_problem_kind);
        EXPECT_EQ(state.hint_delay, c.hint_delay);
        EXPECT_EQ(state.way_to_play, c.way_to_play);
        EXPECT_FALSE(state.new_player);
        EXPECT_EQ(state.figure_formula_played, c.way_to_play == figure_formula_way);
    }
}

// Lines may end in CR, LF or CR LF, mixed in one file; appends still end theirs in CR LF.
TEST(RecordsFile, ReadsLinesEndedByCrLfOrCrLf) {
    struct Case {
        std::string what;
        std::string bytes;
    };
    const std::string a = "\"Ann\",\"11-01-2026\",204,#FALSE#,500,30,0";
    const std::string b = "\"Bo\",\"11-02-2026\",204,#FALSE#,600,30,0";
    const std::string c = "\"Ann\",\"11-03-2026\",215,#TRUE#,700,45,2";
    // In the last case, CR, CR LF, LF and LF CR put blank lines between the records, and the
    // readers skip them.
    const std::vector<Case> cases = {
        {"CR only", a + "\r" + b + "\r" + c + "\r"},
        {"CR only, the last line without", a + "\r" + b + "\r" + c},
        {"LF only", a + "\n" + b + "\n" + c + "\n"},
        {"mixed", a + "\r\n" + b + "\r" + c + "\n"},
        {"mixed, blank lines between", a + "\r\r\n\n" + b + "\n\r" + c + "\r"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TempFolder folder;
        write_bytes(folder.records_file(), k.bytes);
        RecordsFile records(folder.path());
        EXPECT_EQ(names_in(records), (std::vector<std::string>{"Ann", "Bo"}));
        // Only Ann's first record matches code 204; her second has code 215 and is a time trial.
        EXPECT_EQ(records.read_game_history("Ann", 204, false, 0).scores, std::vector<int>{500});
        SharedState ann;
        records.restore_player_settings(ann, "Ann");
        EXPECT_EQ(ann.game_code, 215);

        ASSERT_TRUE(
            records.append_game_record(finished_game("Bo", 204, false, 800), "12-01-2026").ok());
        const std::string after = read_bytes(folder.records_file());
        // Whatever line ends the file used, the earlier bytes are kept and the appended record
        // ends in CR LF. Where the last line had no end, the appended record still starts on a
        // line of its own, as Bo's history of 600 and 800 shows.
        EXPECT_EQ(after.substr(0, k.bytes.size()), k.bytes);
        EXPECT_TRUE(after.ends_with("\"Bo\",\"12-01-2026\",204,#FALSE#,800,30,0\r\n"));
        EXPECT_EQ(records.read_game_history("Bo", 204, false, 0).scores,
                  (std::vector<int>{600, 800}));
    }

    // A file with CR line ends larger than one read of the scanner.
    std::string big;
    // 20,000 records spread over 700 names, each ended by a bare CR.
    for (int i = 0; i < 20'000; ++i)
        big += "\"Player " + std::to_string(i % 700) + "\",\"12-01-2026\",101,#FALSE#," +
               std::to_string(i) + ",30,0\r";
    TempFolder folder;
    write_bytes(folder.records_file(), big);
    RecordsFile records(folder.path());
    EXPECT_EQ(names_in(records).size(), 700u);
    const GameHistory history = records.read_game_history("Player 3", 101, false, 0);
    // Player 3's records sit at i = 3, 703 and so on up to 3 + 700 × 28 = 19,603. That makes 29
    // records, the last scoring 19,603.
    ASSERT_EQ(history.count, 29);
    EXPECT_EQ(history.scores.back(), 19'603);
}

TEST(TextEncoding, Windows1252AndUtf8) {
    EXPECT_EQ(windows_1252_to_utf8("\x80\x81\x9F\xA0\xE9\xFF"), "€\xC2\x81Ÿ\xC2\xA0éÿ");
    EXPECT_TRUE(is_valid_utf8("plain"));
    EXPECT_TRUE(is_valid_utf8("Zoë 李 \xF0\x9F\x98\x80"));
    EXPECT_FALSE(is_valid_utf8("\xE9t\xE9"));
    EXPECT_FALSE(is_valid_utf8("\xE2\x82"));          // cut short
    EXPECT_FALSE(is_valid_utf8("\xF4\x90\x80\x80"));  // above U+10FFFF
    EXPECT_FALSE(is_valid_utf8("\xE0\x80\x80"));      // overlong
    // Valid UTF-8 passes through utf8_or_windows_1252 unchanged.
    EXPECT_EQ(utf8_or_windows_1252("Zoë"), "Zoë");
    // utf8_length counts characters, not bytes: Z, o, ë, the blank and 李 make 5, though the text
    // is longer in bytes.
    EXPECT_EQ(utf8_length("Zoë 李"), 5u);
}

}  // namespace
}  // namespace varodex
