/*
 * Builds a route from `start` to `end` by settling systems in order of fewest jumps, then shortest
 * total distance. Each system has one label, spread over parallel vectors with the system's index:
 * jumps, distance, fuel left, auxiliary fuel used and predecessor. A settled system offers its
 * neighbours a new label, and the path is read back through the predecessors. Fuel decides whether
 * a jump is allowed but takes no part in comparing labels. `start` and `end` must be below
 * `data.size()`.
 */
#pragma once
// The label-setting route search transcribed as the rule states it, step by step: every step
// scans all systems for the next to settle and all systems for its neighbours. Quadratic; the
// oracle of the route search's tests and a reference row of its benchmark.

#include "core/model/HexLayout.h"
#include "core/ships/model/ShipDesign.h"
#include "core/travel/FuelSource.h"
#include "core/travel/tools/RouteSearch.h"
#include "core/util/SharedRecords.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace orv::oracle {

// The search as the rule states it, step by step.
inline std::optional<RouteSearchResult> transcribedSearch(const SharedRecords<HexData>& data, std::size_t start,
                                                   std::size_t end, std::int64_t jumpRating, bool canScoop,
                                                   const ShipDesign* ship) {
    const std::size_t n = data.size();
    std::vector<bool> fuelFlag(n);
    for (std::size_t i = 0; i < n; ++i)
        fuelFlag[i] = fuelSource(data[i].starSystem, canScoop) != FuelSource::none;
    double auxiliaryCapacity = 0;
    double mainCapacity = 0;
    if (ship) {
        auxiliaryCapacity = static_cast<double>(ship->collapsibleFuelTankCapacityTons) +
                            static_cast<double>(ship->highGuard.dropTankCapacityTons) +
                            static_cast<double>(ship->highGuard.fuelCargoContainerCapacityTons);
        mainCapacity = ship->totalFuelTons();
    }
    const auto jumpFuel = [&](std::int64_t d) {
        // Without a ship or a jump drive the need is 0, so fuel never stops a jump.
        return ship && ship->hasJumpDrive ? ship->effectiveHullTonnage() * 0.1 * static_cast<double>(d) : 0.0;
    };

    constexpr std::int64_t unreached = std::numeric_limits<std::int64_t>::max();
    // Stands both for no candidate found and for no predecessor; the latter ends the walk back at
    // `start`.
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    std::vector<std::int64_t> jumps(n, unreached);
    __extension__ using Wide = __int128;
    std::vector<Wide> distance(n, 0);  // read only once reached; wide enough for any sum
    std::vector<double> tank(n, 0);
    std::vector<double> auxiliaryUsed(n, 0);
    std::vector<std::size_t> previous(n, none);
    std::vector<bool> settled(n, false);
    jumps[start] = 0;
    distance[start] = 0;
    tank[start] = mainCapacity;

    while (true) {
        std::size_t b = none;
        for (std::size_t i = 0; i < n; ++i) {
            if (settled[i] || jumps[i] == unreached)
                continue;
            // Strict comparisons leave a full tie with the lower index, so the result is
            // deterministic.
            if (b == none || jumps[i] < jumps[b] || (jumps[i] == jumps[b] && distance[i] < distance[b]))
                b = i;
        }
        // A jump always adds 1 to the count, so no later label can beat that of the system picked
        // here; `end` is final once picked.
        if (b == none || b == end)
            break;
        settled[b] = true;
        for (std::size_t j = 0; j < n; ++j) {
            if (settled[j])
                continue;
            const std::int64_t d = HexLayout::distance(data[b].coordinates, data[j].coordinates);
            if (d == 0 || d > jumpRating)
                continue;
            double newTank = 0;
            double newAuxiliary = 0;
            if (!ship) {
                // Without a ship, each stop on the way needs a fuel source, but the destination
                // does not.
                if (!(j == end || fuelFlag[j]))
                    continue;
            } else {
                const double need = jumpFuel(d);
                // The main tank is drained first. With a need of 40 and 30 in the tank, the
                // shortfall of 10 must fit in the unused auxiliary capacity.
                const double fromTank = std::min(need, tank[b]);
                const double shortfall = need - fromTank;
                if (shortfall > auxiliaryCapacity - auxiliaryUsed[b])
                    continue;
                if (fuelFlag[j]) {
                    // A refuelling stop also restores the auxiliary fuel, as `newAuxiliary` stays
                    // 0.
                    newTank = mainCapacity;
                } else {
                    newTank = tank[b] - fromTank;
                    newAuxiliary = auxiliaryUsed[b] + shortfall;
                }
            }
            const std::int64_t newJumps = jumps[b] + 1;
            const Wide newDistance = distance[b] + d;
            if (newJumps < jumps[j] || (newJumps == jumps[j] && newDistance < distance[j])) {
                jumps[j] = newJumps;
                distance[j] = newDistance;
                tank[j] = newTank;
                auxiliaryUsed[j] = newAuxiliary;
                previous[j] = b;
            }
        }
    }
    if (jumps[end] == unreached)
        return std::nullopt;
    RouteSearchResult result;
    const Wide max = std::numeric_limits<std::int64_t>::max();
    for (std::size_t at = end; at != none; at = previous[at]) {
        result.path.push_back(at);
        // The wide sum is capped at the 64-bit maximum, since the label holds 64 bits.
        result.labels.push_back(RouteLabel{jumps[at], static_cast<std::int64_t>(distance[at] > max ? max : distance[at]),
                                           tank[at], auxiliaryUsed[at]});
    }
    std::reverse(result.path.begin(), result.path.end());
    std::reverse(result.labels.begin(), result.labels.end());
    return result;
}

}  // namespace orv::oracle
