/*
 * Edits a system's stars and worlds in place and then refreshes the figures that depend on them.
 * Worlds lie in flat lists, one per star: a planet and its satellites are tied together only by an
 * equal sunOrbit, and satelliteOrbit planetOrbit0 marks the planet. The world edits keep one
 * order: change the list and hzOffset, recompute the periods, then derive the trade classes of the
 * touched world again. Worlds are found again by id for the last step, because recomputing
 * replaces the whole star list.
 */
#include "core/model/SystemEditing.h"

#include "core/model/CompanionOrbit.h"
#include "core/model/OrbitalPeriods.h"
#include "core/util/RandomSource.h"
#include "core/util/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace orv {

namespace {

// Stars are lettered by code point 65 + position; positions past 190 would leave Latin-1.
constexpr std::size_t kMaxStars = 191;

// Gives null for a negative index or one past the end, which the callers turn into doing nothing
// or an empty result. The pointer must not be used once system.stars is changed or replaced.
Star* starAt(StarSystem& system, std::int64_t index) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= system.stars.size())
        return nullptr;
    return &system.stars[static_cast<std::size_t>(index)];
}

const Star* starAt(const StarSystem& system, std::int64_t index) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= system.stars.size())
        return nullptr;
    return &system.stars[static_cast<std::size_t>(index)];
}

bool isPlanet(const WorldData& world) {
    return world.satelliteOrbit == PlanetOrbits::planetOrbit0;
}

// Signed distance in orbit steps from the star's habitable zone: raw orbit 5 against a zone at 3
// gives 2, and raw orbit 1 gives -2. It depends on the star, so a world that changes star needs it
// worked out again even when its orbit stays the same.
std::int64_t hzOffsetAgainst(const Star& star, Orbits sunOrbit) {
    return rawValue(sunOrbit) - rawValue(Star::habitableZoneOrbit(star.spectralType, star.luminosity));
}

// Moves the star list out and assigns the result back, so a pointer or reference to a star or
// world taken before this call must not be used after it.
void recomputePeriods(StarSystem& system) {
    system.stars = computeOrbitalPeriods(std::move(system.stars));
}

// Looks the world up again by id: positions do not survive a change of the system.
WorldData* findWorld(StarSystem& system, const Uuid& worldId) {
    auto index = system.indexOfWorld(worldId);
    if (!index)
        return nullptr;
    return &system.stars[index->star].worlds[index->world];
}

// Call this last, since it reads climate() and tideLocked as they stand at that moment. Trade
// classes of the categories that are not derived stay in the list; an id that matches nothing is
// ignored.
void rederiveWorld(StarSystem& system, const Uuid& worldId) {
    if (WorldData* world = findWorld(system, worldId)) {
        world->tradeClasses =
            rederiveTradeClasses(world->tradeClasses, world->uwp, world->climate(), world->tideLocked);
    }
}

// Position 0 gives "A" and 25 gives "Z"; 26 gives code 91, "[", as the count simply runs on
// through the code points. Position 191 would be code 256 and gives an empty name.
std::string starLetter(std::size_t position) {
    std::uint32_t code = 65 + static_cast<std::uint32_t>(position);
    std::string text;
    if (code < 0x100)
        appendUtf8(text, code);
    return text;
}

}  // namespace

std::vector<PlanetOrbits> freeSatelliteOrbits(const StarSystem& system, Orbits sunOrbit,
                                              std::int64_t starIndex) {
    std::vector<PlanetOrbits> free;
    const Star* star = starAt(system, starIndex);
    if (!star)
        return free;
    for (PlanetOrbits orbit : allPlanetOrbits()) {
        // Orbit 0 is the mark of a planet, so it must never be offered to a satellite.
        if (orbit == PlanetOrbits::planetOrbit0)
            continue;
        bool used = std::any_of(star->worlds.begin(), star->worlds.end(), [&](const WorldData& world) {
            return world.sunOrbit == sunOrbit && world.satelliteOrbit == orbit;
        });
        if (!used)
            free.push_back(orbit);
    }
    return free;
}

std::optional<Orbits> firstFreeSunOrbit(const StarSystem& system, std::int64_t starIndex) {
    const Star* star = starAt(system, starIndex);
    if (!star)
        return std::nullopt;
    // The result depends on the order of allOrbits(), as the first orbit without a planet wins. A
    // full star and a bad star index both end in none.
    for (Orbits orbit : allOrbits()) {
        if (orbit == Orbits::starOrbitP)
            continue;
        bool used = std::any_of(star->worlds.begin(), star->worlds.end(), [&](const WorldData& world) {
            return isPlanet(world) && world.sunOrbit == orbit;
        });
        if (!used)
            return orbit;
    }
    return std::nullopt;
}

std::optional<Uuid> addWorld(StarSystem& system, WorldType type, Orbits sunOrbit, PlanetOrbits satelliteOrbit,
                             std::int64_t starIndex, bool travellerScale) {
    Star* star = starAt(system, starIndex);
    if (!star)
        return std::nullopt;
    WorldData world;
    world.id = Uuid::random();
    world.type = type;
    world.sunOrbit = sunOrbit;
    world.satelliteOrbit = satelliteOrbit;
    world.hzOffset = hzOffsetAgainst(*star, sunOrbit);
    world.prevalentRace = BuiltInRace::human;
    world.uwp = UWP{};
    world.uwp.starport = Starport::typeX;
    world.uwp.size = 0;
    world.uwp.density = 1.0;
    world.uwp.atmosphere = 0;
    world.uwp.hydrographics = 0;
    world.uwp.population = 0;
    world.uwp.government = 0;
    world.uwp.lawLevel = 0;
    // The zero level must come from the chosen scale, because the scale decides how the trade
    // classes and later readers treat the number.
    world.uwp.techLevel = travellerScale ? TechnologyLevel::ttl0 : TechnologyLevel::tl0;
    world.uwp.populationMultiplier = 0;
    // With these zeros the list is As, Va, Ba and Lt on either scale, followed by a climate class
    // if the world's band gives one.
    world.tradeClasses = deriveTradeClasses(world.uwp, world.climate(), false);
    // The id is copied out first because the world is moved into the list on the next line.
    Uuid id = world.id;
    star->worlds.push_back(std::move(world));
    recomputePeriods(system);
    rederiveWorld(system, id);
    return id;
}

std::optional<Uuid> duplicateWorld(StarSystem& system, const Uuid& worldId) {
    auto index = system.indexOfWorld(worldId);
    if (!index)
        return std::nullopt;
    Star& star = system.stars[index->star];
    const WorldData& source = star.worlds[index->world];
    WorldData copy = source;
    // The copy needs its own id, or looking up either world by id could find the other. Clearing
    // mainWorld keeps the copy from becoming a second main world.
    copy.id = Uuid::random();
    copy.mainWorld = false;
    copy.satellites.clear();
    copy.legacyFactions.reset();
    // A copied planet gets a new sun orbit and therefore a new hzOffset. A copied satellite stays
    // at the same sun orbit and star, so its hzOffset still holds. Both ways can return none
    // before anything has been added, which leaves the system as it was.
    if (isPlanet(source)) {
        auto orbit = firstFreeSunOrbit(system, static_cast<std::int64_t>(index->star));
        if (!orbit)
            return std::nullopt;
        copy.sunOrbit = *orbit;
        copy.satelliteOrbit = PlanetOrbits::planetOrbit0;
        copy.hzOffset = hzOffsetAgainst(star, *orbit);
    } else {
        auto free = freeSatelliteOrbits(system, source.sunOrbit, static_cast<std::int64_t>(index->star));
        if (free.empty())
            return std::nullopt;
        copy.satelliteOrbit = free.front();
    }
    Uuid id = copy.id;
    // Appending may reallocate the list, so `source`, which refers into it, must not be read from
    // here on.
    star.worlds.push_back(std::move(copy));
    recomputePeriods(system);
    rederiveWorld(system, id);
    return id;
}

void deleteWorld(StarSystem& system, const Uuid& worldId) {
    auto index = system.indexOfWorld(worldId);
    if (!index)
        return;
    Star& star = system.stars[index->star];
    // The world is moved out before the erase because its orbits are still needed to find the
    // satellite to promote.
    WorldData removed = std::move(star.worlds[index->world]);
    star.worlds.erase(star.worlds.begin() + static_cast<std::ptrdiff_t>(index->world));

    std::optional<Uuid> promoted;
    // If the planet at orbit 3 goes and satellites remain at C and F, the one at C becomes the
    // planet and F stays a satellite. The promoted world keeps its sunOrbit, so its hzOffset needs
    // no change. Deleting a satellite promotes nothing.
    if (isPlanet(removed)) {
        WorldData* lowest = nullptr;
        for (WorldData& world : star.worlds) {
            if (world.sunOrbit != removed.sunOrbit)
                continue;
            if (!lowest || satelliteIndex(world.satelliteOrbit) < satelliteIndex(lowest->satelliteOrbit)) {
                lowest = &world;
            }
        }
        if (lowest) {
            lowest->satelliteOrbit = PlanetOrbits::planetOrbit0;
            // The id is kept and not the pointer, since recomputePeriods replaces the list that
            // `lowest` points into.
            promoted = lowest->id;
        }
    }
    recomputePeriods(system);
    if (promoted)
        rederiveWorld(system, *promoted);
}

void setWorldOrbits(StarSystem& system, const Uuid& worldId, Orbits sunOrbit, PlanetOrbits satelliteOrbit) {
    auto index = system.indexOfWorld(worldId);
    if (!index)
        return;
    Star& star = system.stars[index->star];
    WorldData& world = star.worlds[index->world];
    world.sunOrbit = sunOrbit;
    world.satelliteOrbit = satelliteOrbit;
    world.hzOffset = hzOffsetAgainst(star, sunOrbit);
    recomputePeriods(system);
    rederiveWorld(system, worldId);
}

void moveWorldToStar(StarSystem& system, const Uuid& worldId, std::int64_t targetStarIndex) {
    auto index = system.indexOfWorld(worldId);
    if (!index)
        return;
    Star* target = starAt(system, targetStarIndex);
    // The cast is sound because starAt has already refused negative indexes. Moving a world to the
    // star it is already at changes nothing, not even its place in the list.
    if (!target || static_cast<std::uint64_t>(targetStarIndex) == index->star)
        return;
    Star& source = system.stars[index->star];
    WorldData world = std::move(source.worlds[index->world]);
    // Only the world lists change here, not the star list, so `target` stays valid until
    // recomputePeriods.
    source.worlds.erase(source.worlds.begin() + static_cast<std::ptrdiff_t>(index->world));
    world.hzOffset = hzOffsetAgainst(*target, world.sunOrbit);
    target->worlds.push_back(std::move(world));
    recomputePeriods(system);
    rederiveWorld(system, worldId);
}

// Names follow from position alone and overwrite what was there, so after a removal the later
// stars move up a letter.
void renameStars(StarSystem& system) {
    for (std::size_t i = 0; i < system.stars.size(); ++i)
        system.stars[i].name = starLetter(i);
}

void addCompanionStar(StarSystem& system) {
    // A further star would sit at position 191, for which starLetter has no name.
    if (system.stars.size() >= kMaxStars)
        return;
    Star star;
    star.id = Uuid::random();
    star.spectralType = SpectralType::M;
    star.temperature = 5;
    star.luminosity = LuminosityClass::V;
    star.mass = RandomSource::current().uniformDouble(0.08, 0.45);
    star.orbit = randomCompanionOrbit();
    system.stars.push_back(std::move(star));
    renameStars(system);
}

bool removeStar(StarSystem& system, const Uuid& starId) {
    // Keeping at least one star also guarantees that front() below has a star to return after the
    // erase.
    if (system.stars.size() < 2)
        return false;
    auto found = std::find_if(system.stars.begin(), system.stars.end(),
                              [&](const Star& star) { return star.id == starId; });
    if (found == system.stars.end())
        return false;
    // The worlds are taken out before the erase destroys the star that owns them.
    std::vector<WorldData> orphans = std::move(found->worlds);
    system.stars.erase(found);
    // The heir is picked after the erase, so removing the first star hands its worlds to the
    // former second one.
    Star& heir = system.stars.front();
    std::vector<Uuid> moved;
    moved.reserve(orphans.size());
    for (WorldData& world : orphans) {
        // The worlds keep their sun orbits but now count from the heir's habitable zone.
        world.hzOffset = hzOffsetAgainst(heir, world.sunOrbit);
        moved.push_back(world.id);
        heir.worlds.push_back(std::move(world));
    }
    renameStars(system);
    recomputePeriods(system);
    for (const Uuid& id : moved)
        rederiveWorld(system, id);
    return true;
}

// The main world is left out of the test. A name equal to the type name does not count as typed
// in, nor do notes on a gas giant, though a gas giant's own name, tags or factions do.
bool hasHandAuthoredWorlds(const StarSystem& system) {
    for (const Star& star : system.stars) {
        for (const WorldData& world : star.worlds) {
            if (world.mainWorld)
                continue;
            if (!world.name.empty() && world.name != world.typeName())
                return true;
            if (!world.worldTags.empty())
                return true;
            if (!world.factionIDs.empty())
                return true;
            if (!world.notes.empty() && !isGasGiant(world.type))
                return true;
        }
    }
    return false;
}

}  // namespace orv
