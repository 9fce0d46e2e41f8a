/*
 * Keeps one entry per open window and answers whether a request raises an existing window or
 * creates one. open looks up the definition, then searches the entries with find; closed removes
 * an entry and tells whether the application should end. Handles count up from 1 and aren't
 * reused.
 */
#include "core/app/WindowBook.h"

namespace orv {

std::optional<WindowHandle> WindowBook::find(std::string_view identifier,
                                             const std::optional<std::string>& valueKey) const {
    // Windows opened without a value by a withValue definition have a nonzero instance, so they
    // are never found here.
    for (const auto& [handle, key] : windows_)
        if (key.identifier == identifier && key.value == valueKey && key.instance == 0) return handle;
    return std::nullopt;
}

bool WindowBook::define(const WindowDefinition& definition) {
    if (this->definition(definition.identifier)) return false;
    defined_.emplace(definition.identifier, definition);
    return true;
}

const WindowDefinition* WindowBook::definition(std::string_view identifier) const {
    if (const WindowDefinition* known = findWindowDefinition(identifier)) return known;
    const auto it = defined_.find(identifier);
    return it == defined_.end() ? nullptr : &it->second;
}

std::optional<WindowBook::Opening> WindowBook::open(std::string_view identifier,
                                                    const std::optional<std::string>& valueKey) {
    const WindowDefinition* definition = this->definition(identifier);
    if (!definition) return std::nullopt;
    if (definition->kind == WindowKind::single && valueKey) return std::nullopt;

    Key key{std::string(identifier), valueKey, 0};
    // A window that takes a value, opened without one, is a new window every time.
    if (definition->kind == WindowKind::withValue && !valueKey) {
        // The coming handle serves as the instance; as next_ starts at 1, it can't be the 0 that
        // find looks for.
        key.instance = next_;
    } else if (auto existing = find(identifier, valueKey)) {
        return Opening{*existing, true};
    }
    const WindowHandle handle = next_++;
    windows_.emplace(handle, std::move(key));
    return Opening{handle, false};
}

bool WindowBook::closed(WindowHandle handle) {
    const auto it = windows_.find(handle);
    if (it == windows_.end()) return false;
    // Read before the erase, which destroys the entry. An unknown handle has already returned
    // false.
    const bool main = it->second.identifier == windows::main.identifier;
    windows_.erase(it);
    return main || windows_.empty();
}

}  // namespace orv
