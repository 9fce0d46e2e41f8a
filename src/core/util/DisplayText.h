#pragma once
// Names shown on one line (universe, faction and file names) come from the user or from files and
// may be of any length; only a bounded prefix of them is ever laid out or measured, so a name of
// megabytes costs what a short one does.

#include <cstddef>
#include <string>
#include <string_view>

namespace orv {

// More characters than any screen shows on one line.
inline constexpr std::size_t kMeasuredCharacters = 1000;

struct DisplayPrefix {
    std::string_view text;
    bool cut = false;  // characters after `text` were left out
};

// At most `maxCharacters` characters (code points) of `text`, never ending inside one.
DisplayPrefix displayPrefix(std::string_view text, std::size_t maxCharacters = kMeasuredCharacters);

// The prefix, followed by "…" when the text was cut: what a tool tip shows for the whole text.
std::string displayText(std::string_view text, std::size_t maxCharacters = kMeasuredCharacters);

}  // namespace orv
