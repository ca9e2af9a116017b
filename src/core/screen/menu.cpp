// Makes menu entries, and finds one in a menu bar by its name and index.
#include "screen/menu.h"

namespace varodex {

namespace {

// Searches depth first, testing an entry before its children and those before the next sibling, so
// with duplicate name and index the earliest in that order wins. The return type follows the
// container's constness, so one body serves both overloads.
template <typename Entries>
auto find_in(Entries& entries, const std::string& name, int index) -> decltype(&entries[0]) {
    for (auto& entry : entries) {
        if (entry.name == name && entry.index == index) return &entry;
        if (auto* found = find_in(entry.children, name, index)) return found;
    }
    return nullptr;
}

}  // namespace

MenuEntry menu_entry(std::string name, std::string caption, int index,
                     std::vector<MenuEntry> children) {
    MenuEntry e;
    e.name = std::move(name);
    e.index = index;
    e.caption = std::move(caption);
    e.children = std::move(children);
    return e;
}

const MenuEntry* find_menu_entry(const std::vector<MenuEntry>& bar, const std::string& name,
                                 int index) {
    return find_in(bar, name, index);
}

MenuEntry* find_menu_entry(std::vector<MenuEntry>& bar, const std::string& name, int index) {
    return find_in(bar, name, index);
}

// A disabled entry is skipped together with its whole subtree, so an enabled entry under a
// disabled menu is not found and null comes back.
const MenuEntry* find_clickable_menu_entry(const std::vector<MenuEntry>& bar,
                                           const std::string& name, int index) {
    for (const MenuEntry& entry : bar) {
        if (!entry.enabled) continue;
        if (entry.name == name && entry.index == index) return &entry;
        if (const MenuEntry* found = find_clickable_menu_entry(entry.children, name, index)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace varodex
