#pragma once
// Which windows are open, keyed by identifier and value: decides whether opening raises an
// existing window or makes a new one, and when the last window has closed.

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
    // Records that the window closed; true when it was the last open window.
    bool closed(WindowHandle handle);

    std::size_t openCount() const { return windows_.size(); }
    std::optional<WindowHandle> find(std::string_view identifier, const std::optional<std::string>& valueKey) const;

private:
    struct Key {
        std::string identifier;
        std::optional<std::string> value;
        std::uint64_t instance = 0;  // distinguishes windows opened without a value
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    std::map<WindowHandle, Key> windows_;
    WindowHandle next_ = 1;
};

}  // namespace orv
