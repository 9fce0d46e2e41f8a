/*
 * Builds the progress sentences for opening and saving universes, choosing the wording by whether
 * a name is known or by how many names there are.
 */
#include "core/app/UniverseOpening.h"

#include "core/util/DisplayText.h"

namespace orv {

std::string openingUniverseText(std::string_view name) {
    if (name.empty())
        return "Opening universe\u2026";
    return "Opening \u201c" + std::string(name) + "\u201d\u2026";
}

std::string savingText(const std::vector<std::string>& names) {
    const auto quoted = [](const std::string& name) { return "\u201c" + displayText(name) + "\u201d"; };
    switch (names.size()) {
        case 0:
            return "Saving\u2026";
        case 1:
            return "Saving " + quoted(names[0]) + "\u2026";
        case 2:
            return "Saving " + quoted(names[0]) + " and " + quoted(names[1]) + "\u2026";
        default:
            // Reached with three names or more, so the count is at least 1: five names give the
            // first two and "3 more".
            return "Saving " + quoted(names[0]) + ", " + quoted(names[1]) + " and " +
                   std::to_string(names.size() - 2) + " more\u2026";
    }
}

}  // namespace orv
