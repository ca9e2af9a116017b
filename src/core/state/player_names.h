// The names of the players, in the order they were first seen, kept one after the other in
// one block of text: a school's file of a million players costs the letters of the names and
// one number each, not a string each.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace varodex {

class PlayerNames {
public:
    PlayerNames() = default;
    PlayerNames(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) push_back(name);
    }
    PlayerNames(const std::vector<std::string>& names) {  // NOLINT: a list of names is one
        for (const std::string& name : names) push_back(name);
    }
    // Takes over a block of names and where each ends, as a reader built them.
    PlayerNames(std::string text, std::vector<std::size_t> ends)
        : text_(std::move(text)), ends_(std::move(ends)) {}

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t from = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(text_).substr(from, ends_[i] - from);
    }
    std::string_view back() const { return (*this)[size() - 1]; }

    void push_back(std::string_view name) {
        text_.append(name);
        ends_.push_back(text_.size());
    }
    void emplace_back(std::string_view name) { push_back(name); }
    void clear() {
        text_.clear();
        ends_.clear();
    }
    // The first `count` names only.
    void truncate(std::size_t count) {
        if (count >= size()) return;
        ends_.resize(count);
        text_.resize(count == 0 ? 0 : ends_.back());
    }

    // The standard library's names for a container's iterator and its traits.
    // NOLINTBEGIN(readability-identifier-naming)
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const PlayerNames* names, std::size_t i) : names_(names), i_(i) {}
        std::string_view operator*() const { return (*names_)[i_]; }
        std::string_view operator[](difference_type n) const {
            return (*names_)[i_ + static_cast<std::size_t>(n)];
        }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++i_;
            return was;
        }
        const_iterator& operator--() {
            --i_;
            return *this;
        }
        const_iterator operator--(int) {
            const_iterator was = *this;
            --i_;
            return was;
        }
        const_iterator& operator+=(difference_type n) {
            i_ = static_cast<std::size_t>(static_cast<difference_type>(i_) + n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.i_ == b.i_;
        }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
            return a.i_ <=> b.i_;
        }

    private:
        const PlayerNames* names_ = nullptr;
        std::size_t i_ = 0;
    };
    using value_type = std::string_view;
    using iterator = const_iterator;
    // NOLINTEND(readability-identifier-naming)

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    std::vector<std::string> to_vector() const { return {begin(), end()}; }

    friend bool operator==(const PlayerNames& a, const PlayerNames& b) {
        return a.ends_ == b.ends_ && a.text_ == b.text_;
    }
    friend bool operator==(const PlayerNames& a, const std::vector<std::string>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }

private:
    std::string text_;               // every name, one after the other
    std::vector<std::size_t> ends_;  // where each name ends in the text
};

}  // namespace varodex
