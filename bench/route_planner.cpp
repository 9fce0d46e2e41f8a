// Route plans at the size of all the charted sectors, 58,500 systems, corner to corner at jump-2
// and jump-6 and over 20 hexes, generic and for a ship, in a dense universe (every hex of 8 × 6
// sectors but the last taken) and a sparse one (40 % of 12 × 10 sectors). Beside each, the floor:
// a plain A* over the same hex index (fewest jumps only, heuristic ⌈d / rating⌉, no fuel, no tie
// rules), building the index as the plan does. The plan's time includes everything it does:
// finding its ends, the index, the search, the clearances, the dice and the texts' figures.
// The transcribed quadratic search runs once, as a reference.

#include "core/model/HexData.h"
#include "core/model/HexLayout.h"
#include "core/travel/tools/HexNeighbourIndex.h"
#include "core/travel/tools/RoutePlanner.h"
#include "support/SyntheticUniverse.h"

#include "../tests/core/travel/TranscribedRouteSearch.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <queue>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using namespace orv;

// Below the hexes on offer in either universe: a sector has 32 × 40 = 1,280 hexes, so 8 × 6
// sectors hold 61,440, and 40 % of 12 × 10 sectors comes to about the same.
constexpr std::size_t kSystems = 58'500;

// The systems with the ends of the two routes measured over them. The four coordinates must each
// belong to a system in the list, since a route's ends are looked up there by coordinates.
struct Universe {
    SharedRecords<HexData> systems;
    GalacticCoordinates first;  // the top-left corner
    GalacticCoordinates last;   // the bottom-right corner of the full sectors
    GalacticCoordinates middle;
    GalacticCoordinates twentyAway;
};

// Makes one system with a main world and, when the gas giant count drawn is above zero, one giant
// world. The draws come from the same generator that decides which hexes are taken, so adding,
// dropping or reordering one here also changes the layout of the sparse universe.
HexData system(bench::Lcg& random, GalacticCoordinates at, std::size_t index) {
    static const Starport ports[] = {Starport::typeA, Starport::typeB, Starport::typeC, Starport::typeD, Starport::typeE};
    WorldData main;
    main.id = Uuid::random();
    main.mainWorld = true;
    main.sunOrbit = Orbits::starOrbit3;
    main.uwp.size = 1 + random.below(10);
    main.uwp.starport = ports[random.below(5)];
    main.uwp.hydrographics = random.below(11);
    Star star;
    star.id = Uuid::random();
    star.worlds.push_back(main);
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = at;
    hex.starSystem.id = Uuid::random();
    hex.starSystem.name = "System " + std::to_string(index);
    hex.starSystem.gasGiant = random.below(4);
    if (hex.starSystem.gasGiant > 0) {
        WorldData giant;
        giant.id = Uuid::random();
        giant.type = WorldType::largeGasGiant;
        giant.sunOrbit = Orbits::starOrbit6;
        giant.uwp.size = 24;
        star.worlds.push_back(giant);
    }
    hex.starSystem.stars.push_back(std::move(star));
    return hex;
}

// Sectors `wide` across and down, each hex taken with `percent` chance, until 58,500 are taken.
Universe makeUniverse(int wide, int deep, int percent) {
    bench::Lcg random;
    std::vector<HexData> hexes;
    hexes.reserve(kSystems);
    for (int sectorRow = 0; sectorRow < deep && hexes.size() < kSystems; ++sectorRow)
        for (int row = 1; row <= 40 && hexes.size() < kSystems; ++row)
            for (int sectorColumn = 0; sectorColumn < wide && hexes.size() < kSystems; ++sectorColumn)
                for (int column = 1; column <= 32 && hexes.size() < kSystems; ++column) {
                    const GalacticCoordinates at{sectorColumn, -sectorRow, column, row};
                    // The ends of the long route are taken whatever the chance, or a sparse
                    // universe could lack a system there. The far one is in the last row but one,
                    // deep - 2, because the last row is not filled. Both must match first and last
                    // below.
                    const bool corner = (sectorColumn == 0 && sectorRow == 0 && column == 1 && row == 1) ||
                                        (sectorColumn == wide - 1 && sectorRow == deep - 2 && column == 32 && row == 40);
                    if (corner || random.below(100) < percent)
                        hexes.push_back(system(random, at, hexes.size()));
                }
    // A lower percent or a smaller map can run out of hexes first, and the times would then be for
    // another size than the one stated.
    if (hexes.size() != kSystems)
        throw std::runtime_error("the universe is short of systems");
    Universe universe;
    universe.first = {0, 0, 1, 1};
    universe.last = {wide - 1, -(deep - 2), 32, 40};
    // Two systems 20 hexes apart near the middle of the map.
    const HexData* middle = nullptr;
    // Takes the first system, in list order, of one sector near the centre: sector 4, -2 in the
    // dense universe and 6, -4 in the sparse one.
    for (const HexData& hex : hexes)
        if (!middle && hex.coordinates.sectorX == wide / 2 && hex.coordinates.sectorY == -(deep / 2) + 1)
            middle = &hex;
    if (middle) {
        universe.middle = middle->coordinates;
        // The first system in list order at exactly 20 hexes is enough; the direction does not
        // matter.
        for (const HexData& hex : hexes)
            if (HexLayout::distance(middle->coordinates, hex.coordinates) == 20) {
                universe.twentyAway = hex.coordinates;
                break;
            }
    }
    // Columns are numbered from 1, so a column still at 0 means no pair was found, whether for
    // want of a middle system or of one 20 hexes from it.
    if (universe.twentyAway.column == 0)
        throw std::runtime_error("no systems 20 hexes apart in the middle");
    // The list is moved only now, as middle points into it until here.
    universe.systems = SharedRecords<HexData>(std::move(hexes));
    return universe;
}

// Built on first use and kept for the whole run, so the benchmarks share one universe and a run
// filtered to the sparse cases does not build this one. Callers fetch it before their timed loop.
const Universe& dense() {
    static const Universe universe = makeUniverse(8, 6, 100);
    return universe;
}
const Universe& sparse() {
    static const Universe universe = makeUniverse(12, 10, 40);
    return universe;
}

// Only the jump rating varies between the cases. request gives the same rating as the jumpRating
// of the route.
ShipDesign ship(std::int64_t rating) {
    ShipDesign design;
    design.tonnage = 200;
    design.hasJumpDrive = true;
    design.jumpDriveRating = rating;
    design.jumpsCarried = 2;
    design.manoeuvreDriveRating = 2;
    design.hasFuelScoop = true;
    design.fuelProcessorTonnage = 4;
    return design;
}

// A generic request and a ship's differ in canScoop, the design and the name alone; the systems,
// ends, rating and thrust are equal, so the two rows of a case can be compared.
RouteRequest request(const Universe& universe, bool longRoute, std::int64_t rating, bool forShip) {
    RouteRequest r;
    r.systems = universe.systems;
    r.start = longRoute ? universe.first : universe.middle;
    r.end = longRoute ? universe.last : universe.twentyAway;
    r.jumpRating = rating;
    r.canScoop = forShip;
    r.thrustG = 2;
    if (forShip) {
        r.ship = ship(rating);
        r.shipName = "Bench";
    }
    return r;
}

// The floor: fewest jumps by A* over the same index, nothing else.
std::int64_t floorJumps(const RouteRequest& r) {
    const SharedRecords<HexData>& systems = r.systems;
    // size() stands for not found, and the first match is kept. Both ends must be in the list, as
    // makeUniverse sees to, because they are used as indices below.
    std::size_t start = systems.size();
    std::size_t end = systems.size();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        if (start == systems.size() && systems[i].coordinates == r.start)
            start = i;
        if (end == systems.size() && systems[i].coordinates == r.end)
            end = i;
    }
    const HexNeighbourIndex index(systems);
    const std::int64_t rating = r.jumpRating;
    // The distance left divided by the rating, rounded up: 7 hexes at jump-2 give 1 + 6 / 2 = 4.
    // Zero needs its own case, as 1 + (0 - 1) / 2 would give 1. A jump covers at most rating
    // hexes, so this never exceeds the jumps still needed and falls by at most 1 with each jump,
    // which is what lets the search stop when the end is first taken out.
    const auto aim = [&](std::size_t at) {
        const std::int64_t left = index.distance(at, end);
        return left == 0 ? 0 : 1 + (left - 1) / rating;
    };
    std::vector<std::int64_t> jumps(systems.size(), std::numeric_limits<std::int64_t>::max());
    std::vector<bool> done(systems.size(), false);
    using Entry = std::pair<std::int64_t, std::size_t>;
    // The smallest estimate comes out first, and the lower index on a tie. A system reached by a
    // shorter way is pushed again rather than updated in place, so it can be queued more than
    // once; done drops the later copies.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    jumps[start] = 0;
    open.push({aim(start), start});
    while (!open.empty()) {
        const std::size_t b = open.top().second;
        open.pop();
        if (done[b])
            continue;
        if (b == end)
            return jumps[b];
        // Marked before its neighbours are visited, so b is passed over if the walk hands it back.
        done[b] = true;
        index.forEachWithin(b, rating, [&](std::size_t j, std::int64_t) {
            if (!done[j] && jumps[b] + 1 < jumps[j]) {
                jumps[j] = jumps[b] + 1;
                open.push({jumps[j] + aim(j), j});
            }
        });
    }
    // The queue ran dry: no chain of jumps within the rating links the two ends.
    return -1;
}

// Takes the function that returns the universe, so that registering a case builds nothing. The
// request is made outside the loop and only RoutePlanner::plan is timed. A missing plan ends the
// run, since the time of a failed search would say nothing; the jump count is shown to be set
// beside the floor's.
void plan(benchmark::State& state, const Universe& (*universe)(), bool longRoute, std::int64_t rating, bool forShip) {
    const RouteRequest r = request(universe(), longRoute, rating, forShip);
    std::int64_t jumps = 0;
    for (auto _ : state) {
        const auto result = RoutePlanner::plan(r);
        if (!result)
            throw std::runtime_error("no plan");
        jumps = result->totalJumps;
        benchmark::DoNotOptimize(result);
    }
    state.counters["jumps"] = static_cast<double>(jumps);
}

void aStarFloor(benchmark::State& state, const Universe& (*universe)(), bool longRoute, std::int64_t rating) {
    // Asked for without a ship, as floorJumps reads only the systems, the ends and the jump
    // rating.
    const RouteRequest r = request(universe(), longRoute, rating, false);
    std::int64_t jumps = 0;
    for (auto _ : state) {
        jumps = floorJumps(r);
        benchmark::DoNotOptimize(jumps);
    }
    state.counters["jumps"] = static_cast<double>(jumps);
}

// The share of the index in the rows above: both the plan and the floor build one in each
// iteration.
void indexOnly(benchmark::State& state, const Universe& (*universe)()) {
    const SharedRecords<HexData>& systems = universe().systems;
    for (auto _ : state) {
        const HexNeighbourIndex index(systems);
        benchmark::DoNotOptimize(index.size());
    }
}

void transcribed(benchmark::State& state) {
    const RouteRequest r = request(dense(), true, 2, false);
    // The top-left corner is the first hex visited and is always taken, so the start of the long
    // route has index 0 and only the end has to be looked up.
    std::size_t start = 0;
    std::size_t end = 0;
    for (std::size_t i = 0; i < r.systems.size(); ++i) {
        if (r.systems[i].coordinates == r.end)
            end = i;
    }
    for (auto _ : state) {
        const auto result = oracle::transcribedSearch(r.systems, start, end, 2, false, nullptr);
        benchmark::DoNotOptimize(result);
    }
}

// Registers ten benchmarks for one universe: name is pasted into their names and universe is the
// function passed on. Each generic and ship pair is followed by the floor with the same ends and
// rating. The 20-hex route runs at jump-2 only, where it takes at least 20 / 2 = 10 jumps. The
// last line has its own semicolon, so the uses below have none.
#define ROUTE_CASES(name, universe)                                                                                \
    BENCHMARK_CAPTURE(plan, name##_corners_jump2_generic, universe, true, 2, false)->Unit(benchmark::kMillisecond);  \
    BENCHMARK_CAPTURE(plan, name##_corners_jump2_ship, universe, true, 2, true)->Unit(benchmark::kMillisecond);      \
    BENCHMARK_CAPTURE(aStarFloor, name##_corners_jump2, universe, true, 2)->Unit(benchmark::kMillisecond);               \
    BENCHMARK_CAPTURE(plan, name##_corners_jump6_generic, universe, true, 6, false)->Unit(benchmark::kMillisecond);  \
    BENCHMARK_CAPTURE(plan, name##_corners_jump6_ship, universe, true, 6, true)->Unit(benchmark::kMillisecond);      \
    BENCHMARK_CAPTURE(aStarFloor, name##_corners_jump6, universe, true, 6)->Unit(benchmark::kMillisecond);               \
    BENCHMARK_CAPTURE(plan, name##_20hexes_jump2_generic, universe, false, 2, false)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(plan, name##_20hexes_jump2_ship, universe, false, 2, true)->Unit(benchmark::kMillisecond);     \
    BENCHMARK_CAPTURE(aStarFloor, name##_20hexes_jump2, universe, false, 2)->Unit(benchmark::kMillisecond);              \
    BENCHMARK_CAPTURE(indexOnly, name##_index, universe)->Unit(benchmark::kMillisecond);

// The two universes get the same cases, so their rows differ only in how densely the systems lie
// and how far apart the corners are.
ROUTE_CASES(dense, dense)
ROUTE_CASES(sparse, sparse)
BENCHMARK(transcribed)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
