#pragma once
// What a campaign's ship is doing, stored by its case name.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace orv {

enum class TravelState { landed, docked, orbit, transit, hyperspace };

inline constexpr std::size_t kTravelStateCount = 5;

std::string_view toString(TravelState state);                              // the stored form, "landed"
std::optional<TravelState> parseTravelState(std::string_view storedForm);  // exact, case included
const std::array<TravelState, kTravelStateCount>& allTravelStates();
// What the campaign screen shows: "On Planet / Landed", "In Jumpspace", …
std::string_view label(TravelState state);

}  // namespace orv
