#pragma once
// What the campaign's ship has room for, as the trade screen's sections count it: free cargo
// tons and free berths of each passage class. One place, so the booking sections, the cargo
// evaluations, the sheets and the steps to roll agree.

#include "core/trade/TradeTables.h"

#include <cstdint>

namespace orv {

struct ShipDesign;
struct ShipManifest;

// Whole tons of a computed space or a tank's fuel: 0 when not positive (or not a number), cut
// toward zero, the largest count for a figure beyond it.
std::int64_t wholeTons(double tons);

// Whole tons free for freight, mail and cargo: the fuel/cargo containers less the fuel in them,
// plus the hull's spare tons (none when it has none), less the collapsible tank's fuel, cut to
// whole tons; then less every lot aboard that is not passengers. 0 without a ship or a
// manifest (no campaign), never below 0.
std::int64_t freeCargoTons(const ShipDesign* ship, const ShipManifest* manifest);
// The whole tons the ship holds for cargo before anything is aboard (the same sum without the
// lots), and the tons the lots aboard take (saturating).
std::int64_t cargoCapacityTons(const ShipDesign& ship, const ShipManifest& manifest);
std::int64_t cargoTonsUsed(const ShipManifest& manifest);

// The berths of a passage class: high staterooms; middle and basic share the standard berths
// left after the crew (0 when the crew takes them all); low berths.
std::int64_t berthCapacity(const ShipDesign& ship, TradeTables::PassageClass passageClass);
// That capacity less the passengers of the class's berth group aboard, at least 0.
std::int64_t freeBerths(const ShipDesign& ship, const ShipManifest& manifest, TradeTables::PassageClass passageClass);

// The berth group of ShipManifest::passengerEntries that a passage class sleeps in.
int berthGroup(TradeTables::PassageClass passageClass);

}  // namespace orv
