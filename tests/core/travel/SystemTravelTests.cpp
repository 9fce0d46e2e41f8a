/*
 * Checks the travel times shown for one system: the way from each world out to its jump point, and
 * the transit between two bodies. SystemTravel combines the hex at some coordinates, the selected
 * campaign and an interplanetary transit. Distances become times per thrust, and pressing a time
 * moves the campaign's clock on. It reads universe and campaigns anew on each call, so one object
 * shows a moved date, a deselected campaign or a deleted hex without being rebuilt. Three hexes
 * with orbits chosen for easy arithmetic supply most of the cases.
 */
#include "core/travel/tools/SystemTravel.h"

#include "core/campaign/Gamemastering.h"
#include "core/travel/TravelTime.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/TextServices.h"
#include "support/TempFolder.h"
#include "TravelFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::body;
using testing::hexOf;
using testing::star;
using testing::TempFolder;

using O = Orbits;
using S = PlanetOrbits;

// Keys of the three fixture hexes. Tests that insert further systems use 4,4 and 5,5 to stay clear
// of them.
constexpr GalacticCoordinates kSingle{0, 0, 1, 1};
constexpr GalacticCoordinates kBinary{0, 0, 2, 2};
constexpr GalacticCoordinates kFar{0, 0, 3, 3};

constexpr double kSize8Km = 100 * 8 * 1'609.344;  // 1,287,475.2: a size-8 world's own limit

// One star named A: Regina (size 8) at orbit 3 inside the star's shadow, an unnamed planet at 4
// with moons at A and B, stored after them, and a belt at 5.
HexData singleHex() {
    return hexOf(kSingle, "Regina",
                 {star("A", O::starOrbitP,
                       {body("Regina", O::starOrbit3, S::planetOrbit0, 8), body("", O::starOrbit4, S::planetOrbitB, 1),
                        body("Moon", O::starOrbit4, S::planetOrbitA, 2), body("", O::starOrbit4, S::planetOrbit0, 8),
                        body("Belt", O::starOrbit5, S::planetOrbit0, 0, WorldType::asteroidBelt)})});
}

// An unnamed primary and, 10 AU out at orbit 7, an unnamed companion; a second companion holds
// only a belt. Orbits chosen for each case of two stars' bodies:
// Inner 1.0 AU and Near 1.0 AU: apart (10 − 1 − 1); Mid 5.2 and Cross 5.2: crossing (0);
// Inner 1.0 and Wide 19.6: one inside the other (18.6 − 10).
HexData binaryHex() {
    return hexOf(kBinary, "",
                 {star("", O::starOrbitP, {body("Mid", O::starOrbit6, S::planetOrbit0, 6), body("Inner", O::starOrbit3, S::planetOrbit0, 8)}),
                  star("", O::starOrbit7,
                       {body("Near", O::starOrbit3, S::planetOrbit0, 8), body("Cross", O::starOrbit6, S::planetOrbit0, 4),
                        body("Wide", O::starOrbit8, S::planetOrbit0, 3)}),
                  star("", O::starOrbit9, {body("Dust", O::starOrbit1, S::planetOrbit0, 0, WorldType::asteroidBelt)})});
}

// A size-8 world far enough out (2.8 AU) that no star's shadow reaches past its own limit.
HexData farHex() {
    return hexOf(kFar, "Far", {star("", O::starOrbitP, {body("Lonely", O::starOrbit5, S::planetOrbit0, 8)})});
}

// campaigns is declared last and therefore destroyed first, while the log and the folder it was
// given still exist.
struct SystemTravelTest : ::testing::Test {
    TempFolder appData;
    CapturedLog log;
    VelmariUniverse universe;
    std::unique_ptr<Gamemastering> campaigns;

    void SetUp() override {
        // The expected texts contain grouped digits such as 128,942,129 and decimal points, so the
        // locale is fixed before anything is formatted.
        TextServices::setLocale("en_US");
        universe.setData({singleHex(), binaryHex(), farHex()});
        Campaign campaign;
        campaign.code = "TRAV";
        campaign.date.day = 1;
        campaign.date.year = 1105;
        campaign.date.hour = 8;
        campaigns = std::make_unique<Gamemastering>(Uuid::random(), std::vector<Campaign>{campaign},
                                                    AppPaths{{}, appData.path()}, log);
        campaigns->setSelectedCampaignCode("TRAV");
    }
    // Choosing the default bodies is a separate step after construction. Tests that measure
    // another pair set the ids afterwards.
    SystemTravel shown(GalacticCoordinates at) {
        SystemTravel travel(universe, *campaigns, at);
        travel.transit().chooseDefaultBodies();
        return travel;
    }
    // The hex has to exist, since the lookup is dereferenced unchecked. The reference points into
    // the universe, so take what you need before changing its hexes.
    const WorldData& world(GalacticCoordinates at, std::size_t star, std::size_t index) {
        return universe.hexDataAt(at)->starSystem.stars[star].worlds[index];
    }
    // Needs a selected campaign, so it must not be called once a test has deselected it.
    std::string date() const { return timestampString(campaigns->selectedCampaign()->date); }
};

// Joins both texts of a row so that one comparison checks content, order and number of rows.
std::vector<std::string> rowTexts(const TravelTimeTable& table) {
    std::vector<std::string> texts;
    for (const TravelTimeRow& row : table.rows)
        texts.push_back(row.title + " | " + row.subtitle);
    return texts;
}

// Two limits compete: 100 diameters of the world itself, and the rest of the way out of the star's
// 100 diameters. The longer one governs. Regina at 1.0 AU has 278,540,000 − 149,597,870.7 =
// 128,942,129 km of shadow left, far beyond its own 1,287,475 km. Moons count at their planet's
// orbit, so planet and moons at 1.6 AU share 39,183,407 km whatever their size.
TEST_F(SystemTravelTest, JumpPointsOfOneStarClearTheShadowThatReachesFurthest) {
    SystemTravel travel = shown(kSingle);
    EXPECT_EQ(travel.subtitle(), "HEX 00-0101 \u00B7 08:00-001-1105 \u00B7 Travel times");
    ASSERT_TRUE(travel.hasBodiesWithDiameter());
    const std::vector<JumpPointGroup> groups = travel.jumpGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].heading, "");  // one star: no heading
    EXPECT_TRUE(groups[0].table.titleColumn);
    // Orbit order, planets before their moons; the belt has no surface to leave from.
    EXPECT_EQ(rowTexts(groups[0].table),
              (std::vector<std::string>{"3 \u00B7 Regina | 128,942,129 km \u00B7 clears A\u2019s 100 D",
                                        "4 \u00B7 Planet | 39,183,407 km \u00B7 clears A\u2019s 100 D",
                                        "\u21B3A \u00B7 Moon | 39,183,407 km \u00B7 clears A\u2019s 100 D",
                                        "\u21B3B \u00B7 Planet | 39,183,407 km \u00B7 clears A\u2019s 100 D"}));
    const Star& a = universe.hexDataAt(kSingle)->starSystem.stars[0];
    const std::vector<JumpPointRow> rows = travel.jumpRows(a);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].clearance.governingStarID, a.id);
    EXPECT_EQ(rows[0].row.id, world(kSingle, 0, 0).id);
    EXPECT_DOUBLE_EQ(rows[0].row.distanceKm, 278'540'000 - 149'597'870.7);
    // The same figure the route planner's jump rules give.
    EXPECT_DOUBLE_EQ(rows[0].clearance.distanceKm,
                     TravelGeometry::jumpClearance(world(kSingle, 0, 0), a, universe.hexDataAt(kSingle)->starSystem.stars)
                         .distanceKm);

    // Out of every shadow the world's own 100 diameters govern, and name no star.
    SystemTravel far = shown(kFar);
    const std::vector<JumpPointGroup> farGroups = far.jumpGroups();
    ASSERT_EQ(farGroups.size(), 1u);
    EXPECT_EQ(rowTexts(farGroups[0].table), (std::vector<std::string>{"5 \u00B7 Lonely | 1,287,475 km"}));
    EXPECT_EQ(far.jumpRows(universe.hexDataAt(kFar)->starSystem.stars[0])[0].clearance.governingStarID, std::nullopt);
    const TravelTimeCell& oneG = farGroups[0].table.rows[0].cells[0];
    // Speeding up over the first half and braking over the second takes 2·√(d/a). Here that is
    // 2·√(1,287,475,200 m / 9.81) ≈ 22,912 s, or 381.9 minutes, which rounds to 382 and reads 6h
    // 22m.
    EXPECT_DOUBLE_EQ(oneG.seconds, 2 * std::sqrt(kSize8Km * 1000 / 9.81));
    EXPECT_EQ(travelTimeMinutes(oneG.seconds), 382);
    EXPECT_EQ(oneG.text, "6h 22m");
    EXPECT_TRUE(oneG.enabled);
}

// Letters follow the stored order of the stars and stand in for missing names. Inner still lies in
// its star's shadow, while Mid at 5.2 AU is outside it and needs just its own 6 × 160,934.4 =
// 965,606 km.
TEST_F(SystemTravelTest, SeveralStarsGroupTheirJumpPointsUnderHeadingsAndLeaveOutStarsWithoutSurfaces) {
    SystemTravel travel = shown(kBinary);
    EXPECT_EQ(travel.systemName(), "Unnamed System");
    const std::vector<JumpPointGroup> groups = travel.jumpGroups();
    ASSERT_EQ(groups.size(), 2u);  // the belt's star has no group
    EXPECT_EQ(groups[0].heading, "A \u00B7 G0-V");
    EXPECT_EQ(rowTexts(groups[0].table),
              (std::vector<std::string>{"3 \u00B7 Inner | 128,942,129 km \u00B7 clears A\u2019s 100 D",
                                        "6 \u00B7 Mid | 965,606 km"}));
    EXPECT_EQ(groups[1].heading, "B \u00B7 G0-V.o7");
    // The companion's bodies are measured from their own star, whose shadow governs.
    EXPECT_EQ(groups[1].table.rows[0].title + " | " + groups[1].table.rows[0].subtitle,
              "3 \u00B7 Near | 128,942,129 km \u00B7 clears B\u2019s 100 D");

    // The pickers: one section per star, the belt listed too.
    const std::vector<BodyPickerSection> sections = travel.transit().pickerSections();
    // Three sections against two groups: a belt can be a destination, but has no surface to leave
    // from. Indices of sections and groups therefore do not match once a star is left out.
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].entries[0].text, "A.3 \u00B7 Inner \u2014 1.0 AU");
    EXPECT_EQ(sections[2].heading, "C \u00B7 G0-V.o9");
    EXPECT_EQ(sections[2].entries[0].text, "C.1 \u00B7 Dust \u2014 0.4 AU");
}

// Around one star the distance is the difference of the orbits, 1.6 − 1.0 = 0.6 AU for orbits 3
// and 4. Near a planet it is counted in that planet's diameters, 4 × 12,874.752 = 51,499 km to
// moon A. Between two stars it is the smallest gap between the orbits, 19.6 − 10 − 1 = 8.6 AU from
// Inner to Wide, and 0 where they cross.
TEST_F(SystemTravelTest, TransitDistancesBetweenBodies) {
    struct Case {
        const char* name;
        GalacticCoordinates at;
        // Positions in the fixture's stored lists, so world 3 of the single star is the planet and
        // world 2 its moon at A.
        std::size_t fromStar, fromWorld, toStar, toWorld;
        double km;
        const char* line;
    };
    const double au = 149'597'870.7;
    const double planet = 8 * 1'609.344;  // the moons' planet's diameter
    const Case cases[] = {
        {"orbits 3 and 4", kSingle, 0, 0, 0, 3, 0.6 * au, "Distance Regina \u2192 planet = 89,758,722 km"},
        {"planet to moon A", kSingle, 0, 3, 0, 2, 4 * planet, "Distance planet \u2192 Moon = 51,499 km"},
        {"moons A and B", kSingle, 0, 2, 0, 1, 0.6 * planet, "Distance Moon \u2192 planet = 7,725 km"},
        {"the same body", kSingle, 0, 0, 0, 0, 0, "Distance Regina \u2192 Regina = 0 km"},
        {"a belt", kSingle, 0, 0, 0, 4, 1.8 * au, "Distance Regina \u2192 Belt = 269,276,167 km"},
        {"two stars apart", kBinary, 0, 1, 1, 0, 8 * au,
         "Distance A/3 \u00B7 Inner \u2192 B/3 \u00B7 Near = 1,196,782,966 km"},
        {"two stars, orbits crossing", kBinary, 0, 0, 1, 1, 0, "Distance A/6 \u00B7 Mid \u2192 B/6 \u00B7 Cross = 0 km"},
        {"two stars, one orbit inside the other", kBinary, 0, 1, 1, 2, 8.6 * au,
         "Distance A/3 \u00B7 Inner \u2192 B/8 \u00B7 Wide = 1,286,541,688 km"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemTravel travel = shown(c.at);
        travel.transit().setFromID(world(c.at, c.fromStar, c.fromWorld).id);
        travel.transit().setToID(world(c.at, c.toStar, c.toWorld).id);
        // The slack is one millimetre. Products such as 8.6 AU are rounded in floating point and
        // need not match to the last bit.
        EXPECT_NEAR(travel.transit().transitDistanceKm(), c.km, 1e-6);
        const InterplanetaryTravel::Results results = travel.transit().results();
        EXPECT_EQ(results.distanceLine, c.line);
        ASSERT_EQ(results.table.rows.size(), 1u);
        // A transit has a single row, so no title column is needed, unlike the jump tables.
        EXPECT_FALSE(results.table.titleColumn);
        const TravelTimeCell& oneG = results.table.rows[0].cells[0];
        // With no way to go, the cell shows a dash and cannot be pressed. This holds for the same
        // body chosen twice as well as for crossing orbits.
        EXPECT_EQ(oneG.enabled, c.km > 0);
        if (c.km <= 0) {
            EXPECT_EQ(oneG.text, "\u2014");
        }

        // The interplanetary calculator opened on the same hex and bodies agrees to the cell.
        InterplanetaryTravel calculator(universe, *campaigns, InterplanetaryTravelTarget{c.at, {}});
        calculator.setFromID(travel.transit().fromID());
        calculator.setToID(travel.transit().toID());
        const InterplanetaryTravel::Results other = calculator.results();
        EXPECT_EQ(other.distanceLine, results.distanceLine);
        EXPECT_EQ(other.table, results.table);
    }
}

// The two halves of the view are independent: a lone planet has a jump table but no transit, and
// two belts have a transit but no jump table.
TEST_F(SystemTravelTest, FewBodiesAndNoSurfaces) {
    // One body: From and To both name it, and no transit is offered.
    universe.insert(hexOf({0, 0, 4, 4}, "Solo", {star("", O::starOrbitP, {body("Rock", O::starOrbit3, S::planetOrbit0, 4)})}));
    SystemTravel solo = shown({0, 0, 4, 4});
    EXPECT_FALSE(solo.transit().hasEnoughBodies());
    EXPECT_EQ(solo.transit().fromID(), world({0, 0, 4, 4}, 0, 0).id);
    EXPECT_EQ(solo.transit().toID(), world({0, 0, 4, 4}, 0, 0).id);
    EXPECT_EQ(solo.jumpGroups().size(), 1u);

    // Belts only: two bodies to fly between, no surface to leave from.
    universe.insert(hexOf({0, 0, 5, 5}, "Dust",
                          {star("", O::starOrbitP,
                                {body("One", O::starOrbit3, S::planetOrbit0, 0, WorldType::asteroidBelt),
                                 body("Two", O::starOrbit5, S::planetOrbit0, 0, WorldType::planetoidBelt)})}));
    SystemTravel belts = shown({0, 0, 5, 5});
    EXPECT_TRUE(belts.transit().hasEnoughBodies());
    EXPECT_FALSE(belts.hasBodiesWithDiameter());
    EXPECT_TRUE(belts.jumpGroups().empty());

    // No coordinates, or a hex that went: nothing to show.
    EXPECT_EQ(SystemTravel(universe, *campaigns, std::nullopt).hex(), nullptr);
    // The object is made while the hex exists, and the hex is removed afterwards. hex() must then
    // return null, and the calls that depend on it must give empty results.
    SystemTravel gone = shown(kFar);
    universe.remove<HexData>(universe.hexDataAt(kFar)->id);
    EXPECT_EQ(gone.hex(), nullptr);
    EXPECT_TRUE(gone.jumpGroups().empty());
    EXPECT_FALSE(gone.hasBodiesWithDiameter());
}

TEST_F(SystemTravelTest, TheCustomThrustHeadsItsColumnAndANonPositiveOneIsNoTime) {
    SystemTravel travel = shown(kFar);
    // The custom thrust is the last column. The tables are requested again on each call, so a new
    // thrust shows up, and the pair holds copies because group ends with the lambda.
    const auto custom = [&] {
        const JumpPointGroup group = travel.jumpGroups().at(0);
        return std::pair{group.table.headings.back(), group.table.rows.at(0).cells.back()};
    };
    travel.transit().setCustomThrust(2.5);
    EXPECT_EQ(custom().first, "2.5G");
    // Thrust enters under the root: 2.5 G shortens the 1 G time by √2.5, from about 22,912 s to
    // 14,491 s.
    EXPECT_DOUBLE_EQ(custom().second.seconds, 2 * std::sqrt(kSize8Km * 1000 / (2.5 * 9.81)));
    travel.transit().setCustomThrust(20);  // typed beyond the stepper: taken as it is
    EXPECT_EQ(custom().first, "20G");
    EXPECT_EQ(custom().second.text, formatTravelTime(2 * std::sqrt(kSize8Km * 1000 / (20 * 9.81))));
    // The formula would divide by zero at 0 and take the root of a negative number at −1.5.
    // Neither may reach the cell, which shows a dash instead.
    for (double none : {0.0, -1.5}) {
        travel.transit().setCustomThrust(none);
        EXPECT_EQ(custom().second.text, "\u2014");
        EXPECT_FALSE(custom().second.enabled);
    }
}

TEST_F(SystemTravelTest, PressingAJumpTimeMovesTheCampaignOnAndWithoutOneNothingCanBePressed) {
    SystemTravel travel = shown(kFar);
    // The unrounded seconds of the cell, about 22,912, are passed on as they are. Turning them
    // into whole minutes is left to addTravelTime.
    const double oneG = travel.jumpGroups()[0].table.rows[0].cells[0].seconds;
    for (int press = 0; press < 3; ++press)
        EXPECT_TRUE(travel.addTravelTime(oneG));
    // 3 × 382 = 1,146 minutes are 19h 06m, which carries the clock past midnight into day 002.
    EXPECT_EQ(date(), "03:06-002-1105");  // 08:00 + 3 × 382 minutes
    EXPECT_EQ(travel.subtitle(), "HEX 00-0303 \u00B7 03:06-002-1105 \u00B7 Travel times");

    struct Case {
        double seconds;
        const char* after;
    };
    // Seconds round to the nearest minute, halves up: 89 s add 1, 90 s add 2 and 29 s add 0. The
    // cases build on each other, starting from 03:06, so their order matters.
    for (const Case& c : {Case{89, "03:07-002-1105"}, Case{90, "03:09-002-1105"}, Case{29, "03:09-002-1105"}}) {
        SCOPED_TRACE(c.seconds);
        // Removing the file first makes its presence afterwards proof that this very press wrote
        // it, even when the date did not move. Removing a file that is not there is no error.
        std::filesystem::remove(appData / Gamemastering::kCampaignsFile);
        EXPECT_TRUE(travel.addTravelTime(c.seconds));  // the sound plays even for 0 minutes
        EXPECT_EQ(date(), c.after);
        EXPECT_TRUE(std::filesystem::exists(appData / Gamemastering::kCampaignsFile));
    }

    // The same object notices the deselection: the clock drops out of the subtitle, the cell is
    // disabled with a hint, and addTravelTime returns false. Contrast the press for 0 minutes
    // above, which returns true.
    campaigns->setSelectedCampaignCode(std::nullopt);
    EXPECT_EQ(travel.subtitle(), "HEX 00-0303 \u00B7 Travel times");
    const TravelTimeCell cell = travel.jumpGroups()[0].table.rows[0].cells[0];
    EXPECT_FALSE(cell.enabled);
    EXPECT_EQ(cell.help, "Select a campaign to add this travel time");
    EXPECT_FALSE(travel.addTravelTime(oneG));
}

}  // namespace
}  // namespace orv
