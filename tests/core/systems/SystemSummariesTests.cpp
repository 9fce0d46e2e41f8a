/*
 * Checks two summaries computed from a StarSystem alone, with no universe involved: the box on the
 * stars and the summary world, and the list of bodies with its population total. Small helpers
 * build stars and systems by value, and the tests compare the resulting labels, orbits and
 * climates with literal values, several of them through tables of cases. Most cases use a G2 V
 * primary, whose habitable zone at orbit 3 is the base for the expected orbits. The list tests
 * cover ordering, padding, star headers, the height of the list and totals too large for 64 bits.
 */
#include "core/systems/StarSystemSummary.h"
#include "core/systems/SystemWorldsSummary.h"

#include "SystemsFixtures.h"
#include "core/util/TextServices.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::world;

class SystemSummariesTest : public test::SystemsTest {};

// Left at its defaults this gives an unnamed primary: orbit P and no proper name. Each call draws
// a new id, but copies of one star share it.
Star star(SpectralType type, std::int64_t digit, LuminosityClass luminosity,
          Orbits orbit = Orbits::starOrbitP, std::optional<std::string> properName = std::nullopt) {
    Star s;
    s.id = Uuid::random();
    s.spectralType = type;
    s.temperature = digit;
    s.luminosity = luminosity;
    s.orbit = orbit;
    s.properName = std::move(properName);
    return s;
}

StarSystem systemOf(std::vector<Star> stars) {
    StarSystem system;
    system.stars = std::move(stars);
    return system;
}

TEST_F(SystemSummariesTest, StarsRowFollowsTheNumberOfStarsAndTheLineLength) {
    const Star g2 = star(SpectralType::G, 2, LuminosityClass::V);
    const Star m5 = star(SpectralType::M, 5, LuminosityClass::V, Orbits::starOrbit3);
    const Star named = star(SpectralType::G, 2, LuminosityClass::V, Orbits::starOrbitP, "Sol");
    // The label depends on the count: one star, B for two, T for three, and the plural for four or
    // more and also for none. A companion's text ends in its orbit, as in M5-V.o3.
    const struct {
        std::vector<Star> stars;
        const char* label;
        const char* line;
        std::optional<std::string> description;
    } cases[] = {
        {{g2}, "Star:", "G2-V", g2.description()},
        {{g2, m5}, "B:", "G2-V / M5-V.o3", "P: " + g2.description()},  // 14 characters
        {{named, m5}, "B:", "Sol (G2-V) / M5-V.o3", std::nullopt},     // longer: none
        {{g2, m5, m5}, "T:", "G2-V / M5-V.o3 / M5-V.o3", std::nullopt},
        {{g2, m5, m5, m5}, "Stars:", "G2-V / M5-V.o3 / M5-V.o3 / M5-V.o3", std::nullopt},
        {{}, "Stars:", "", std::nullopt},
    };
    // For a pair the primary's description appears only while the line is short. The table has it
    // at 14 characters and not at 20, so it does not fix where between them the limit lies.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const StarSystemSummary summary = starSystemSummary(systemOf(c.stars));
        EXPECT_EQ(summary.starsLabel, c.label);
        EXPECT_EQ(summary.starsLine, c.line);
        EXPECT_EQ(summary.starDescription, c.description);
    }
}

// A G V primary has its habitable zone at orbit 3.
TEST_F(SystemSummariesTest, OrbitAndClimateOfTheSummaryWorld) {
    // The orbit is 3 plus the offset, held within 0 to 20: -5 would give -2 and becomes 0, 30
    // would give 33 and becomes 20. The zone text keeps the raw offset, as in (HZ+30), and is
    // absent for offset 0.
    const struct {
        const char* what;
        std::int64_t offset, size, atmosphere, hydrographics;
        WorldType type;
        std::int64_t orbit;
        std::optional<std::string> zone;
        const char* climate;
    } cases[] = {
        {"one out", 1, 5, 2, 2, WorldType::planet, 4, "(HZ+1)", "Cold"},
        {"in the zone", 0, 5, 2, 2, WorldType::planet, 3, std::nullopt, "Temperate"},
        {"garden, one in", -1, 8, 6, 7, WorldType::planet, 2, "(HZ-1)", "Tropic"},
        {"wet garden, one in", -1, 8, 6, 9, WorldType::planet, 2, "(HZ-1)", "Hot"},
        {"garden, one out", 1, 8, 6, 7, WorldType::planet, 4, "(HZ+1)", "Tundra"},
        {"wet garden, one out", 1, 8, 6, 9, WorldType::planet, 4, "(HZ+1)", "Cold"},
        {"planet at orbit 1", -2, 8, 6, 7, WorldType::planet, 1, "(HZ-2)", "Twilight Zone"},
        {"far inside", -5, 8, 6, 7, WorldType::planet, 0, "(HZ-5)", "Twilight Zone"},
        {"belt at orbit 1", -2, 8, 6, 7, WorldType::planetoidBelt, 1, "(HZ-2)", "Hot"},
        {"far out", 30, 5, 2, 2, WorldType::planet, 20, "(HZ+30)", "Frozen"},
    };
    // For the garden world, size 8 with atmosphere 6, hydrographics 7 gives Tropic or Tundra one
    // orbit off the zone, while 9 gives plain Hot or Cold. Planets at orbit 0 or 1 are in twilight
    // whatever their offset, but a belt at orbit 1 is just Hot.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The world must be the flagged main world, since only then does its offset move the
        // orbit.
        WorldData w = test::mainWorld("W");
        w.hzOffset = c.offset;
        w.uwp.size = c.size;
        w.uwp.atmosphere = c.atmosphere;
        w.uwp.hydrographics = c.hydrographics;
        w.type = c.type;
        Star primary = star(SpectralType::G, 2, LuminosityClass::V);
        primary.worlds = {w};
        const StarSystemSummary summary = starSystemSummary(systemOf({primary}));
        EXPECT_EQ(summary.mainWorldOrbit, c.orbit);
        EXPECT_EQ(summary.habitableZone, c.zone);
        EXPECT_EQ(summary.climate, c.climate);
    }
}

TEST_F(SystemSummariesTest, WithoutAFlaggedMainWorldTheBoxDescribesTheFirstWorld) {
    WorldData first = world("First");
    // The offset still shows in the zone text although the orbit does not follow it, so the two
    // differ here: orbit 3 beside (HZ+2).
    first.hzOffset = 2;
    first.uwp.size = 0;
    first.prevalentRace = BuiltInRace::vargr;
    Star primary = star(SpectralType::G, 2, LuminosityClass::V);
    primary.worlds = {first};
    const StarSystemSummary summary = starSystemSummary(systemOf({primary}));
    EXPECT_EQ(summary.mainWorldOrbit, 3);  // the zone itself: only a flagged main world moves it
    EXPECT_EQ(summary.habitableZone, "(HZ+2)");
    // The type text follows from size 0, not from the world's name.
    EXPECT_EQ(summary.worldType, "Asteroid Belt");
    EXPECT_EQ(summary.race, "Vargr");

    // No world at all: a blank human planet; an M V star's zone at orbit 0 makes it twilight.
    const StarSystemSummary empty =
        starSystemSummary(systemOf({star(SpectralType::M, 2, LuminosityClass::V)}));
    EXPECT_EQ(empty.mainWorldOrbit, 0);
    EXPECT_EQ(empty.worldType, "Asteroid Belt");
    EXPECT_EQ(empty.race, "Human");
    EXPECT_EQ(empty.climate, "Twilight Zone");
    // The same blank planet around a G star sits in the zone at orbit 3 and is temperate, so the
    // twilight above comes from the M star's orbit 0.
    EXPECT_EQ(starSystemSummary(systemOf({star(SpectralType::G, 2, LuminosityClass::V)})).climate,
              "Temperate");
}

TEST_F(SystemSummariesTest, WorldsListOrdersBodiesAndPadsTheirProfiles) {
    WorldData five = world("");
    five.sunOrbit = Orbits::starOrbit5;
    WorldData b = world("Moon B");
    b.sunOrbit = Orbits::starOrbit2;
    b.satelliteOrbit = PlanetOrbits::planetOrbitB;
    // Population digit 7 with a multiplier counted as 1 is 10 million. Together with the 30
    // million of the moon below it makes the total of 40M.
    WorldData two = test::mainWorld("", 7);  // multiplier 0 counts as 1
    two.sunOrbit = Orbits::starOrbit2;
    two.tradeClasses = {TradeClass::agricultural, TradeClass::rich};
    // Named exactly like the placeholder for an unnamed body, and so shown without bold type, just
    // as the truly unnamed world at orbit 5.
    WorldData a = world("planet", 7);
    a.uwp.populationMultiplier = 3;
    a.sunOrbit = Orbits::starOrbit2;
    a.satelliteOrbit = PlanetOrbits::planetOrbitA;
    Star primary = star(SpectralType::G, 2, LuminosityClass::V);
    // Stored in mixed order. The list sorts by star orbit, puts the planet before its moons, and
    // orders the moons by letter.
    primary.worlds = {five, b, two, a};
    const SystemWorldsSummary summary = systemWorldsSummary(systemOf({primary}), false);

    EXPECT_EQ(summary.bodies, "4 bodies:");
    EXPECT_EQ(summary.population, "2 inhabited, total population: 40M");
    ASSERT_EQ(summary.sections.size(), 1u);
    EXPECT_EQ(summary.sections[0].header, std::nullopt);
    std::vector<std::string> orbits, names;
    std::vector<bool> bold;
    for (const auto& row : summary.sections[0].rows) {
        orbits.push_back(row.orbit);
        names.push_back(row.name);
        bold.push_back(row.boldName);
    }
    // A moon's row shows an arrow and its own letter in place of the star orbit it shares with its
    // planet.
    EXPECT_EQ(orbits, (std::vector<std::string>{"2", "\u21b3A", "\u21b3B", "5"}));
    // An unnamed main world is shown as MW and in bold; other unnamed bodies read planet.
    EXPECT_EQ(names, (std::vector<std::string>{"MW", "planet", "Moon B", "planet"}));
    EXPECT_EQ(bold, (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(summary.sections[0].rows[0].mainWorld);
    EXPECT_EQ(summary.sections[0].rows[1].population, "30M");
    // A body without inhabitants has no population text at all, and it is not counted among the
    // inhabited.
    EXPECT_EQ(summary.sections[0].rows[2].population, std::nullopt);
    // Every profile is padded to the widest, counted in characters (the em dash is one).
    for (const auto& row : summary.sections[0].rows)
        EXPECT_EQ(characterCount(row.profile), characterCount(summary.sections[0].rows[0].profile))
            << row.profile;
    // Each row takes 18 and the list 2 more, so four rows need 74. The argument is an upper limit,
    // which is why 50 comes back unchanged.
    EXPECT_EQ(summary.listHeight(900), 18 * 4 + 2);
    EXPECT_EQ(summary.listHeight(50), 50);

    const SystemWorldsSummary compact = systemWorldsSummary(systemOf({primary}), true);
    EXPECT_EQ(compact.population, "2 w/pop, T: 40M");
    EXPECT_EQ(compact.sections[0].rows[0].profile, "X800700-0 \u2014");
}

TEST_F(SystemSummariesTest, TheBodiesLineCountsOneBodyInTheSingular) {
    // The first element fixes the pair's type; the braced ones after it are converted to that
    // type.
    for (const auto& [count, line] : {std::pair{0, "0 bodies:"}, {1, "1 body:"}, {2, "2 bodies:"}}) {
        SCOPED_TRACE(count);
        Star primary = star(SpectralType::G, 2, LuminosityClass::V);
        for (int i = 0; i < count; ++i)
            primary.worlds.push_back(world("World"));
        EXPECT_EQ(systemWorldsSummary(systemOf({primary}), false).bodies, line);
        EXPECT_EQ(systemWorldsSummary(systemOf({primary}), true).bodies, line);  // the map's card
    }
}

TEST_F(SystemSummariesTest, StarHeadersOnlyWithCompanions) {
    Star primary = star(SpectralType::G, 2, LuminosityClass::V, Orbits::starOrbitP, "Sol");
    Star companion = star(SpectralType::M, 5, LuminosityClass::V, Orbits::starOrbit17);
    // A companion is enough to give both stars a header, even though neither has worlds. With a
    // single star the header is absent.
    const SystemWorldsSummary summary = systemWorldsSummary(systemOf({primary, companion}), false);
    ASSERT_EQ(summary.sections.size(), 2u);
    // A proper name comes first with the class in brackets after it; a star without one shows the
    // class alone, and a companion adds its orbit.
    EXPECT_EQ(summary.sections[0].header, "Primary \u2014 Sol (G2-V)");
    EXPECT_EQ(summary.sections[1].header, "Companion \u2014 M5-V.o17");
    EXPECT_TRUE(summary.sections[1].companion);
    EXPECT_EQ(summary.bodies, "0 bodies:");
    EXPECT_EQ(summary.population, "0 inhabited, total population: 0");
    // The two headers are counted like rows, 18 each, which gives 38 for a list that holds no
    // bodies.
    EXPECT_EQ(summary.listHeight(900), 18 * 2 + 2);
}

// Population digits go up to Z (33): the total saturates instead of overflowing.
TEST_F(SystemSummariesTest, PopulationTotalSaturates) {
    // Digit 33 with multiplier 9 means 9 * 10^33, far above the 64-bit maximum of about 9.2 *
    // 10^18, so this world's own figure has to be capped before any adding starts.
    WorldData huge = test::mainWorld("Huge", 33);
    huge.uwp.populationMultiplier = 9;
    // Another 10^18 on top of a total already at the maximum: the sum must stay there and not wrap
    // to a negative number.
    WorldData other = world("Other", 18);
    Star primary = star(SpectralType::G, 2, LuminosityClass::V);
    primary.worlds = {huge, other};
    const SystemWorldsSummary summary = systemWorldsSummary(systemOf({primary}), true);
    // The expected text is made by the formatter itself, so the test depends on the capped value
    // and not on how it is abbreviated.
    const std::string most = TextServices::formatCompact(static_cast<double>(INT64_MAX));
    EXPECT_EQ(summary.population, "2 w/pop, T: " + most);
    EXPECT_EQ(summary.sections[0].rows[0].population, most);
}

}  // namespace
}  // namespace orv
