/*
 * Derives a world's display texts, climate and mass from its stored fields, and reads and writes
 * the whole record as JSON. Satellites are worlds themselves, so reading and writing recurse
 * through them. The climate feeds the trade classes: when the JSON holds no class list,
 * readWorldData derives one from the profile, climate and tide lock, which must be filled in by
 * then. Two older shapes of input, without trade classes or with whole faction objects, are
 * accepted on reading but not written again.
 */
#include "core/model/WorldData.h"

#include "core/model/HashRange.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

namespace {

bool isBelt(WorldType type) {
    return type == WorldType::asteroidBelt || type == WorldType::planetoidBelt;
}

// climate picks bands by number, so its results depend on the numeric values of the ClimateBand
// cases; reordering them would change climates without a compile error.
ClimateBand band(int value) {
    return static_cast<ClimateBand>(value);
}

// An exception from read leaves the function, so one bad element fails the whole list instead of
// being dropped.
template <class T, class Read>
std::vector<T> readList(const JsonArray& array, Read read) {
    std::vector<T> list;
    list.reserve(array.size());
    for (JsonValue element : array)
        list.push_back(read(element));
    return list;
}

}  // namespace

std::string WorldData::typeName() const {
    // Size 0 overrides the stored type, whatever it is, and displayName falls back to the same
    // text.
    if (uwp.size == 0)
        return "Asteroid Belt";
    return std::string(toString(type));
}

std::string WorldData::displayName() const {
    std::string fallback = typeName();
    if (!name.empty() && name != fallback)
        return name;
    return fallback;
}

ClimateBand WorldData::climate() const {
    // Tested first, so this closest pair of orbits decides the band whatever hzOffset and the
    // profile say.
    if (satelliteOrbit == PlanetOrbits::planetOrbit0 &&
        (sunOrbit == Orbits::starOrbit0 || sunOrbit == Orbits::starOrbit1)) {
        return band(0);
    }
    const std::int64_t h = hzOffset;
    // Being a garden changes the result only at offsets -1 and 1, and only with hydrographics 3 to
    // 7. At offset 1, hydrographics 7 gives band 4, while 8 gives band 5, the same as a world that
    // is no garden.
    const bool garden = uwp.size >= 6 && uwp.size <= 9 && uwp.atmosphere >= 4 && uwp.atmosphere <= 9 &&
                        uwp.hydrographics >= 3;
    if (garden) {
        if (h < -1)
            return band(1);
        if (h == -1)
            return band(uwp.hydrographics < 8 ? 2 : 1);
        if (h == 0)
            return band(3);
        if (h == 1)
            return band(uwp.hydrographics < 8 ? 4 : 5);
        return band(6);
    }
    if (h <= -1)
        return band(1);
    if (h == 0)
        return band(3);
    if (h == 1)
        return band(5);
    return band(6);
}

double WorldData::massInEarthMasses() const {
    double diameterKm = 0;
    double gravity = 0;
    // Gas giants take diameter and gravity from the size table, and their density is not used.
    if (isGasGiant(type)) {
        auto info = gasGiantSizeInfo(uwp.size);
        diameterKm = static_cast<double>(info.diameterMiles) * 1.609344;
        gravity = info.gravity;
    } else {
        // No mass is worked out for a belt or a size outside the table; callers get 0 rather than
        // an error.
        if (uwp.size < 1 || uwp.size > 16)
            return 0;
        // Each size step is 1,000 miles, that is 1609.344 km.
        diameterKm = static_cast<double>(uwp.size) * 1609.344;
        gravity = static_cast<double>(uwp.size) / 8.0 * uwp.density;
    }
    double radius = diameterKm / 2.0 / 6371.0;
    // Mass follows from surface gravity times radius squared, all relative to Earth, whose mean
    // radius is 6371 km. Size 8 at density 1 has a radius of about 1.01 and so a mass of about
    // 1.02.
    return gravity * radius * radius;
}

std::string WorldData::dayYearCode() const {
    std::string year = "Y:" + shortDurationText(yearLength);
    if (isBelt(type))
        return year;
    std::string day;
    // A locked world whose day equals its year is shown as "Tz" in place of a length. One locked
    // with a different day length, as a satellite may be, keeps the length and gets "(L)".
    if (tideLocked && dayLength == yearLength) {
        day = "Tz";
    } else {
        day = shortDurationText(dayLength);
        if (tideLocked)
            day += "(L)";
    }
    return "D:" + day + "\\" + year;
}

std::string WorldData::tradeCodesString() const {
    std::string text;
    for (TradeClass tradeClass : tradeClasses) {
        if (!text.empty())
            text += ' ';
        text += toString(tradeClass);
    }
    return text;
}

WorldData readWorldData(const JsonValue& json) {
    // In byte order, the order files are written in, so each member is found on the first try.
    enum {
        kDayLength,
        kFactionIDs,
        kFactions,
        kHzOffset,
        kId,
        kImage,
        kMainWorld,
        kName,
        kNotes,
        kPrevalentRace,
        kSatelliteOrbit,
        kSatellites,
        kSunOrbit,
        kTideLocked,
        kTradeClasses,
        kType,
        kUwp,
        kWorldTags,
        kYearLength,
    };
    // Must match the enumerators above position by position; a new member goes into both at the
    // same place.
    static constexpr std::array<std::string_view, 19> kKeys = {
        "dayLength",      "factionIDs", "factions",  "hzOffset",   "id",
        "image",          "mainWorld",  "name",      "notes",      "prevalentRace",
        "satelliteOrbit", "satellites", "sunOrbit",  "tideLocked", "tradeClasses",
        "type",           "uwp",        "worldTags", "yearLength"};
    const JsonMembers object(json.asObject("world"), kKeys);
    WorldData world;
    world.id = object.requireUuid(kId);
    world.name = object.requireString(kName);
    world.mainWorld = object.requireBool(kMainWorld);
    world.type = readWorldType(object.require(kType));
    world.sunOrbit = readOrbits(object.require(kSunOrbit));
    world.satelliteOrbit = readPlanetOrbits(object.require(kSatelliteOrbit));
    if (auto satellites = object.optArray(kSatellites)) {
        world.satellites = readList<WorldData>(*satellites, readWorldData);
    }
    world.hzOffset = object.requireInt(kHzOffset);
    world.uwp = readUWP(object.require(kUwp));
    world.dayLength = object.requireInt(kDayLength);
    world.yearLength = object.intOr(kYearLength, 0);
    world.tideLocked = object.boolOr(kTideLocked, false);
    if (auto race = object.get(kPrevalentRace))
        world.prevalentRace = readRace(*race);
    world.worldTags = readList<WorldTag>(object.requireArray(kWorldTags), readWorldTag);
    // Held aside because deriving classes needs fields read before and after this point; the
    // choice is made at the end.
    std::optional<std::vector<TradeClass>> storedClasses;
    if (auto classes = object.optArray(kTradeClasses)) {
        storedClasses = readList<TradeClass>(*classes, readTradeClass);
    }
    world.notes = object.requireString(kNotes);
    world.image = object.requireString(kImage);
    if (auto ids = object.optArray(kFactionIDs)) {
        world.factionIDs = readList<Uuid>(*ids, [](const JsonValue& v) { return v.asUuid("faction id"); });
    } else if (auto factions = object.optArray(kFactions)) {
        // Older files embed whole factions. Their ids go into factionIDs, and the raw JSON is kept
        // at the same index for later use. Setting the optional first marks the old form even when
        // the list is empty.
        world.legacyFactions.emplace();
        world.legacyFactions->reserve(factions->size());
        for (JsonValue faction : *factions) {
            world.factionIDs.push_back(faction.asObject("faction").requireUuid("id"));
            world.legacyFactions->push_back(faction.toJson());
        }
    }
    // A stored list wins over derivation, which keeps classes set by hand.
    if (storedClasses) {
        world.tradeClasses = std::move(*storedClasses);
    } else {
        world.tradeClasses = deriveTradeClasses(world.uwp, world.climate(), world.tideLocked);
    }
    return world;
}

// legacyFactions is not written, so faction details taken from an older file are lost on saving
// unless they have been stored elsewhere.
void writeJson(JsonWriter& w, const WorldData& world) {
    w.beginObject();
    w.field("id", world.id);
    w.field("name", world.name);
    w.field("mainWorld", world.mainWorld);
    w.key("type");
    writeJson(w, world.type);
    w.key("sunOrbit");
    writeJson(w, world.sunOrbit);
    w.key("satelliteOrbit");
    writeJson(w, world.satelliteOrbit);
    w.key("satellites");
    w.beginArray();
    for (const WorldData& satellite : world.satellites)
        writeJson(w, satellite);
    w.endArray();
    w.field("hzOffset", world.hzOffset);
    w.key("uwp");
    writeJson(w, world.uwp);
    w.field("dayLength", world.dayLength);
    w.field("yearLength", world.yearLength);
    w.field("tideLocked", world.tideLocked);
    w.key("prevalentRace");
    writeJson(w, world.prevalentRace);
    w.key("factionIDs");
    w.beginArray();
    for (const Uuid& id : world.factionIDs)
        w.value(id);
    w.endArray();
    w.key("worldTags");
    w.beginArray();
    for (const WorldTag& tag : world.worldTags)
        writeJson(w, tag);
    w.endArray();
    // Written even when empty, so the next read takes this list and does not derive a new one.
    w.key("tradeClasses");
    w.beginArray();
    for (TradeClass tradeClass : world.tradeClasses)
        writeJson(w, tradeClass);
    w.endArray();
    w.field("notes", world.notes);
    w.field("image", world.image);
    w.endObject();
}

}  // namespace orv
