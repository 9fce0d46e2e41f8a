#pragma once
// One body of a star system: a planet, belt, gas giant or satellite.

#include "core/model/DurationText.h"
#include "core/model/Orbits.h"
#include "core/model/Race.h"
#include "core/model/TradeClass.h"
#include "core/model/UWP.h"
#include "core/model/WorldTag.h"
#include "core/model/WorldType.h"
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

struct WorldData {
    Uuid id;
    std::string name;
    bool mainWorld = false;
    WorldType type = WorldType::planet;
    Orbits sunOrbit = Orbits::starOrbit0;
    PlanetOrbits satelliteOrbit = PlanetOrbits::planetOrbit0;
    std::vector<WorldData> satellites;
    std::int64_t hzOffset = 0;  // sun orbit minus the star's habitable-zone orbit
    UWP uwp;
    std::int64_t dayLength = 0;   // standard hours
    std::int64_t yearLength = 0;  // standard hours
    bool tideLocked = false;
    Race prevalentRace = BuiltInRace::human;
    std::vector<Uuid> factionIDs;
    std::vector<WorldTag> worldTags;
    std::vector<TradeClass> tradeClasses;
    std::string notes;
    std::string image;
    // Faction records of the older file layout, each kept as its JSON text: factions sit above
    // worlds, so the universe reader decodes them, resolves them by name and clears them.
    std::optional<std::vector<std::string>> legacyFactions;

    // "Asteroid Belt" for a world of size 0, else the type's stored text.
    std::string typeName() const;
    // The own name unless it is empty or just the type name.
    std::string displayName() const;
    ClimateBand climate() const;
    double massInEarthMasses() const;
    // "D:24h\Y:1.0y"; belts give the year part alone.
    std::string dayYearCode() const;
    // The two-letter codes in stored order, joined by spaces.
    std::string tradeCodesString() const;

    friend bool operator==(const WorldData&, const WorldData&) = default;
};

// Throws JsonDecodeError; missing "tradeClasses" are derived, the legacy "factions" key is read.
WorldData readWorldData(const JsonValue& json);
// Writes eighteen keys, never "factions".
void writeJson(JsonWriter& w, const WorldData& world);

}  // namespace orv
