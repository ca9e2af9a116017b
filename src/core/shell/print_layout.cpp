// Breaks a help topic into the lines the printer gets: its title, an empty line, then the text.
#include "shell/print_layout.h"

namespace varodex {

namespace {

bool is_utf8_continuation(char c) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so column counts
    // characters rather than bytes.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

// Breaks only at a space, once more than print_break_column characters stand on the line. CR LF
// goes in before that space, so the new line starts with it, counted as column 1. A CR resets the
// count; a word longer than the limit is never split.
std::string break_for_printing(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 35 + 2);
    int column = 0;
    for (const char c : text) {
        if (c == '\r') column = 0;
        if (c == ' ' && column > print_break_column) {
            column = 0;
            result += "\r\n";
        }
        if (!is_utf8_continuation(c)) ++column;
        result += c;
    }
    return result;
}

// CR, LF and CR LF each end a line, and a final line end adds no empty line: "a\r\n\r\nb" gives
// "a", "", "b".
std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    bool line_open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            line_open = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
            line_open = true;
        }
    }
    if (line_open) lines.push_back(line);
    return lines;
}

std::vector<std::string> print_lines_for_topic(std::string_view title, std::string_view text) {
    std::vector<std::string> lines = {std::string(title), ""};
    for (std::string& line : split_lines(break_for_printing(text)))
        lines.push_back(std::move(line));
    return lines;
}

}  // namespace varodex
