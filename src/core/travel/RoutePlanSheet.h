#pragma once
// Everything the route plan window shows of a plan, as texts and symbol names: the header's
// totals, the ship or the generic inputs, the cost lines, then a row per stop with the line of
// the leg that leaves it. Whole numbers are plain digits, never grouped; only the thrust follows
// the user's locale.

#include "core/travel/RoutePlan.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct GalacticCoordinates;

// A text with the symbol shown before it.
struct SymbolText {
    std::string symbol;
    std::string text;
};

struct RoutePlanStopRow {
    std::string symbol;  // "location.circle.fill", "circle.fill" or "flag.checkered"
    std::string title;   // the system's name, "  ·  " and its location
    std::string detail;  // "Start — fuel: …", "Stop 2 — refuel: … (6h 0m) · Cr400"
    bool detailWarns = false;  // an end of the route without fuel
    // The leg leaving the stop, "3 PC · jump 6d 20h · maneuver 2h 5m"; empty at the destination.
    std::string leg;
};

struct RoutePlanSheet {
    SymbolText jumps;     // "3 jumps"
    SymbolText distance;  // "7 PC"
    SymbolText duration;  // durationText of the total
    // A ship route shows the ship's name alone, a generic route its rating, scoops and thrust.
    std::optional<SymbolText> ship;
    std::vector<SymbolText> inputs;
    std::vector<std::string> costLines;  // fuelAndUpkeepLines
    std::vector<RoutePlanStopRow> stops;
};

// "PC" in a universe on the Traveller technology-level scale, else "LY".
std::string_view distanceUnit(bool travellerScale);
// "1 jump", "3 jumps".
std::string jumpCountText(std::int64_t jumps);
// The thrust in the user's locale with at most three fraction digits, then "G": "1.5G".
std::string thrustText(double thrustG);
// "Start", "Destination", or "Stop 1" for the first stop between them.
std::string stopLabel(std::size_t index, std::size_t count);

// The sheet of `plan`, naming each stop's hex with `locationLabel` (the universe's).
RoutePlanSheet routePlanSheet(const RoutePlan& plan, bool travellerScale,
                              const std::function<std::string(const GalacticCoordinates&)>& locationLabel);

}  // namespace orv
