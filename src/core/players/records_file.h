// The player records file: one line per finished one-player game, only ever appended.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "players/game_record.h"
#include "state/records_port.h"
#include "state/shared_state.h"

namespace varodex {

// The error of a path that is a folder, a device, a pipe or anything but a plain file (or a
// link to one): reading it could block or never end, and what is written to it is lost.
inline constexpr int not_a_plain_file = -1;

// Why the file could not be read (or, `writing`, changed), as a sentence of our own.
std::string records_reason(int error, bool writing);

// The one message of start-up, from what ensure_records_file and read_player_names gave:
// a file that cannot be written but can be read still lists its players, and the message
// says only that games cannot be saved.
RecordsProblem startup_records_problem(const RecordsProblem& opened, const RecordsProblem& read);

// What reading a whole records file from outside the game found: the error (ENOENT for a
// missing file) or 0, and how many lines were too long to be records.
struct RecordRunsRead {
    int error = 0;
    long long overlong_lines = 0;
};

// Reads a records file from its first line to its last, opened for reading only and never
// waiting, handing every run of whole lines (as LineScanner gives them) to `visit`. For
// tools that look at a file the game keeps, such as the progress report.
RecordRunsRead read_record_runs(const std::filesystem::path& file,
                                const std::function<void(std::string_view)>& visit);

// amath.txt in the given folder (the working directory in the program).
//
// Lines that cannot be read are passed over by every reader and never touched. An append
// writes whole lines under an exclusive lock, so a second running copy never mixes its
// lines with ours. Games that could not be written stay in this object: every reader sees
// them after the file's lines, and the next append tries to write them again. The file must
// be a plain file, or a link to one; it is opened without waiting, so a pipe or a device in
// its place is told and never blocks. A history read that fails for the reason the last
// failed append already gave is not told again: one game, one message.
class RecordsFile : public PlayerRecords {
public:
    static constexpr const char* file_name = "amath.txt";

    // Whether each append waits until its line is on the disk. The game always waits, so a
    // finished game survives a power cut; tests that write thousands of lines need not.
    enum class DiskSync { after_each_append, none };

    explicit RecordsFile(const std::filesystem::path& folder,
                         DiskSync disk_sync = DiskSync::after_each_append);

    RecordsProblem ensure_records_file() override;
    RecordsProblem read_player_names(SharedState& state) override;
    RecordsProblem restore_player_settings(SharedState& state, const std::string& name) override;
    RecordsProblem append_game_record(const SharedState& state, const std::string& today) override;
    GameHistory read_game_history(const std::string& player_name, int game_code,
                                  bool time_trial_game, int way_to_play,
                                  RecordsProblem* problem = nullptr) override;

    const std::filesystem::path& file_path() const { return path_; }
    // The games of this run that are not in the file.
    const std::vector<GameRecord>& unsaved_games() const { return unsaved_; }

private:
    std::filesystem::path path_;
    DiskSync disk_sync_;
    std::vector<GameRecord> unsaved_;
    int failed_append_error_ = 0;  // the error of the last append when it failed
};

}  // namespace varodex
