// Collects the distinct player names from the records, found by hash in one flat table.
#include "players/name_set.h"

namespace varodex {

NameSet::NameSet() : slots_(1024) {}

bool NameSet::insert(std::string_view name, std::uint64_t hash) {
    std::size_t i = find_slot(name, hash);
    if (slots_[i].entry != 0) return false;
    names_.push_back(name);
    slots_[i] = {static_cast<std::uint32_t>(hash >> 32), static_cast<std::uint32_t>(size())};
    // At most three slots in four taken, so that a probe ends soon.
    if (size() * 4 > slots_.size() * 3) grow();
    return true;
}

void NameSet::reserve(std::size_t count) {
    while (count * 4 > slots_.size() * 3) grow();
}

PlayerNames NameSet::release() {
    PlayerNames names = std::move(names_);
    names_.clear();
    std::vector<Slot>(1024).swap(slots_);
    shift_ = 64 - 10;
    return names;
}

void NameSet::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    --shift_;
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.entry == 0) continue;
        std::size_t i = home_of(slot.tag);
        while (slots_[i].entry != 0) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

}  // namespace varodex
