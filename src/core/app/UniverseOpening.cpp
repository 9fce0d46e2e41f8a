#include "core/app/UniverseOpening.h"

namespace orv {

std::string openingUniverseText(std::string_view name) {
    if (name.empty())
        return "Opening universe\u2026";
    return "Opening \u201c" + std::string(name) + "\u201d\u2026";
}

std::string savingUniverseText(std::string_view name) {
    return "Saving \u201c" + std::string(name) + "\u201d\u2026";
}

}  // namespace orv
