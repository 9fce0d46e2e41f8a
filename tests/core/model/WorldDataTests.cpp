/*
 * Tests a world record: reading and writing it as JSON, and the names, climate, mass and duration
 * texts derived from its fields. The JSON tests start from the required members, add, replace or
 * remove one with the fixture helpers, and decode the result through readWorld(). The tests of
 * derived values build a world with makeWorld() and set the fields that matter. Reading also does
 * conversion work, taking faction ids from an older layout and deriving trade codes where none are
 * stored, so several tests check what was filled in as well as what was copied.
 */
#include "core/model/WorldData.h"

#include "ModelFixtures.h"
#include "core/util/TextServices.h"
#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orv {
namespace {

using test::makeWorld;
using test::Members;
using test::objectText;

// Size 7, atmosphere 6, hydrographics 7, population 5, government 4, TL9: a garden world.
const std::string kUwp = R"({"starport":"Routine","size":7,"atmosphere":6,"hydrographics":7,"population":5,)"
                         R"("government":4,"lawLevel":3,"techLevel":"TL9"})";

// Only the keys a world cannot do without.
const Members kRequiredWorldMembers = {
    {"id", R"("0F2B5C0E-1D6A-4A43-9C1B-5D2E3F4A5B6C")"},
    {"name", R"("Regina")"},
    {"mainWorld", "true"},
    {"type", R"("planet")"},
    {"sunOrbit", "3"},
    {"satelliteOrbit", R"("0")"},
    {"hzOffset", "0"},
    {"uwp", kUwp},
    {"dayLength", "25"},
    {"worldTags", "[]"},
    {"notes", R"("")"},
    {"image", R"("")"},
};

// Goes through real JSON text instead of a prebuilt value, so the parser is covered too. A
// member's value must already be valid JSON, which is why strings in the lists carry their own
// quotes.
Result<WorldData> readWorld(const Members& members) {
    return decodeJson(objectText(members), readWorldData);
}

TEST(WorldData, MissingOptionalKeysReadAsTheirDefaults) {
    auto world = readWorld(kRequiredWorldMembers);
    ASSERT_TRUE(world.ok()) << world.error();
    EXPECT_TRUE(world->satellites.empty());
    EXPECT_EQ(world->yearLength, 0);
    EXPECT_FALSE(world->tideLocked);
    EXPECT_EQ(world->prevalentRace, Race(BuiltInRace::human));
    EXPECT_TRUE(world->factionIDs.empty());
    EXPECT_EQ(world->legacyFactions, std::nullopt);
    // No stored list: derived from the profile, the temperate band and no tide lock.
    EXPECT_EQ(world->tradeCodesString(), "Ga Ni Ag Pr");

    // Nulls of optional keys count as missing.
    Members nulls = kRequiredWorldMembers;
    // These keys are absent from the base list, so each pass adds one more null on top of the
    // previous ones. The result must equal the world read without the keys, trade codes included.
    for (const char* key : {"satellites", "yearLength", "tideLocked", "prevalentRace", "tradeClasses",
                            "factionIDs", "factions"}) {
        nulls = test::with(nulls, key, "null");
    }
    auto fromNulls = readWorld(nulls);
    ASSERT_TRUE(fromNulls.ok()) << fromNulls.error();
    EXPECT_EQ(*fromNulls, *world);

    // An empty stored list means no trade codes and must not set off the derivation that a missing
    // list does.
    auto none = readWorld(test::with(kRequiredWorldMembers, "tradeClasses", "[]"));
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->tradeClasses.empty());
    // A stored list is kept even when it disagrees with the profile.
    auto stored = readWorld(test::with(kRequiredWorldMembers, "tradeClasses", R"(["Va","Cx"])"));
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(stored->tradeCodesString(), "Va Cx");
}

// Reads a world in the older faction layout and writes it again. The ids survive under
// "factionIDs", while the old "factions" key does not come back.
TEST(WorldData, WritesAllEighteenKeysAndNeverTheLegacyFactions) {
    auto world =
        readWorld(test::with(kRequiredWorldMembers, "factions",
                             R"([{"id":"11111111-2222-4333-8444-555555555555","name":"Old Guard"}])"));
    ASSERT_TRUE(world.ok()) << world.error();
    // Sorted order makes the key list below predictable. It is alphabetical, not the order of the
    // fields.
    std::string text = testing::jsonText(*world, JsonWriter::KeyOrder::Sorted);
    // Collects the top-level key names from the parsed text, so a key inside the nested "uwp"
    // object or in a string cannot be mistaken for one of the world's own.
    auto keys = decodeJson(text, [](const JsonValue& json) {
        std::vector<std::string> names;
        for (auto [key, value] : json.asObject())
            names.emplace_back(key);
        return names;
    });
    ASSERT_TRUE(keys.ok());
    EXPECT_EQ(*keys, (std::vector<std::string>{"dayLength", "factionIDs", "hzOffset", "id", "image",
                                               "mainWorld", "name", "notes", "prevalentRace",
                                               "satelliteOrbit", "satellites", "sunOrbit", "tideLocked",
                                               "tradeClasses", "type", "uwp", "worldTags", "yearLength"}));
    auto again = decodeJson(text, readWorldData);
    ASSERT_TRUE(again.ok()) << again.error();
    // The second read finds the ids directly and no old list, so the ids match but the two worlds
    // differ in legacyFactions.
    EXPECT_EQ(again->factionIDs, world->factionIDs);
    EXPECT_EQ(again->legacyFactions, std::nullopt);

    auto plain = readWorld(kRequiredWorldMembers);
    ASSERT_TRUE(plain.ok());
    // With no factions the key is still written, as an empty array.
    EXPECT_NE(testing::jsonText(*plain, JsonWriter::KeyOrder::Sorted).find(R"("factionIDs": [])"),
              std::string::npos);
}

TEST(WorldData, LegacyFactionsAreReadOnlyWithoutFactionIds) {
    const std::string legacy = R"([{"id":"11111111-2222-4333-8444-555555555555","name":"Old Guard"},)"
                               R"({"id":"AAAAAAAA-2222-4333-8444-555555555555","name":"New Wave"}])";
    auto oldLayout = readWorld(test::with(kRequiredWorldMembers, "factions", legacy));
    ASSERT_TRUE(oldLayout.ok()) << oldLayout.error();
    // Ids are taken from the old entries in file order, one for each faction.
    ASSERT_EQ(oldLayout->factionIDs.size(), 2u);
    EXPECT_EQ(oldLayout->factionIDs[0].toString(), "11111111-2222-4333-8444-555555555555");
    EXPECT_EQ(oldLayout->factionIDs[1].toString(), "AAAAAAAA-2222-4333-8444-555555555555");
    ASSERT_TRUE(oldLayout->legacyFactions.has_value());
    ASSERT_EQ(oldLayout->legacyFactions->size(), 2u);
    // Each old faction is kept as text, so details beyond the id, such as the name, are still
    // there to be used after reading.
    EXPECT_NE((*oldLayout->legacyFactions)[1].find("\"New Wave\""), std::string::npos);

    // When both layouts are present, "factionIDs" wins outright: the lists are not merged, and the
    // old entries are not kept.
    Members both = test::with(kRequiredWorldMembers, "factions", legacy);
    both = test::with(both, "factionIDs", R"(["BBBBBBBB-2222-4333-8444-555555555555"])");
    auto newLayout = readWorld(both);
    ASSERT_TRUE(newLayout.ok()) << newLayout.error();
    ASSERT_EQ(newLayout->factionIDs.size(), 1u);
    EXPECT_EQ(newLayout->factionIDs[0].toString(), "BBBBBBBB-2222-4333-8444-555555555555");
    EXPECT_EQ(newLayout->legacyFactions, std::nullopt);

    // An empty old list gives an optional that holds an empty vector, not an empty optional.
    auto empty = readWorld(test::with(kRequiredWorldMembers, "factions", "[]"));
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->factionIDs.empty());
    EXPECT_EQ(empty->legacyFactions, std::optional<std::vector<std::string>>(std::vector<std::string>{}));
    // Absent and empty legacy lists are different values.
    auto absent = readWorld(kRequiredWorldMembers);
    ASSERT_TRUE(absent.ok());
    EXPECT_NE(*empty, *absent);
}

TEST(WorldData, ReadingFailsOnRequiredKeysAndBadValues) {
    // Takes the required keys one at a time, first removed and then set to null. For these keys
    // null does not stand in for a default.
    for (const auto& [key, value] : kRequiredWorldMembers) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(readWorld(test::without(kRequiredWorldMembers, key)).ok());
        EXPECT_FALSE(readWorld(test::with(kRequiredWorldMembers, key, "null")).ok());
    }
    // Replaces or adds one bad value at a time. Names match by exact case, so "Planet" and "ag"
    // are refused, numbers may not be fractions or text, and a broken satellite makes the whole
    // world fail instead of being skipped.
    for (const auto& [key, value] : Members{{"type", R"("Planet")"},
                                            {"sunOrbit", "21"},
                                            {"satelliteOrbit", R"("a")"},
                                            {"hzOffset", "0.5"},
                                            {"yearLength", R"("8766")"},
                                            {"tradeClasses", R"(["ag"])"},
                                            {"factionIDs", R"(["not-a-uuid"])"},
                                            {"satellites", R"([{"id":"x"}])"},
                                            {"prevalentRace", "3"}}) {
        SCOPED_TRACE(key + " = " + value);
        EXPECT_FALSE(readWorld(test::with(kRequiredWorldMembers, key, value)).ok());
    }
    auto badTag = readWorld(test::with(kRequiredWorldMembers, "worldTags", R"(["noSuchTag"])"));
    ASSERT_FALSE(badTag.ok());
    // Searches within the message instead of comparing it whole, so other text around the cause
    // does not break the test.
    EXPECT_NE(badTag.error().find("Unknown WorldTag raw value: noSuchTag"), std::string::npos)
        << badTag.error();
}

// Uses values that differ from the defaults, since a field that was lost in writing would
// otherwise be filled in again on reading and go unnoticed.
TEST(WorldData, RoundTripKeepsNestedSatellites) {
    WorldData world = makeWorld(WorldType::largeGasGiant, Orbits::starOrbit6, PlanetOrbits::planetOrbit0, 27);
    world.name = "Big Blue";
    world.hzOffset = 3;
    world.dayLength = 11;
    world.yearLength = 104000;
    world.tideLocked = true;
    world.prevalentRace = Race::custom("Glimmerfolk");
    world.factionIDs = {Uuid::random(), Uuid::random()};
    world.worldTags = {WorldTag::ringSystem, WorldTag::amberZone};
    world.tradeClasses = {TradeClass::frozen, TradeClass::researchStation};
    // The line break must be escaped in JSON, and the braces must not be taken for structure.
    world.notes = "Storms.\n{Anomaly}";
    world.image = "bigblue.png";
    world.uwp.density = 0.25;
    WorldData moon =
        makeWorld(WorldType::closeSatelliteGG, Orbits::starOrbit6, PlanetOrbits::planetOrbitB, 3);
    // A satellite of a satellite makes the record three levels deep, so reading and writing must
    // recurse and not stop at the first list.
    moon.satellites.push_back(
        makeWorld(WorldType::worldlet, Orbits::starOrbit6, PlanetOrbits::planetOrbitZ, 1));
    world.satellites.push_back(moon);

    auto again = decodeJson(testing::jsonText(world, JsonWriter::KeyOrder::Sorted), readWorldData);
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ(*again, world);
    // A change two levels down has to make the worlds unequal, which shows that comparison follows
    // the nested lists too.
    again->satellites[0].satellites[0].name = "Pebble";
    EXPECT_NE(*again, world);
}

TEST(WorldData, TypeNameAndDisplayName) {
    struct Case {
        WorldType type;
        std::int64_t size;
        std::string name;
        std::string typeName;
        std::string displayName;
    };
    // An empty name falls back to the type name; any other name in the table is shown as written,
    // so "Asteroid belt" keeps its small b. A planet of size 0 is called an asteroid belt, which
    // means the type name depends on size as well as on type.
    for (const Case& c : {
             Case{WorldType::planet, 4, "planet", "planet", "planet"},
             Case{WorldType::planet, 4, "Regina", "planet", "Regina"},
             Case{WorldType::planet, 4, "", "planet", "planet"},
             Case{WorldType::planet, 4, "Planet", "planet", "Planet"},
             Case{WorldType::planetoidBelt, 0, "", "Asteroid Belt", "Asteroid Belt"},
             Case{WorldType::planet, 0, "", "Asteroid Belt", "Asteroid Belt"},
             Case{WorldType::asteroidBelt, 0, "Asteroid Belt", "Asteroid Belt", "Asteroid Belt"},
             Case{WorldType::asteroidBelt, 0, "Asteroid belt", "Asteroid Belt", "Asteroid belt"},
             Case{WorldType::iceGiant, 22, "", "Ice Giant", "Ice Giant"},
             Case{WorldType::closeSatelliteGG, 2, "", "Close satellite orbiting a GG",
                  "Close satellite orbiting a GG"},
         }) {
        SCOPED_TRACE(c.name + "/" + std::string(toString(c.type)));
        WorldData world = makeWorld(c.type, Orbits::starOrbit3, PlanetOrbits::planetOrbit0, c.size);
        world.name = c.name;
        EXPECT_EQ(world.typeName(), c.typeName);
        EXPECT_EQ(world.displayName(), c.displayName);
    }
}

TEST(WorldData, ClimateBands) {
    struct Case {
        const char* label;
        Orbits sunOrbit;
        PlanetOrbits satelliteOrbit;
        std::int64_t size, atmosphere, hydrographics, hzOffset;
        ClimateBand band;
    };
    using enum ClimateBand;
    // Most rows use orbit 3, which stays clear of the special rule for orbits 0 and 1 and lets the
    // offset decide.
    const Orbits o3 = Orbits::starOrbit3;
    const PlanetOrbits p0 = PlanetOrbits::planetOrbit0;
    // Orbits 0 and 1 give the twilight zone whatever the offset, but not for a satellite, which
    // follows the offset as usual. Otherwise offset 0 is temperate, -2 or lower is hot and +2 or
    // higher is frozen. Atmosphere and water matter at -1 and +1: garden worlds with water 3 or 5
    // get the milder tropic or tundra, while very wet worlds at 9 and dry ones at 2 or 0 get hot
    // or cold.
    for (const Case& c : {
             Case{"close orbit 1", Orbits::starOrbit1, p0, 7, 6, 9, 0, twilightZone},
             Case{"close orbit 0, far out offset", Orbits::starOrbit0, p0, 3, 1, 0, 5, twilightZone},
             Case{"satellite at orbit 1", Orbits::starOrbit1, PlanetOrbits::planetOrbitB, 7, 6, 9, 0,
                  temperate},
             Case{"garden wet -1", o3, p0, 7, 6, 9, -1, hot},
             Case{"garden wet +1", o3, p0, 7, 6, 9, 1, cold},
             Case{"garden dry -1", o3, p0, 7, 6, 5, -1, tropic},
             Case{"garden dry +1", o3, p0, 7, 6, 5, 1, tundra},
             Case{"garden -2", o3, p0, 7, 6, 5, -2, hot},
             Case{"garden 0", o3, p0, 7, 6, 5, 0, temperate},
             Case{"garden +2", o3, p0, 7, 6, 5, 2, frozen},
             Case{"garden hydro 3 is garden", o3, p0, 6, 4, 3, -1, tropic},
             Case{"hydro 2 is not garden", o3, p0, 6, 4, 2, 1, cold},
             Case{"rock -1", o3, p0, 3, 1, 0, -1, hot},
             Case{"rock -5", o3, p0, 3, 1, 0, -5, hot},
             Case{"rock 0", o3, p0, 3, 1, 0, 0, temperate},
             Case{"rock +1", o3, p0, 3, 1, 0, 1, cold},
             Case{"rock +3", o3, p0, 3, 1, 0, 3, frozen},
         }) {
        SCOPED_TRACE(c.label);
        WorldData world = makeWorld(WorldType::planet, c.sunOrbit, c.satelliteOrbit, c.size);
        world.uwp.atmosphere = c.atmosphere;
        world.uwp.hydrographics = c.hydrographics;
        world.hzOffset = c.hzOffset;
        EXPECT_EQ(world.climate(), c.band);
    }
}

TEST(WorldData, MassInEarthMasses) {
    WorldData earthlike = makeWorld(WorldType::planet, Orbits::starOrbit3, PlanetOrbits::planetOrbit0, 8);
    // Mass is surface gravity times the square of the radius in Earth radii. Size 8 is 8000 miles
    // across, a radius of about 6437.4 km, and (6437.4 / 6371)^2 is about 1.02095.
    EXPECT_NEAR(earthlike.massInEarthMasses(), 1.02095, 1e-5);
    earthlike.uwp.density = 0.5;
    // Halving the density halves the gravity and so the mass, because the radius stays the same.
    EXPECT_NEAR(earthlike.massInEarthMasses(), 0.510473, 1e-5);
    // Sizes without a definite diameter, and negative ones, give exactly 0, so callers get a plain
    // number instead of an error.
    for (std::int64_t size : {0, 17, 35, -3}) {
        SCOPED_TRACE(size);
        WorldData odd = makeWorld(WorldType::planet, Orbits::starOrbit3, PlanetOrbits::planetOrbit0, size);
        EXPECT_EQ(odd.massInEarthMasses(), 0.0);
    }
    // Gas giants take diameter and gravity from their size table, not from size and density.
    WorldData jupiter =
        makeWorld(WorldType::largeGasGiant, Orbits::starOrbit6, PlanetOrbits::planetOrbit0, 27);
    EXPECT_NEAR(jupiter.massInEarthMasses(), 323.0335, 1e-3);
    jupiter.uwp.size = 3;  // below the table: its first row
    // The first row has a diameter of 20000 miles and a gravity of 1.1. That is a radius of
    // 16093.44 km, about 2.526 Earth radii, and so a mass of about 7.02.
    EXPECT_NEAR(jupiter.massInEarthMasses(), 1.1 * std::pow(20000 * 1.609344 / 2 / 6371, 2), 1e-9);
}

TEST(WorldData, DurationTexts) {
    // The thousands separators in the long form depend on the locale, and this suite has no
    // fixture that sets it.
    TextServices::setLocale("en_US");
    struct Case {
        std::int64_t hours;
        const char* standard;
        const char* shortText;
    };
    // Below 48 hours the text counts hours, below 8760 it counts days, and from there years of
    // 8766 hours. So 8760 hours is 0.9993 years, shown as 1.0. One decimal is used below 100
    // years: an hour less than that rounds to "100.0", while 100 years exactly drops the decimal.
    // Large values get separators in the long form but not in the short one. Zero and negative
    // lengths show a dash.
    for (const Case& c : {
             Case{std::numeric_limits<std::int64_t>::min(), "\u2014", "\u2014"},
             Case{0, "\u2014", "\u2014"},
             Case{1, "1 Std. hr", "1h"},
             Case{47, "47 Std. hr", "47h"},
             Case{48, "2 Std. days", "2d"},
             Case{59, "2 Std. days", "2d"},
             Case{60, "3 Std. days", "3d"},  // 2.5 days: halves away from zero
             Case{8759, "365 Std. days", "365d"},
             Case{8760, "1.0 Std. years", "1.0y"},
             Case{8766 * 100 - 1, "100.0 Std. years", "100.0y"},
             Case{8766 * 100, "100 Std. years", "100y"},
             Case{10'000'000, "1,141 Std. years", "1141y"},
             Case{std::numeric_limits<std::int64_t>::max(), "1,052,175,682,963,128 Std. years",
                  "1052175682963128y"},
         }) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(standardDurationText(c.hours), c.standard);
        EXPECT_EQ(shortDurationText(c.hours), c.shortText);
    }
}

TEST(WorldData, DayYearCode) {
    struct Case {
        WorldType type;
        std::int64_t day, year;
        bool locked;
        const char* code;
    };
    // A locked world whose day is as long as its year shows "Tz", and so does the row where both
    // are 0. A locked world with a shorter day, 30 against 200 hours, shows the day with "(L)".
    // Without the lock the same 200 hours print as a duration: 200 / 24 = 8.33, so 8d. Belts leave
    // out the day part, locked or not.
    for (const Case& c : {
             Case{WorldType::planet, 200, 200, true, "D:Tz\\Y:8d"},
             Case{WorldType::planet, 30, 200, true, "D:30h(L)\\Y:8d"},
             Case{WorldType::planet, 24, 8766, false, "D:24h\\Y:1.0y"},
             Case{WorldType::planet, 200, 200, false, "D:8d\\Y:8d"},
             Case{WorldType::planet, 0, 0, true, "D:Tz\\Y:\u2014"},
             Case{WorldType::asteroidBelt, 20, 8766, false, "Y:1.0y"},
             Case{WorldType::planetoidBelt, 20, 8766, true, "Y:1.0y"},
         }) {
        SCOPED_TRACE(c.code);
        // The size is left to makeWorld(), since these rows vary just the type, the two lengths
        // and the lock.
        WorldData world = makeWorld(c.type, Orbits::starOrbit3);
        world.dayLength = c.day;
        world.yearLength = c.year;
        world.tideLocked = c.locked;
        EXPECT_EQ(world.dayYearCode(), c.code);
    }
}

}  // namespace
}  // namespace orv
