/*
 * Checks hex corners, each held as the three cells that meet there, and the path search that walks
 * from corner to corner along hex sides. The helpers build corners from a cell and a direction.
 * scannedPath is a slow, simple search that serves as the reference: hexCornerPath must return the
 * same chain, ties included. Other tests check the geometry, the neighbour links, the fallback for
 * distant corners and the rebuilding of a chain from its predecessors.
 */
#include "core/model/HexCorner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orv {
namespace {

using Cube = HexLayout::Cube;

// Axial steps to the six neighbours of a hex, going round it.
const Cube kDirections[6] = {{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}};

// The cells are axial, so a step adds to x and z only and works the same in odd and even columns.
Cube step(Cube c, int direction) {
    return {c.x + kDirections[direction].x, c.z + kDirections[direction].z};
}

// The corner shared by a hex and its neighbours in two adjacent directions.
HexCorner cornerOf(Cube cell, int direction) {
    // The modulo closes the ring: direction 5 is paired with direction 0.
    return HexCorner::of(cell, step(cell, direction), step(cell, (direction + 1) % 6));
}

// Adds up matches for each cell of a, which is a true count as long as a corner's three cells
// differ.
int sharedCells(const HexCorner& a, const HexCorner& b) {
    int shared = 0;
    for (const Cube& c : a.cells)
        shared += static_cast<int>(std::count(b.cells.begin(), b.cells.end(), c));
    return shared;
}

// Measured on a map whose hex sides are one unit long, so neighbouring corners are 1.0 apart and a
// distance can be compared with a number of steps.
double unitDistance(const HexCorner& a, const HexCorner& b) {
    const MapPoint p = hexCornerUnitPoint(a.cells);
    const MapPoint q = hexCornerUnitPoint(b.cells);
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The search written the plain way: the open list is scanned in full for the entry with the smallest
// priority, then deviation, then age. The heap-based search must give the very same chains.
std::vector<HexCorner> scannedPath(const HexCorner& start, const HexCorner& goal) {
    // With equal ends the line between them has no length, and the deviation below would divide by
    // zero.
    if (start == goal)
        return {start};
    const MapPoint s = hexCornerUnitPoint(start.cells);
    const MapPoint g = hexCornerUnitPoint(goal.cells);
    const double dX = g.x - s.x, dY = g.y - s.y, length = std::hypot(dX, dY);
    // The best known number of sides from start to each corner, and in the next map the summed
    // distance from the straight line along that route.
    std::unordered_map<HexCorner, std::int64_t> steps{{start, 0}};
    std::unordered_map<HexCorner, double> deviations{{start, 0.0}};
    HexCornerPredecessors predecessors;
    struct Entry {
        double priority, deviation;
        HexCorner corner;
    };
    // The priority is steps taken plus straight distance to the goal. Sides are one unit long, so
    // this never overestimates what remains. The list is kept in order of insertion, which gives
    // the age.
    std::vector<Entry> open{{std::hypot(s.x - g.x, s.y - g.y), 0.0, start}};
    int expansions = 0;
    while (!open.empty()) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < open.size(); ++i) {
            // Strict comparisons let the earlier entry win a full tie, and that decides which of
            // several equal routes is returned.
            if (open[i].priority < open[best].priority ||
                (open[i].priority == open[best].priority && open[i].deviation < open[best].deviation)) {
                best = i;
            }
        }
        const Entry entry = open[best];
        // Erasing shifts the rest down and keeps their order. Swapping in the last entry would be
        // faster but would break the rule that the oldest wins.
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
        if (entry.corner == goal)
            return hexCornerChain(predecessors, start, goal);
        // Read from the map and not from the entry, because a corner can be pushed again with a
        // better route while its older entry is still in the list.
        const std::int64_t gSteps = steps.count(entry.corner) ? steps[entry.corner] : 0;
        const double dv = deviations.count(entry.corner) ? deviations[entry.corner] : 0.0;
        ++expansions;
        for (const HexCorner& n : hexCornerNeighbours(entry.corner)) {
            const MapPoint p = hexCornerUnitPoint(n.cells);
            // Adds the distance of p from the line through start and goal. With dX = 10, dY = 0
            // and p two units off the line, the term is 20 / 10 = 2. Among routes of equal length
            // this favours the one that hugs the line.
            const double dev = dv + std::fabs(dX * (s.y - p.y) - dY * (s.x - p.x)) / length;
            const auto known = steps.find(n);
            if (known != steps.end()) {
                if (known->second < gSteps + 1)
                    continue;
                if (known->second == gSteps + 1) {
                    const double old =
                        deviations.count(n) ? deviations[n] : std::numeric_limits<double>::infinity();
                    // An equal deviation keeps the route found first, so only a real improvement
                    // replaces a predecessor.
                    if (!(dev < old))
                        continue;
                }
            }
            steps[n] = gSteps + 1;
            deviations[n] = dev;
            // Must overwrite, since a better route to a known corner changes where its chain comes
            // from.
            predecessors.insert_or_assign(n, entry.corner);
            open.push_back({static_cast<double>(gSteps + 1) + std::hypot(p.x - g.x, p.y - g.y), dev, n});
        }
        // Uses the library's own limit, and counts repeated expansions too, so both searches have
        // to give up at the same point.
        if (expansions >= kHexCornerPathExpansionLimit)
            break;
    }
    return {start, goal};
}

void expectWalkAlongSides(const std::vector<HexCorner>& path, const HexCorner& start, const HexCorner& goal) {
    // An empty path has no front or back to compare, so the helper has to stop here.
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(start, path.front());
    EXPECT_EQ(goal, path.back());
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Consecutive corners must be joined by a hex side, which rules out jumps such as the bare
        // pair of start and goal.
        const auto around = hexCornerNeighbours(path[i - 1]);
        EXPECT_NE(around.end(), std::find(around.begin(), around.end(), path[i])) << "step " << i;
    }
}

TEST(HexCorner, CentroidOfThreeCellsIsTheSharedCornerOfEachHex) {
    const HexLayout layout{60.0};
    // The side length of 60 must match the one passed to hexCentroid, or the corners would not
    // coincide.
    for (const auto& coordinates : {GalacticCoordinates{0, 0, 1, 1}, GalacticCoordinates{-1, 0, 32, 1},
                                    GalacticCoordinates{-1, 1, 32, 40}, GalacticCoordinates{3, -2, 17, 22}}) {
        SCOPED_TRACE(coordinates.description());
        const Cube cell = HexLayout::axial(coordinates);
        const auto corners = layout.corners(coordinates);
        for (int direction = 0; direction < 6; ++direction) {
            // Directions 0 and 1 (lower right, upper right) frame corner 0, the right-hand corner;
            // each later pair moves one corner anticlockwise on screen, i.e. back one in the table.
            const MapPoint p = hexCentroid(cornerOf(cell, direction).cells, 60.0);
            const MapPoint& expected = corners[static_cast<std::size_t>((6 - direction) % 6)];
            EXPECT_NEAR(expected.x, p.x, 1e-9) << "direction " << direction;
            EXPECT_NEAR(expected.y, p.y, 1e-9) << "direction " << direction;
        }
    }
    EXPECT_EQ((MapPoint{0.0, 0.0}), hexCentroid({}, 60.0));
}

TEST(HexCorner, NeighboursAreOneSideAwayAndLeadBack) {
    // The last corner lies near x = -2^61, to show that neighbours are found with integer
    // arithmetic alone.
    const std::vector<HexCorner> corners{cornerOf({0, 0}, 0), cornerOf({0, 0}, 3), cornerOf({-1, 1}, 4),
                                         cornerOf({-33, 17}, 1),
                                         cornerOf({std::numeric_limits<std::int64_t>::min() / 4, -7}, 2)};
    for (const HexCorner& corner : corners) {
        SCOPED_TRACE(std::to_string(corner.cells[0].x) + ", " + std::to_string(corner.cells[0].z));
        const auto around = hexCornerNeighbours(corner);
        for (const HexCorner& next : around) {
            EXPECT_TRUE(std::is_sorted(next.cells.begin(), next.cells.end()));
            // A side separates two cells, and both of its ends touch those two; only the third
            // cell changes.
            EXPECT_EQ(2, sharedCells(corner, next));
            // Far out, the spacing between doubles is much larger than one unit, so a distance of
            // 1.0 can only be measured near the origin.
            if (std::abs(corner.cells[0].x) < (1 << 20)) {
                EXPECT_NEAR(1.0, unitDistance(corner, next), 1e-9);
            }
            const auto back = hexCornerNeighbours(next);
            // Links must work both ways, or a path could not be walked in reverse.
            EXPECT_NE(back.end(), std::find(back.begin(), back.end(), corner));
        }
        EXPECT_NE(around[0], around[1]);
        EXPECT_NE(around[0], around[2]);
        EXPECT_NE(around[1], around[2]);
    }
}

TEST(HexCorner, PathToItselfIsOneCorner) {
    const HexCorner c = cornerOf({-5, 2}, 3);
    EXPECT_EQ(std::vector<HexCorner>{c}, hexCornerPath(c, c));
}

TEST(HexCorner, OppositeCornersOfAHexAreThreeSidesApartAlongThatHex) {
    const Cube cell = HexLayout::axial(GalacticCoordinates{-1, 0, 32, 1});
    const HexCorner right = cornerOf(cell, 0);
    const HexCorner left = cornerOf(cell, 3);
    const auto path = hexCornerPath(right, left);
    // Three sides are four corners. Both ways round the hex are equally long, so the test accepts
    // either.
    ASSERT_EQ(4u, path.size());
    expectWalkAlongSides(path, right, left);
    for (const HexCorner& c : path) {
        EXPECT_NE(c.cells.end(), std::find(c.cells.begin(), c.cells.end(), cell));
    }
}

TEST(HexCorner, PathAcrossNegativeSectorBordersIsShortestAndMatchesTheScannedSearch) {
    // Corners of hexes on both sides of global column 0 and global row 0, i.e. around the meeting
    // point of sectors (-1, 1), (0, 1), (-1, 0) and (0, 0).
    struct Case {
        std::string name;
        GalacticCoordinates from, to;
        int fromCorner, toCorner;
    };
    const std::vector<Case> cases{
        {"up-left to down-right", {-1, 1, 28, 37}, {0, 0, 6, 4}, 2, 5},
        {"straight across columns", {-1, 0, 20, 1}, {0, 0, 20, 1}, 3, 0},
        {"straight down rows", {-1, 1, 32, 30}, {-1, 0, 32, 12}, 1, 4},
        {"short hop over the corner", {-1, 1, 32, 40}, {0, 0, 1, 1}, 4, 1},
        {"a hundred hexes, shallow", {-2, 1, 5, 20}, {1, 0, 9, 6}, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HexCorner start = cornerOf(HexLayout::axial(c.from), c.fromCorner);
        const HexCorner goal = cornerOf(HexLayout::axial(c.to), c.toCorner);
        const auto path = hexCornerPath(start, goal);
        expectWalkAlongSides(path, start, goal);
        // Every side is one unit long, so no walk can be shorter than the straight line.
        const double straight = unitDistance(start, goal);
        EXPECT_GE(static_cast<double>(path.size() - 1) + 1e-9, straight);
        // Compares every corner and not just the length, so a change in how ties are broken shows
        // up here.
        EXPECT_EQ(scannedPath(start, goal), path);
        // Same answer the other way round, reversed, in length at least.
        EXPECT_EQ(path.size(), hexCornerPath(goal, start).size());
    }
}

TEST(HexCorner, OddCornersAndCornersNearTheEndsOfTheIntegersFindThePlainSearchesPath) {
    // At 2^50 neighbouring doubles are already a quarter apart, so distances are rough. These
    // cases therefore ask only that both searches agree, not that the walk is shortest.
    constexpr std::int64_t big = std::int64_t{1} << 50;
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::string name;
        HexCorner start, goal;
    };
    // Three cells that meet nowhere still have "neighbours"; the goal is a few of those away.
    const HexCorner odd = HexCorner::of({0, 0}, {2, 0}, {0, 3});
    HexCorner oddGoal = odd;
    // Following neighbour links from the start guarantees that the goal can be reached, at most
    // seven steps away.
    for (const int side : {0, 2, 1, 0, 2, 2, 1})
        oddGoal = hexCornerNeighbours(oddGoal)[static_cast<std::size_t>(side)];
    const std::vector<Case> cases{
        {"far from the origin", cornerOf({big, -big}, 0), cornerOf({big + 9, -big - 4}, 3)},
        {"across the end of the integers", cornerOf({top - 2, 5}, 1), cornerOf({top - 1, 3}, 4)},
        {"three cells that meet nowhere", odd, oddGoal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scannedPath(c.start, c.goal), hexCornerPath(c.start, c.goal));
    }
}

TEST(HexCorner, FarApartCornersGiveUpWithTheStraightPair) {
    const HexCorner start = cornerOf({0, 0}, 0);
    // 3000 columns at 1.5 units each put the goal about 4500 units away, too far for the expansion
    // limit. The result is then just the two ends.
    const HexCorner goal = cornerOf({3000, -1500}, 3);
    EXPECT_EQ((std::vector<HexCorner>{start, goal}), hexCornerPath(start, goal));
}

TEST(HexCorner, ChainStopsAtTheEarliestCornerOrOnALoop) {
    const HexCorner a = cornerOf({0, 0}, 0);
    const HexCorner b = cornerOf({0, 0}, 1);
    const HexCorner c = cornerOf({0, 0}, 2);
    const HexCorner d = cornerOf({0, 0}, 3);
    // The map points from each corner to the one before it, so the chain is gathered backwards
    // from c and returned in forward order.
    EXPECT_EQ((std::vector<HexCorner>{a, b, c}), hexCornerChain({{c, b}, {b, a}}, a, c));
    // The map does not reach start: the chain begins at the first corner without a predecessor.
    EXPECT_EQ((std::vector<HexCorner>{b, c}), hexCornerChain({{c, b}}, a, c));
    // A looping map still ends.
    const auto looped = hexCornerChain({{c, b}, {b, c}}, d, c);
    // The exact length on a loop is left open; what counts is that the walk ends and that the goal
    // comes last.
    EXPECT_LE(looped.size(), 3u);
    EXPECT_EQ(c, looped.back());
}

}  // namespace
}  // namespace orv
