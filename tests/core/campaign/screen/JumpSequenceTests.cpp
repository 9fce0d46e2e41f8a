/*
 * Follows a ship through a jump: flying out to 100 diameters, departing, spending time in
 * jumpspace and arriving. Each step changes the Campaign passed to it and returns the text to
 * show, and most of them can also add a travel note. Departing burns fuel, clears the place and
 * stores a description of where the ship left from. The jump-time note reads that description and
 * arriving clears it, so the order of the steps matters. The destination is passed in separately
 * because the campaign has no place of its own while in jumpspace.
 */
#include "core/campaign/Campaign.h"
#include "core/campaign/screen/JumpSequence.h"
#include "core/model/Star.h"
#include "core/travel/TravelGeometry.h"
#include "core/util/TextServices.h"

#include "ShipFuelFixtures.h"
#include "TravelFixtures.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::alpha;

UniverseDate dayOf(std::int64_t year, std::int64_t day, std::int64_t hour, std::int64_t minute) {
    UniverseDate d;
    d.year = year;
    d.day = day;
    d.hour = hour;
    d.minute = minute;
    return d;
}

// Sets just the campaign code and number, which is enough for testing how the next number is
// chosen.
CampaignNote numbered(std::int64_t n) {
    CampaignNote note;
    note.campaignCode = "TST";
    note.number = n;
    return note;
}

// The trailing 0 is the star index, so places are on the system's first star unless a test changes
// it.
CampaignPlace at(const HexData& hex, std::optional<Orbits> orbit, std::optional<PlanetOrbits> satellite = {}) {
    return CampaignPlace{hex, orbit, satellite, 0};
}

struct JumpSequence : ::testing::Test {
    void SetUp() override {
        TextServices::setLocale("en_US");
        // Travel notes copy this code and the date from the campaign, so both are fixed for the
        // expected notes.
        campaign.code = "TST";
        campaign.date = dayOf(1105, 1, 12, 0);
    }
    Campaign campaign;
    ShipDesign ship = test::fuelShip(10, 4);  // a quarter ton of plant fuel a week
};

TEST_F(JumpSequence, HundredDiameterTime) {
    const HexData hex = alpha();
    const CampaignPlace home = at(hex, Orbits::starOrbit7);
    // The times below rest on this distance in kilometres. Accelerating halfway and braking for
    // the rest takes 2 * sqrt(distance / acceleration): at 9.81 m/s² that is 2 *
    // sqrt(1,287,475,200 / 9.81), about 22,912 seconds. If the fixture's distance were off, every
    // row would fail, so the test stops here first.
    ASSERT_NEAR(TravelGeometry::worldClearance(hex, hex.starSystem.stars[0].worlds[0]), 1'287'475.2, 0.1);

    struct Row {
        std::int64_t thrust;  // 0: no ship
        double seconds;
        std::int64_t minutes;
        const char* label;
        const char* message;
    };
    // Thrust 2 divides the time by the square root of 2, giving 16,201.3 seconds. No ship at all
    // counts as thrust 1, so the last two rows agree. Minutes are rounded before they are split:
    // 22,912.1 / 60 = 381.9 becomes 382, or 6h 22m.
    const Row rows[] = {
        {2, 16'201.3, 270, "100D (4h 30m)", "100D maneuver complete. Time advanced by 4h30m."},
        {1, 22'912.1, 382, "100D (6h 22m)", "100D maneuver complete. Time advanced by 6h22m."},
        {0, 22'912.1, 382, "100D (6h 22m)", "100D maneuver complete. Time advanced by 6h22m."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.thrust);
        ShipDesign s = ship;
        s.manoeuvreDriveRating = row.thrust;
        const double seconds = hundredDiameterSeconds(home, TravelState::landed, row.thrust ? &s : nullptr);
        EXPECT_NEAR(seconds, row.seconds, 0.05);
        EXPECT_EQ(hundredDiameterMinutes(seconds), row.minutes);
        EXPECT_EQ(hundredDiameterLabel(seconds), row.label);
        // Each row advances its own copy, so the fixture's date remains the starting point for all
        // of them.
        Campaign c = campaign;
        EXPECT_EQ(advanceHundredDiameterTime(c, seconds), row.message);
        EXPECT_EQ(c.date, campaign.date.addingMinutes(row.minutes));
    }
    // 90 seconds is 1.5 minutes and goes up to 2, while 89.9 falls just short and gives 1.
    EXPECT_EQ(hundredDiameterMinutes(90), 2);  // halves away from zero
    EXPECT_EQ(hundredDiameterMinutes(89.9), 1);

    // Nothing to fly: jumpspace, no hex, no manoeuvre drive.
    ShipDesign drifting = ship;
    // A ship with a drive rating of 0 cannot fly and gets 0 seconds, unlike a null ship, which is
    // timed at thrust 1.
    drifting.manoeuvreDriveRating = 0;
    EXPECT_EQ(hundredDiameterSeconds(home, TravelState::hyperspace, &ship), 0);
    EXPECT_EQ(hundredDiameterSeconds(CampaignPlace{}, TravelState::landed, &ship), 0);
    EXPECT_EQ(hundredDiameterSeconds(home, TravelState::landed, &drifting), 0);
    EXPECT_EQ(hundredDiameterLabel(0), "100D (\u2014)");
    Campaign c = campaign;
    // Zero seconds yields no message and leaves the date alone, matching the dash shown in the
    // label.
    EXPECT_FALSE(advanceHundredDiameterTime(c, 0));
    EXPECT_EQ(c.date, campaign.date);
    // The system without an orbit flies from its departure body.
    EXPECT_NEAR(hundredDiameterSeconds(at(hex, std::nullopt), TravelState::orbit, nullptr), 22'912.1, 0.05);
}

TEST_F(JumpSequence, LocationDescriptions) {
    const HexData hex = alpha();
    // A copy with the system name removed, to reach the fallback wording.
    HexData unnamed = hex;
    unnamed.starSystem.name.clear();
    EXPECT_EQ(locationDescription(CampaignPlace{}), "an unspecified location");
    EXPECT_EQ(locationDescription(at(hex, std::nullopt)), "Alpha");
    EXPECT_EQ(locationDescription(at(unnamed, std::nullopt)), "Unnamed System");
    // The main world is shown by the system's name and its orbit in angle brackets. Another body
    // is added under its own name with the orbit in round brackets.
    EXPECT_EQ(locationDescription(at(hex, Orbits::starOrbit7)), "Alpha <7>");
    EXPECT_EQ(locationDescription(at(hex, Orbits::starOrbit5)), "Alpha \u2013 Beta (5)");
    // An orbit where no body is found still names the system and reads "Unknown" instead of
    // failing.
    EXPECT_EQ(locationDescription(at(hex, Orbits::starOrbit9)), "Alpha \u2013 Unknown");
    EXPECT_EQ(locationDescription(at(hex, Orbits::starOrbit5, PlanetOrbits::planetOrbitB)),
              "Alpha - Beta (5) \u2013 Luna (B)");
    CampaignPlace otherStar = at(hex, Orbits::starOrbit7);
    // The orbit is the main world's, but it is looked up under the chosen star, so the same orbit
    // at star index 4 finds nothing.
    otherStar.starIndex = 4;
    EXPECT_EQ(locationDescription(otherStar), "Alpha \u2013 Unknown");
}

TEST_F(JumpSequence, TravelNotesNumberAboveTheHighest) {
    addTravelNote(campaign, "First", "One");
    // The first note in an empty campaign gets number 1. The assertion guards the indexing that
    // follows.
    ASSERT_EQ(campaign.notes.size(), 1u);
    EXPECT_EQ(campaign.notes[0].number, 1);
    for (std::int64_t n : {2, 7})
        campaign.notes.push_back(numbered(n));
    // Added after 7 so that the highest number is neither the last one nor the count. Taking the
    // last plus one would give 4 and the count plus one would give 5, but the right answer is 8.
    campaign.notes.push_back(numbered(3));
    campaign.date = dayOf(1105, 9, 8, 5);
    addTravelNote(campaign, "Title", "Content");
    // New notes go to the end of the list, so the last one is the note just added.
    const CampaignNote& note = campaign.notes[campaign.notes.size() - 1];
    EXPECT_EQ(note.number, 8);
    EXPECT_EQ(note.date, campaign.date);
    EXPECT_EQ(note.campaignCode, "TST");
    EXPECT_FALSE(note.showOnCalendar);
    EXPECT_FALSE(note.fileLink);
    EXPECT_EQ(note.content, "Content");
}

TEST_F(JumpSequence, ADepartureWithFuelAndAnArrival) {
    const HexData hex = alpha();
    campaign.hex = hex;
    campaign.orbit = Orbits::starOrbit7;
    campaign.manifest.refinedFuelTons = 41;

    // The place is read from the campaign before depart() runs, since departing clears it. Of the
    // 41 tons, 40 go to the jump and 0.25 to the week, leaving 0.75.
    const auto departed = depart(campaign, placeOf(campaign), &ship, 2);
    EXPECT_EQ(departed, (std::vector<std::string>{
                            "Departed Alpha <7>, entering jumpspace.",
                            "Departed Alpha <7>, entering jumpspace. Used 40 refined tons for the jump",
                            "Departed Alpha <7>, entering jumpspace. Used 40 refined tons for the jump and 0.25 refined "
                            "tons for a week of power plant operation."}));
    EXPECT_DOUBLE_EQ(campaign.manifest.refinedFuelTons, 0.75);
    // Kept as text because the place itself is gone by now. The jump-time note uses it to say
    // where the ship came from.
    EXPECT_EQ(campaign.departureLocationDescription, "Alpha <7>");
    EXPECT_EQ(campaign.travelState, TravelState::hyperspace);
    EXPECT_FALSE(campaign.hex);  // jumpspace clears the place
    ASSERT_EQ(campaign.notes.size(), 1u);
    EXPECT_EQ(campaign.notes[0].title, "Leave Alpha <7>");
    EXPECT_EQ(campaign.notes[0].content, "Leaving Alpha <7> (main world) on 12:00-001-1105.");

    // Arrive straight away: the note at the departure date, the description cleared.
    const CampaignPlace beta = at(hex, Orbits::starOrbit5);
    // Arriving puts the ship in transit with 0 hours to go, and the stored departure text is
    // dropped so it cannot leak into a later jump's note.
    EXPECT_EQ(arrive(campaign, beta), "Arrived at Alpha \u2013 Beta (5).");
    EXPECT_EQ(campaign.travelState, TravelState::transit);
    EXPECT_EQ(campaign.hoursToLocation, 0);
    EXPECT_FALSE(campaign.departureLocationDescription);
    ASSERT_EQ(campaign.notes.size(), 2u);
    EXPECT_EQ(campaign.notes[1].title, "Arrive at Alpha \u2013 Beta (5)");
    EXPECT_EQ(campaign.notes[1].content, "Arrive at Alpha \u2013 Beta (5) on 12:00-001-1105.");
    EXPECT_EQ(campaign.notes[1].date, campaign.notes[0].date);
}

TEST_F(JumpSequence, DepartingShortOfFuelOrWithoutAShip) {
    campaign.manifest.refinedFuelTons = 25;
    const auto shortOf = depart(campaign, CampaignPlace{}, &ship, 2);
    // Four stages: the departure, the fuel used, the same sentence closed with a full stop, and
    // the shortage added. All 25 tons went to the 40-ton jump, so nothing was left for the week.
    // The shortage does not stop the departure.
    ASSERT_EQ(shortOf.size(), 4u);
    EXPECT_EQ(shortOf[2], "Departed an unspecified location, entering jumpspace. Used 25 refined tons for the jump.");
    EXPECT_EQ(shortOf[3], shortOf[2] + " The ship has arrived without enough fuel for a week of power plant operation.");
    EXPECT_EQ(campaign.travelState, TravelState::hyperspace);

    Campaign bare;
    bare.manifest.refinedFuelTons = 25;
    // Without a ship no fuel is counted, so there is one message and the 25 tons stay, but the
    // note and the departure description are written all the same.
    EXPECT_EQ(depart(bare, CampaignPlace{}, nullptr, 2),
              (std::vector<std::string>{"Departed an unspecified location, entering jumpspace."}));
    EXPECT_EQ(bare.manifest.refinedFuelTons, 25);
    EXPECT_EQ(bare.notes.size(), 1u);
    EXPECT_EQ(bare.departureLocationDescription, "an unspecified location");
}

TEST_F(JumpSequence, RollingAndAddingJumpTime) {
    EXPECT_EQ(jumpRollMessage(21), "Rolled 21 for jump duration (148 + 21 hours).");
    EXPECT_EQ(addJumpTimeLabel(21), "Add Jump Time (169h)");
    // Typed rolls are held between 6 and 36: 50 drops to 36, 2 and 0 rise to 6, and 21 passes
    // through.
    for (auto [typed, kept] : {std::pair{50, 36}, {2, 6}, {0, 6}, {21, 21}})
        EXPECT_EQ(clampJumpRoll(typed), kept);

    const HexData hex = alpha();
    campaign.departureLocationDescription = "Alpha <7>";
    const CampaignPlace beta = at(hex, Orbits::starOrbit5);
    // A jump lasts 148 hours plus the roll: 148 + 21 = 169 hours, or 7 days and 1 hour. From noon
    // on day 1 that ends at 13:00 on day 8.
    EXPECT_EQ(addJumpTime(campaign, beta, 21, true), "Jumped to Alpha \u2013 Beta (5). Time advanced by 7d1h.");
    EXPECT_EQ(campaign.date, dayOf(1105, 8, 13, 0));  // 10,140 minutes on
    ASSERT_EQ(campaign.notes.size(), 1u);
    EXPECT_EQ(campaign.notes[0].title, "Jumping to Alpha \u2013 Beta (5)");
    EXPECT_EQ(campaign.notes[0].content, "Jumping from Alpha <7> on 12:00-001-1105 \u2014 169 hours (148 + 21) in "
                                         "jumpspace, arriving 13:00-008-1105.");
    // The note is dated at the arrival, after the clock has moved, although its text also gives
    // the departure time.
    EXPECT_EQ(campaign.notes[0].date, campaign.date);

    // Again, after the roll fell back to 6, without a note and without a departure.
    campaign.departureLocationDescription.reset();
    // The last argument asks for a note. With false the 154 hours still pass, but the note count
    // stays at 1.
    EXPECT_EQ(addJumpTime(campaign, beta, 6, false), "Jumped to Alpha \u2013 Beta (5). Time advanced by 6d10h.");
    EXPECT_EQ(campaign.notes.size(), 1u);
    EXPECT_EQ(addJumpTime(campaign, beta, 36, true), "Jumped to Alpha \u2013 Beta (5). Time advanced by 7d16h.");
    // rfind with position 0 can match nowhere but at the start, so this checks the beginning of
    // the text. Without a stored departure the note says "an unspecified system", not the
    // "unspecified location" that locationDescription gives.
    EXPECT_EQ(campaign.notes[1].content.rfind("Jumping from an unspecified system on ", 0), 0u);
    const UniverseDate before = campaign.date;
    // A roll of 0 is refused here and not raised to 6 as clampJumpRoll would do, so neither the
    // date nor the result shows a jump.
    EXPECT_FALSE(addJumpTime(campaign, beta, 0, true));
    EXPECT_EQ(campaign.date, before);
}

}  // namespace
}  // namespace orv
