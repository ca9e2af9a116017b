// Reads a text file a buffer at a time and hands back its whole lines.
#include "players/line_scanner.h"

namespace varodex {

namespace {

// Small enough to stay in the cache while its lines are read.
constexpr std::size_t block_size = std::size_t{1} << 18;

bool is_line_end(char ch) {
    return ch == '\n' || ch == '\r';
}

const char* last_line_end(const char* begin, const char* end) {
    for (const char* p = end; p != begin; --p) {
        if (is_line_end(p[-1])) return p - 1;
    }
    return nullptr;
}

const char* first_line_end(const char* begin, const char* end) {
    for (const char* p = begin; p != end; ++p) {
        if (is_line_end(*p)) return p;
    }
    return nullptr;
}

}  // namespace

LineScanner::LineScanner(std::FILE* file)
    : file_(file), buffer_(std::make_unique_for_overwrite<char[]>(block_size)) {
    begin_ = end_ = buffer_.get();
}

bool LineScanner::next_lines(std::string_view& lines) {
    while (!at_eof_) {
        if (!refill()) {
            at_eof_ = true;
            break;
        }
        if (skipping_) {
            const char* first = first_line_end(begin_, end_);
            if (first == nullptr) {
                begin_ = end_;
                continue;
            }
            begin_ = first + 1;
            skipping_ = false;
        }
        if (const char* last = last_line_end(begin_, end_)) {
            lines = std::string_view(begin_, last + 1 - begin_);
            begin_ = last + 1;
            return true;
        }
    }
    // What is left is a last line without its line end: a torn line, or a file edited by
    // hand. The tail of an overlong line is not one.
    const bool left = begin_ != end_ && !skipping_;
    lines = std::string_view(begin_, end_ - begin_);
    begin_ = end_;
    return left;
}

bool LineScanner::refill() {
    std::size_t kept = static_cast<std::size_t>(end_ - begin_);
    if (kept > longest_record_line + 1) {
        // Drop the start of an overlong line and pass over the rest of it.
        skipping_ = true;
        ++overlong_lines_;
        kept = 0;
    }
    std::memmove(buffer_.get(), begin_, kept);
    char* fill = buffer_.get() + kept;
    const std::size_t got = std::fread(fill, 1, block_size - kept, file_);
    begin_ = buffer_.get();
    end_ = fill + got;
    if (first_block_ && got >= 3 && std::memcmp(fill, "\xEF\xBB\xBF", 3) == 0) begin_ += 3;
    if (got > 0) first_block_ = false;
    if (got == 0) failed_ = std::ferror(file_) != 0;
    return got > 0;
}

}  // namespace varodex
