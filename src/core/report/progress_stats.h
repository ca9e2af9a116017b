// The figures of the progress report: every player's games from the records file, worked
// out with the rules the score summary uses (the same averages, ranks and promotions).
// The report's pages only lay these out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "results/rank_table.h"

namespace varodex {

// A record date (mm-dd-yyyy) as one number that sorts as the calendar does, yyyymmdd.
int day_number(std::string_view record_date);
// The number back as the records file writes the date.
std::string day_text(int day);

// "Function 4" for a practice game, "Level 3" or "Savantor Level" for the Algebra Game,
// "Game 57" for a code no menu makes.
std::string report_game_name(int game_code);
// "Calculate Value", "Choose Formula", "Figure Formula and Calculate", or "Way 7".
std::string report_way_name(int way_to_play);
// "Ten Problem" or "Time Trial".
std::string report_kind_name(bool time_trial_game);
// The rank's name on the ladders without its threshold ("MATH WHIZ").
std::string report_rank_name(int rank);

// One game in the order of the file.
struct PlayedGame {
    int day = 0;
    int game_code = 0;
    int score = 0;
    std::int16_t way_to_play = 0;
    bool time_trial_game = false;
    // The ranks of the averages before and after, when this game brought a promotion in
    // the score summary; -1 otherwise.
    std::int8_t promoted_from = -1;
    std::int8_t promoted_to = -1;

    bool promoted() const { return promoted_to >= 0; }
};

// The games of one game, kind and way: the history the score summary reads.
struct HistoryStats {
    int game_code = 0;
    bool time_trial_game = false;
    int way_to_play = 0;
    int games = 0;
    int best = 0;
    int recent_games = 0;       // how many of the last games the average covers (at most 10)
    double recent_average = 0;  // as the summary shows it after the history's last game
    int average_rank = 0;       // on the kind's ladder
    int promotions = 0;
    int last_day = 0;
};

// A player's figures for one kind of game.
struct KindStats {
    int games = 0;
    int best = 0;       // the best score of any game of the kind
    int best_rank = 0;  // the rank of that score on the kind's ladder
    // The history of the kind's latest game: its recent average and rank are the ones the
    // summary showed after that game.
    int latest_game_code = 0;
    int latest_way_to_play = 0;
    int recent_games = 0;
    double recent_average = 0;
    int average_rank = 0;
    int promotions = 0;
};

struct AlgebraReach {
    int level = 0;  // 0 for code 201, 21 for the Savantor level
    int way_to_play = 0;
    friend bool operator==(const AlgebraReach&, const AlgebraReach&) = default;
};

struct PlayerStats {
    std::string name;  // UTF-8
    int games = 0;
    int first_day = 0;
    int last_day = 0;
    KindStats ten_problem;
    KindStats time_trial;
    // The furthest Algebra Game level played and, at that level, the furthest way.
    std::optional<AlgebraReach> highest_algebra;
    std::vector<PlayedGame> played;       // file order
    std::vector<HistoryStats> histories;  // by game code, then kind, then way

    const KindStats& kind(bool time_trial_game) const {
        return time_trial_game ? time_trial : ten_problem;
    }
};

struct ClassStats {
    std::vector<PlayerStats> players;  // by name, letter case aside
    int first_day = 0;                 // 0 when there are no games
    int last_day = 0;
    long long record_lines = 0;
    // Lines that hold something but no record, and lines too long to be records: every
    // reader of the game passes over them.
    long long damaged_lines = 0;
};

// Gathers the statistics from the file's lines, run by run.
class ProgressStatsBuilder {
public:
    // A run of whole lines with their line ends, as LineScanner gives them.
    void add_lines(std::string_view run);
    // Lines the scanner passed over as too long before they reached a run.
    void add_overlong_lines(long long count) { damaged_lines_ += count; }
    ClassStats finish();

private:
    struct Building {
        PlayerStats stats;
        std::vector<std::vector<int>> scores;  // one per history, oldest first
        std::size_t last_history = 0;
    };

    // The names as the lines hold them, to players: one flat table, about one probe a line.
    struct RawSlot {
        std::uint64_t hash = 0;
        std::uint32_t entry = 0;  // the raw name's number + 1; 0 marks a free slot
    };
    void add_line(std::string_view line);
    std::size_t player_index(std::string_view raw_name);
    void grow_raw_slots();

    std::vector<Building> players_;
    std::vector<RawSlot> raw_slots_ = std::vector<RawSlot>(1024);
    std::vector<std::string> raw_names_;
    std::vector<std::size_t> raw_players_;
    std::unordered_map<std::string, std::size_t> by_name_;
    int first_day_ = 0;
    int last_day_ = 0;
    long long record_lines_ = 0;
    long long damaged_lines_ = 0;
};

// The statistics of a whole file's text (for tests and small files).
ClassStats progress_stats_of_text(std::string_view text);

struct ProgressStatsRead {
    ClassStats stats;
    int error = 0;  // an errno value, or not_a_plain_file; ENOENT for a missing file
};

// Reads the records file for reading only; it is never opened for writing.
ProgressStatsRead read_progress_stats(const std::filesystem::path& records_file);

}  // namespace varodex
