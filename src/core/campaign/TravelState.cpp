/*
 * Maps each travel state to its stored word and its screen label through one table, which is also
 * searched to parse a stored word.
 */
#include "core/campaign/TravelState.h"

#include "core/util/EnumText.h"

namespace orv {
namespace {

struct TravelStateInfo {
    std::string_view stored;
    std::string_view label;
};

// Rows are indexed by the enum's value and must keep its order: hyperspace is 4, so it takes the
// fifth row.
constexpr std::array<TravelStateInfo, kTravelStateCount> kStates = {{
    {"landed", "On Planet / Landed"},
    {"docked", "Docked at Starport"},
    {"orbit", "In Orbit"},
    {"transit", "In-System Transit"},
    {"hyperspace", "In Jumpspace"},
}};

}  // namespace

std::string_view toString(TravelState state) {
    return kStates[static_cast<std::size_t>(state)].stored;
}

std::optional<TravelState> parseTravelState(std::string_view storedForm) {
    return enumFromTable<TravelState>(kStates, storedForm, [](const auto& entry) { return entry.stored; });
}

const std::array<TravelState, kTravelStateCount>& allTravelStates() {
    return allEnumValues<TravelState, kTravelStateCount>();
}

std::string_view label(TravelState state) {
    return kStates[static_cast<std::size_t>(state)].label;
}

}  // namespace orv
