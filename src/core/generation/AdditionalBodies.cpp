/*
 * Fills a system around a given main world by rolling on tables and placing each body in a free
 * orbit of one of the stars. The main world goes on the first star, after a parent body if it is
 * itself a satellite; then come gas giants, belts and other worlds, in that order. They share one
 * OrbitBook, so no two placed bodies get the same orbit of a star. Satellites are rolled right
 * after the body they circle and take no star orbit of their own. Orbital periods follow, and the
 * trade classes last, since they depend on tide lock.
 */
#include "core/generation/AdditionalBodies.h"

#include "core/generation/GasGiantWorld.h"
#include "core/generation/GeneratedWorld.h"
#include "core/generation/GenerationDice.h"
#include "core/generation/SatelliteGeneration.h"
#include "core/model/OrbitalPeriods.h"
#include "core/model/TradeClass.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace orv {

namespace {

// Rows follow the order of OrbitTable, whose value is the row index; columns stand for rolls 2 to
// 12. A roll of 7 picks index 5: offset 2 for a large gas giant, but orbit 0 for an other world.
// Reordering only the enum or only the rows breaks the pairing.
constexpr std::array<std::array<std::int64_t, 11>, 5> kOrbitTable = {{
    {-3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7},       // large gas giant: offset
    {-2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8},        // small gas giant: offset
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},        // ice giant: offset
    {10, 8, 6, 4, 2, 0, 1, 3, 5, 7, 9},         // other world: orbit
    {17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7},  // outermost world: orbit
}};

bool isPlanetSatellite(WorldType type) {
    return type == WorldType::closeSatelliteP || type == WorldType::farSatelliteP;
}

// Types other than the two named read the small gas giant row; the one caller passes gas giant
// types only.
OrbitTable gasGiantRow(WorldType type) {
    switch (type) {
        case WorldType::largeGasGiant:
            return OrbitTable::largeGasGiant;
        case WorldType::iceGiant:
            return OrbitTable::iceGiant;
        default:
            return OrbitTable::smallGasGiant;
    }
}

// The orbits still open to new bodies, one set of used orbit numbers per star.
class OrbitBook {
public:
    struct Placement {
        std::size_t star = 0;
        std::int64_t orbit = 0;
    };

    explicit OrbitBook(std::size_t stars) : used_(stars) {}

    // An orbit above the generated limit may be stored too; it then blocks none of the orbits 0 to
    // 12.
    void markUsed(std::size_t star, std::int64_t orbit) { used_[star].insert(orbit); }

    // Tries the stars from `start` on, wrapping, with the same target orbit.
    std::optional<Placement> place(std::int64_t target, std::size_t start) {
        // The target stays as worked out for the first star even when a later one takes the body,
        // so callers must compute the habitable-zone offset from the returned star. This fails
        // only when every star is full.
        for (std::size_t k = 0; k < used_.size(); ++k) {
            const std::size_t star = (start + k) % used_.size();
            if (auto orbit = findFreeOrbit(target, used_[star], kGeneratedOrbitLimit)) {
                used_[star].insert(*orbit);
                return Placement{star, *orbit};
            }
        }
        return std::nullopt;
    }

    // Once every star is full further bodies would all be dropped; callers stop early, which
    // also bounds the work for counts read from a file.
    bool full() const {
        return std::all_of(used_.begin(), used_.end(), [](const std::set<std::int64_t>& used) {
            // A search from 0 reaches all 13 orbits, 0 to 12, so no result means the star is full
            // for any target.
            return !findFreeOrbit(0, used, kGeneratedOrbitLimit);
        });
    }

private:
    std::vector<std::set<std::int64_t>> used_;
};

void appendAll(std::vector<WorldData>& worlds, std::vector<WorldData> more) {
    worlds.insert(worlds.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The star a body tries first: the sum of the positions (each at least 0) modulo the star count,
// taken piecewise so that counts read from a file cannot overflow.
std::size_t rotation(std::size_t stars, std::initializer_list<std::int64_t> positions) {
    // With 3 stars and positions 4 and 1 the sum goes to 1, then 2, so star 2 is tried first. The
    // star count must not be 0.
    std::size_t sum = 0;
    for (std::int64_t position : positions)
        sum = (sum + static_cast<std::size_t>(position) % stars) % stars;
    return sum;
}

}  // namespace

std::int64_t orbitForRoll(std::int64_t roll, OrbitTable row) {
    // Roll 2 becomes index 0 and roll 12 index 10; clamping before the subtraction keeps the index
    // inside the row.
    const auto index = static_cast<std::size_t>(std::clamp<std::int64_t>(roll, 2, 12) - 2);
    return kOrbitTable[static_cast<std::size_t>(row)][index];
}

std::optional<std::int64_t> findFreeOrbit(std::int64_t target, const std::set<std::int64_t>& used,
                                          std::int64_t limit) {
    const std::int64_t upper = std::clamp<std::int64_t>(limit, 0, 20);
    // A target outside the range is pulled to its edge, and distance counts from there: with limit
    // 12, a target of 17 searches from 12.
    const std::int64_t start = std::clamp<std::int64_t>(target, 0, upper);
    if (!used.contains(start))
        return start;
    // From any start, `upper` steps are enough to reach both ends. With 3 taken the search tries
    // 2, 4, 1, then 5.
    for (std::int64_t d = 1; d <= upper; ++d) {
        if (start - d >= 0 && !used.contains(start - d))
            return start - d;
        if (start + d <= upper && !used.contains(start + d))
            return start + d;
    }
    return std::nullopt;
}

// The temperate zone shares the inner table. In the outer one, three of the six faces give an
// iceworld.
WorldType rollOtherWorldType(OrbitZone zone) {
    static constexpr WorldType kOuter[] = {WorldType::worldlet, WorldType::iceworld, WorldType::bigWorld,
                                           WorldType::iceworld, WorldType::radWorld, WorldType::iceworld};
    static constexpr WorldType kInner[] = {WorldType::inferno,    WorldType::innerWorld, WorldType::bigWorld,
                                           WorldType::stormWorld, WorldType::radWorld,   WorldType::planet};
    const auto index = static_cast<std::size_t>(roll1D() - 1);
    return zone == OrbitZone::outer ? kOuter[index] : kInner[index];
}

std::vector<Star> generateAdditionalBodies(std::vector<Star> stars, const WorldData& mainWorld,
                                           const BodyCounts& counts, const WorldRollLimits& limits) {
    if (stars.empty())
        return stars;
    const std::size_t starCount = stars.size();
    // Kept per star, since the same orbit number can lie in a different zone around another star.
    std::vector<std::int64_t> habitable(starCount);
    for (std::size_t i = 0; i < starCount; ++i)
        habitable[i] = rawValue(Star::habitableZoneOrbit(stars[i].spectralType, stars[i].luminosity));

    // Negative counts become 0 here, because rotation() casts the counts to unsigned.
    const std::int64_t gasGiants = std::max<std::int64_t>(counts.gasGiants, 0);
    const std::int64_t belts = std::max<std::int64_t>(counts.planetoidBelts, 0);
    const std::int64_t others = std::max<std::int64_t>(counts.otherWorlds, 0);
    OrbitBook orbits(starCount);
    const std::int64_t mainOrbit = rawValue(mainWorld.sunOrbit);
    const std::int64_t mainOffset = mainOrbit - habitable[0];
    // The main world is on star 0, and a parent body shares its orbit, so one mark serves both.
    orbits.markUsed(0, mainOrbit);

    // Refers into `stars`, so it must not be used once `stars` is reassigned below.
    std::vector<WorldData>& primaryWorlds = stars[0].worlds;
    if (isGasGiantSatellite(mainWorld.type)) {
        // 2D + 19 gives sizes 21 to 31, and a roll of 9 or more reaches 28, a large giant. This
        // parent does not count in the small and ice alternation below.
        const std::int64_t size = roll2D() + 19;
        const WorldType type = size >= 28 ? WorldType::largeGasGiant : WorldType::smallGasGiant;
        primaryWorlds.push_back(
            makeGasGiantWorld(size, type, mainWorld.sunOrbit, mainOffset, limits.maxTechLevel));
    } else if (isPlanetSatellite(mainWorld.type)) {
        // The parent planet is rolled as a big world and then typed by the size that came out,
        // which is read before the profile is moved away.
        UWP uwp = rollWorldProfile(WorldType::bigWorld, limits, std::nullopt);
        const WorldType type = worldTypeForSize(uwp.size);
        primaryWorlds.push_back(makeGeneratedWorld(type, mainWorld.sunOrbit, PlanetOrbits::planetOrbit0,
                                                   mainOffset, std::move(uwp)));
    }
    // Stored as a copy with the same id, by which the last loop recognizes it.
    primaryWorlds.push_back(mainWorld);
    // Only a main world that circles the star itself gets satellites here; when it is a satellite,
    // neither it nor its parent gets further ones.
    if (mainWorld.satelliteOrbit == PlanetOrbits::planetOrbit0) {
        const SatelliteParent parent{mainWorld.sunOrbit, mainOffset, orbitZone(mainOrbit, habitable[0]),
                                     false, mainWorld.uwp.size};
        appendAll(primaryWorlds, generateSatellites(parent, limits));
    }

    // Counts the giants below size 28 so that they alternate: the first is small, the second an
    // ice giant, the third small again.
    std::int64_t nonLargeGiants = 0;
    for (std::int64_t i = 0; i < gasGiants && !orbits.full(); ++i) {
        // Giant i starts at star i modulo the star count, which spreads the giants over the stars.
        const std::size_t start = rotation(starCount, {i});
        const std::int64_t size = roll2D() + 19;
        WorldType type = WorldType::largeGasGiant;
        if (size < 28)
            type = ++nonLargeGiants % 2 == 1 ? WorldType::smallGasGiant : WorldType::iceGiant;
        // The roll is an offset from the habitable zone of the star tried first: with that at
        // orbit 3, a large giant rolling 7 aims at orbit 5.
        const auto placed = orbits.place(habitable[start] + orbitForRoll(roll2D(), gasGiantRow(type)), start);
        if (!placed)
            continue;
        // Placed orbits lie in 0 to kGeneratedOrbitLimit; raising that limit requires an Orbits
        // value for each added number.
        const Orbits orbit = *orbitsFromRawValue(placed->orbit);
        const std::int64_t offset = placed->orbit - habitable[placed->star];
        std::vector<WorldData>& worlds = stars[placed->star].worlds;
        worlds.push_back(makeGasGiantWorld(size, type, orbit, offset, limits.maxTechLevel));
        const SatelliteParent parent{orbit, offset, orbitZone(placed->orbit, habitable[placed->star]), true,
                                     size};
        appendAll(worlds, generateSatellites(parent, limits));
    }

    for (std::int64_t j = 0; j < belts && !orbits.full(); ++j) {
        // Belts carry on the star order where the giants ended: with 2 stars and 3 giants, the
        // first belt starts at star 1.
        const std::size_t start = rotation(starCount, {gasGiants, j});
        // 2D - 3 aims from 1 orbit inside the habitable-zone orbit to 9 outside it.
        const auto placed = orbits.place(habitable[start] + roll2D() - 3, start);
        if (!placed)
            continue;
        UWP uwp = rollSecondaryProfile(0, 0, 0, 0, limits, WorldType::planetoidBelt);
        stars[placed->star].worlds.push_back(makeGeneratedWorld(
            WorldType::planetoidBelt, *orbitsFromRawValue(placed->orbit), PlanetOrbits::planetOrbit0,
            placed->orbit - habitable[placed->star], std::move(uwp)));
    }

    for (std::int64_t k = 0; k < others && !orbits.full(); ++k) {
        const std::size_t start = rotation(starCount, {gasGiants, belts, k});
        // The world rows give orbit numbers, so no habitable zone is added. The outermost row runs
        // from 17 down to 7, and findFreeOrbit pulls targets above 12 back, so rolls 2 to 7 all
        // aim at orbit 12.
        const OrbitTable row = k == others - 1 ? OrbitTable::outermostWorld : OrbitTable::otherWorld;
        const auto placed = orbits.place(orbitForRoll(roll2D(), row), start);
        if (!placed)
            continue;
        const Orbits orbit = *orbitsFromRawValue(placed->orbit);
        const std::int64_t offset = placed->orbit - habitable[placed->star];
        // Taken from the star that received the body, which may not be the one tried first; it
        // picks both the world's and its satellites' type tables.
        const OrbitZone zone = orbitZone(placed->orbit, habitable[placed->star]);
        const WorldType rolled = rollOtherWorldType(zone);
        UWP uwp = rollWorldProfile(rolled, limits, std::nullopt);
        const WorldType type = settledWorldType(rolled, uwp.size);
        // Read before the profile is moved into the world; it caps the satellites' sizes.
        const std::int64_t size = uwp.size;
        std::vector<WorldData>& worlds = stars[placed->star].worlds;
        worlds.push_back(makeGeneratedWorld(type, orbit, PlanetOrbits::planetOrbit0, offset, std::move(uwp)));
        appendAll(worlds, generateSatellites(SatelliteParent{orbit, offset, zone, false, size}, limits));
    }

    stars = computeOrbitalPeriods(std::move(stars));
    // Tide lock is known only now; the main world's classes are the caller's to keep or derive.
    for (Star& star : stars) {
        for (WorldData& world : star.worlds) {
            // Worlds that were in the star lists before the call are rederived as well; the id
            // check leaves out only the main world.
            if (world.id != mainWorld.id)
                world.tradeClasses =
                    rederiveTradeClasses(world.tradeClasses, world.uwp, world.climate(), world.tideLocked);
        }
    }
    return stars;
}

}  // namespace orv
