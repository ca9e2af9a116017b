// An in-memory stand-in for the records file: the records are a list, and each operation
// can be made to report a problem.
#pragma once

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "players/records_file.h"

namespace varodex::testing {

// Every override returns the same settable problem, so a test can make any step report it while
// the list still changes as if the step had worked; for example, an append still stores its game.
class MemoryRecords : public PlayerRecords {
public:
    RecordsProblem ensure_records_file() override { return problem; }

    RecordsProblem read_player_names(SharedState& state) override {
        // The set only filters repeats: names come out once each, in the order of each player's
        // first record, so records for Ann, Bo, Ann give Ann, Bo and a count of 2.
        std::unordered_set<std::string> seen;
        state.player_names.clear();
        for (const GameRecord& r : records) {
            if (seen.insert(r.player_name).second) state.player_names.push_back(r.player_name);
        }
        state.player_count = static_cast<int>(state.player_names.size());
        return problem;
    }

    RecordsProblem restore_player_settings(SharedState& state, const std::string& name) override {
        // Walks from the newest record back, so the player's latest game gives the settings; an
        // unknown name leaves the state as it was but still returns the problem.
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            if (it->player_name != name) continue;
            state.game_code = it->game_code;
            state.time_trial_game = it->time_trial_game;
            state.hint_delay = it->hint_delay;
            state.way_to_play = it->way_to_play;
            state.new_player = false;
            // The kind is not stored in a record; it is derived from the time-trial flag, so any
            // game that is not a time trial comes back as the ten-problem kind.
            state.game_kind = it->time_trial_game ? time_trial_kind : ten_problem_kind;
            break;
        }
        return problem;
    }

    RecordsProblem append_game_record(const SharedState& state, const std::string& today) override {
        records.push_back({state.player_name, today, state.game_code, state.time_trial_game,
                           state.final_score, state.hint_delay, state.way_to_play});
        return problem;
    }

    GameHistory read_game_history(const std::string& player_name, int game_code,
                                  bool time_trial_game, int way_to_play,
                                  RecordsProblem* problem_out) override {
        // Counted on every call, even one that matches nothing, so tests can check how often the
        // history was asked for.
        ++history_reads;
        GameHistory history;
        for (const GameRecord& r : records) {
            if (r.player_name == player_name && r.game_code == game_code &&
                r.time_trial_game == time_trial_game && r.way_to_play == way_to_play) {
                history.scores.push_back(r.score);
                // The highest score starts at the GameHistory default, so with no matching game
                // the count is 0 and the highest keeps that default.
                history.highest = std::max(history.highest, r.score);
            }
        }
        history.count = static_cast<int>(history.scores.size());
        // The out pointer may be null; then the problem is simply not reported.
        if (problem_out != nullptr) *problem_out = problem;
        return history;
    }

    // Adds games of one player and one kind of game, oldest first.
    void add_games(const std::string& name, int game_code, bool time_trial_game, int way_to_play,
                   const std::vector<int>& scores, int hint_delay = 30) {
        // Each game gets the same fixed date and goes after the records already there, so
        // restore_player_settings treats the last score as the newest game.
        for (int score : scores) {
            records.push_back(
                {name, "12-11-2026", game_code, time_trial_game, score, hint_delay, way_to_play});
        }
    }

    std::vector<GameRecord> records;
    RecordsProblem problem;  // reported by every operation
    int history_reads = 0;
};

}  // namespace varodex::testing
