#pragma once
// Which windows are open, keyed by identifier and value: decides whether opening raises an
// existing window or makes a new one, and when the last window has closed. Knows the windows of
// the catalog and those an area defines.

#include "core/app/WindowCatalog.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

using WindowHandle = std::uint64_t;

class WindowBook {
public:
    struct Opening {
        WindowHandle handle = 0;
        bool alreadyOpen = false;  // raise the window of `handle` instead of making one
    };

    // Opening `identifier` with the value whose key is `valueKey` (nullopt: no value).
    // nullopt for an unknown identifier, or a value given to a window that takes none.
    std::optional<Opening> open(std::string_view identifier, const std::optional<std::string>& valueKey);
    // Records that the window closed; true when that ends the application: it was the last open
    // window, or the main window. On Linux the main window carries the menus and no dock brings
    // it back, so a floating or About window left alone would strand the user.
    bool closed(WindowHandle handle);

    std::size_t openCount() const { return windows_.size(); }

    // Adds a window that is not in the catalog (its texts must outlive the book: literals).
    // False, and nothing changes, when the identifier is taken.
    bool define(const WindowDefinition& definition);
    // The catalog's or a defined window's definition; null for an unknown identifier.
    const WindowDefinition* definition(std::string_view identifier) const;
    std::optional<WindowHandle> find(std::string_view identifier, const std::optional<std::string>& valueKey) const;

private:
    struct Key {
        std::string identifier;
        std::optional<std::string> value;
        std::uint64_t instance = 0;  // distinguishes windows opened without a value
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    std::map<WindowHandle, Key> windows_;
    std::map<std::string_view, WindowDefinition> defined_;
    WindowHandle next_ = 1;
};

}  // namespace orv
