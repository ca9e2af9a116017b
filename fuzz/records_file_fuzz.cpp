// A whole records file of hostile bytes, read by every reader the game has and appended to:
// the readers agree with the obvious reading of the file, and an append keeps every record
// that was there and adds exactly one.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "players/record_line.h"
#include "players/records_file.h"
#include "reference_lines.h"

using namespace varodex;

namespace {

// One folder for the whole run, taken away when the run ends.
const std::filesystem::path& folder() {
    static const std::filesystem::path path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "varodex-fuzz-XXXXXX");
        FUZZ_REQUIRE(::mkdtemp(pattern.data()) != nullptr);
        std::atexit([] { std::filesystem::remove_all(folder()); });
        return std::filesystem::path(pattern);
    }();
    return path;
}

void write_file(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    FUZZ_REQUIRE(out.good());
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in order of their first readable line, but for those with no room for every game.
std::vector<std::string> listed_names(const std::vector<GameRecord>& records) {
    std::vector<std::string> names;
    for (const GameRecord& record : records) {
        if (std::find(names.begin(), names.end(), record.player_name) == names.end() &&
            can_record_any_game_of(record.player_name))
            names.push_back(record.player_name);
    }
    return names;
}

// The reader's block is a quarter of a megabyte; an input that starts with '~' is repeated
// past it, so lines cross blocks and overlong lines are passed over in parts.
std::string file_text(std::string_view input) {
    if (!input.starts_with('~')) return std::string(input);
    input.remove_prefix(1);
    std::string text;
    if (input.empty()) return text;
    while (text.size() < (std::size_t{1} << 18) + 5000) text += input;
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = file_text(std::string_view(reinterpret_cast<const char*>(data), size));
    RecordsFile records(folder(), RecordsFile::DiskSync::none);
    write_file(records.file_path(), text);
    const std::vector<GameRecord> expected = fuzzing::reference_records(text);

    SharedState state;
    FUZZ_REQUIRE(records.read_player_names(state).ok());
    const std::vector<std::string> names = listed_names(expected);
    FUZZ_REQUIRE(state.player_names == names);
    FUZZ_REQUIRE(state.player_count == static_cast<int>(names.size()));

    // Each of the first few players gets the settings of their last game back, and the
    // history of that kind of game counts every line of theirs.
    for (std::size_t n = 0; n < std::min<std::size_t>(names.size(), 3); ++n) {
        const std::string& name = names[n];
        const auto last = std::find_if(expected.rbegin(), expected.rend(),
                                       [&](const GameRecord& r) { return r.player_name == name; });
        SharedState restored;
        FUZZ_REQUIRE(records.restore_player_settings(restored, name).ok());
        FUZZ_REQUIRE(!restored.new_player);
        FUZZ_REQUIRE(restored.time_trial_game == last->time_trial_game);

        RecordsProblem problem;
        const GameHistory history = records.read_game_history(
            name, last->game_code, last->time_trial_game, last->way_to_play, &problem);
        FUZZ_REQUIRE(problem.ok());
        std::vector<int> scores;
        for (const GameRecord& r : expected) {
            if (r.player_name == name && r.game_code == last->game_code &&
                r.time_trial_game == last->time_trial_game && r.way_to_play == last->way_to_play)
                scores.push_back(r.score);
        }
        FUZZ_REQUIRE(history.scores == scores);
        FUZZ_REQUIRE(history.count == static_cast<int>(scores.size()));
        FUZZ_REQUIRE(history.highest == *std::max_element(scores.begin(), scores.end()));
    }

    // An append after whatever the file ends in, of a game with the widest numbers there are:
    // every earlier record stays, one more comes, and a listed player's game is always saved.
    constexpr int widest = std::numeric_limits<int>::min();
    SharedState finished;
    finished.player_name = names.empty() ? std::string("Fuzz Player") : names.front();
    finished.game_code = widest;
    finished.final_score = widest;
    finished.hint_delay = widest;
    finished.way_to_play = widest;
    FUZZ_REQUIRE(records.append_game_record(finished, "12-13-2026").ok());
    std::vector<GameRecord> after = fuzzing::reference_records(read_file(records.file_path()));
    FUZZ_REQUIRE(!after.empty());
    const GameRecord added = after.back();
    after.pop_back();
    FUZZ_REQUIRE(after == expected);
    FUZZ_REQUIRE(added == (GameRecord{finished.player_name, "12-13-2026", widest, false, widest,
                                      widest, widest}));
    return 0;
}
