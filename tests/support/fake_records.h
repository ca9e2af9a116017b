// The records for tests: a real records file in a folder of its own, so that every read goes
// through the program's own line parser and rules and the fake cannot drift from the file.
// Games are put in with the program's own line writer (or as raw lines, for damaged files).
// Each operation is logged and can be made to report a problem; it still does its work on
// the file, as the real file keeps a game that could not be written in the run's histories.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "players/record_line.h"
#include "players/records_file.h"
#include "support/temp_folder.h"

namespace varodex::testing {

class FakeRecords : public PlayerRecords {
public:
    FakeRecords()
        : folder_("varodex-records"), file_(folder_.path(), RecordsFile::DiskSync::none) {}

    RecordsProblem ensure_records_file() override {
        calls.emplace_back("ensure");
        return reported(ensure_problem, file_.ensure_records_file());
    }
    RecordsProblem read_player_names(SharedState& state) override {
        calls.emplace_back("read names");
        return reported(names_problem, file_.read_player_names(state));
    }
    RecordsProblem restore_player_settings(SharedState& state, const std::string& name) override {
        calls.push_back("restore " + name);
        return reported(restore_problem, file_.restore_player_settings(state, name));
    }
    RecordsProblem append_game_record(const SharedState& state, const std::string& today) override {
        calls.emplace_back("append");
        appended.push_back({state.player_name, today, state.game_code, state.time_trial_game,
                            state.final_score, state.hint_delay, state.way_to_play});
        return reported(append_problem, file_.append_game_record(state, today));
    }
    GameHistory read_game_history(const std::string& player_name, int game_code,
                                  bool time_trial_game, int way_to_play,
                                  RecordsProblem* problem) override {
        calls.emplace_back("history");
        ++history_reads;
        RecordsProblem own;
        GameHistory history =
            file_.read_game_history(player_name, game_code, time_trial_game, way_to_play, &own);
        if (problem != nullptr) *problem = reported(history_problem, own);
        return history;
    }

    // Writes games of one player and one kind of game into the file, oldest first.
    void add_games(const std::string& name, int game_code, bool time_trial_game, int way_to_play,
                   const std::vector<int>& scores, int hint_delay = 30) {
        for (const int score : scores) {
            add_line(format_record_line(
                {name, "12-11-2026", game_code, time_trial_game, score, hint_delay, way_to_play}));
        }
    }
    // Writes one game of a player into the file.
    void add_player(const std::string& name) { add_games(name, 101, false, 0, {500}); }
    // Writes bytes into the file as they are: a line with its CR LF, or damage.
    void add_line(const std::string& bytes) {
        std::ofstream(folder_.path() / RecordsFile::file_name, std::ios::binary | std::ios::app)
            << bytes;
    }
    // Every operation reports `problem` from now on.
    void fail_every_operation(const RecordsProblem& problem) {
        ensure_problem = names_problem = restore_problem = append_problem = history_problem =
            problem;
    }
    // An empty file, no calls, no problems.
    void reset() {
        std::filesystem::remove(folder_.path() / RecordsFile::file_name);
        file_ = RecordsFile(folder_.path(), RecordsFile::DiskSync::none);
        appended.clear();
        calls.clear();
        history_reads = 0;
        fail_every_operation({});
    }
    const std::filesystem::path& folder() const { return folder_.path(); }
    int count_of(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call ? 1 : 0;
        return n;
    }

    std::vector<GameRecord> appended;  // every game the program appended, written or not
    std::vector<std::string>
        calls;  // "ensure", "read names", "restore <name>", "append", "history"
    int history_reads = 0;
    // Reported by each operation instead of what the file said, when not empty.
    RecordsProblem ensure_problem, names_problem, restore_problem, append_problem, history_problem;

private:
    static RecordsProblem reported(const RecordsProblem& configured, RecordsProblem own) {
        return configured.ok() ? own : configured;
    }

    TempFolder folder_;
    RecordsFile file_;
};

}  // namespace varodex::testing
