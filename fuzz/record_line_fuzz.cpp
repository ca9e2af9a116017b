// One line of the records file, as hostile as it gets: the parser must not read outside the
// line, and a record it accepts must be written back as a line that reads the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "players/line_scanner.h"
#include "players/record_line.h"
#include "players/text_encoding.h"
#include "reference_lines.h"

using namespace varodex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);

    const auto fields = parse_record_fields(line);
    const auto record = parse_record_line(line);
    const auto leading = leading_record_name(line);
    FUZZ_REQUIRE(fields.has_value() == record.has_value());
    if (fields) {
        FUZZ_REQUIRE(leading.has_value() && *leading == fields->name);
        FUZZ_REQUIRE(is_record_date(fields->date));
        FUZZ_REQUIRE(is_valid_utf8(record->player_name));
        FUZZ_REQUIRE(record->game_code == fields->game_code && record->score == fields->score);
        // A line the readers take can always be appended again, and reads back the same: the
        // written form is never longer than what was read, in the name's own encoding.
        if (line.size() <= longest_record_line) {
            const auto written = record_line_for(*record);
            FUZZ_REQUIRE(written.has_value());
            FUZZ_REQUIRE(written->ends_with("\r\n"));
            const std::string_view body(written->data(), written->size() - 2);
            FUZZ_REQUIRE(body.size() <= longest_record_line);
            const auto again = parse_record_line(body);
            FUZZ_REQUIRE(again.has_value() && *again == *record);
            FUZZ_REQUIRE(NameMatcher(record->player_name).matches(fields->name));
        }
    }

    // The same bytes as a run of lines: the splitter agrees with the obvious one.
    std::size_t index = 0;
    const auto expected = fuzzing::reference_lines(line);
    for_each_line(line, [&](std::string_view piece) {
        FUZZ_REQUIRE(piece.find_first_of("\r\n") == std::string_view::npos);
        FUZZ_REQUIRE(index < expected.size() && expected[index] == piece);
        ++index;
    });
    FUZZ_REQUIRE(index == expected.size());
    return 0;
}
