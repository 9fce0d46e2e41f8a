/*
 * Searches and summarises the worlds of a system and converts the system to and from JSON. Worlds
 * live inside their stars, so a lookup walks the stars in order, then each star's worlds, and
 * answers with a pair of positions. mainWorld and pbgCode both rest on mainWorldIndex, so they
 * settle on the same world even if several are flagged. Reading leaves at least one star in the
 * list, rolling one if none was stored.
 */
#include "core/model/StarSystem.h"

#include "core/model/ExtendedHex.h"
#include "core/model/HashRange.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/TextServices.h"

namespace orv {

// The worlds are copies, so changing them does not change the system.
std::vector<WorldData> StarSystem::allWorlds() const {
    std::vector<WorldData> worlds;
    for (const Star& star : stars)
        worlds.insert(worlds.end(), star.worlds.begin(), star.worlds.end());
    return worlds;
}

std::optional<WorldIndex> StarSystem::mainWorldIndex() const {
    for (std::size_t s = 0; s < stars.size(); ++s) {
        for (std::size_t w = 0; w < stars[s].worlds.size(); ++w) {
            if (stars[s].worlds[w].mainWorld)
                return WorldIndex{s, w};
        }
    }
    return std::nullopt;
}

std::optional<WorldData> StarSystem::mainWorld() const {
    auto index = mainWorldIndex();
    if (!index)
        return std::nullopt;
    // This is a copy too; to edit the main world in place, go through mainWorldIndex.
    return stars[index->star].worlds[index->world];
}

// The result is a pair of positions, not a reference, so it goes stale once stars or worlds are
// inserted, removed or reordered.
std::optional<WorldIndex> StarSystem::indexOfWorld(const Uuid& worldId) const {
    for (std::size_t s = 0; s < stars.size(); ++s) {
        for (std::size_t w = 0; w < stars[s].worlds.size(); ++w) {
            if (stars[s].worlds[w].id == worldId)
                return WorldIndex{s, w};
        }
    }
    return std::nullopt;
}

std::string StarSystem::pbgCode() const {
    auto index = mainWorldIndex();
    // Without a main world the first digit is 0, while belts and gas giants still show. Multiplier
    // 7 with 1 belt and 2 gas giants gives "712"; without a main world the same system gives
    // "012".
    std::int64_t multiplier = index ? stars[index->star].worlds[index->world].uwp.populationMultiplier : 0;
    return eHexDigit(multiplier) + eHexDigit(planetoidBelts) + eHexDigit(gasGiant);
}

bool StarSystem::hasAnomaly() const {
    for (const Star& star : stars) {
        for (const WorldData& world : star.worlds) {
            if (TextServices::containsCaseInsensitive(world.notes, "{Anomaly}"))
                return true;
        }
    }
    return false;
}

// The multiplier comes from the given world, but belts and gas giants come from the system, so
// those two digits are the same in the line of every world here.
std::string StarSystem::worldSummaryLine(const WorldData& world) const {
    std::string line = uwpCodeString(world.uwp);
    line += ' ';
    line += eHexDigit(world.uwp.populationMultiplier);
    line += eHexDigit(planetoidBelts);
    line += eHexDigit(gasGiant);
    line += ' ';
    line += world.dayYearCode();
    line += " [";
    line += world.tradeCodesString();
    line += ']';
    return line;
}

Orbits StarSystem::primaryHabitableZoneOrbit() const {
    // A system always has a star once read; the fallback only keeps a hand-built empty one safe.
    if (stars.empty())
        return Star::habitableZoneOrbit(SpectralType::G, LuminosityClass::V);
    // The zone depends on the first star alone; companions do not shift it, so reordering the
    // stars can change the answer.
    return Star::habitableZoneOrbit(stars.front().spectralType, stars.front().luminosity);
}

StarSystem readStarSystem(const JsonValue& json) {
    // In byte order, the order files are written in, so each member is found on the first try.
    enum {
        // These values are positions in kKeys below. A new member must be inserted at the same
        // place in both, and the array size raised with it.
        kGasGiant,
        kId,
        kName,
        kOther,
        kPlanetoidBelts,
        kSathar,
        kStars,
        kSurveyed,
        kTotalNumberOfWorlds,
        kVelmaris,
    };
    static constexpr std::array<std::string_view, 10> kKeys = {"gasGiant",
                                                               "id",
                                                               "name",
                                                               "other",
                                                               "planetoidBelts",
                                                               "sathar",
                                                               "stars",
                                                               "surveyed",
                                                               "totalNumberOfWorlds",
                                                               "velmaris"};
    // Members are looked up by position in kKeys from here on. All but "surveyed" are required,
    // and since the system is returned only at the end, an exception leaves the caller with no
    // half-read one.
    const JsonMembers object(json.asObject("star system"), kKeys);
    StarSystem system;
    system.id = object.requireUuid(kId);
    system.name = object.requireString(kName);
    const JsonArray stars = object.requireArray(kStars);
    system.stars.reserve(stars.size());
    for (JsonValue star : stars)
        system.stars.push_back(readStar(star));
    system.gasGiant = object.requireInt(kGasGiant);
    system.planetoidBelts = object.requireInt(kPlanetoidBelts);
    // Taken as stored; it is not compared with the number of worlds just read.
    system.totalNumberOfWorlds = object.requireInt(kTotalNumberOfWorlds);
    system.velmaris = object.requireBool(kVelmaris);
    system.sathar = object.requireBool(kSathar);
    system.other = object.requireBool(kOther);
    // May be absent, in which case the system counts as not surveyed.
    system.surveyed = object.boolOr(kSurveyed, false);
    // An empty list is valid input, but the code above treats the first star as the primary, so
    // one is rolled. It is random, so reading the same text twice can give two different systems.
    // A missing "stars" member throws earlier instead.
    if (system.stars.empty())
        system.stars.push_back(randomPrimaryStar(Orbits::starOrbitP));
    return system;
}

void writeJson(JsonWriter& w, const StarSystem& system) {
    w.beginObject();
    w.field("id", system.id);
    w.field("name", system.name);
    w.key("stars");
    w.beginArray();
    for (const Star& star : system.stars)
        writeJson(w, star);
    w.endArray();
    w.field("gasGiant", system.gasGiant);
    w.field("planetoidBelts", system.planetoidBelts);
    w.field("totalNumberOfWorlds", system.totalNumberOfWorlds);
    w.field("velmaris", system.velmaris);
    w.field("sathar", system.sathar);
    w.field("other", system.other);
    w.field("surveyed", system.surveyed);
    w.endObject();
}

}  // namespace orv
