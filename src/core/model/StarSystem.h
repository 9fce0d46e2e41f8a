#pragma once
// A star system: its stars (each with the worlds that orbit it), PBG counts and awareness flags.

#include "core/model/Orbits.h"
#include "core/model/Star.h"
#include "core/model/WorldData.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

// Where a world sits: its star's position in the star list and its position in that star's worlds.
struct WorldIndex {
    std::size_t star = 0;
    std::size_t world = 0;
    friend bool operator==(const WorldIndex&, const WorldIndex&) = default;
};

struct StarSystem {
    Uuid id;
    std::string name;
    std::vector<Star> stars;  // the first is the primary
    std::int64_t gasGiant = 0;
    std::int64_t planetoidBelts = 0;
    std::int64_t totalNumberOfWorlds = 0;
    bool velmaris = false;
    bool sathar = false;
    bool other = false;
    bool surveyed = false;

    // The worlds of every star, stars in order; nested satellites lists are not visited.
    std::vector<WorldData> allWorlds() const;
    // The first world flagged as main world, in star order then world order.
    std::optional<WorldData> mainWorld() const;
    std::optional<WorldIndex> mainWorldIndex() const;
    std::optional<WorldIndex> indexOfWorld(const Uuid& worldId) const;
    // Main world's population multiplier, belts, gas giants, as extended-hex digits.
    std::string pbgCode() const;
    // Some world's notes hold "{Anomaly}", in any letter case.
    bool hasAnomaly() const;
    // "A788899-C NS 312 D:24h\Y:1.0y [Ag Ni]" for one world of this system.
    std::string worldSummaryLine(const WorldData& world) const;
    // The habitable-zone orbit of the first star; orbit 3 (a G V star's) for a system without stars.
    Orbits primaryHabitableZoneOrbit() const;

    friend bool operator==(const StarSystem&, const StarSystem&) = default;
};

// Throws JsonDecodeError; "surveyed" may be absent, and an empty "stars" list gets one random star.
StarSystem readStarSystem(const JsonValue& json);
void writeJson(JsonWriter& w, const StarSystem& system);

}  // namespace orv
