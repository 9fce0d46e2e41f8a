#pragma once
// One row of the crew overview beside a trade skill source: a roster Traveller with the levels
// it would bring to the role.

#include "core/util/Uuid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv {

struct CrewSuggestion {
    Uuid id;           // the Traveller's
    std::string name;  // "Unnamed Traveller" for an empty name
    std::vector<std::int64_t> modifiers;  // the role's skill levels, in the role's order
    std::int64_t sum = 0;                 // saturating
    std::int64_t best = 0;                // the largest modifier, 0 without any
    std::int64_t rank = 0;                // the larger of naval and scout rank
    std::int64_t socialStandingDM = 0;

    friend bool operator==(const CrewSuggestion&, const CrewSuggestion&) = default;
};

}  // namespace orv
