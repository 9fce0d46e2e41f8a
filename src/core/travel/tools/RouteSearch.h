#pragma once
// The search under the route planner: the chain of jumps between two systems of a snapshot with
// the fewest jumps and, among those, the shortest distance, within a jump rating and the fuel
// rules of a generic ship (every stop between the ends offers fuel) or of a design (its tanks
// carry it through systems without fuel, its auxiliary tanks make up what the main tank lacks).
//
// Each system keeps one label (jumps, distance, the main tank on arrival and the auxiliary fuel
// used so far) and its predecessor, set by the rule of a label-setting search that settles
// systems in the order (jumps, distance, position in the snapshot): a label is replaced only by
// strictly fewer jumps, or as many and a strictly shorter distance, so of predecessors that tie
// the one settled first stays, with its fuel state. One label per system means a ship route
// that only a worse-labelled arrival could continue is not found; that is the rule, kept.
//
// The search gives exactly that rule's labels without its quadratic cost: neighbours come from a
// hex index, systems are taken from a heap, and where the hexes form a true hex metric the heap
// is aimed at the destination (A*, the fewest jumps still needed ⌈d / rating⌉, then the distance
// left), which is consistent, so every system's final label is known when it is taken. A tie on
// (jumps, distance) then keeps the predecessor the rule would have settled first: the smaller
// predecessor distance, then the earlier position.

#include "core/travel/FuelSource.h"
#include "core/util/CancelToken.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

class HexNeighbourIndex;
struct HexData;
struct ShipDesign;
template <class T>
class SharedRecords;

// The fuel source of each system of a snapshot, worked out the first time it is asked for.
class FuelSources {
public:
    FuelSources(const SharedRecords<HexData>& systems, bool canScoop);
    FuelSource at(std::size_t position);

private:
    const SharedRecords<HexData>& systems_;
    bool canScoop_;
    std::vector<std::uint8_t> known_;  // FuelSource + 1; 0 not asked yet
};

// A design's tanks as the route rules count them: main capacity the design's total fuel,
// auxiliary the collapsible tanks, drop tanks and fuel/cargo containers together.
struct RouteTanks {
    double main = 0;
    double auxiliary = 0;
    static RouteTanks of(const ShipDesign& design);
};

struct RouteSearchRequest {
    std::size_t start = 0;
    std::size_t end = 0;
    std::int64_t jumpRating = 0;
    const ShipDesign* ship = nullptr;  // none: a generic route
};

// A system's label when the search settled the route.
struct RouteLabel {
    std::int64_t jumps = 0;
    std::int64_t distance = 0;  // saturates
    double tank = 0;            // main tank on arrival
    double auxiliaryUsed = 0;
    friend bool operator==(const RouteLabel&, const RouteLabel&) = default;
};

struct RouteSearchResult {
    std::vector<std::size_t> path;  // positions in the snapshot, the start first
    std::vector<RouteLabel> labels;  // of each system of the path
};

// None when the destination cannot be reached, or when `cancel` is set. The ends must differ.
std::optional<RouteSearchResult> searchRoute(const HexNeighbourIndex& index, FuelSources& fuel,
                                             const RouteSearchRequest& request, const CancelToken& cancel);

}  // namespace orv
