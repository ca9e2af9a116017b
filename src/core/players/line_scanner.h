// Reads a text file through one large buffer, a run of whole lines at a time, so that
// reading a big records file costs little more than reading its bytes.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "players/record_line.h"

namespace varodex {

class LineScanner {
public:
    // The file must be open for reading; the scanner does not close it.
    explicit LineScanner(std::FILE* file);

    // The next run of whole lines, each with its line end (CR, LF or CR LF); the last line of
    // the file may lack it. The view is valid until the next call; false after the end of
    // the file. A byte-order mark at the start is passed over, and so is a line too long to
    // be a record, which is never held in memory whole.
    bool next_lines(std::string_view& lines);

    // Whether reading stopped on an error rather than at the end of the file.
    bool failed() const { return failed_; }

    // How many lines were passed over as too long, never handed out in a run.
    long long overlong_lines() const { return overlong_lines_; }

private:
    bool refill();

    std::FILE* file_;
    // Left unfilled: reading a small file touches only the first page of the block.
    std::unique_ptr<char[]> buffer_;
    const char* begin_ = nullptr;
    const char* end_ = nullptr;
    bool at_eof_ = false;
    bool failed_ = false;
    bool skipping_ = false;  // inside a line that is too long
    bool first_block_ = true;
    long long overlong_lines_ = 0;
};

// Calls visit(line) for each line of a run, without its line end, passing over lines too
// long to be a record. CR, LF and CR LF each end a line: no record holds a control
// character, so a lone CR can mean nothing else. CR LF is one line end, even split across
// two runs (the LF then starts the next run as an empty line, which no reader takes).
template <typename Visit>
void for_each_line(std::string_view lines, Visit&& visit);

// The same, with overlong(length) called for each line passed over as too long, so that a
// reader can tell how many lines it could not take.
template <typename Visit, typename Overlong>
void for_each_line(std::string_view lines, Visit&& visit, Overlong&& overlong) {
    const char* p = lines.data();
    const char* const end = p + lines.size();
    while (p < end) {
        // Most files end their lines in CR LF: find the LF, then any CR before it.
        const auto* newline = static_cast<const char*>(std::memchr(p, '\n', end - p));
        const char* stop = newline != nullptr ? newline : end;
        const auto* cr = static_cast<const char*>(std::memchr(p, '\r', stop - p));
        const char* line_end = cr != nullptr ? cr : stop;
        const auto length = static_cast<std::size_t>(line_end - p);
        if (length <= longest_record_line)
            visit(std::string_view(p, length));
        else
            overlong(length);
        p = line_end + 1;
        if (cr != nullptr && p == newline) ++p;  // the LF of a CR LF
    }
}

template <typename Visit>
void for_each_line(std::string_view lines, Visit&& visit) {
    for_each_line(lines, visit, [](std::size_t) {});
}

}  // namespace varodex
