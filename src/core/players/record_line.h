// One line of the records file: seven comma-separated fields, texts in double quotes,
// Booleans as #TRUE#/#FALSE#, ended by CR LF. How a record is written, how a line is read
// back, and which names the format can hold.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "players/game_record.h"

namespace varodex {

// A new player's name has at most this many characters, so that a line stays short.
inline constexpr std::size_t longest_player_name = 200;

// Longer lines are damage, not records: a valid line is well under a kilobyte.
inline constexpr std::size_t longest_record_line = 4096;

enum class NameFit { fits, double_quote, control_character, too_long, not_utf8 };

// Whether sign-in takes the name for a new player: it can be written between quotes on one
// line and read back the same, holds no C1 control and has at most longest_player_name
// characters. An empty name fits.
NameFit check_record_name(std::string_view name);

// A date of the form mm-dd-yyyy (digits only; the calendar is not checked).
bool is_record_date(std::string_view date);

// The record as one line with its CR LF, the name as it is given. The name must fit and
// the date be a record date.
std::string format_record_line(const GameRecord& record);

// The line an append writes for the record, or nullopt when no line could hold it so that
// it reads back the same. Every name the readers list from a file can be written back, even
// one a new player could not take (a C1 control, over longest_player_name characters, bytes
// of Windows-1252 outside the code page): its games are kept like any other's. A name too
// long for a line in UTF-8 is written in Windows-1252, as an older file holds it.
std::optional<std::string> record_line_for(const GameRecord& record);

// Whether every game of the player (a name in UTF-8) can be written, whatever its numbers.
// A name from another copy's file can fill its line so nearly that a game with a longer
// score would not fit: the readers do not list such a name, so that a listed player's next
// game is always saved.
bool can_record_any_game_of(std::string_view name);

// The fields of a line as they stand in the file, the name not yet decoded. The views point
// into the line.
struct RecordFields {
    std::string_view name;
    std::string_view date;
    int game_code = 0;
    bool time_trial_game = false;
    int score = 0;
    int hint_delay = 0;
    int way_to_play = 0;
};

// Reads a line without its line end. Blanks in front of a field and after it are allowed;
// anything else that is not the written form (a missing or extra field, a number that is
// not a 32-bit integer, another Boolean, a control character, an unclosed quote) makes the
// line unreadable and gives nullopt.
std::optional<RecordFields> parse_record_fields(std::string_view line);

// The name of a parsed line in UTF-8: as it stands, or read as Windows-1252 when the line
// is not valid UTF-8.
std::string record_name_text(std::string_view raw_name);

// Tells whether the raw name of a line stands for one given name (valid UTF-8): the name's
// own bytes, or its Windows-1252 bytes on a line that is not UTF-8. Compares bytes only,
// so a reader passes over other players' lines at little cost.
class NameMatcher {
public:
    explicit NameMatcher(std::string_view name);

    bool matches(std::string_view raw_name) const {
        return raw_name == name_ || (has_legacy_ && raw_name == legacy_);
    }

private:
    std::string name_;
    std::string legacy_;
    bool has_legacy_ = false;
};

// The whole record of a line, the name decoded.
std::optional<GameRecord> parse_record_line(std::string_view line);

// The quoted name at the start of a line, or nullopt when the line does not start with one.
// Lets a reader pass over other players' lines without reading all their fields.
std::optional<std::string_view> leading_record_name(std::string_view line);

}  // namespace varodex
