/*
 * Checks how orbit edits change a star system and what the editor state then reads back from it.
 * Each test builds a system from fixture bodies and stars, calls a setter with a world's id, and
 * looks the world up again by that id. A satellite's parent is worked out from the star and sun
 * orbit it shares with a planet, so moving either one can change or remove the parent. An id that
 * is not in the system leaves it untouched, except that switching the main world flag on still
 * clears the others.
 */
#include "core/systems/editing/OrbitEditing.h"

#include "EditorFixtures.h"
#include "core/model/StarSystem.h"
#include "core/model/SystemEditing.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::body;
using test::letter;
using test::orbit;
using test::star;

class OrbitEditingTest : public test::SystemsTest {};

// Letters the stars by position, A for the first, B for the second, replacing any name they had.
// World ids and the order of the worlds stay as given, so a test can keep its own copy of a world
// and find the one in the system by the copy's id.
StarSystem systemOf(std::vector<Star> stars) {
    StarSystem system;
    system.id = Uuid::random();
    system.stars = std::move(stars);
    for (std::size_t i = 0; i < system.stars.size(); ++i)
        system.stars[i].name = std::string(1, static_cast<char>('A' + i));
    return system;
}

// The id must belong to a world in the system. The reference points into the star's own list, so
// the tests call this again after an edit that may move worlds.
const WorldData& worldOf(const StarSystem& system, const Uuid& id) {
    auto index = system.indexOfWorld(id);
    EXPECT_TRUE(index);
    return system.stars[index->star].worlds[index->world];
}

// Joins the letters in the order given, so one string comparison checks both which orbits are
// offered and their order.
std::string letters(const std::vector<PlanetOrbits>& orbits) {
    std::string text;
    for (PlanetOrbits o : orbits)
        text += toString(o);
    return text;
}

// Keeps the order of the choices, so a comparison checks the sorting too.
std::vector<std::string> labels(const std::vector<WorldChoice>& choices) {
    std::vector<std::string> list;
    for (const auto& c : choices)
        list.push_back(c.label);
    return list;
}

TEST_F(OrbitEditingTest, OrbitsChoicesAreTheOtherPlanetsOfTheSameStar) {
    WorldData home = body("Home", 3);
    // The worlds are listed out of orbit order on purpose, to show that the choices get sorted.
    StarSystem system = systemOf({star({body("Outer", 8), home, body("Moon", 3, 'A'), body("Inner", 1),
                                        body("Belt", 5, '0', WorldType::planetoidBelt)}),
                                  star({body("Elsewhere", 2)})});
    const OrbitEditorState state = orbitEditorState(system, home.id);
    EXPECT_TRUE(state.found);
    // Sorted by orbit: 1, 5, 8. A planetoid belt can be a parent; the world itself, the moon and
    // the planet of the other star are left out.
    EXPECT_EQ(labels(state.parentChoices), (std::vector<std::string>{"Inner", "Belt", "Outer"}));
    EXPECT_EQ(state.parent, std::nullopt);  // "The star directly"
    EXPECT_FALSE(state.satellite);
    EXPECT_TRUE(state.showsStarRow);
    // Both stars have the fixture's default class, so their labels are equal and only the position
    // in the list tells them apart.
    EXPECT_EQ(state.starChoices, (std::vector<std::string>{"G2-V", "G2-V"}));

    // Moon is third in the list above. It shares sun orbit 3 with Home, which makes Home its
    // parent.
    const Uuid moon = system.stars[0].worlds[2].id;
    EXPECT_EQ(orbitEditorState(system, moon).parent, home.id);
}

TEST_F(OrbitEditingTest, ChoosingAPlanetMakesTheWorldItsSatelliteAtTheFirstFreeLetter) {
    struct Case {
        const char* name;
        std::string taken;  // letters already used around the parent
        char expected;
    };
    // With all 26 letters taken the move still goes through, and the mover shares A with the moon
    // already there.
    for (const Case& c : {Case{"no satellites yet", "", 'A'}, Case{"A to D taken", "ABCD", 'E'},
                          Case{"every letter taken", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 'A'}}) {
        SCOPED_TRACE(c.name);
        WorldData parent = body("Parent", 6);
        WorldData mover = body("Mover", 2);
        std::vector<WorldData> worlds{parent, mover};
        for (char l : c.taken)
            worlds.push_back(body(std::string("Moon ") + l, 6, l));
        StarSystem system = systemOf({star(worlds)});
        setParentWorld(system, mover.id, parent.id);
        const WorldData& moved = worldOf(system, mover.id);
        // The mover leaves orbit 2 for the parent's sun orbit; without that it would not be read
        // as this planet's satellite.
        EXPECT_EQ(moved.sunOrbit, orbit(6));
        EXPECT_EQ(moved.satelliteOrbit, letter(c.expected));
        EXPECT_TRUE(orbitEditorState(system, mover.id).satellite);
        EXPECT_EQ(moved.hzOffset, 3);  // orbit 6 against a G V star's orbit 3
    }
}

TEST_F(OrbitEditingTest, TheStarDirectlyTakesTheLowestFreeOrbitOrKeepsItsOwn) {
    WorldData moon = body("Moon", 4, 'B');
    // Orbits 0, 1 and 4 have planets, so the lowest free one is 2, not the 5 that follows the last
    // planet.
    StarSystem system = systemOf({star({body("Zero", 0), body("One", 1), body("Four", 4), moon})});
    setParentWorld(system, moon.id, std::nullopt);
    EXPECT_EQ(worldOf(system, moon.id).sunOrbit, orbit(2));
    EXPECT_EQ(worldOf(system, moon.id).satelliteOrbit, PlanetOrbits::planetOrbit0);

    std::vector<WorldData> full;
    // Fills orbits 0 to 20, so that no free orbit is left to find.
    for (int o = 0; o <= 20; ++o)
        full.push_back(body("P" + std::to_string(o), o));
    WorldData crowded = body("Crowded", 9, 'A');
    full.push_back(crowded);
    StarSystem packed = systemOf({star(full)});
    setParentWorld(packed, crowded.id, Uuid::random());  // a parent that has gone counts as the star
    // With nothing free the world keeps orbit 9, now beside the planet P9, and only its satellite
    // letter is dropped.
    EXPECT_EQ(worldOf(packed, crowded.id).sunOrbit, orbit(9));
    EXPECT_EQ(worldOf(packed, crowded.id).satelliteOrbit, PlanetOrbits::planetOrbit0);
}

TEST_F(OrbitEditingTest, SatelliteOrbitChoicesAreTheFreeLettersAndTheWorldsOwn) {
    WorldData moonC = body("C", 5, 'C');
    StarSystem system = systemOf({star(
        {body("Planet", 5), body("A", 5, 'A'), moonC, body("D", 5, 'D'), body("Other orbit", 6, 'B')})});
    // A and D are held by other moons of this planet. C is the world's own and stays on offer, and
    // B is free because the moon that uses it circles orbit 6.
    EXPECT_EQ(letters(satelliteOrbitChoices(system, moonC.id)), "BCEFGHIJKLMNOPQRSTUVWXYZ");

    setSatelliteOrbit(system, moonC.id, letter('E'));
    EXPECT_EQ(worldOf(system, moonC.id).satelliteOrbit, letter('E'));
    EXPECT_EQ(worldOf(system, moonC.id).sunOrbit, orbit(5));

    // The sun orbit picker may put two planets on one orbit; the satellites show the first.
    WorldData other = body("Other", 7);
    WorldData first = body("First", 5);
    StarSystem shared = systemOf({star({first, other, body("Sat", 5, 'A')})});
    setSunOrbit(shared, other.id, orbit(5));
    EXPECT_EQ(orbitEditorState(shared, shared.stars[0].worlds[2].id).parent, first.id);
}

TEST_F(OrbitEditingTest, MainWorldFlagIsExclusiveWhenSwitchedOn) {
    WorldData home = body("Home", 3);
    home.mainWorld = true;
    WorldData far = body("Far", 2);
    // The two worlds belong to different stars, so the flag has to be exclusive across the whole
    // system, not just within one star.
    StarSystem system = systemOf({star({home}), star({far})});
    setMainWorld(system, far.id, true);
    EXPECT_FALSE(worldOf(system, home.id).mainWorld);
    EXPECT_TRUE(worldOf(system, far.id).mainWorld);
    // Switching the flag off does not hand it back to Home: the system is left with no main world.
    setMainWorld(system, far.id, false);
    EXPECT_EQ(system.mainWorld(), std::nullopt);

    // Flags Home again first, so that the next call has a flag to clear.
    setMainWorld(system, home.id, true);
    setMainWorld(system, Uuid::random(), true);  // a world that has gone: every flag clears
    EXPECT_EQ(system.mainWorld(), std::nullopt);
}

TEST_F(OrbitEditingTest, MovingToAnotherStarLeavesTheSatellitesBehind) {
    WorldData planet = body("Planet", 3);
    WorldData moon = body("Moon", 3, 'A');
    // A K V star has its habitable zone at orbit 2.
    StarSystem system = systemOf({star({planet, moon}), star({body("Resident", 1)}, SpectralType::K)});
    // The last argument is the index of the target star, counted from 0.
    orv::moveWorldToStar(system, planet.id, 1);
    EXPECT_EQ(system.indexOfWorld(planet.id)->star, 1u);
    // The moved world goes to the end of the new star's list, after Resident.
    EXPECT_EQ(system.stars[1].worlds.back().id, planet.id);
    // The sun orbit stays 3 but the offset is worked out anew for the new star: 3 - 2 = 1.
    EXPECT_EQ(worldOf(system, planet.id).hzOffset, 1);
    EXPECT_EQ(worldOf(system, planet.id).sunOrbit, orbit(3));
    // The moon stays, and now orbits the star directly as far as the editor can tell.
    const OrbitEditorState moonState = orbitEditorState(system, moon.id);
    EXPECT_EQ(moonState.starIndex, 0);
    // The moon keeps its letter, so it still counts as a satellite, but no planet is left on orbit
    // 3 of its star to be the parent.
    EXPECT_TRUE(moonState.satellite);
    EXPECT_EQ(moonState.parent, std::nullopt);
}

TEST_F(OrbitEditingTest, ChangingTheTypeKeepsTheDerivedFields) {
    WorldData planet = body("Planet", 3);
    // Gives the world a trade class of its own, so that a type change which derived the fields
    // again would show up below.
    planet.tradeClasses = {TradeClass::researchStation};
    planet.hzOffset = 0;
    StarSystem system = systemOf({star({planet})});
    setWorldType(system, planet.id, WorldType::largeGasGiant);
    const WorldData& changed = worldOf(system, planet.id);
    EXPECT_EQ(changed.type, WorldType::largeGasGiant);
    EXPECT_EQ(changed.tradeClasses, planet.tradeClasses);
    EXPECT_EQ(changed.hzOffset, planet.hzOffset);
    EXPECT_EQ(changed.uwp, planet.uwp);
    EXPECT_EQ(changed.name, planet.name);
}

TEST_F(OrbitEditingTest, AWorldThatHasGoneReadsAsTheFallbacksAndIsNeverWritten) {
    StarSystem system = systemOf({star({body("Only", 2)})});
    // A full copy, so the comparison at the end covers the whole system and not just the fields
    // the setters aim at.
    const StarSystem before = system;
    const Uuid gone = Uuid::random();
    // The state for a missing world is still filled in, with fixed defaults and empty choice
    // lists.
    const OrbitEditorState state = orbitEditorState(system, gone);
    EXPECT_FALSE(state.found);
    EXPECT_FALSE(state.mainWorld);
    EXPECT_EQ(state.starIndex, 0);
    EXPECT_EQ(state.parent, std::nullopt);
    EXPECT_TRUE(state.parentChoices.empty());
    EXPECT_EQ(state.sunOrbit, orbit(0));
    EXPECT_EQ(state.satelliteOrbit, letter('A'));
    EXPECT_TRUE(state.satelliteOrbitChoices.empty());
    EXPECT_EQ(state.type, WorldType::planet);
    EXPECT_FALSE(state.showsStarRow);

    setParentWorld(system, gone, std::nullopt);
    setSunOrbit(system, gone, orbit(5));
    setSatelliteOrbit(system, gone, letter('B'));
    setWorldType(system, gone, WorldType::iceGiant);
    // Called with false because true would clear every flag even for a missing world, as the main
    // world test shows.
    setMainWorld(system, gone, false);
    // Star 0 exists, so it is the missing world alone that stops this move.
    orv::moveWorldToStar(system, gone, 0);
    EXPECT_EQ(system, before);
}

}  // namespace
}  // namespace orv
