#pragma once
// The orbit editor of one world of the working system: main-world flag, star, what it orbits,
// its star or satellite orbit and its type. Everything is looked up by the world's id on every
// read and write; a world that is gone reads as the fallbacks and is never written.

#include "core/model/Orbits.h"
#include "core/model/WorldType.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

struct StarSystem;

struct WorldChoice {
    Uuid id;
    std::string label;  // the world's display name
    friend bool operator==(const WorldChoice&, const WorldChoice&) = default;
};

// The rows as they read now.
struct OrbitEditorState {
    bool found = false;
    bool mainWorld = false;
    bool showsStarRow = false;             // two stars or more
    std::vector<std::string> starChoices;  // display names, by star index
    std::int64_t starIndex = 0;
    std::vector<WorldChoice> parentChoices;  // after "The star directly"
    std::optional<Uuid> parent;              // none: the star directly
    bool satellite = false;                  // the fourth row is "Satellite Orbit", else "Sun Orbit"
    Orbits sunOrbit = Orbits::starOrbit0;
    PlanetOrbits satelliteOrbit = PlanetOrbits::planetOrbitA;
    std::vector<PlanetOrbits> satelliteOrbitChoices;
    WorldType type = WorldType::planet;
};

OrbitEditorState orbitEditorState(const StarSystem& system, const Uuid& worldId);

// The planet a satellite circles: the first entry of its star at its star orbit and satellite
// orbit "0". None for a planet, or when nothing stands there.
std::optional<Uuid> parentWorldOf(const StarSystem& system, const Uuid& worldId);
// The other planets of the world's star, in list order.
std::vector<WorldChoice> parentWorldChoices(const StarSystem& system, const Uuid& worldId);
// The letters free at the world's star orbit, with its own letter, in case order.
std::vector<PlanetOrbits> satelliteOrbitChoices(const StarSystem& system, const Uuid& worldId);

// On: this world is the one main world (every other flag is cleared, also when the id is gone).
// Off: only this world's flag.
void setMainWorld(StarSystem& system, const Uuid& worldId, bool on);
// A planet's id makes the world its satellite at the first free letter ("A" when none is free);
// none (or an id that is gone) puts it at its star's first free orbit, or keeps its star orbit
// when all 21 are taken.
void setParentWorld(StarSystem& system, const Uuid& worldId, const std::optional<Uuid>& parentId);
void setSunOrbit(StarSystem& system, const Uuid& worldId, Orbits orbit);
void setSatelliteOrbit(StarSystem& system, const Uuid& worldId, PlanetOrbits orbit);
// Rolls the periods again but derives no trade classes.
void setWorldType(StarSystem& system, const Uuid& worldId, WorldType type);

}  // namespace orv
