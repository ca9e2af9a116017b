// Appends finished games to the player records file and reads players and histories back.
#include "players/records_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <system_error>

// POSIX, here and nowhere else in the core: standard C++ can neither lock a file against a
// second running copy nor append a line in one write.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "players/line_scanner.h"
#include "players/name_set.h"
#include "players/record_line.h"
#include "players/text_encoding.h"

namespace varodex {

namespace {

// A record whose name or date no line can hold (a name sign-in should have refused).
constexpr int record_cannot_be_written = -2;

// Whether the path names a plain file, or a link to one, without opening it: opening a
// device or a pipe can block or have effects of its own. 0, or the error; a missing file is
// ENOENT.
int plain_file_check(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return errno;
    if (S_ISDIR(info.st_mode)) return EISDIR;
    return S_ISREG(info.st_mode) ? 0 : not_a_plain_file;
}

// The same for an open file, which may have been put in the path's place since.
int plain_file_check(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return errno;
    if (S_ISDIR(info.st_mode)) return EISDIR;
    return S_ISREG(info.st_mode) ? 0 : not_a_plain_file;
}

// Opens the file for reading, never waiting. 0 and the open file, or the error; a missing
// file is no error and gives no file.
int open_for_reading(const std::filesystem::path& path, std::FILE*& file) {
    file = nullptr;
    if (const int error = plain_file_check(path); error != 0) return error == ENOENT ? 0 : error;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? 0 : errno;
    int error = plain_file_check(fd);
    if (error == 0) {
        file = ::fdopen(fd, "rb");
        if (file != nullptr) return 0;
        error = errno;
    }
    ::close(fd);
    return error;
}

// Opens the file, hands every run of whole lines to `visit` and closes it. A missing file
// has no lines. Returns the error when the file could not be read, or 0; `overlong_lines`,
// when given, gets the count of lines passed over as too long.
template <typename Visit>
int read_runs(const std::filesystem::path& path, Visit&& visit,
              long long* overlong_lines = nullptr) {
    std::FILE* file = nullptr;
    if (const int error = open_for_reading(path, file); error != 0 || file == nullptr) return error;
    LineScanner scanner(file);
    std::string_view run;
    while (scanner.next_lines(run)) visit(run);
    const int error = errno;
    const bool failed = scanner.failed();
    if (overlong_lines != nullptr) *overlong_lines = scanner.overlong_lines();
    std::fclose(file);
    return failed ? (error != 0 ? error : EIO) : 0;
}

// The same, a line at a time (without its line end).
template <typename Visit>
int read_lines(const std::filesystem::path& path, Visit&& visit) {
    return read_runs(path, [&visit](std::string_view run) { for_each_line(run, visit); });
}

// Opens the file for appending, creating it when it is missing, never waiting. 0 and the
// open file, or the error.
int open_for_appending(const std::filesystem::path& path, int access, int& fd) {
    fd = -1;
    if (const int error = plain_file_check(path); error != 0 && error != ENOENT) return error;
    const int opened =
        ::open(path.c_str(), access | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    // A pipe with no reader says ENXIO to a write-only open that does not wait.
    if (opened < 0) return errno == ENXIO ? not_a_plain_file : errno;
    if (const int error = plain_file_check(opened); error != 0) {
        ::close(opened);
        return error;
    }
    fd = opened;
    return 0;
}

// Appends the text at the end of the file under an exclusive lock, starting on a fresh
// line, in one write; afterwards either all of it is in the file (and, with `sync`, on the
// disk) or none of it. Returns 0 or the error.
int append_lines(const std::filesystem::path& path, const std::string& text, bool sync) {
    int fd = -1;
    int error = open_for_appending(path, O_RDWR, fd);
    if (error != 0) return error;
    // A second running copy waits here until our line is complete, so lines never mix.
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            error = errno;
            ::close(fd);
            return error;
        }
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = errno;
        ::close(fd);
        return error;
    }
    std::string out;
    if (info.st_size > 0) {
        // A torn last line must not swallow the new record. One cut between its CR and its
        // LF only lacks the LF: a second CR would spoil the line that read well until now.
        char last = '\n';
        if (::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n')
            out = last == '\r' ? "\n" : "\r\n";
    }
    out += text;
    std::size_t written = 0;
    while (written < out.size()) {
        const ssize_t n = ::write(fd, out.data() + written, out.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    if (error == 0 && sync && ::fsync(fd) != 0) error = errno;
    if (error != 0 && written > 0) {
        // Take back the part line we wrote; the lock still keeps every other writer out.
        if (::ftruncate(fd, info.st_size) != 0) {
            // Nothing more to do: the reader passes over a part line.
        }
    }
    ::close(fd);
    return error;
}

std::string file_name_text() {
    return RecordsFile::file_name;
}

std::string not_saved_message(int error) {
    return "Your game could not be saved in the player records file " + file_name_text() + ".  " +
           records_reason(error, true) + "  Your score still counts until you quit Varodex.";
}

RecordsProblem read_problem(int error) {
    if (error == 0) return {};
    return {"The player records file " + file_name_text() + " could not be read.  " +
                records_reason(error, false) + "  Some players or scores may be missing.",
            error};
}

// The settings a menu can make; any other is taken as it is at start-up.
bool is_game_code(int code) {
    return (code >= first_practice_code && code <= last_practice_code) ||
           (code >= function_one_only_code && code <= savantor_code);
}

bool is_way_to_play(int way) {
    return way >= calculate_value_way && way <= figure_formula_way;
}

bool is_hint_delay(int delay) {
    return delay == no_hint_delay || (delay >= 5 && delay <= 60 && delay % 5 == 0);
}

bool can_be_written(const GameRecord& record) {
    return record_line_for(record).has_value();
}

}  // namespace

std::string records_reason(int error, bool writing) {
    switch (error) {
        case EACCES:
        case EPERM:
            return writing ? "Varodex does not have permission to change it."
                           : "Varodex does not have permission to read it.";
        case EROFS: return "The disk it is on can only be read, not written.";
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return "The disk is full.";
        case EFBIG: return "The file has grown too large.";
        case EISDIR: return "There is a folder of that name where the file should be.";
        case not_a_plain_file:
        case ENXIO:
        case ENODEV: return "It is not a plain file.";
        case ENOENT:
        case ENOTDIR: return "The folder it belongs in does not exist.";
        case record_cannot_be_written:
            return "The player's name or the date cannot be written in it.";
        default:
            return "The system reported a fault while using it (" +
                   std::generic_category().message(error) + ").";
    }
}

RecordRunsRead read_record_runs(const std::filesystem::path& file,
                                const std::function<void(std::string_view)>& visit) {
    // Unlike the game, which starts a missing file, a reader of records needs one there.
    RecordRunsRead result;
    result.error = plain_file_check(file);
    if (result.error == 0) result.error = read_runs(file, visit, &result.overlong_lines);
    return result;
}

RecordsProblem startup_records_problem(const RecordsProblem& opened, const RecordsProblem& read) {
    if (opened.ok()) return read;
    if (read.ok()) return opened;
    return {"Varodex cannot use the player records file " + file_name_text() + ".  " +
                records_reason(read.error, false) +
                "  Players from earlier games are not listed, and your games count only until "
                "you quit Varodex.",
            read.error};
}

RecordsFile::RecordsFile(const std::filesystem::path& folder, DiskSync disk_sync)
    : path_(folder / file_name), disk_sync_(disk_sync) {}

RecordsProblem RecordsFile::ensure_records_file() {
    int fd = -1;
    if (const int error = open_for_appending(path_, O_WRONLY, fd); error != 0) {
        return {"Varodex cannot save games in the player records file " + file_name_text() + ".  " +
                    records_reason(error, true) + "  Your games count only until you quit Varodex.",
                error};
    }
    ::close(fd);
    return {};
}

RecordsProblem RecordsFile::read_player_names(SharedState& state) {
    state.player_names.clear();
    // The set keeps the names in the order they were first seen: it becomes the list.
    NameSet seen;
    struct Candidate {
        std::string_view line;
        std::string_view raw_name;
        std::uint64_t hash;
        bool known;
    };
    std::vector<Candidate> run_names;
    const int error = read_runs(path_, [&](std::string_view run) {
        // A name already listed needs no more reading; only a new one must come from a line
        // that reads whole. Listed names are UTF-8, so a hit is the same name however its
        // line is encoded. The whole run is hashed before it is looked up, which lets the
        // lookups overlap.
        run_names.clear();
        for_each_line(run, [&](std::string_view line) {
            if (const auto raw = leading_record_name(line))
                run_names.push_back({line, *raw, NameSet::hash_of(*raw), false});
        });
        for (Candidate& c : run_names) c.known = seen.contains(c.raw_name, c.hash);
        for (const Candidate& c : run_names) {
            if (c.known) continue;
            const auto fields = parse_record_fields(c.line);
            if (!fields) continue;
            // A UTF-8 name goes in as it stands; only a Windows-1252 one is made anew. A name
            // with no room for every game is passed over like a line that does not read.
            if (is_valid_utf8(fields->name)) {
                if (!can_record_any_game_of(fields->name)) continue;
                // The same bytes as the name hashed above: its hash serves again.
                if (fields->name == c.raw_name) {
                    seen.insert(c.raw_name, c.hash);
                } else {
                    seen.insert(fields->name);
                }
            } else {
                const std::string name = record_name_text(fields->name);
                if (can_record_any_game_of(name)) seen.insert(name);
            }
        }
    });
    for (const GameRecord& game : unsaved_) seen.insert(game.player_name);
    state.player_names = seen.release();
    state.player_count = static_cast<int>(state.player_names.size());
    return read_problem(error);
}

RecordsProblem RecordsFile::restore_player_settings(SharedState& state, const std::string& name) {
    const SharedState start_up;
    const auto restore = [&state, &start_up](int game_code, bool time_trial_game, int hint_delay,
                                             int way_to_play) {
        // A setting the game does not have would make a game of nonsense and be copied into
        // the next record: it starts as on a first run, and the rest of the record counts.
        state.game_code = is_game_code(game_code) ? game_code : start_up.game_code;
        state.time_trial_game = time_trial_game;
        state.hint_delay = is_hint_delay(hint_delay) ? hint_delay : start_up.hint_delay;
        state.way_to_play = is_way_to_play(way_to_play) ? way_to_play : start_up.way_to_play;
        state.new_player = false;
        if (way_to_play == figure_formula_way) state.figure_formula_played = true;
    };
    const NameMatcher matcher(name);
    const int error = read_lines(path_, [&](std::string_view line) {
        const auto raw = leading_record_name(line);
        if (!raw || !matcher.matches(*raw)) return;
        if (const auto f = parse_record_fields(line))
            restore(f->game_code, f->time_trial_game, f->hint_delay, f->way_to_play);
    });
    for (const GameRecord& game : unsaved_) {
        if (game.player_name == name)
            restore(game.game_code, game.time_trial_game, game.hint_delay, game.way_to_play);
    }
    // Combat games are never recorded, so the kind follows the Time Trial flag alone.
    state.game_kind = state.time_trial_game ? time_trial_kind : ten_problem_kind;
    return read_problem(error);
}

RecordsProblem RecordsFile::append_game_record(const SharedState& state, const std::string& today) {
    const GameRecord record{state.player_name, today,
                            state.game_code,   state.time_trial_game,
                            state.final_score, state.hint_delay,
                            state.way_to_play};
    const auto not_saved = [this, &record](int error) {
        unsaved_.push_back(record);
        failed_append_error_ = error;
        return RecordsProblem{not_saved_message(error), error};
    };
    const auto line = record_line_for(record);
    if (!line) return not_saved(record_cannot_be_written);
    // Games that failed before go first, so the file keeps the order they were played in.
    std::string text;
    for (const GameRecord& game : unsaved_) {
        if (const auto earlier = record_line_for(game)) text += *earlier;
    }
    text += *line;
    if (const int error = append_lines(path_, text, disk_sync_ == DiskSync::after_each_append);
        error != 0)
        return not_saved(error);
    std::erase_if(unsaved_, can_be_written);
    failed_append_error_ = 0;
    return {};
}

GameHistory RecordsFile::read_game_history(const std::string& player_name, int game_code,
                                           bool time_trial_game, int way_to_play,
                                           RecordsProblem* problem) {
    GameHistory history;
    const auto select = [&](int code, bool time_trial, int way, int score) {
        if (code != game_code || time_trial != time_trial_game || way != way_to_play) return;
        ++history.count;
        if (score > history.highest) history.highest = score;
        history.scores.push_back(score);
    };
    const NameMatcher matcher(player_name);
    const int error = read_lines(path_, [&](std::string_view line) {
        // Most lines are other players': compare the name before reading the rest.
        const auto raw = leading_record_name(line);
        if (!raw || !matcher.matches(*raw)) return;
        if (const auto f = parse_record_fields(line))
            select(f->game_code, f->time_trial_game, f->way_to_play, f->score);
    });
    for (const GameRecord& game : unsaved_) {
        if (game.player_name == player_name)
            select(game.game_code, game.time_trial_game, game.way_to_play, game.score);
    }
    // Read right after a game that could not be saved for the same reason, it adds nothing
    // to the message the player has just seen.
    if (problem != nullptr)
        *problem = error == failed_append_error_ ? RecordsProblem{} : read_problem(error);
    return history;
}

}  // namespace varodex
