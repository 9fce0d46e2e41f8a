// The route search against a straight transcription of the label-setting search it replaces:
// scan every system for the next to settle, scan every system for its neighbours. On a few
// thousand small random universes, generic and ship routes, dense and sparse, with duplicate
// hexes, ties and hexes far beyond any sector, both must give the same route with the same
// labels, or both none.

#include "core/travel/tools/HexNeighbourIndex.h"
#include "core/travel/tools/RoutePlanner.h"
#include "core/travel/tools/RouteSearch.h"
#include "RouteFixtures.h"
#include "TranscribedRouteSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace orv {
namespace {

using namespace testing;

struct RandomCase {
    std::string kind;
    std::vector<HexData> hexes;
    std::size_t start = 0;
    std::size_t end = 0;
    std::int64_t rating = 1;
    bool canScoop = false;
    std::optional<ShipDesign> ship;
};

RandomCase randomCase(std::mt19937_64& rng, int round) {
    const auto uniform = [&rng](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(rng);
    };
    RandomCase c;
    const int shape = round % 5;  // dense, sparse, duplicates, across sectors, far beyond any sector
    const std::int64_t count = uniform(2, shape == 1 ? 25 : 45);
    const std::int64_t span = shape == 0 ? 5 : shape == 1 ? 24 : 4;
    c.kind = std::string(shape == 0 ? "dense" : shape == 1 ? "sparse" : shape == 2 ? "duplicates" : shape == 3 ? "sectors" : "far");
    const Offers offers[] = {Offers::refined, Offers::unrefined, Offers::base, Offers::gasGiant,
                             Offers::water,   Offers::nothing,   Offers::nothing};
    for (std::int64_t i = 0; i < count; ++i) {
        GalacticCoordinates at = hexAt(uniform(1, span), uniform(1, span));
        if (shape == 3) {
            at.sectorX = uniform(-1, 0);
            at.sectorY = uniform(-1, 0);
            at.column = uniform(30, 32);
            at.row = uniform(38, 40);
        } else if (shape == 4) {
            // Read from a file, far beyond any sector: cube sums that wrap.
            at.sectorX = uniform(-3, 3) * (std::int64_t{1} << 58);
            at.sectorY = uniform(-3, 3) * (std::int64_t{1} << 57);
        }
        c.hexes.push_back(systemAt(at, "S" + std::to_string(i), offers[uniform(0, 6)]));
    }
    c.start = static_cast<std::size_t>(uniform(0, count - 1));
    c.end = static_cast<std::size_t>(uniform(0, count - 1));
    c.rating = shape == 4 ? std::numeric_limits<std::int64_t>::max() / uniform(1, 4) : uniform(1, 4);
    c.canScoop = uniform(0, 1) == 1;
    if (round % 2 == 1) {
        ShipDesign ship = jumpShip(uniform(1, 4) * 50, uniform(1, 4));
        ship.hasJumpDrive = uniform(0, 5) != 0;
        ship.jumpsCarried = uniform(0, 2);
        ship.configuration = uniform(0, 2) == 0 ? HullConfiguration::dispersedStructure : HullConfiguration::standard;
        ship.collapsibleFuelTankCapacityTons = uniform(0, 2) * 10;
        ship.highGuard.dropTankCapacityTons = uniform(0, 1) * 5;
        c.ship = ship;
        c.kind += " ship";
    } else {
        c.kind += " generic";
    }
    return c;
}

TEST(RouteSearchOracle, SameRouteAndLabelsAsTheTranscribedSearch) {
    std::mt19937_64 rng(49);
    int found = 0;
    int none = 0;
    for (int round = 0; round < 3000; ++round) {
        const RandomCase c = randomCase(rng, round);
        SCOPED_TRACE("round " + std::to_string(round) + ", " + c.kind);
        const SharedRecords<HexData> systems = systemsOf(c.hexes);
        const ShipDesign* ship = c.ship ? &*c.ship : nullptr;
        const HexNeighbourIndex index(systems);
        EXPECT_EQ(index.isMetric(), c.kind.rfind("far", 0) != 0);
        FuelSources fuel(systems, c.canScoop);

        const auto expected = c.start == c.end ? std::nullopt
                                               : oracle::transcribedSearch(systems, c.start, c.end, c.rating, c.canScoop, ship);
        const auto actual = searchRoute(index, fuel, {c.start, c.end, c.rating, ship}, CancelToken());
        ASSERT_EQ(actual.has_value(), expected.has_value());
        if (!expected) {
            ++none;
            continue;
        }
        ++found;
        ASSERT_EQ(actual->path, expected->path);
        ASSERT_EQ(actual->labels, expected->labels);

        // The planner finds its ends as the first systems at their hexes and keeps that route.
        const bool firstAtEnds = std::find_if(c.hexes.begin(), c.hexes.end(), [&](const HexData& h) {
                                     return h.coordinates == c.hexes[c.start].coordinates;
                                 }) - c.hexes.begin() == static_cast<std::ptrdiff_t>(c.start) &&
                                 std::find_if(c.hexes.begin(), c.hexes.end(), [&](const HexData& h) {
                                     return h.coordinates == c.hexes[c.end].coordinates;
                                 }) - c.hexes.begin() == static_cast<std::ptrdiff_t>(c.end);
        if (firstAtEnds) {
            RouteRequest request;
            request.systems = systems;
            request.start = c.hexes[c.start].coordinates;
            request.end = c.hexes[c.end].coordinates;
            request.jumpRating = c.rating;
            request.canScoop = c.canScoop;
            request.thrustG = 1;
            request.ship = c.ship;
            SeededRandom dice(static_cast<std::uint64_t>(round));
            const auto plan = RoutePlanner::plan(request);
            ASSERT_TRUE(plan.has_value());
            ASSERT_EQ(plan->stops.size(), expected->path.size());
            for (std::size_t i = 0; i < plan->stops.size(); ++i)
                EXPECT_EQ(plan->stops[i].systemName, c.hexes[expected->path[i]].starSystem.name);
        }
    }
    // The random universes cover both outcomes well.
    EXPECT_GT(found, 800);
    EXPECT_GT(none, 300);
}

}  // namespace
}  // namespace orv
