/*
 * Works through the location part of the campaign screen on a made-up Regina system. A place
 * combines a hex, a star index, an orbit and a satellite; the choosing functions take one place
 * and return a new one with a message, and the labels, menus and current world are looked up from
 * it. The travel state then decides how a place is read, because in jumpspace it is a destination
 * and there is no current world. Outcomes reach the campaign only through writePlace and
 * writeTravelState.
 */
#include "core/campaign/Campaign.h"
#include "core/campaign/screen/CampaignPlace.h"
#include "core/campaign/screen/TravelStateChoice.h"
#include "core/model/Star.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The default satellite, planetOrbit0, marks the body as the planet itself and not a moon. Each
// call draws a new id, so worlds from two calls of regina() differ in id even where the names
// agree.
WorldData body(std::string name, Orbits orbit, PlanetOrbits satellite = PlanetOrbits::planetOrbit0,
               bool main = false, WorldType type = WorldType::planet) {
    WorldData world;
    world.id = Uuid::random();
    world.name = std::move(name);
    world.sunOrbit = orbit;
    world.satelliteOrbit = satellite;
    world.mainWorld = main;
    world.type = type;
    world.uwp.size = 7;
    return world;
}

// Regina: a primary with the main world as moon B of the planet at orbit 3 (which shares the
// orbit with it and its other moon), an unnamed gas giant at 5 and a belt at P; an empty second
// star; a third star with one world at 2.
HexData regina() {
    HexData hex;
    hex.id = Uuid::random();
    hex.starSystem.name = "Regina";
    // The bodies are not listed in orbit order: moon B stands before moon A, and P comes last. The
    // sorted orbits and satellites expected below therefore cannot come from list order.
    Star primary;
    primary.worlds = {body("Regina", Orbits::starOrbit3),
                      body("Ruie", Orbits::starOrbit3, PlanetOrbits::planetOrbitB, true),
                      body("", Orbits::starOrbit5, PlanetOrbits::planetOrbit0, false, WorldType::largeGasGiant),
                      body("Ring", Orbits::starOrbit3, PlanetOrbits::planetOrbitA),
                      body("Dust", Orbits::starOrbitP)};
    Star empty;
    empty.name = "B";
    Star companion;
    companion.name = "C";
    companion.orbit = Orbits::starOrbit9;
    companion.worlds = {body("Far", Orbits::starOrbit2)};
    hex.starSystem.stars = {primary, empty, companion};
    return hex;
}

TEST(CampaignPlace, OrbitsSatellitesAndTheirLabels) {
    const HexData hex = regina();
    // Orbit 3 appears once for its three bodies, and P sorts first, in line with the -1 its label
    // shows.
    EXPECT_EQ(orbitsOfStar(hex, 0), (std::vector<Orbits>{Orbits::starOrbitP, Orbits::starOrbit3, Orbits::starOrbit5}));
    // Star 1 exists but has no worlds, 3 is one past the last of the three stars, and -1 is below
    // the range. The three give an empty list alike.
    EXPECT_TRUE(orbitsOfStar(hex, 1).empty());
    EXPECT_TRUE(orbitsOfStar(hex, 3).empty());
    EXPECT_TRUE(orbitsOfStar(hex, -1).empty());
    EXPECT_EQ(satelliteOrbits(hex, Orbits::starOrbit3, 0),
              (std::vector<PlanetOrbits>{PlanetOrbits::planetOrbitA, PlanetOrbits::planetOrbitB}));
    EXPECT_TRUE(satelliteOrbits(hex, Orbits::starOrbit5, 0).empty());

    struct Row {
        Orbits orbit;
        std::int64_t star;
        std::string_view label;
    };
    // A world named like its system gets angle brackets, others get round ones, and an unnamed
    // world is called by its type. An orbit without a body and a star index out of range both give
    // "Unknown".
    const Row rows[] = {
        {Orbits::starOrbit3, 0, "Regina <3>"},  // named like its system; the orbit's first world names it
        {Orbits::starOrbit5, 0, "Large Gas Giant (5)"},
        {Orbits::starOrbitP, 0, "Dust (-1)"},
        {Orbits::starOrbit7, 0, "Unknown"},
        {Orbits::starOrbit2, 2, "Far (2)"},
        {Orbits::starOrbit2, 5, "Unknown"},
        {Orbits::starOrbit2, -1, "Unknown"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(planetLabel(hex, row.orbit, row.star), row.label);
    EXPECT_EQ(satelliteLabel(hex, Orbits::starOrbit3, 0, PlanetOrbits::planetOrbitB), "Ruie (B)");
    EXPECT_EQ(satelliteLabel(hex, Orbits::starOrbit3, 0, PlanetOrbits::planetOrbitC), "Unknown");

    HexData named = hex;
    // Index 3 is Ring, moon A of orbit 3. The rename is made on a copy, so hex keeps its names.
    named.starSystem.stars[0].worlds[3].name = "Regina";  // a moon named like its system: no brackets
    EXPECT_EQ(satelliteLabel(named, Orbits::starOrbit3, 0, PlanetOrbits::planetOrbitA), "Regina (A)");
}

TEST(CampaignPlace, WorldAtAnOrbitPrefersThePlanetItself) {
    const HexData hex = regina();
    EXPECT_EQ(worldAtOrbit(hex, Orbits::starOrbit3, std::nullopt, 0)->name, "Regina");
    EXPECT_EQ(worldAtOrbit(hex, Orbits::starOrbit3, PlanetOrbits::planetOrbitB, 0)->name, "Ruie");
    // A satellite that is asked for but absent gives null; the lookup does not fall back to the
    // planet.
    EXPECT_EQ(worldAtOrbit(hex, Orbits::starOrbit3, PlanetOrbits::planetOrbitC, 0), nullptr);
    EXPECT_EQ(worldAtOrbit(hex, Orbits::starOrbit7, std::nullopt, 0), nullptr);
    EXPECT_EQ(worldAtOrbit(hex, Orbits::starOrbit3, std::nullopt, 9), nullptr);

    // With no planet in the orbit, asking without a satellite gives the first moon listed there.
    HexData moonsOnly;
    Star star;
    star.worlds = {body("Moon A", Orbits::starOrbit4, PlanetOrbits::planetOrbitA),
                   body("Moon B", Orbits::starOrbit4, PlanetOrbits::planetOrbitB)};
    moonsOnly.starSystem.stars = {star};
    EXPECT_EQ(worldAtOrbit(moonsOnly, Orbits::starOrbit4, std::nullopt, 0)->name, "Moon A");
}

TEST(CampaignPlace, TheCurrentWorldNeedsAnOrbitABodyThereAndNoJump) {
    // Choosing the system lands on its main world, here moon B of orbit 3 at star 0, which is why
    // Ruie is found and not Regina.
    CampaignPlace place = systemChosen(regina(), TravelState::docked).place;
    const std::optional<LocatedWorld> at = currentLocationWorld(place, TravelState::docked);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->world->name, "Ruie");
    EXPECT_EQ(currentWorldSummary(place, TravelState::docked), place.hex->starSystem.worldSummaryLine(*at->world));
    // The place is still filled in here; the jump state alone hides the world.
    EXPECT_FALSE(currentLocationWorld(place, TravelState::hyperspace));
    EXPECT_FALSE(currentWorldSummary(place, TravelState::hyperspace));

    // Three ways to have no current world while docked: a hex without an orbit, an orbit with no
    // body in it, and no hex at all.
    place.orbit.reset();
    EXPECT_FALSE(currentLocationWorld(place, TravelState::docked));
    place.orbit = Orbits::starOrbit7;
    EXPECT_FALSE(currentLocationWorld(place, TravelState::docked));
    const CampaignPlace nowhere;
    EXPECT_FALSE(currentLocationWorld(nowhere, TravelState::docked));
}

TEST(CampaignPlace, ChoosingSystemPlanetAndSatellite) {
    const HexData hex = regina();
    const PlaceChoice system = systemChosen(hex, TravelState::orbit);
    EXPECT_EQ(system.place.orbit, Orbits::starOrbit3);
    EXPECT_EQ(system.place.satellite, PlanetOrbits::planetOrbitB);
    EXPECT_EQ(system.place.starIndex, 0);
    EXPECT_EQ(system.message, "Location set to Regina.");
    EXPECT_TRUE(showsPlanetPicker(system.place));
    EXPECT_TRUE(showsSatellitePicker(system.place));
    EXPECT_EQ(systemChosen(hex, TravelState::hyperspace).message, "Location (destination) set to Regina.");

    // Without a main world there is nothing to land on: the star index stays 0, and orbit and
    // satellite are unset. The planet picker still shows because the system has worlds, while the
    // satellite picker has no orbit to work from.
    HexData noMain = hex;
    for (Star& star : noMain.starSystem.stars)
        for (WorldData& world : star.worlds)
            world.mainWorld = false;
    noMain.starSystem.stars[0].worlds[3].mainWorld = false;
    const PlaceChoice bare = systemChosen(noMain, TravelState::orbit);
    EXPECT_FALSE(bare.place.orbit);
    EXPECT_FALSE(bare.place.satellite);
    EXPECT_EQ(bare.place.starIndex, 0);
    EXPECT_EQ(planetMenuTitle(bare.place), "no orbit selected");
    EXPECT_TRUE(showsPlanetPicker(bare.place));
    EXPECT_FALSE(showsSatellitePicker(bare.place));

    // Choosing an orbit drops the satellite. The starting place has moon B, which would mean
    // nothing at the companion's orbit 2, where Far is alone.
    const PlaceChoice companion = planetOrbitChosen(system.place, Orbits::starOrbit2, 2);
    EXPECT_EQ(companion.place.starIndex, 2);
    EXPECT_FALSE(companion.place.satellite);
    EXPECT_EQ(companion.message, "Location set to Far (2).");
    EXPECT_FALSE(showsSatellitePicker(companion.place));

    // Starts from system.place again, which the companion choice above left unchanged, as the
    // choosing functions return a new place.
    const PlaceChoice moon = satelliteChosen(planetOrbitChosen(system.place, Orbits::starOrbit3, 0).place,
                                             PlanetOrbits::planetOrbitA);
    EXPECT_EQ(moon.message, "Location set to Ring (A).");
    EXPECT_EQ(satelliteMenuTitle(moon.place), "Ring (A)");
    const PlaceChoice cleared = satelliteCleared(moon.place);
    EXPECT_FALSE(cleared.place.satellite);
    EXPECT_EQ(cleared.message, "Location set to on planet (no satellite).");
    EXPECT_EQ(satelliteMenuTitle(cleared.place), "On planet");

    EXPECT_EQ(systemMenuTitle(CampaignPlace{}), "Undefined");
    EXPECT_FALSE(showsPlanetPicker(CampaignPlace{}));
    HexData empty;
    // A chosen system whose only star has no worlds offers no planets, so the picker stays hidden.
    empty.starSystem.stars = {Star{}};
    EXPECT_FALSE(showsPlanetPicker(systemChosen(empty, TravelState::orbit).place));
}

TEST(CampaignPlace, PlanetMenuHasASectionPerStarWithWorlds) {
    const std::vector<PlanetMenuSection> sections = planetMenu(regina());
    ASSERT_EQ(sections.size(), 2u);  // the empty star has none
    // rfind with position 0 can match only at the very start, so this checks the prefix and leaves
    // the star's name open.
    EXPECT_EQ(sections[0].header.rfind("Primary \u2014 ", 0), 0u);
    EXPECT_EQ(sections[0].starIndex, 0);
    ASSERT_EQ(sections[0].items.size(), 3u);  // orbit 3 once, though three bodies share it
    EXPECT_EQ(sections[0].items[1].second, "Regina <3>");
    EXPECT_EQ(sections[1].header, "Companion \u2014 " + regina().starSystem.stars[2].displayName());
    // The second section belongs to star 2, as the empty star is skipped. A section's position
    // must not be used as a star index.
    EXPECT_EQ(sections[1].starIndex, 2);

    // With a single star there is nothing to tell apart, so the one section has no header.
    HexData single = regina();
    single.starSystem.stars.resize(1);
    const std::vector<PlanetMenuSection> one = planetMenu(single);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0].header.empty());
}

TEST(CampaignPlace, SummaryLineNamesDestinationInJumpspace) {
    EXPECT_EQ(locationSummaryText(TravelState::docked, "Spinward Marches 1910", true),
              "Current Location: Spinward Marches 1910 \u2014 Docked at Starport");
    EXPECT_EQ(locationSummaryText(TravelState::hyperspace, "Spinward Marches 1910", true),
              "Destination: Spinward Marches 1910 \u2014 In Jumpspace");
    // False as the last argument leaves the place name out, which is where the two blanks in a row
    // come from.
    EXPECT_EQ(locationSummaryText(TravelState::hyperspace, "ignored", false), "Destination:  \u2014 In Jumpspace");
}

TEST(TravelStateChoice, JumpClearsThePlaceAndLeavingItZeroesTheHours) {
    const CampaignPlace atRegina = systemChosen(regina(), TravelState::docked).place;
    const TravelStateOutcome jump = chooseTravelState(TravelState::docked, TravelState::hyperspace, atRegina, 12.5, false);
    EXPECT_EQ(jump.place, CampaignPlace{});
    EXPECT_EQ(jump.hoursToDestination, 12.5);  // kept
    EXPECT_EQ(jump.message, "Travel state set to In Jumpspace.");

    Campaign campaign;
    // The place is written first so that the jump has a hex, an orbit and a satellite to clear
    // from the campaign.
    writePlace(campaign, atRegina);
    writeTravelState(campaign, jump);
    EXPECT_EQ(campaign.travelState, TravelState::hyperspace);
    EXPECT_FALSE(campaign.hex);
    EXPECT_FALSE(campaign.orbit);
    EXPECT_FALSE(campaign.planetOrbit);
    EXPECT_EQ(campaign.starIndex, 0);
    EXPECT_EQ(campaign.hoursToLocation, 12.5);

    // Leaving jump sets the 40 hours to 0 and passes the given place through. The last argument,
    // true, holds back only the message.
    const TravelStateOutcome out = chooseTravelState(TravelState::hyperspace, TravelState::transit, atRegina, 40, true);
    EXPECT_EQ(out.hoursToDestination, 0);
    EXPECT_EQ(out.place, atRegina);
    EXPECT_FALSE(out.message);  // held back, yet written all the same
    writeTravelState(campaign, out);
    EXPECT_EQ(campaign.travelState, TravelState::transit);
    EXPECT_EQ(campaign.hoursToLocation, 0);

    // Neither state is the jump, so place and hours both come through unchanged.
    const TravelStateOutcome other = chooseTravelState(TravelState::orbit, TravelState::landed, atRegina, 3, false);
    EXPECT_EQ(other.hoursToDestination, 3);
    EXPECT_EQ(other.place, atRegina);

    // Joining the labels checks their wording and the order of the states at once.
    std::string segments;
    for (TravelState state : allTravelStates())
        segments += std::string(shortLabel(state)) + " ";
    EXPECT_EQ(segments, "LND STP ORB IST JMP ");
    // Negative hours are accepted; infinity and NaN are refused.
    EXPECT_TRUE(acceptsHoursToDestination(-4.5));
    EXPECT_FALSE(acceptsHoursToDestination(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(acceptsHoursToDestination(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace orv
