/*
 * Works out how much cargo and how many passengers a ship can still take, from its design and the
 * manifest. Tonnage starts as a fractional sum, is cut to whole tons once, and then has the
 * non-passenger entries taken off. Berths follow a parallel path: a passage class gives both a
 * capacity and a berth group, and the group's figure aboard is subtracted. Both paths saturate and
 * end at 0 or above, so an overloaded ship reads as full.
 */
#include "core/trade/screen/TradeCapacity.h"

#include "core/ships/ShipManifest.h"
#include "core/ships/model/ShipDesign.h"
#include "core/trade/TradeSums.h"

#include <cmath>
#include <limits>

namespace orv {

std::int64_t wholeTons(double space) {
    // The negated test also sends NaN to 0.
    if (!(space > 0))
        return 0;
    // The literal becomes 2^63 as a double, so only values that fit reach the cast. Below it, 12.9
    // gives 12.
    if (space >= 9223372036854775807.0)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::trunc(space));
}

std::int64_t cargoCapacityTons(const ShipDesign& ship, const ShipManifest& manifest) {
    const double containers = static_cast<double>(ship.highGuard.fuelCargoContainerCapacityTons) -
                              (manifest.containerRefinedFuelTons + manifest.containerUnrefinedFuelTons);
    const double space = containers + ship.cargoSpace() -
                         (manifest.collapsibleTankRefinedFuelTons + manifest.collapsibleTankUnrefinedFuelTons);
    // Cut once, after adding up: 7.5 container tons and 4.5 hull tons give 12, where cutting each
    // part first would give 11.
    return wholeTons(space);
}

std::int64_t cargoTonsUsed(const ShipManifest& manifest) {
    std::int64_t used = 0;
    for (const ManifestEntry& entry : manifest.entries)
        if (entry.kind != ManifestEntry::Kind::passengers)
            used = saturatingAdd(used, entry.tons);
    return used;
}

std::int64_t freeCargoTons(const ShipDesign* ship, const ShipManifest* manifest) {
    if (!ship || !manifest)
        return 0;
    std::int64_t free = cargoCapacityTons(*ship, *manifest);
    for (const ManifestEntry& entry : manifest->entries)
        if (entry.kind != ManifestEntry::Kind::passengers)
            free = saturatingDifference(free, entry.tons);
    // The clamp comes after the last subtraction: 20 tons of capacity with lots of 12 and 15
    // aboard gives -7, reported as 0.
    return free > 0 ? free : 0;
}

int berthGroup(TradeTables::PassageClass passageClass) {
    switch (passageClass) {
        case TradeTables::PassageClass::high: return ShipManifest::kHighBerths;
        // Must pair classes as berthCapacity does. If the two differed, freeBerths would subtract
        // one group's passengers from another's berths.
        case TradeTables::PassageClass::middle:
        case TradeTables::PassageClass::basic: return ShipManifest::kMiddleAndBasicBerths;
        case TradeTables::PassageClass::low: return ShipManifest::kLowBerths;
    }
    return ShipManifest::kMiddleAndBasicBerths;
}

std::int64_t berthCapacity(const ShipDesign& ship, TradeTables::PassageClass passageClass) {
    switch (passageClass) {
        case TradeTables::PassageClass::high: return ship.highStateroomCount;
        case TradeTables::PassageClass::middle:
        case TradeTables::PassageClass::basic: return ship.middlePassengers();
        case TradeTables::PassageClass::low: return ship.lowBerthCount;
    }
    return 0;
}

std::int64_t freeBerths(const ShipDesign& ship, const ShipManifest& manifest, TradeTables::PassageClass passageClass) {
    const std::int64_t free =
        saturatingDifference(berthCapacity(ship, passageClass), manifest.passengerEntries(berthGroup(passageClass)));
    return free > 0 ? free : 0;
}

}  // namespace orv
