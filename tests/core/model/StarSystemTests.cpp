/*
 * Pins a star system as a whole: its JSON form, the search for its main world, the codes and
 * summary texts derived from it, and the HexData record that holds one. Reading starts from a set
 * of JSON members that is valid as it stands, in which a test changes or removes one member at a
 * time. The other tests start from sampleSystem, two stars with four worlds, and change what they
 * need. Reading a system without stars rolls a primary, so the dice are scripted there.
 */
#include "core/model/HexData.h"
#include "core/model/StarSystem.h"

#include "ModelFixtures.h"
#include "core/util/RandomSource.h"
#include "core/util/TextServices.h"
#include "support/RecordJson.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::makeStar;
using test::makeWorld;
using test::Members;
using test::objectText;

// `surveyed` is left out because it may be absent; every key listed here is required. The empty
// star list makes a successful read roll a star.
const Members kSystemMembers = {
    {"id", R"("3C4D5E6F-0000-4111-8222-333344445555")"},
    {"name", R"("Tarsis")"},
    {"stars", "[]"},
    {"gasGiant", "2"},
    {"planetoidBelts", "1"},
    {"totalNumberOfWorlds", "7"},
    {"velmaris", "true"},
    {"sathar", "false"},
    {"other", "true"},
};

Result<StarSystem> readSystem(const Members& members) {
    return decodeJson(objectText(members), readStarSystem);
}

StarSystem sampleSystem() {
    StarSystem system;
    system.id = Uuid::random();
    system.name = "Tarsis";
    system.gasGiant = 2;
    system.planetoidBelts = 1;
    system.totalNumberOfWorlds = 4;
    system.surveyed = true;
    Star primary = makeStar(SpectralType::G, 2, LuminosityClass::V);
    primary.name = "A";
    primary.properName = "Tar";
    // The main world is put second, behind a gas giant, so code that simply took the first world
    // would be caught. Its multiplier 3 and the moon's 7 differ to show which world a code was
    // built from.
    WorldData main = makeWorld(WorldType::planet, Orbits::starOrbit3, PlanetOrbits::planetOrbit0, 7);
    main.mainWorld = true;
    main.uwp.populationMultiplier = 3;
    main.notes = "Capital.";
    WorldData moon = makeWorld(WorldType::closeSatelliteP, Orbits::starOrbit3, PlanetOrbits::planetOrbitB, 2);
    moon.uwp.populationMultiplier = 7;
    primary.worlds = {makeWorld(WorldType::smallGasGiant, Orbits::starOrbit6, PlanetOrbits::planetOrbit0, 22),
                      main, moon};
    Star companion = makeStar(SpectralType::M, 5, LuminosityClass::V, 0.3, Orbits::starOrbit17);
    companion.name = "B";
    companion.worlds = {makeWorld(WorldType::planet, Orbits::starOrbit1)};
    system.stars = {primary, companion};
    return system;
}

TEST(StarSystem, SurveyedMayBeAbsentAndIsAlwaysWritten) {
    // A star is supplied because an empty list would be filled with a rolled one. The value read
    // back has to equal the first one, which now carries an explicit false.
    Members members = test::with(kSystemMembers, "stars",
                                 "[" +
                                     testing::jsonText(makeStar(SpectralType::K, 1, LuminosityClass::IV),
                                                       JsonWriter::KeyOrder::Sorted) +
                                     "]");
    auto system = readSystem(members);
    ASSERT_TRUE(system.ok()) << system.error();
    EXPECT_FALSE(system->surveyed);
    std::string text = testing::jsonText(*system, JsonWriter::KeyOrder::Sorted);
    EXPECT_NE(text.find(R"("surveyed": false)"), std::string::npos) << text;
    auto again = decodeJson(text, readStarSystem);
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ(*again, *system);
}

TEST(StarSystem, EmptyStarListGetsOneRandomPrimary) {
    ScriptedRandom dice;
    // Type 6 − 1 + 7 = 12, then the digit 4, then luminosity 3 − 3 + 7 = 7, and the mass last. 0.2
    // lies within the 0.08 to 0.45 of an M star of class V.
    dice.ints({6, 1, 4, 3, 3}).doubles({0.2});  // M (index 12), digit 4, V (index 7)
    auto system = readSystem(kSystemMembers);
    ASSERT_TRUE(system.ok()) << system.error();
    ASSERT_EQ(system->stars.size(), 1u);
    const Star& star = system->stars[0];
    EXPECT_EQ(star.classification(), "M4-V");
    EXPECT_EQ(star.mass, 0.2);
    EXPECT_EQ(star.orbit, Orbits::starOrbitP);
    EXPECT_EQ(star.name, "");
    EXPECT_EQ(star.properName, std::nullopt);
    EXPECT_TRUE(star.worlds.empty());
    EXPECT_EQ(system->name, "Tarsis");
    EXPECT_EQ(system->gasGiant, 2);
    EXPECT_EQ(system->planetoidBelts, 1);
    // The world count is taken as stored, although the rolled star has no worlds; it is not
    // recomputed from the list.
    EXPECT_EQ(system->totalNumberOfWorlds, 7);
    EXPECT_TRUE(system->velmaris);
    EXPECT_FALSE(system->sathar);
    EXPECT_TRUE(system->other);
}

TEST(StarSystem, EveryOtherKeyIsRequired) {
    ScriptedRandom noDice;  // a failing read must not roll a star first
    for (const auto& [key, value] : kSystemMembers) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(readSystem(test::without(kSystemMembers, key)).ok());
        // Null counts as missing here, unlike in SectorInfo, where it reads as a default.
        EXPECT_FALSE(readSystem(test::with(kSystemMembers, key, "null")).ok());
    }
    // Being optional does not loosen the type: `surveyed` has to be a boolean when present. An
    // integer field refuses 2.0, and a star that lacks its keys fails the whole system.
    EXPECT_FALSE(readSystem(test::with(kSystemMembers, "surveyed", "1")).ok());
    EXPECT_FALSE(readSystem(test::with(kSystemMembers, "gasGiant", "2.0")).ok());
    EXPECT_FALSE(
        readSystem(test::with(kSystemMembers, "stars", R"([{"id":"3C4D5E6F-0000-4111-8222-333344445555"}])"))
            .ok());
}

TEST(StarSystem, MainWorldIsTheFirstFlaggedInStarThenWorldOrder) {
    StarSystem system = sampleSystem();
    // Three worlds are flagged now. The one at star 0, world 1 wins, ahead of world 2 of the same
    // star and of the companion's world.
    system.stars[1].worlds[0].mainWorld = true;
    system.stars[0].worlds[2].mainWorld = true;
    ASSERT_TRUE(system.mainWorld().has_value());
    EXPECT_EQ(system.mainWorld()->id, system.stars[0].worlds[1].id);
    EXPECT_EQ(system.mainWorldIndex(), (WorldIndex{0, 1}));

    const Uuid companionWorld = system.stars[1].worlds[0].id;
    EXPECT_EQ(system.indexOfWorld(companionWorld), (WorldIndex{1, 0}));
    EXPECT_EQ(system.indexOfWorld(Uuid::random()), std::nullopt);
    EXPECT_EQ(system.allWorlds().size(), 4u);
    // The flat list keeps star order: the primary's three worlds fill 0 to 2, so the companion's
    // world is at 3.
    EXPECT_EQ(system.allWorlds()[3].id, companionWorld);

    for (Star& star : system.stars) {
        for (WorldData& world : star.worlds)
            world.mainWorld = false;
    }
    EXPECT_EQ(system.mainWorld(), std::nullopt);
    EXPECT_EQ(system.mainWorldIndex(), std::nullopt);
}

TEST(StarSystem, PbgCode) {
    StarSystem system = sampleSystem();
    // The main world's population multiplier 3, then 1 belt, then 2 gas giants.
    EXPECT_EQ(system.pbgCode(), "312");
    system.stars[0].worlds[1].mainWorld = false;
    system.gasGiant = 12;
    system.planetoidBelts = 0;
    // Without a main world the first digit is 0. Counts above 9 go on as letters, so 12 gas giants
    // are written C and the code keeps its three characters.
    EXPECT_EQ(system.pbgCode(), "00C");
}

TEST(StarSystem, AnomalyMarkerInAnyCase) {
    TextServices::setLocale("en_US");
    StarSystem system = sampleSystem();
    EXPECT_FALSE(system.hasAnomaly());
    // The word alone is not the marker; the braces belong to it. The note sits on the companion's
    // world, so the search has to go past the first star.
    system.stars[1].worlds[0].notes = "Only the word Anomaly, no braces.";
    EXPECT_FALSE(system.hasAnomaly());
    system.stars[1].worlds[0].notes = "Old ruins {ANOMALY} near the pole";
    EXPECT_TRUE(system.hasAnomaly());
    // Nested satellites lists are not looked at.
    StarSystem nested = sampleSystem();
    WorldData hidden =
        makeWorld(WorldType::closeSatelliteP, Orbits::starOrbit3, PlanetOrbits::planetOrbitC, 1);
    hidden.notes = "{Anomaly}";
    nested.stars[0].worlds[1].satellites.push_back(hidden);
    EXPECT_FALSE(nested.hasAnomaly());
}

TEST(StarSystem, WorldSummaryLineUsesTheWorldsOwnProfile) {
    StarSystem system = sampleSystem();
    // A copy: the changes below do not reach the system, so the line has to be built from the
    // argument and not from a lookup by id.
    WorldData moon = system.stars[0].worlds[2];
    moon.uwp.starport = Starport::typeE;
    moon.uwp.atmosphere = 1;
    moon.uwp.population = 3;
    moon.dayLength = 30;
    moon.yearLength = 8766;
    moon.tideLocked = true;
    moon.tradeClasses = {TradeClass::iceCapped, TradeClass::lowPopulation};
    // 712 joins the moon's own multiplier 7 with the system's 1 belt and 2 gas giants. (L) marks
    // the locked day, and 8766 hours make 1.0y.
    EXPECT_EQ(system.worldSummaryLine(moon), "E210300-0 \u2014 712 D:30h(L)\\Y:1.0y [Ic Lo]");
    moon.tradeClasses.clear();
    EXPECT_EQ(system.worldSummaryLine(moon), "E210300-0 \u2014 712 D:30h(L)\\Y:1.0y []");
}

TEST(StarSystem, PrimaryHabitableZoneOrbitIsTheFirstStars) {
    StarSystem system = sampleSystem();
    EXPECT_EQ(system.primaryHabitableZoneOrbit(), Orbits::starOrbit3);
    // After the swap the M5 star comes first and its zone is orbit 0; the result depends on list
    // order, not on each star's own orbit.
    std::swap(system.stars[0], system.stars[1]);
    EXPECT_EQ(system.primaryHabitableZoneOrbit(), Orbits::starOrbit0);
}

TEST(HexData, RoundTripAndRequiredKeys) {
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = GalacticCoordinates{-1, 2, 31, 40};
    hex.starSystem = sampleSystem();
    hex.notes = "Pirates \"reported\".";
    std::string text = testing::jsonText(hex, JsonWriter::KeyOrder::Sorted);
    auto again = decodeJson(text, readHexData);
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ(*again, hex);
    // The change sits as deep as it can, in a world of the second star, so equality has to go
    // through the whole system to see it.
    again->starSystem.stars[1].worlds[0].hzOffset = 9;
    EXPECT_NE(*again, hex);

    const Members members = {{"id", R"("3C4D5E6F-0000-4111-8222-333344445555")"},
                             {"coordinates", R"({"sectorX":0,"sectorY":0,"column":1,"row":1})"},
                             {"starSystem", testing::jsonText(sampleSystem(), JsonWriter::KeyOrder::Sorted)},
                             {"notes", R"("")"}};
    // The full set has to read first; otherwise the failures below would not show that the removed
    // key caused them.
    EXPECT_TRUE(decodeJson(objectText(members), readHexData).ok());
    for (const auto& [key, value] : members) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(decodeJson(objectText(test::without(members, key)), readHexData).ok());
    }
}

}  // namespace
}  // namespace orv
