// The port to the player records: what the game asks of the file, and what a failure says.
#pragma once

#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "state/shared_state.h"

namespace varodex {

struct GameHistory {
    int count = 0;
    std::vector<int> scores;  // oldest first; the finished game is the last
    int highest = -100;
};

// What went wrong with the file, in words for the player; empty when all went well.
struct RecordsProblem {
    std::string message;
    int error = 0;  // what the system said (an errno value, or not_a_plain_file), when it did
    bool ok() const { return message.empty(); }
};

// The message box that tells the player about a records problem.
MessageBoxRequest records_problem_box(const RecordsProblem& problem);

// The operations over the records file. The file is opened only inside each operation.
class PlayerRecords {
public:
    virtual ~PlayerRecords() = default;
    virtual RecordsProblem ensure_records_file() = 0;
    virtual RecordsProblem read_player_names(SharedState& state) = 0;
    virtual RecordsProblem restore_player_settings(SharedState& state, const std::string& name) = 0;
    // Appends the finished game of the shared state (player, today, game, kind, final score,
    // hint delay, way). A game that could not be written still counts in this run's histories.
    virtual RecordsProblem append_game_record(const SharedState& state,
                                              const std::string& today) = 0;
    virtual GameHistory read_game_history(const std::string& player_name, int game_code,
                                          bool time_trial_game, int way_to_play,
                                          RecordsProblem* problem = nullptr) = 0;
};

}  // namespace varodex
