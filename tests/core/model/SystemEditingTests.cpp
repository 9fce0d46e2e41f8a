/*
 * Exercises the operations that edit a star system in place: adding, copying, moving and deleting
 * worlds, and adding or removing stars. Most tests build a small system, apply an operation, then
 * look the world up again by id, because positions in the star and world vectors can shift. Two
 * kinds of check recur: expectConsistent recomputes what an edit should have left in step, and a
 * full copy taken beforehand shows that a refused edit changed nothing.
 */
#include "core/model/SystemEditing.h"

#include "ModelFixtures.h"
#include "core/util/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using test::makeStar;
using test::makeWorld;

// The satellite orbit of a world that circles the star directly. Planets are added with it, and a
// satellite promoted to planet ends up with it.
constexpr PlanetOrbits p0 = PlanetOrbits::planetOrbit0;

// A G2 V primary (habitable zone at orbit 3) and an M0 V companion (habitable zone at orbit 0).
StarSystem twoStarSystem() {
    StarSystem system;
    system.id = Uuid::random();
    Star primary = makeStar(SpectralType::G, 2, LuminosityClass::V, 1.0);
    Star companion = makeStar(SpectralType::M, 0, LuminosityClass::V, 0.4, Orbits::starOrbit16);
    system.stars = {primary, companion};
    // Runs once both stars are in the list, since expectConsistent wants letters by position: A
    // for the first star, B for the second.
    renameStars(system);
    return system;
}

// The id must be in the system: the failed expectation is only recorded, and the index is
// dereferenced all the same. The returned reference points into a star's world vector, so an edit
// that adds or removes worlds there can leave it dangling. Fetch the world again after such an
// edit.
const WorldData& worldById(const StarSystem& system, const Uuid& id) {
    auto index = system.indexOfWorld(id);
    EXPECT_TRUE(index.has_value());
    return system.stars[index->star].worlds[index->world];
}

// What every operation must leave behind: offsets against the world's own star, letters in order.
void expectConsistent(const StarSystem& system) {
    for (std::size_t s = 0; s < system.stars.size(); ++s) {
        const Star& star = system.stars[s];
        EXPECT_EQ(star.name, std::string(1, static_cast<char>('A' + s)));
        // Recomputed from the star as it is now. After a world changes star or a star is removed,
        // an offset still measured against the old star shows up here.
        std::int64_t zone = rawValue(Star::habitableZoneOrbit(star.spectralType, star.luminosity));
        for (const WorldData& world : star.worlds) {
            SCOPED_TRACE(world.displayName());
            // For the G2 V star the zone is 3, so a world at orbit 1 must carry 1 - 3 = -2.
            EXPECT_EQ(world.hzOffset, rawValue(world.sunOrbit) - zone);
            // A locked world turns once per orbit, hence the equal periods. Orbit P isn't covered
            // by this condition; AddWorld checks it through the "Lk" code.
            if (world.sunOrbit == Orbits::starOrbit0 || world.sunOrbit == Orbits::starOrbit1) {
                EXPECT_TRUE(world.tideLocked);
                EXPECT_EQ(world.dayLength, world.yearLength);
            }
            // Trade classes are those of the world as it is now.
            auto derived =
                rederiveTradeClasses(world.tradeClasses, world.uwp, world.climate(), world.tideLocked);
            // Starting from the world's own list lets hand-set codes pass through, so the
            // comparison fails only when the derived ones are out of date or out of place.
            EXPECT_EQ(world.tradeClasses, derived);
        }
    }
}

TEST(SystemEditing, FreeOrbits) {
    StarSystem system = twoStarSystem();
    // A reference into the system, so the worlds assigned here and pushed further down are what
    // the queries see.
    Star& primary = system.stars[0];
    primary.worlds = {makeWorld(WorldType::planet, Orbits::starOrbit0),
                      makeWorld(WorldType::planet, Orbits::starOrbit1),
                      makeWorld(WorldType::planet, Orbits::starOrbit3),
                      makeWorld(WorldType::closeSatelliteP, Orbits::starOrbit2, PlanetOrbits::planetOrbitA),
                      makeWorld(WorldType::closeSatelliteP, Orbits::starOrbit3, PlanetOrbits::planetOrbitA),
                      makeWorld(WorldType::closeSatelliteP, Orbits::starOrbit3, PlanetOrbits::planetOrbitC)};
    // Planets hold orbits 0, 1 and 3. The satellite at orbit 2 doesn't occupy that orbit, so 2 is
    // still the first free one.
    EXPECT_EQ(firstFreeSunOrbit(system, 0), Orbits::starOrbit2);
    EXPECT_EQ(firstFreeSunOrbit(system, 1), Orbits::starOrbit0);
    // The star index is signed and may be out of range on either side; the answer is then no
    // orbit, not an error.
    EXPECT_EQ(firstFreeSunOrbit(system, 2), std::nullopt);
    EXPECT_EQ(firstFreeSunOrbit(system, -1), std::nullopt);

    auto free = freeSatelliteOrbits(system, Orbits::starOrbit3, 0);
    // There are 26 satellite orbits, A to Z. A and C are taken around orbit 3, which leaves 24,
    // beginning with B and D. The satellite at orbit 2 also uses A but doesn't count here.
    ASSERT_EQ(free.size(), 24u);
    EXPECT_EQ(free[0], PlanetOrbits::planetOrbitB);
    EXPECT_EQ(free[1], PlanetOrbits::planetOrbitD);
    EXPECT_EQ(free.back(), PlanetOrbits::planetOrbitZ);
    // The same orbit number around the other star is a different place, so all 26 are free.
    EXPECT_EQ(freeSatelliteOrbits(system, Orbits::starOrbit3, 1).size(), 26u);
    EXPECT_TRUE(freeSatelliteOrbits(system, Orbits::starOrbit3, 5).empty());

    for (Orbits orbit : allOrbits()) {
        // Orbit P is left empty on purpose: the search must still report a full star, which shows
        // that P is never offered as a free orbit.
        if (orbit != Orbits::starOrbitP)
            primary.worlds.push_back(makeWorld(WorldType::planet, orbit));
    }
    EXPECT_EQ(firstFreeSunOrbit(system, 0), std::nullopt);
}

TEST(SystemEditing, AddWorld) {
    StarSystem system = twoStarSystem();
    // The last argument picks the technology scale: true starts the world at ttl0, false at tl0.
    auto id = addWorld(system, WorldType::planet, Orbits::starOrbit3, p0, 0, true);
    ASSERT_TRUE(id.has_value());
    const WorldData& world = worldById(system, *id);
    EXPECT_EQ(world.hzOffset, 0);
    EXPECT_EQ(world.yearLength, 8766);
    EXPECT_FALSE(world.mainWorld);
    EXPECT_EQ(world.uwp.starport, Starport::typeX);
    EXPECT_EQ(world.uwp.techLevel, TechnologyLevel::ttl0);
    EXPECT_EQ(world.uwp.density, 1.0);
    EXPECT_EQ(world.prevalentRace, Race(BuiltInRace::human));
    EXPECT_EQ(world.tradeCodesString(), "As Va Ba Lt");

    auto atP = addWorld(system, WorldType::planet, Orbits::starOrbitP, p0, 0, false);
    ASSERT_TRUE(atP.has_value());
    // Orbit P lies one step below orbit 0, so against a zone of 3 the offset is -1 - 3 = -4.
    EXPECT_EQ(worldById(system, *atP).hzOffset, -4);
    EXPECT_EQ(worldById(system, *atP).uwp.techLevel, TechnologyLevel::tl0);
    // Locked at orbit P, so "Lk" joins the classes derived after the periods; far inside the zone, it is hot.
    EXPECT_EQ(worldById(system, *atP).tradeCodesString(), "As Va Ba Lt Ho Lk");

    auto onCompanion = addWorld(system, WorldType::planet, Orbits::starOrbit2, p0, 1, true);
    ASSERT_TRUE(onCompanion.has_value());
    EXPECT_EQ(system.indexOfWorld(*onCompanion)->star, 1u);
    // The companion's zone is orbit 0, so orbit 2 gives +2; against the primary it would have been
    // -1.
    EXPECT_EQ(worldById(system, *onCompanion).hzOffset, 2);

    // A full copy, compared after two calls with star indexes just outside the range 0 to 1.
    StarSystem before = system;
    EXPECT_EQ(addWorld(system, WorldType::planet, Orbits::starOrbit2, p0, 2, true), std::nullopt);
    EXPECT_EQ(addWorld(system, WorldType::planet, Orbits::starOrbit2, p0, -1, true), std::nullopt);
    EXPECT_EQ(system, before);
    expectConsistent(system);
}

// A copied planet moves to a free orbit of its star, while a copied satellite stays with its
// planet and takes a free satellite orbit. Either way the copy gets a new id and drops what may
// belong to one world only. expectConsistent isn't used here because the moon's deliberately wrong
// offset would fail it.
TEST(SystemEditing, DuplicateWorld) {
    StarSystem system = twoStarSystem();
    WorldData source = makeWorld(WorldType::planet, Orbits::starOrbit0, p0, 7);
    source.name = "Regina";
    source.mainWorld = true;
    source.notes = "Capital.";
    source.worldTags = {WorldTag::tradeHub};
    source.tradeClasses = {TradeClass::capital};
    source.satellites = {
        makeWorld(WorldType::closeSatelliteP, Orbits::starOrbit0, PlanetOrbits::planetOrbitA)};
    // Present but empty, so the later check can tell a field that was reset from one that was
    // merely copied.
    source.legacyFactions = std::vector<std::string>{};
    WorldData moon = makeWorld(WorldType::closeSatelliteP, Orbits::starOrbit0, PlanetOrbits::planetOrbitA, 2);
    moon.hzOffset = 42;  // a satellite's copy keeps the source's offset, right or not
    system.stars[0].worlds = {source, moon, makeWorld(WorldType::planet, Orbits::starOrbit1)};

    auto copyId = duplicateWorld(system, source.id);
    ASSERT_TRUE(copyId.has_value());
    const WorldData& copy = worldById(system, *copyId);
    // Appended after the three existing worlds, not inserted next to its source.
    EXPECT_EQ(system.indexOfWorld(*copyId), (WorldIndex{0, 3}));
    EXPECT_EQ(copy.sunOrbit, Orbits::starOrbit2);
    // Orbits 0 and 1 are taken, so the copy lands on 2 and its offset is worked out afresh: 2 - 3
    // = -1.
    EXPECT_EQ(copy.hzOffset, -1);
    EXPECT_EQ(copy.name, "Regina");
    // The flag stays with the source, so copying doesn't leave the system with two main worlds.
    EXPECT_FALSE(copy.mainWorld);
    EXPECT_TRUE(copy.satellites.empty());
    EXPECT_EQ(copy.legacyFactions, std::nullopt);
    EXPECT_EQ(copy.notes, "Capital.");
    EXPECT_EQ(copy.worldTags, source.worldTags);
    // The hand-set capital code survives the classes being derived again.
    EXPECT_NE(std::find(copy.tradeClasses.begin(), copy.tradeClasses.end(), TradeClass::capital),
              copy.tradeClasses.end());
    EXPECT_TRUE(worldById(system, source.id).mainWorld);

    auto moonCopy = duplicateWorld(system, moon.id);
    ASSERT_TRUE(moonCopy.has_value());
    EXPECT_EQ(worldById(system, *moonCopy).sunOrbit, Orbits::starOrbit0);
    // The source moon holds A, so the copy gets B around the same planet.
    EXPECT_EQ(worldById(system, *moonCopy).satelliteOrbit, PlanetOrbits::planetOrbitB);
    EXPECT_EQ(worldById(system, *moonCopy).hzOffset, 42);

    EXPECT_EQ(duplicateWorld(system, Uuid::random()), std::nullopt);
}

// Fills the companion in both ways a copy could need: the sun orbits that can be handed out, and
// the satellite orbits around orbit 5. The primary stays empty, so an unchanged system also proves
// that a copy doesn't spill over to another star.
TEST(SystemEditing, DuplicateIntoAFullStarChangesNothing) {
    StarSystem system = twoStarSystem();
    for (Orbits orbit : allOrbits()) {
        if (orbit != Orbits::starOrbitP)
            system.stars[1].worlds.push_back(makeWorld(WorldType::planet, orbit));
    }
    for (PlanetOrbits orbit : allPlanetOrbits()) {
        if (orbit != p0)
            system.stars[1].worlds.push_back(makeWorld(WorldType::farSatelliteP, Orbits::starOrbit5, orbit));
    }
    StarSystem before = system;
    // The first world is a planet and fails for want of a sun orbit; the last is a satellite and
    // fails for want of a satellite orbit.
    EXPECT_EQ(duplicateWorld(system, system.stars[1].worlds[0].id), std::nullopt);
    EXPECT_EQ(duplicateWorld(system, system.stars[1].worlds.back().id), std::nullopt);
    EXPECT_EQ(system, before);
}

TEST(SystemEditing, DeletingAPlanetPromotesItsLowestSatellite) {
    StarSystem system = twoStarSystem();
    WorldData planet = makeWorld(WorldType::planet, Orbits::starOrbit4);
    WorldData d = makeWorld(WorldType::farSatelliteP, Orbits::starOrbit4, PlanetOrbits::planetOrbitD, 3);
    WorldData b = makeWorld(WorldType::closeSatelliteP, Orbits::starOrbit4, PlanetOrbits::planetOrbitB, 3);
    WorldData elsewhere =
        makeWorld(WorldType::closeSatelliteP, Orbits::starOrbit5, PlanetOrbits::planetOrbitA, 3);
    // D is listed before B, so promotion has to compare the orbits and can't just take the first
    // satellite it meets. The world at orbit 5 holds A, lower than both, but circles elsewhere and
    // must be passed over.
    system.stars[0].worlds = {planet, d, b, elsewhere};
    system.stars[0].worlds[2].tradeClasses = {TradeClass::reserve};

    deleteWorld(system, planet.id);
    ASSERT_EQ(system.stars[0].worlds.size(), 3u);
    EXPECT_EQ(system.indexOfWorld(planet.id), std::nullopt);
    // B becomes the planet by having its satellite orbit cleared to p0. It keeps its id, and D
    // stays where it was as its satellite.
    EXPECT_EQ(worldById(system, b.id).satelliteOrbit, p0);
    EXPECT_EQ(worldById(system, d.id).satelliteOrbit, PlanetOrbits::planetOrbitD);
    EXPECT_EQ(worldById(system, elsewhere.id).satelliteOrbit, PlanetOrbits::planetOrbitA);
    // The promoted world's classes were derived again, keeping its reserve code.
    const auto& promoted = worldById(system, b.id).tradeClasses;
    EXPECT_NE(std::find(promoted.begin(), promoted.end(), TradeClass::reserve), promoted.end());
    EXPECT_NE(std::find(promoted.begin(), promoted.end(), TradeClass::vacuum), promoted.end());

    deleteWorld(system, d.id);  // a satellite: nothing is promoted
    EXPECT_EQ(worldById(system, elsewhere.id).satelliteOrbit, PlanetOrbits::planetOrbitA);
    StarSystem before = system;
    // An unknown id is ignored without a change.
    deleteWorld(system, Uuid::random());
    EXPECT_EQ(system, before);
}

TEST(SystemEditing, SetOrbitsAndMoveToAnotherStar) {
    StarSystem system = twoStarSystem();
    auto id = addWorld(system, WorldType::planet, Orbits::starOrbit3, p0, 0, true);
    auto moon =
        addWorld(system, WorldType::closeSatelliteP, Orbits::starOrbit3, PlanetOrbits::planetOrbitA, 0, true);
    ASSERT_TRUE(id && moon);

    // Only the orbit is passed in. The offset (1 - 3 = -2), climate, periods and trade classes
    // have to follow from it, which expectConsistent then confirms.
    setWorldOrbits(system, *id, Orbits::starOrbit1, p0);
    EXPECT_EQ(worldById(system, *id).sunOrbit, Orbits::starOrbit1);
    EXPECT_EQ(worldById(system, *id).hzOffset, -2);
    EXPECT_EQ(worldById(system, *id).climate(), ClimateBand::twilightZone);
    expectConsistent(system);

    moveWorldToStar(system, *id, 1);
    EXPECT_EQ(system.indexOfWorld(*id)->star, 1u);
    // The world keeps orbit 1 but is now measured against the companion's zone at 0, so its offset
    // goes from -2 to +1.
    EXPECT_EQ(worldById(system, *id).hzOffset, 1);
    EXPECT_EQ(system.indexOfWorld(*moon)->star, 0u);  // satellites stay behind
    expectConsistent(system);

    // Five calls that must do nothing: a move to the star the world is already on, star indexes
    // too high and too low, and an unknown id for each of the two operations.
    StarSystem before = system;
    moveWorldToStar(system, *id, 1);
    moveWorldToStar(system, *id, 7);
    moveWorldToStar(system, *id, -1);
    moveWorldToStar(system, Uuid::random(), 0);
    setWorldOrbits(system, Uuid::random(), Orbits::starOrbit5, p0);
    EXPECT_EQ(system, before);
}

TEST(SystemEditing, CompanionStarsComeAndGo) {
    StarSystem system;
    system.stars = {makeStar(SpectralType::G, 2, LuminosityClass::V, 1.0)};
    system.stars[0].worlds = {makeWorld(WorldType::planet, Orbits::starOrbit3)};
    StarSystem lonely = system;
    // The last star can't be removed, so a system that has one never ends up without any.
    EXPECT_FALSE(removeStar(system, system.stars[0].id));
    EXPECT_EQ(system, lonely);

    {
        // Scoped to the braces so that the scripted values serve only this call. addCompanionStar
        // takes no generator as an argument, so dice must be alive while it runs; 0.08 comes back
        // below as the companion's mass.
        ScriptedRandom dice;
        dice.doubles({0.08}).ints({6});
        addCompanionStar(system);
    }
    ASSERT_EQ(system.stars.size(), 2u);
    EXPECT_EQ(system.stars[0].name, "A");
    EXPECT_EQ(system.stars[1].name, "B");
    EXPECT_EQ(system.stars[1].classification(), "M5-V.o20");
    EXPECT_EQ(system.stars[1].mass, 0.08);
    EXPECT_FALSE(removeStar(system, Uuid::random()));

    // Removing the primary leaves the companion, now A, with every world measured against it.
    const Uuid worldId = system.stars[0].worlds[0].id;
    const Uuid companionId = system.stars[1].id;
    EXPECT_TRUE(removeStar(system, system.stars[0].id));
    ASSERT_EQ(system.stars.size(), 1u);
    EXPECT_EQ(system.stars[0].id, companionId);
    EXPECT_EQ(system.stars[0].name, "A");
    // Becoming the first star changes the name but not the orbit, which stays at 20.
    EXPECT_EQ(system.stars[0].orbit, Orbits::starOrbit20);
    // The world was handed over at orbit 3 and is measured against the companion's zone at 0,
    // giving 3 - 0 = 3.
    EXPECT_EQ(worldById(system, worldId).hzOffset, 3);
    expectConsistent(system);
}

TEST(SystemEditing, RemovingACompanionHandsItsWorldsToThePrimary) {
    StarSystem system = twoStarSystem();
    system.stars[1].worlds = {
        makeWorld(WorldType::planet, Orbits::starOrbit2),
        makeWorld(WorldType::closeSatelliteP, Orbits::starOrbit2, PlanetOrbits::planetOrbitA)};
    WorldData own = makeWorld(WorldType::planet, Orbits::starOrbit5);
    // Set by hand to 5 - 3 = 2, with matching trade classes below, because expectConsistent also
    // checks this world and no editing operation has prepared it.
    own.hzOffset = 2;
    own.tradeClasses = deriveTradeClasses(own.uwp, own.climate(), false);
    system.stars[0].worlds = {own};
    EXPECT_TRUE(removeStar(system, system.stars[1].id));
    ASSERT_EQ(system.stars[0].worlds.size(), 3u);
    // Moved worlds follow those the primary already had and keep their order. The planet and its
    // satellite travel together, so nothing is promoted.
    EXPECT_EQ(system.stars[0].worlds[1].satelliteOrbit, p0);
    EXPECT_EQ(system.stars[0].worlds[2].satelliteOrbit, PlanetOrbits::planetOrbitA);
    // Orbit 2 was +2 from the companion's zone and is -1 from the primary's, for the satellite as
    // well as for its planet.
    EXPECT_EQ(system.stars[0].worlds[2].hzOffset, -1);
    expectConsistent(system);
}

// Each case changes one plain world and asks whether the system now holds something a user wrote.
// A name counts when it differs from the type's default, while tags, factions and notes count by
// being present, with exceptions for gas giant notes and for the main world.
TEST(SystemEditing, HandAuthoredWorlds) {
    struct Case {
        const char* label;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*edit)(WorldData&);
        bool expected;
    };
    for (const Case& c : {
             Case{"default names only", [](WorldData& w) { w.name = "planet"; }, false},
             Case{"belt named after its type",
                  [](WorldData& w) {
                      // Size 0 makes the planet a belt, so "Asteroid Belt" is its default name.
                      // The comparison is exact: "planet" is a default too, but "Planet" is not.
                      w.uwp.size = 0;
                      w.name = "Asteroid Belt";
                  },
                  false},
             Case{"own name", [](WorldData& w) { w.name = "Regina"; }, true},
             Case{"capitalised type name", [](WorldData& w) { w.name = "Planet"; }, true},
             Case{"a tag", [](WorldData& w) { w.worldTags = {WorldTag::ringSystem}; }, true},
             Case{"a faction", [](WorldData& w) { w.factionIDs = {Uuid::random()}; }, true},
             Case{"notes", [](WorldData& w) { w.notes = "x"; }, true},
             Case{"gas giant notes",
                  [](WorldData& w) {
                      w.type = WorldType::smallGasGiant;
                      w.notes = "Banded.";
                  },
                  false},
             Case{"main world",
                  [](WorldData& w) {
                      // The main world is left out altogether, even with a name and notes of its
                      // own.
                      w.mainWorld = true;
                      w.name = "Capital";
                      w.notes = "x";
                  },
                  false},
         }) {
        SCOPED_TRACE(c.label);
        StarSystem system = twoStarSystem();
        WorldData world = makeWorld(WorldType::planet, Orbits::starOrbit3);
        c.edit(world);
        // The edited world sits second on the second star, behind an untouched one, so a search
        // that stops at the first star or the first world would miss it.
        system.stars[1].worlds = {makeWorld(WorldType::planet, Orbits::starOrbit2), world};
        EXPECT_EQ(hasHandAuthoredWorlds(system), c.expected);
    }
}

}  // namespace
}  // namespace orv
