// The records file's lines as its format defines them, read the slow and obvious way, for
// the fuzz targets to hold the fast readers against.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "players/record_line.h"

namespace varodex::fuzzing {

// Every line without its line end (CR, LF or CR LF), lines too long to be a record left out.
inline std::vector<std::string_view> reference_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (i - start <= longest_record_line) lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < text.size() && text.size() - start <= longest_record_line)
        lines.push_back(text.substr(start));
    return lines;
}

// The records a whole file holds, in file order; a byte-order mark at the start is passed over.
inline std::vector<GameRecord> reference_records(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<GameRecord> records;
    for (std::string_view line : reference_lines(text)) {
        if (auto record = parse_record_line(line)) records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace varodex::fuzzing
