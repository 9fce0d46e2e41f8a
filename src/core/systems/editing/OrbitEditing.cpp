/*
 * Reads and changes the orbit, main-world flag and type of one world in the working system. Each
 * call finds the world again by its id, so no position has to survive between edits. A world
 * counts as a planet when its satellite orbit is "0", and a satellite is tied to its planet only
 * by sharing its star orbit. The setters that move a world all end in the same orbit-setting call,
 * while the type setter has the periods computed itself.
 */
#include "core/systems/editing/OrbitEditing.h"

#include "core/model/OrbitalPeriods.h"
#include "core/model/StarSystem.h"
#include "core/model/SystemEditing.h"
#include "core/systems/editing/EditorBodyList.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace orv {

namespace {

// The star index is written only when the world is found; otherwise the caller's variable keeps
// its value. The pointer leads into the system's lists and is good only until they change.
const WorldData* worldById(const StarSystem& system, const Uuid& worldId, std::size_t* star = nullptr) {
    auto index = system.indexOfWorld(worldId);
    if (!index)
        return nullptr;
    if (star)
        *star = index->star;
    return &system.stars[index->star].worlds[index->world];
}

bool isPlanet(const WorldData& world) {
    return world.satelliteOrbit == PlanetOrbits::planetOrbit0;
}

}  // namespace

// No link to the parent is stored, so it is worked out from the shared star orbit. If two planets
// stand at that orbit, the first one stored is taken.
std::optional<Uuid> parentWorldOf(const StarSystem& system, const Uuid& worldId) {
    std::size_t star = 0;
    const WorldData* world = worldById(system, worldId, &star);
    if (!world || isPlanet(*world))
        return std::nullopt;
    for (const WorldData& other : system.stars[star].worlds)
        if (isPlanet(other) && other.sunOrbit == world->sunOrbit)
            return other.id;
    return std::nullopt;
}

// The world itself is left out so that it cannot be chosen as its own parent; satellites are left
// out because only planets can be orbited.
std::vector<WorldChoice> parentWorldChoices(const StarSystem& system, const Uuid& worldId) {
    std::vector<WorldChoice> choices;
    std::size_t star = 0;
    if (!worldById(system, worldId, &star))
        return choices;
    for (const WorldData* other : sortedWorlds(system.stars[star]))
        if (isPlanet(*other) && other->id != worldId)
            choices.push_back({other->id, other->displayName()});
    return choices;
}

std::vector<PlanetOrbits> satelliteOrbitChoices(const StarSystem& system, const Uuid& worldId) {
    std::size_t star = 0;
    const WorldData* world = worldById(system, worldId, &star);
    if (!world)
        return {};
    std::vector<PlanetOrbits> choices =
        freeSatelliteOrbits(system, world->sunOrbit, static_cast<std::int64_t>(star));
    // The world's own orbit may be missing from the free ones because the world occupies it. It is
    // added so that the current value can be shown, then the list is sorted again, as the addition
    // went to the end. With B and D free and the world at C, the result is B, C, D.
    if (std::find(choices.begin(), choices.end(), world->satelliteOrbit) == choices.end()) {
        choices.push_back(world->satelliteOrbit);
        std::sort(choices.begin(), choices.end(),
                  [](PlanetOrbits a, PlanetOrbits b) { return satelliteIndex(a) < satelliteIndex(b); });
    }
    return choices;
}

// The star row and star names are filled before the world is looked up, so they are right even
// when it is gone; the other fields then keep their defaults and found stays false.
OrbitEditorState orbitEditorState(const StarSystem& system, const Uuid& worldId) {
    OrbitEditorState state;
    state.showsStarRow = system.stars.size() >= 2;
    state.starChoices.reserve(system.stars.size());
    for (const Star& star : system.stars)
        state.starChoices.push_back(star.displayName());
    std::size_t star = 0;
    const WorldData* world = worldById(system, worldId, &star);
    if (!world)
        return state;
    state.found = true;
    state.mainWorld = world->mainWorld;
    state.starIndex = static_cast<std::int64_t>(star);
    state.parentChoices = parentWorldChoices(system, worldId);
    state.parent = parentWorldOf(system, worldId);
    state.satellite = !isPlanet(*world);
    state.sunOrbit = world->sunOrbit;
    state.satelliteOrbit = world->satelliteOrbit;
    state.satelliteOrbitChoices = satelliteOrbitChoices(system, worldId);
    state.type = world->type;
    return state;
}

// Runs through every star because the main world is unique in the whole system, not per star.
void setMainWorld(StarSystem& system, const Uuid& worldId, bool on) {
    for (Star& star : system.stars) {
        for (WorldData& world : star.worlds) {
            if (on)
                world.mainWorld = world.id == worldId;
            else if (world.id == worldId)
                world.mainWorld = false;
        }
    }
}

void setParentWorld(StarSystem& system, const Uuid& worldId, const std::optional<Uuid>& parentId) {
    std::size_t star = 0;
    const WorldData* world = worldById(system, worldId, &star);
    if (!world)
        return;
    // A world named as its own parent is treated like no parent and goes on to the star directly.
    const WorldData* parent = parentId && *parentId != worldId ? worldById(system, *parentId) : nullptr;
    if (parent) {
        // The parent's star orbit is copied before the system is changed, as the pointer leads
        // into the lists being edited. Free letters are looked up at the world's own star, which
        // fits the parent choices, since they offer only planets of that star.
        const Orbits sunOrbit = parent->sunOrbit;
        auto free = freeSatelliteOrbits(system, sunOrbit, static_cast<std::int64_t>(star));
        setWorldOrbits(system, worldId, sunOrbit, free.empty() ? PlanetOrbits::planetOrbitA : free.front());
        return;
    }
    // Reached without a usable parent: the world becomes a planet, so it needs a star orbit of its
    // own rather than the one it shared as a satellite.
    const Orbits sunOrbit =
        firstFreeSunOrbit(system, static_cast<std::int64_t>(star)).value_or(world->sunOrbit);
    setWorldOrbits(system, worldId, sunOrbit, PlanetOrbits::planetOrbit0);
}

// Always sets satellite orbit "0" as well, so a satellite given a star orbit this way becomes a
// planet.
void setSunOrbit(StarSystem& system, const Uuid& worldId, Orbits orbit) {
    setWorldOrbits(system, worldId, orbit, PlanetOrbits::planetOrbit0);
}

// Keeps the star orbit and changes only the satellite part; passing orbit "0" turns a satellite
// into a planet at that same star orbit.
void setSatelliteOrbit(StarSystem& system, const Uuid& worldId, PlanetOrbits orbit) {
    const WorldData* world = worldById(system, worldId);
    if (!world)
        return;
    setWorldOrbits(system, worldId, world->sunOrbit, orbit);
}

void setWorldType(StarSystem& system, const Uuid& worldId, WorldType type) {
    auto index = system.indexOfWorld(worldId);
    if (!index)
        return;
    system.stars[index->star].worlds[index->world].type = type;
    // The type is stored first so that the computation sees it. The star list is moved out and
    // replaced by the result, so pointers into it from before the call must not be used
    // afterwards.
    system.stars = computeOrbitalPeriods(std::move(system.stars));
}

}  // namespace orv
