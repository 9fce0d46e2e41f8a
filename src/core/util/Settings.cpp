/*
 * Keeps text and boolean settings in two maps, where each setter erases the key from the other map
 * before storing, so a key sits in at most one.
 */
#include "core/util/Settings.h"

namespace orv {

std::optional<std::string> MemorySettings::string(std::string_view key) const {
    // The maps' `std::less<>` lets find() take the view without building a string; the caller gets
    // a copy, which later edits cannot change.
    if (auto it = strings_.find(key); it != strings_.end()) return it->second;
    return std::nullopt;
}

std::optional<bool> MemorySettings::boolean(std::string_view key) const {
    // A stored false returns an optional holding false, distinct from the empty one for an absent
    // key.
    if (auto it = bools_.find(key); it != bools_.end()) return it->second;
    return std::nullopt;
}

// A key holds one value, as in the platform's store: setting one kind drops the other.
void MemorySettings::setString(std::string_view key, std::string_view value) {
    if (auto it = bools_.find(key); it != bools_.end()) bools_.erase(it);
    if (auto it = strings_.find(key); it != strings_.end())
        it->second = std::string(value);
    else
        strings_.emplace(std::string(key), std::string(value));
}

void MemorySettings::setBool(std::string_view key, bool value) {
    if (auto it = strings_.find(key); it != strings_.end()) strings_.erase(it);
    if (auto it = bools_.find(key); it != bools_.end())
        it->second = value;
    else
        bools_.emplace(std::string(key), value);
}

void MemorySettings::remove(std::string_view key) {
    // An absent key is left alone without error.
    if (auto it = strings_.find(key); it != strings_.end()) strings_.erase(it);
    if (auto it = bools_.find(key); it != bools_.end()) bools_.erase(it);
}

}  // namespace orv
