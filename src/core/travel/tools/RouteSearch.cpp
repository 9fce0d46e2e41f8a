/*
 * Searches best-first over a binary heap held in a vector. Taking an entry settles its system and
 * offers a label to the unsettled neighbours within the jump rating; a better label overwrites the
 * old one and pushes a fresh entry, while the outdated entry stays in the heap until it surfaces
 * and is dropped. The loop stops once the destination itself is taken, and the route is then read
 * backwards through the predecessors. FuelSources fills its cache during the search, which is why
 * it is passed as a mutable reference.
 */
#include "core/travel/tools/RouteSearch.h"

#include "core/model/HexData.h"
#include "core/ships/model/ShipDesign.h"
#include "core/travel/tools/HexNeighbourIndex.h"
#include "core/util/SharedRecords.h"

#include <algorithm>
#include <limits>

namespace orv {

namespace {

// Distances add up in 128 bits: a few jumps of a rating read from a file may pass 2^63.
__extension__ using Wide = __int128;

// The largest value, so the first label offered to a system wins the comparison on jumps.
constexpr std::int64_t kUnreached = std::numeric_limits<std::int64_t>::max();
constexpr std::size_t kNoPredecessor = std::numeric_limits<std::size_t>::max();

struct Label {
    std::int64_t jumps = kUnreached;
    Wide distance = 0;
    double tank = 0;
    double auxiliaryUsed = 0;
    std::size_t previous = kNoPredecessor;
    bool settled = false;
};

// One heap entry: the aimed key (the label plus what is still needed at least), then the label,
// then the position, compared in that order.
struct Entry {
    std::int64_t aimJumps;
    Wide aimDistance;
    std::int64_t jumps;
    Wide distance;
    std::size_t position;
};

// The heap's order: `a` is taken after `b`.
bool takenAfter(const Entry& a, const Entry& b) {
    // The standard heap functions keep the greatest element in front, so a "taken after"
    // comparison puts the smallest key there.
    if (a.aimJumps != b.aimJumps)
        return a.aimJumps > b.aimJumps;
    if (a.aimDistance != b.aimDistance)
        return a.aimDistance > b.aimDistance;
    // With equal aims the smaller label goes first, so a predecessor is settled before the system
    // it leads to. With rating 2, a system at 1 jump and distance 3 with 2 left aims at (2, 5),
    // the same as the destination's label (2, 5); 1 jump against 2 takes the predecessor first,
    // and its tie is still weighed.
    if (a.jumps != b.jumps)
        return a.jumps > b.jumps;
    if (a.distance != b.distance)
        return a.distance > b.distance;
    return a.position > b.position;
}

std::int64_t saturated(Wide value) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    return value > Wide{max} ? max : static_cast<std::int64_t>(value);
}

}  // namespace

FuelSources::FuelSources(const SharedRecords<HexData>& systems, bool canScoop)
    : systems_(systems), canScoop_(canScoop), known_(systems.size(), 0) {}

FuelSource FuelSources::at(std::size_t position) {
    // Storing the source plus one leaves 0 free for "not asked yet", so the source of a position
    // is worked out once. The position must be below the size the snapshot had at construction.
    std::uint8_t& known = known_[position];
    if (known == 0)
        known = static_cast<std::uint8_t>(static_cast<int>(fuelSource(systems_[position].starSystem, canScoop_)) + 1);
    return static_cast<FuelSource>(known - 1);
}

RouteTanks RouteTanks::of(const ShipDesign& design) {
    // Each count may sit at the int64 limits in a design file: added as reals.
    const double auxiliary = static_cast<double>(design.collapsibleFuelTankCapacityTons) +
                             static_cast<double>(design.highGuard.dropTankCapacityTons) +
                             static_cast<double>(design.highGuard.fuelCargoContainerCapacityTons);
    return {design.totalFuelTons(), auxiliary};
}

std::optional<RouteSearchResult> searchRoute(const HexNeighbourIndex& index, FuelSources& fuel,
                                             const RouteSearchRequest& request, const CancelToken& cancel) {
    const std::size_t end = request.end;
    const std::int64_t rating = request.jumpRating;
    // The aim divides by the rating, so a rating below 1 has to be turned away before the first
    // entry is built.
    if (rating < 1 || request.start == end)
        return std::nullopt;
    const ShipDesign* ship = request.ship;
    const RouteTanks tanks = ship ? RouteTanks::of(*ship) : RouteTanks{};

    // Aimed only where the distance is a metric; otherwise the plain settle order of the rule.
    const bool aimed = index.isMetric();
    const auto aim = [&](std::size_t position, std::int64_t jumps, Wide distance) {
        Entry entry{jumps, distance, jumps, distance, position};
        if (aimed) {
            const std::int64_t left = index.distance(position, end);
            // Rounds up without adding the rating first, which could overflow for a huge one. With
            // rating 3, 7 left gives 1 + 6 / 3 = 3 jumps and 6 left gives 1 + 5 / 3 = 2. Zero
            // needs its own case, as the formula would give 1.
            entry.aimJumps += left == 0 ? 0 : 1 + (left - 1) / rating;
            entry.aimDistance += left;
        }
        return entry;
    };

    // Sized once and not grown afterwards, so the references to labels held inside the loop stay
    // valid.
    std::vector<Label> labels(index.size());
    std::vector<Entry> heap;
    // A ship leaves with a full main tank, whatever fuel the start offers.
    labels[request.start] = {0, 0, tanks.main, 0, kNoPredecessor, false};
    heap.push_back(aim(request.start, 0, 0));

    bool reached = false;
    std::size_t taken = 0;
    while (!heap.empty()) {
        // Asks at the first entry and then at every 256th, which keeps the check cheap.
        if ((taken++ & 255) == 0 && cancel.cancelled())
            return std::nullopt;
        std::pop_heap(heap.begin(), heap.end(), takenAfter);
        const Entry entry = heap.back();
        heap.pop_back();
        Label& from = labels[entry.position];
        if (from.settled || entry.jumps != from.jumps || entry.distance != from.distance)
            continue;  // a label replaced since
        // Tested when the destination is taken, not when it is first labelled, because a shorter
        // or tying arrival may still turn up until then.
        if (entry.position == end) {
            reached = true;
            break;
        }
        from.settled = true;
        const std::size_t b = entry.position;
        index.forEachWithin(b, rating, [&](std::size_t j, std::int64_t d) {
            Label& to = labels[j];
            if (to.settled)
                return;
            double tank = 0;
            double auxiliaryUsed = 0;
            if (!ship) {
                // The destination is exempt: a generic ship needs fuel only where it jumps on.
                if (j != end && fuel.at(j) == FuelSource::none)
                    return;
            } else {
                const double need = ship->jumpFuelForDistance(d);
                // The main tank pays first and the auxiliary tanks cover the rest. With a need of
                // 40, 30 in the tank and 25 unused auxiliary, the shortfall is 10; arriving
                // without a fuel source leaves a tank of 0 and 10 used.
                const double fromTank = std::min(need, from.tank);
                const double shortfall = need - fromTank;
                if (shortfall > tanks.auxiliary - from.auxiliaryUsed)
                    return;
                // A fuel source fills the main tank and leaves auxiliaryUsed at 0, so the
                // auxiliary tanks count as full again too.
                if (fuel.at(j) != FuelSource::none) {
                    tank = tanks.main;
                } else {
                    tank = from.tank - fromTank;
                    auxiliaryUsed = from.auxiliaryUsed + shortfall;
                }
            }
            const std::int64_t jumps = from.jumps + 1;
            const Wide distance = from.distance + d;
            if (jumps < to.jumps || (jumps == to.jumps && distance < to.distance)) {
                to = {jumps, distance, tank, auxiliaryUsed, b, false};
                heap.push_back(aim(j, jumps, distance));
                std::push_heap(heap.begin(), heap.end(), takenAfter);
            } else if (jumps == to.jumps && distance == to.distance) {
                // A tie: the rule keeps the predecessor it settles first, the nearer one, then
                // the earlier in the list; the aimed order may have come to it later.
                const Label& kept = labels[to.previous];
                // The heap key holds neither predecessor nor fuel, so a changed tie needs no new
                // entry. The start is settled first, so a tying label has a real predecessor to
                // compare with.
                if (from.distance < kept.distance || (from.distance == kept.distance && b < to.previous)) {
                    to.tank = tank;
                    to.auxiliaryUsed = auxiliaryUsed;
                    to.previous = b;
                }
            }
        });
    }
    if (!reached)
        return std::nullopt;

    RouteSearchResult result;
    // The start's label has no predecessor, which ends the walk. Both lists are filled and
    // reversed together, so they match index by index.
    for (std::size_t at = end; at != kNoPredecessor; at = labels[at].previous) {
        const Label& label = labels[at];
        result.path.push_back(at);
        result.labels.push_back({label.jumps, saturated(label.distance), label.tank, label.auxiliaryUsed});
    }
    std::reverse(result.path.begin(), result.path.end());
    std::reverse(result.labels.begin(), result.labels.end());
    return result;
}

}  // namespace orv
