/*
 * Exercises the campaign controls against a live session: calendar browsing, clock steps, timed
 * ship actions, choice of place, jumpspace and berthing fees. open() puts one hex into the
 * universe and a copy of it into the campaign, then builds the controls on the session. Tests act
 * through the controls and read the result from the selected campaign, the universe record or the
 * written list. Many also compare latestSaveRequest() before and after, because an action should
 * save its data and its message in one write, and browsing should save nothing. Dice come from a
 * ScriptedRandom that lives just for the scope that needs it.
 */
#include "CampaignScreenFixture.h"

#include "core/campaign/screen/CampaignControls.h"
#include "core/model/Star.h"
#include "core/regions/editing/HexSystemsMenu.h"
#include "core/util/RandomSource.h"

#include <limits>

namespace orv::test {
namespace {

// The id is new on each call and the size is fixed. The defaults describe a planet that isn't the
// main world, so the moon has to pass its satellite orbit explicitly.
WorldData world(std::string name, Orbits orbit, Starport port, bool main = false,
                PlanetOrbits satellite = PlanetOrbits::planetOrbit0) {
    WorldData w;
    w.id = Uuid::random();
    w.name = std::move(name);
    w.sunOrbit = orbit;
    w.satelliteOrbit = satellite;
    w.mainWorld = main;
    w.uwp.size = 7;
    w.uwp.starport = port;
    return w;
}

// Regina: the main world with a B starport at orbit 3, a moon of it with an F spaceport, an A
// starport world at orbit 5.
HexData regina(std::string notes = {}) {
    HexData hex;
    // Each call makes a new id, so two calls give hexes that match by coordinates and not by id.
    hex.id = Uuid::random();
    hex.coordinates = {0, 0, 19, 10};
    hex.notes = std::move(notes);
    hex.starSystem.name = "Regina";
    Star star;
    // The moon shares orbit 3 with its planet and differs by its satellite orbit, so choosing
    // orbit 3 alone means the planet.
    star.worlds = {world("Regina", Orbits::starOrbit3, Starport::typeB, true),
                   world("Moon", Orbits::starOrbit3, Starport::typeF, false, PlanetOrbits::planetOrbitA),
                   world("Highport", Orbits::starOrbit5, Starport::typeA)};
    hex.starSystem.stars = {star};
    return hex;
}

// Adds the controls under test and a known star system to the shared screen fixture. Tests call
// open() first, and giveShip() where an action needs a ship.
struct CampaignControlsTest : CampaignScreenTest {
    std::unique_ptr<CampaignControls> controls;
    Uuid reginaID;

    // One campaign of the open universe, docked at Regina's main world, with `credits`.
    CampaignControls& open(std::int64_t credits = 10000, std::string notes = {}, std::vector<Campaign> more = {}) {
        HexData hex = regina(std::move(notes));
        // The id is kept so that the universe record can be looked up later, apart from the
        // campaign's own copy of the hex.
        reginaID = hex.id;
        universe().setData({hex});
        Campaign c = campaign("A", universe().id());
        c.commonCredits = credits;
        c.hex = hex;
        c.orbit = Orbits::starOrbit3;
        c.travelState = TravelState::docked;
        std::vector<Campaign> list{c};
        // Extra campaigns are put into the same universe, so a test can switch between them
        // without changing the open universe.
        for (Campaign& m : more) {
            m.universeID = universe().id();
            list.push_back(std::move(m));
        }
        useCampaigns(std::move(list));
        show();
        // The controls work on the session, so the campaigns are in place and the screen is shown
        // before they are built.
        controls = std::make_unique<CampaignControls>(*session);
        return *controls;
    }
    void TearDown() override {
        // The controls use the session, so they are released before the base fixture takes its
        // parts down.
        controls.reset();
        CampaignScreenTest::TearDown();
    }
    // Regina's notes in the universe ("missing" once the record is gone).
    std::string reginaNotes() {
        const HexData* record = universe().find<HexData>(reginaID);
        return record != nullptr ? record->notes : std::string("missing");
    }
    // Saves a design of thrust `thrust` and links the campaign to it.
    void giveShip(std::int64_t thrust, bool crane = false) {
        SavedShipDesign record;
        record.shipName = "Beowulf";
        record.design.manoeuvreDriveRating = thrust;
        record.design.hasCargoCrane = crane;
        const Uuid id = ships->save(record).id;
        session->chooseShip(id);
        // A gtest ASSERT needs a function that returns void, which is why the new ship's id is not
        // handed back.
        ASSERT_TRUE(session->cachedShip());
    }
};

TEST_F(CampaignControlsTest, BrowsingTheCalendarNeverMovesTheCampaign) {
    CampaignControls& c = open();
    campaigns->edit(selected().id, [](Campaign& x) {
        x.date.day = 30;  // month 2 of 1105
        // The marker matches the date, (30 - 1) / 28 = 1 month into the year, so any change caused
        // by browsing would show.
        x.maintenanceAccruedMonth = tradeMonthIndex(x.date);
    });
    const Campaign before = selected();
    // Taken after the setup edit, so that edit isn't counted as a write made by browsing.
    const auto writes = campaigns->latestSaveRequest();
    // From month 2 of 1105 the three steps lead to month 1, then month 13 of 1104, then month 12,
    // as a year has 13 months.
    c.stepBrowsedMonth(-1);
    c.stepBrowsedMonth(-1);  // month 13 of 1104
    c.stepBrowsedMonth(-1);
    EXPECT_EQ(c.browse(), (CalendarBrowse{12, 1104}));
    // The caption changes while the browsed month differs from the campaign's own month.
    EXPECT_EQ(c.monthCaption(), "Month displayed");
    EXPECT_EQ(selected().date, before.date);
    EXPECT_EQ(selected().maintenanceAccruedMonth, before.maintenanceAccruedMonth);
    EXPECT_EQ(campaigns->latestSaveRequest(), writes);
    c.showCampaignMonth();
    EXPECT_EQ(c.browse(), (CalendarBrowse{2, 1105}));
    EXPECT_EQ(c.monthCaption(), "Month");

    // A day chosen in the browsed year sets that year as well, and the grid follows the campaign.
    c.stepBrowsedMonth(-1);
    c.stepBrowsedMonth(-1);
    // Two steps back show month 13 of 1104, so the chosen day belongs to 1104 and the campaign's
    // year has to change with it.
    c.chooseGridDay(340);
    EXPECT_EQ(selected().date.year, 1104);
    EXPECT_EQ(selected().date.day, 340);
    EXPECT_EQ(selected().lastFeedback, "Day set to 340.");
    EXPECT_EQ(c.browse(), (CalendarBrowse{13, 1104}));
    EXPECT_EQ(campaigns->latestSaveRequest(), writes + 1);  // the day, the year and the message: one write
}

TEST_F(CampaignControlsTest, ClockActionsWriteTheDateAndTheirMessageOnce) {
    CampaignControls& c = open();
    // The fields are given in the order id, day, year, hour, minute. At 23:57 on day 365, rounding
    // up has to carry through the hour, the day and the year.
    campaigns->edit(selected().id, [](Campaign& x) { x.date = UniverseDate{x.date.id, 365, 1105, 23, 57}; });
    auto writes = campaigns->latestSaveRequest();
    c.roundClock();
    // The expected date has a random id, so this can pass only because the comparison ignores ids.
    EXPECT_EQ(selected().date, (UniverseDate{Uuid::random(), 1, 1106, 0, 0}));
    EXPECT_EQ(selected().lastFeedback, "Time rounded to 00:00-001-1106.");
    EXPECT_EQ(campaigns->latestSaveRequest(), ++writes);
    c.roundClock();  // on the ten minutes already: nothing at all
    EXPECT_EQ(campaigns->latestSaveRequest(), writes);

    // Stepping back from day 1 borrows from the year and gives day 365 of 1105.
    c.stepDay(-1);
    EXPECT_EQ(selected().date, (UniverseDate{Uuid::random(), 365, 1105, 0, 0}));
    EXPECT_EQ(selected().lastFeedback, "Day set to 365.");
    // 365 + 28 = 393, which is day 28 of the next year.
    c.step(ClockStep::plusMonth);
    EXPECT_EQ(selected().date, (UniverseDate{Uuid::random(), 28, 1106, 0, 0}));
    EXPECT_EQ(selected().lastFeedback, "Time advanced by 28 days.");
    EXPECT_EQ(c.browse(), (CalendarBrowse{1, 1106}));
    c.advance(720);
    EXPECT_EQ(selected().date, (UniverseDate{Uuid::random(), 28, 1106, 12, 0}));
    EXPECT_EQ(selected().lastFeedback, "Time advanced by 12h.");
    c.stepYear(-1);
    EXPECT_EQ(selected().date.year, 1105);
    EXPECT_EQ(selected().lastFeedback, "Year set to 1105.");
    // The newest message sits in lastFeedback; the one it replaced moves to the front of the
    // history.
    EXPECT_EQ(selected().feedbackHistory.front(), "Time advanced by 12h.");
    // The counter already includes the rounding, so the four steps after it account for one write
    // each.
    EXPECT_EQ(campaigns->latestSaveRequest(), writes + 4);
}

TEST_F(CampaignControlsTest, AStoredDayBeyondTheYearIsShownAsStoredUntilAStepCarriesIt) {
    CampaignControls& c = open();
    // Day 400 is stored directly and must be shown unchanged. The next step carries it: 400 - 365
    // = 35, in 1106.
    campaigns->edit(selected().id, [](Campaign& x) { x.date = UniverseDate{x.date.id, 400, 1105, 12, 0}; });
    EXPECT_EQ(session->clock().day, 400);
    c.step(ClockStep::plusTenMinutes);
    EXPECT_EQ(selected().date, (UniverseDate{Uuid::random(), 35, 1106, 12, 10}));
}

TEST_F(CampaignControlsTest, TimedActionsNeedTheShipAndRollOneDie) {
    CampaignControls& c = open();
    EXPECT_FALSE(c.hasShip());
    // A full copy, so the comparison after the three calls also catches a stray message or a moved
    // clock.
    const Campaign before = selected();
    c.takeOffOrLand();
    c.searchForBroker();
    c.loadOrUnloadCargo();
    EXPECT_EQ(selected(), before);  // nothing without a ship

    {
        ScriptedRandom dice;
        // With a 6 scripted, plotting takes one hour.
        dice.ints({6});
        c.plotAstrogation();  // astrogation needs none
        EXPECT_EQ(selected().date.hour, 9);
        EXPECT_EQ(selected().lastFeedback, "Astrogation plotted. Time advanced by 1h.");
    }

    giveShip(1);
    // Read after the ship is linked, so the two writes counted below belong to landing and taking
    // off.
    const auto writes = campaigns->latestSaveRequest();
    c.takeOffOrLand();  // docked: lands
    EXPECT_EQ(selected().travelState, TravelState::landed);
    EXPECT_EQ(selected().date.minute, 30);
    EXPECT_EQ(selected().lastFeedback, "Landed. Time advanced by 30m.");
    // The same control now finds the campaign landed and takes off, which leads to orbit and not
    // back to the dock.
    c.takeOffOrLand();
    EXPECT_EQ(selected().travelState, TravelState::orbit);
    EXPECT_EQ(selected().lastFeedback, "Took off. Time advanced by 30m.");
    // The state's own message was held back: only the action's two messages were posted.
    EXPECT_EQ(selected().feedbackHistory.front(), "Landed. Time advanced by 30m.");
    EXPECT_EQ(campaigns->latestSaveRequest(), writes + 2);

    {
        ScriptedRandom dice;
        dice.ints({4});
        // Four days from day 363 is day 367, which carries into day 2 of 1106.
        campaigns->edit(selected().id, [](Campaign& x) { x.date.day = 363; });
        c.searchForBroker();
        EXPECT_EQ(selected().date.year, 1106);
        EXPECT_EQ(selected().date.day, 2);
        EXPECT_EQ(selected().lastFeedback, "Searched for a broker. Time advanced by 4 days.");
    }

    // A ship alone is not enough: the manifest is still empty, so there is nothing to load.
    EXPECT_FALSE(c.canHandleCargo());
    ManifestEntry freight;
    freight.kind = ManifestEntry::Kind::freight;
    freight.tons = 35;
    campaigns->edit(selected().id, [&](Campaign& x) { x.manifest.entries = {freight}; });
    EXPECT_TRUE(c.canHandleCargo());
    const UniverseDate loading = selected().date;
    c.loadOrUnloadCargo();
    // 35 tons at 5 tons an hour take 7 hours, or 420 minutes.
    EXPECT_EQ(selected().date, loading.addingMinutes(420));  // 5 tons an hour without a crane
    EXPECT_EQ(selected().lastFeedback, "Loaded/unloaded 35 tons of cargo. Time advanced by 7h.");
}

TEST_F(CampaignControlsTest, PickingSystemPlanetAndSatelliteWritesThePlace) {
    CampaignControls& c = open();
    ASSERT_TRUE(c.systemsMenu());
    EXPECT_EQ(c.systemsMenu()->items().size(), 1u);
    EXPECT_EQ(c.systemsMenu(), c.systemsMenu());  // kept until the systems change

    c.choosePlanetOrbit(Orbits::starOrbit5, 0);
    EXPECT_EQ(selected().orbit, Orbits::starOrbit5);
    EXPECT_EQ(selected().lastFeedback, "Location set to Highport (5).");
    // The fresh hex has another id, so the system is found by its coordinates. Choosing it returns
    // to the main world at orbit 3 and drops any satellite.
    c.chooseSystemAt(regina().coordinates);
    EXPECT_EQ(selected().orbit, Orbits::starOrbit3);
    EXPECT_FALSE(selected().planetOrbit);
    EXPECT_EQ(selected().lastFeedback, "Location set to Regina.");
    // The moon is looked up within the planet's orbit chosen just before, so the planet has to be
    // picked first.
    c.chooseSatellite(PlanetOrbits::planetOrbitA);
    EXPECT_EQ(selected().planetOrbit, PlanetOrbits::planetOrbitA);
    EXPECT_EQ(c.place().satellite, PlanetOrbits::planetOrbitA);
    EXPECT_EQ(selected().lastFeedback, "Location set to Moon (A).");
    c.clearSatellite();
    EXPECT_FALSE(selected().planetOrbit);

    const auto before = c.systemsMenu();
    // New coordinates are needed for the copy to count as a second system in the menu.
    HexData other = regina();
    other.starSystem.name = "Efate";
    other.coordinates = {0, 0, 19, 11};
    universe().insert(other);
    EXPECT_NE(c.systemsMenu(), before);
    EXPECT_EQ(c.systemsMenu()->items().size(), 2u);
}

TEST_F(CampaignControlsTest, JumpspaceClearsThePlaceAndLeavingItZeroesTheHours) {
    Campaign other = campaign("B");
    CampaignControls& c = open(10000, {}, {other});
    // Entering jumpspace clears the hex and the orbit, since the campaign is at no place until a
    // destination is chosen.
    c.chooseTravelState(TravelState::hyperspace);
    EXPECT_EQ(selected().travelState, TravelState::hyperspace);
    EXPECT_FALSE(selected().hex);
    EXPECT_FALSE(selected().orbit);
    EXPECT_FALSE(c.place().hex);
    EXPECT_EQ(selected().lastFeedback, "Travel state set to In Jumpspace.");
    const std::string file = writtenList();
    EXPECT_NE(file.find(R"("hex": null)"), std::string::npos);  // gone from the file too
    EXPECT_EQ(file.find(R"("starSystem")"), std::string::npos);
    const CampaignPlace inJumpspace = c.place();
    EXPECT_FALSE(currentLocationWorld(inJumpspace, c.travelState()));

    // In jumpspace the same control sets a destination, and the message says so.
    c.chooseSystem(reginaID);
    EXPECT_EQ(selected().lastFeedback, "Location (destination) set to Regina.");
    c.setHoursToDestination(160.5);
    // An infinite value is ignored, so the 160.5 set before it must remain.
    c.setHoursToDestination(std::numeric_limits<double>::infinity());  // "1e999" reads as no number
    EXPECT_EQ(selected().hoursToLocation, 160.5);
    EXPECT_NE(c.locationSummary().find("Destination: "), std::string::npos);

    // Another campaign and back: the destination and hours are its own still.
    session->selectCampaign("B");
    session->selectCampaign("A");
    EXPECT_EQ(selected().travelState, TravelState::hyperspace);
    EXPECT_TRUE(selected().hex);
    EXPECT_EQ(selected().hoursToLocation, 160.5);
    EXPECT_EQ(c.hoursToDestination(), 160.5);

    // Leaving jumpspace resets the hours but keeps the hex, so the destination becomes the current
    // location.
    c.chooseTravelState(TravelState::transit);
    EXPECT_EQ(selected().hoursToLocation, 0);
    EXPECT_EQ(c.hoursToDestination(), 0);
    EXPECT_TRUE(selected().hex);
    c.setHoursToDestination(12);  // the field is not shown outside jumpspace
    EXPECT_EQ(selected().hoursToLocation, 0);
}

TEST_F(CampaignControlsTest, BerthingRollsOncePerSystemAndChargesEachPress) {
    // The hex starts with a note of its own, which must survive: the roll is added on a new line
    // after it.
    CampaignControls& c = open(10000, "Highport");
    EXPECT_TRUE(c.canPayBerthingFee());
    // Payment is possible, but there is no fee to show until a roll has been stored.
    EXPECT_FALSE(c.currentBerthingFee());
    {
        ScriptedRandom dice;
        // The B starport charges 500 for each point of the roll, so a 4 costs 2000 and leaves 8000
        // of the 10000 credits.
        dice.ints({4});
        c.payBerthingFee();
    }
    EXPECT_EQ(reginaNotes(), "Highport\nBerthing roll: 4");
    // The roll goes into the universe record and into the campaign's copy, so the two notes must
    // stay equal.
    EXPECT_EQ(selected().hex->notes, "Highport\nBerthing roll: 4");
    EXPECT_EQ(selected().commonCredits, 8000);
    EXPECT_EQ(selected().lastFeedback, "Paid Cr2000 in berthing fees.");
    EXPECT_EQ(c.currentBerthingFee(), 2000);
    c.payBerthingFee();  // no die left to roll: the stored one is used
    EXPECT_EQ(selected().commonCredits, 6000);

    c.chooseSatellite(PlanetOrbits::planetOrbitA);  // F spaceport, the same roll
    EXPECT_EQ(c.currentBerthingFee(), 2000);
    // In orbit there is no berth to pay for, and pressing anyway must leave the credits alone.
    c.chooseTravelState(TravelState::orbit);
    EXPECT_FALSE(c.canPayBerthingFee());
    const std::int64_t credits = selected().commonCredits;
    c.payBerthingFee();
    EXPECT_EQ(selected().commonCredits, credits);
}

TEST_F(CampaignControlsTest, TheRollOfTheUniverseRecordWinsOverAnOlderCampaignCopy) {
    CampaignControls& c = open(10000);
    // This edit reaches the universe record but not the campaign's copy, which still has no roll.
    // The fee must come from the record: 5 * 500 = 2500.
    universe().edit<HexData>(reginaID, [](HexData& h) { h.notes = "Berthing roll: 5"; });  // another campaign paid
    EXPECT_EQ(c.currentBerthingFee(), 2500);
    c.payBerthingFee();  // no die scripted: none may be rolled
    EXPECT_EQ(selected().commonCredits, 7500);
    EXPECT_EQ(reginaNotes(), "Berthing roll: 5");  // no second line
}

TEST_F(CampaignControlsTest, AFeeBeyondSixtyFourBitsIsRefusedWithNothingPaid) {
    // The stored roll is the largest 64-bit value, so multiplying it by the starport's rate would
    // overflow.
    CampaignControls& c = open(10000, "Berthing roll: 9223372036854775807");
    c.choosePlanetOrbit(Orbits::starOrbit5, 0);  // the A starport
    const Campaign before = selected();
    c.payBerthingFee();
    EXPECT_EQ(selected().commonCredits, 10000);
    // The campaign's hex must stay equal as well, so a refused payment leaves no trace in its
    // notes.
    EXPECT_EQ(selected().hex, before.hex);
    EXPECT_EQ(selected().lastFeedback, "Nothing was paid: the amount is out of range.");
    EXPECT_EQ(reginaNotes(), "Berthing roll: 9223372036854775807");
}

TEST_F(CampaignControlsTest, CalendarNotesFollowTheLogAndTheSelection) {
    Campaign other = campaign("B");
    CampaignNote flagged;
    flagged.date.year = 1105;
    flagged.date.day = 40;
    flagged.showOnCalendar = true;
    other.notes = CampaignNotes({flagged});
    // Campaign A is selected and has no notes, so the flagged day of B must not show until B is
    // chosen.
    CampaignControls& c = open(10000, {}, {other});
    EXPECT_FALSE(c.hasCalendarNote(1105, 40));
    session->selectCampaign("B");
    EXPECT_TRUE(c.hasCalendarNote(1105, 40));
    EXPECT_FALSE(c.hasCalendarNote(1106, 40));
    // Moving the note must clear the old day as well as mark the new one, without the campaign
    // being selected again.
    campaigns->edit(selected().id, [](Campaign& x) { x.notes.mutableAt(0).date.day = 41; });
    EXPECT_FALSE(c.hasCalendarNote(1105, 40));
    EXPECT_TRUE(c.hasCalendarNote(1105, 41));
}

}  // namespace
}  // namespace orv::test
