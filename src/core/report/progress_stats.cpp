// Works out each player's progress figures from their games in the records file.
#include "report/progress_stats.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "players/line_scanner.h"
#include "players/name_set.h"
#include "players/record_line.h"
#include "players/records_file.h"
#include "players/text_encoding.h"
#include "results/score_history.h"
#include "state/number_text.h"
#include "state/shared_state.h"

namespace varodex {

namespace {

// Every char is taken to be a digit. Callers pass only slices of a date that is_record_date has
// already accepted.
int digits(std::string_view text) {
    int value = 0;
    for (char ch : text) value = value * 10 + (ch - '0');
    return value;
}

// Codes from function_one_only_code to savantor_code, both ends included, count as algebra levels.
bool is_algebra_code(int game_code) {
    return game_code >= function_one_only_code && game_code <= savantor_code;
}

bool is_known_way(int way_to_play) {
    return way_to_play >= calculate_value_way && way_to_play <= figure_formula_way;
}

// The rank names as the ladders show them, leading blanks and threshold taken off.
std::string rank_name_of(const std::string& ladder_line) {
    // Skips every leading blank and digit. A line made only of blanks and digits is returned
    // whole.
    const auto letter = ladder_line.find_first_not_of(" 0123456789");
    return letter == std::string::npos ? ladder_line : ladder_line.substr(letter);
}

// Copies the figures of the kind's latest history into the kind's own totals.
void fill_kind(KindStats& kind, const HistoryStats& latest) {
    kind.latest_game_code = latest.game_code;
    kind.latest_way_to_play = latest.way_to_play;
    kind.recent_games = latest.recent_games;
    kind.recent_average = latest.recent_average;
    kind.average_rank = latest.average_rank;
}

}  // namespace

// Reads the month from characters 0–1, the day from 3–4 and the year from 6–9. It packs them as
// year*10000 + month*100 + day, so numeric order is date order. A date that is not valid gives 0.
int day_number(std::string_view record_date) {
    if (!is_record_date(record_date)) return 0;
    return digits(record_date.substr(6, 4)) * 10000 + digits(record_date.substr(0, 2)) * 100 +
           digits(record_date.substr(3, 2));
}

// The reverse of day_number, back to month-day-year with the year zero-padded to four digits. Day
// 0 gives "00-00-0000".
std::string day_text(int day) {
    const auto two = [](int n) { return std::string(1, char('0' + n / 10)) + char('0' + n % 10); };
    std::string year = plain_number_text(day / 10000);
    if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
    return two(day / 100 % 100) + "-" + two(day % 100) + "-" + year;
}

std::string report_game_name(int game_code) {
    // A practice code shows as Function followed by the code minus 100.
    if (game_code >= first_practice_code && game_code <= last_practice_code)
        return "Function " + plain_number_text(game_code - 100);
    // Tested before is_algebra_code, because savantor_code is the top of the algebra range.
    if (game_code == savantor_code) return "Savantor Level";
    // Any other algebra code shows as Level followed by the code minus 201.
    if (is_algebra_code(game_code)) return "Level " + plain_number_text(game_code - 201);
    // A code outside every known range still shows, as its bare number.
    return "Game " + plain_number_text(game_code);
}

std::string report_way_name(int way_to_play) {
    switch (way_to_play) {
        case calculate_value_way: return "Calculate Value";
        case choose_formula_way: return "Choose Formula";
        case figure_formula_way: return "Figure Formula and Calculate";
        default: return "Way " + plain_number_text(way_to_play);
    }
}

std::string report_kind_name(bool time_trial_game) {
    return time_trial_game ? "Time Trial" : "Ten Problem";
}

// Rank names always come from the ten-problem ladder, whichever kind of game is being shown.
std::string report_rank_name(int rank) {
    return rank_name_of(ladder_text(Ladder::ten_problem, rank));
}

// for_each_line calls the second lambda for each line it cannot take, and each such line counts as
// damaged.
void ProgressStatsBuilder::add_lines(std::string_view run) {
    for_each_line(
        run, [this](std::string_view line) { add_line(line); },
        [this](std::size_t) { ++damaged_lines_; });
}

// Maps a name, exactly as its bytes stand on the line, to a player index through an open-addressed
// table. A slot's entry is its position in raw_names_ plus one, so 0 marks an empty slot. Masking
// works as a modulo only while the table size is a power of two; the reset to 1024 and each
// doubling keep it one.
std::size_t ProgressStatsBuilder::player_index(std::string_view raw_name) {
    const std::uint64_t hash = NameSet::hash_of(raw_name);
    const std::size_t mask = raw_slots_.size() - 1;
    std::size_t i = static_cast<std::size_t>(hash) & mask;
    // Linear probing. The loop always ends at an empty slot, because the table is grown before it
    // is more than half full.
    for (; raw_slots_[i].entry != 0; i = (i + 1) & mask) {
        const RawSlot& slot = raw_slots_[i];
        if (slot.hash == hash && raw_names_[slot.entry - 1] == raw_name)
            return raw_players_[slot.entry - 1];
    }
    // A name written in UTF-8 on one line and in Windows-1252 on another is one player.
    std::string name = record_name_text(raw_name);
    auto [named, added] = by_name_.try_emplace(name, players_.size());
    if (added) {
        players_.emplace_back();
        players_.back().stats.name = std::move(name);
    }
    raw_names_.emplace_back(raw_name);
    raw_players_.push_back(named->second);
    // i is the empty slot where the probe stopped.
    raw_slots_[i] = {hash, static_cast<std::uint32_t>(raw_names_.size())};
    // Grows once more than half the slots are used, e.g. at the 513th name in 1024 slots.
    if (raw_names_.size() * 2 > raw_slots_.size()) grow_raw_slots();
    return named->second;
}

void ProgressStatsBuilder::grow_raw_slots() {
    // Each stored hash is reused, so no name is hashed again while moving the slots.
    std::vector<RawSlot> slots(raw_slots_.size() * 2);
    const std::size_t mask = slots.size() - 1;
    for (const RawSlot& slot : raw_slots_) {
        if (slot.entry == 0) continue;
        std::size_t i = static_cast<std::size_t>(slot.hash) & mask;
        while (slots[i].entry != 0) i = (i + 1) & mask;
        slots[i] = slot;
    }
    raw_slots_ = std::move(slots);
}

void ProgressStatsBuilder::add_line(std::string_view line) {
    if (line.empty()) return;  // no record and no damage: the LF of a split CR LF, say
    const auto fields = parse_record_fields(line);
    if (!fields) {
        ++damaged_lines_;
        return;
    }
    ++record_lines_;
    const int day = day_number(fields->date);
    // 0 means no day has been seen yet.
    if (first_day_ == 0 || day < first_day_) first_day_ = day;
    last_day_ = std::max(last_day_, day);

    Building& player = players_[player_index(fields->name)];
    PlayerStats& stats = player.stats;
    ++stats.games;
    if (stats.first_day == 0 || day < stats.first_day) stats.first_day = day;
    stats.last_day = std::max(stats.last_day, day);

    // The history this game joins: the one of the player's last game, most of the time.
    const auto same_history = [&fields](const HistoryStats& h) {
        return h.game_code == fields->game_code && h.time_trial_game == fields->time_trial_game &&
               h.way_to_play == fields->way_to_play;
    };
    // last_history is a cached index. It is checked against the size first, so a stale index is
    // never used.
    std::size_t h = player.last_history;
    if (h >= stats.histories.size() || !same_history(stats.histories[h])) {
        const auto found =
            std::find_if(stats.histories.begin(), stats.histories.end(), same_history);
        // When no history matches, h is the old size: exactly the index of the history pushed just
        // below.
        h = static_cast<std::size_t>(found - stats.histories.begin());
        if (found == stats.histories.end()) {
            HistoryStats added;
            added.game_code = fields->game_code;
            added.time_trial_game = fields->time_trial_game;
            added.way_to_play = fields->way_to_play;
            stats.histories.push_back(added);
            // player.scores runs parallel to stats.histories, index for index, so scores[h]
            // belongs to histories[h].
            player.scores.emplace_back();
        }
        player.last_history = h;
    }
    HistoryStats& history = stats.histories[h];
    std::vector<int>& scores = player.scores[h];
    scores.push_back(fields->score);

    const Ladder ladder = ladder_for(fields->time_trial_game);
    ++history.games;
    // The first game sets best outright instead of comparing against the default value.
    history.best = history.games == 1 ? fields->score : std::max(history.best, fields->score);
    history.last_day = std::max(history.last_day, day);

    PlayedGame game;
    game.day = day;
    game.game_code = fields->game_code;
    game.score = fields->score;
    game.way_to_play = static_cast<std::int16_t>(fields->way_to_play);
    game.time_trial_game = fields->time_trial_game;
    // The test sees the whole score list with this game in it. promoted_from is the rank of the
    // average before this game; promoted_to is the rank after it.
    if (last_game_promotes(scores, ladder)) {
        game.promoted_from = static_cast<std::int8_t>(rank_of(previous_average(scores), ladder));
        game.promoted_to = static_cast<std::int8_t>(rank_of(recent_average(scores), ladder));
        ++history.promotions;
    }
    stats.played.push_back(game);

    KindStats& kind = fields->time_trial_game ? stats.time_trial : stats.ten_problem;
    ++kind.games;
    kind.best = kind.games == 1 ? fields->score : std::max(kind.best, fields->score);
    if (game.promoted()) ++kind.promotions;
    // The kind's latest history is known only at the end; remember which one it is.
    kind.latest_game_code = fields->game_code;
    kind.latest_way_to_play = fields->way_to_play;

    if (is_algebra_code(fields->game_code) && is_known_way(fields->way_to_play)) {
        // level is the offset from function_one_only_code. std::tie compares the level first and
        // the way second, so a higher level wins whatever its way.
        const AlgebraReach reach{fields->game_code - function_one_only_code, fields->way_to_play};
        if (!stats.highest_algebra ||
            std::tie(reach.level, reach.way_to_play) >
                std::tie(stats.highest_algebra->level, stats.highest_algebra->way_to_play))
            stats.highest_algebra = reach;
    }
}

// Derives the figures that need a player's whole score list, then resets the builder and orders
// the players by name.
ClassStats ProgressStatsBuilder::finish() {
    ClassStats result;
    result.first_day = first_day_;
    result.last_day = last_day_;
    result.record_lines = record_lines_;
    result.damaged_lines = damaged_lines_;
    result.players.reserve(players_.size());

    for (Building& player : players_) {
        PlayerStats& stats = player.stats;
        for (std::size_t h = 0; h < stats.histories.size(); ++h) {
            HistoryStats& history = stats.histories[h];
            const std::vector<int>& scores = player.scores[h];
            // The recent figures are worked out once per history here, not again on every line.
            history.recent_games = shown_games(static_cast<int>(scores.size()));
            history.recent_average = recent_average(scores);
            history.average_rank =
                rank_of(history.recent_average, ladder_for(history.time_trial_game));
        }
        for (const bool time_trial : {false, true}) {
            KindStats& kind = time_trial ? stats.time_trial : stats.ten_problem;
            if (kind.games == 0) continue;
            kind.best_rank = rank_of(kind.best, ladder_for(time_trial));
            // The lookup goes by code, kind and way rather than by index. That is why it can run
            // before the histories are sorted.
            for (const HistoryStats& history : stats.histories) {
                if (history.game_code == kind.latest_game_code &&
                    history.time_trial_game == time_trial &&
                    history.way_to_play == kind.latest_way_to_play)
                    fill_kind(kind, history);
            }
        }
        // This sort comes after the last use of player.scores, whose indices follow the unsorted
        // order.
        std::sort(stats.histories.begin(), stats.histories.end(),
                  [](const HistoryStats& a, const HistoryStats& b) {
                      return std::tie(a.game_code, a.time_trial_game, a.way_to_play) <
                             std::tie(b.game_code, b.time_trial_game, b.way_to_play);
                  });
        player.scores.clear();
        player.scores.shrink_to_fit();
        result.players.push_back(std::move(stats));
    }
    // Empties the builder: raw_slots_ goes back to 1024 empty slots, ready for another file.
    players_.clear();
    raw_slots_.assign(1024, RawSlot{});
    raw_names_.clear();
    raw_players_.clear();
    by_name_.clear();

    // By name with letter case aside; names the same that way keep a fixed order.
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(result.players.size());
    for (std::size_t i = 0; i < result.players.size(); ++i)
        keys.emplace_back(fold_case(result.players[i].name), i);
    // Ties between equal folded names are broken by their exact bytes, so, for example, "ann" and
    // "Ann" always come out in the same order.
    std::sort(keys.begin(), keys.end(), [&result](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return result.players[a.second].name < result.players[b.second].name;
    });
    std::vector<PlayerStats> sorted;
    sorted.reserve(result.players.size());
    // Moves each player out by its old index into the sorted order.
    for (const auto& key : keys) sorted.push_back(std::move(result.players[key.second]));
    result.players = std::move(sorted);
    return result;
}

ClassStats progress_stats_of_text(std::string_view text) {
    ProgressStatsBuilder builder;
    builder.add_lines(text);
    return builder.finish();
}

ProgressStatsRead read_progress_stats(const std::filesystem::path& records_file) {
    ProgressStatsBuilder builder;
    const RecordRunsRead read = read_record_runs(
        records_file, [&builder](std::string_view run) { builder.add_lines(run); });
    builder.add_overlong_lines(read.overlong_lines);
    ProgressStatsRead result;
    result.error = read.error;
    // When reading failed, finish is never called and the stats keep their default value.
    if (read.error == 0) result.stats = builder.finish();
    return result;
}

}  // namespace varodex
