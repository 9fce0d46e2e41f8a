#pragma once
// The travel-and-upkeep block below the clock rows: which of its rows stand, top to bottom, and
// whether the controls panel has room for the travel cheat sheet beside it.

#include "core/campaign/TravelState.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orv {

enum class TravelBlockRow {
    summary,
    pickers,
    travelState,
    world,  // the berthing, wiki and world-information row, only at a body
    refuel,
    dropTank,
    collapsibleTank,
    container,
    upkeep,
    jump,
    jumpRoll,
};

// The ship's auxiliary tank capacities in tons, in the rows' order (drop, collapsible, container).
struct AuxiliaryTankCapacities {
    double dropTank = 0;
    double collapsibleTank = 0;
    double container = 0;
};

// Every row in order; the world row only while the ship is at a body, a tank row only for a kind
// with capacity above 0.
std::vector<TravelBlockRow> travelBlockRows(bool atWorld, const AuxiliaryTankCapacities& tanks);
// The travel-state row carries the hours to destination in jumpspace, the weekly power-plant fuel
// control elsewhere.
inline bool showsHoursToDestination(TravelState state) { return state == TravelState::hyperspace; }

// Widths of the controls panel, in points.
inline constexpr int kClockColumnWidth = 300;
inline constexpr int kTravelColumnMinWidth = 500;
inline constexpr double kTravelFlowHelpMinWidth = 1111;
// The cheat sheet stands beside the panel only when the measured width is above 1111 points and
// the switch is on.
inline bool showsTravelCheatSheet(double measuredWidth, bool switchedOn) {
    return switchedOn && measuredWidth > kTravelFlowHelpMinWidth;
}

// The travel cheat sheet: a title, eight numbered steps (inline Markdown, words between double
// asterisks bold) and a legend of the two fuel-burning buttons.
inline constexpr std::string_view kCheatSheetTitle = "Leaving a world & arriving at another";
const std::array<std::string_view, 8>& cheatSheetSteps();
struct CheatSheetLegend {
    std::string_view symbol;
    std::string_view text;
};
const std::array<CheatSheetLegend, 2>& cheatSheetLegend();

}  // namespace orv
