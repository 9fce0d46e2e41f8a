/*
 * Plays the travel actions of the campaign screen: a full jump from departure to refuelling,
 * payments that are refused, and calls made with no campaign selected. The actions work through
 * the session, which stores their results in the selected campaign, so most checks read the
 * campaign back. Dice are scripted in short blocks around the calls that roll, which makes fuel,
 * hours and credits exact.
 */
#include "core/campaign/screen/CampaignTravelActions.h"
#include "core/campaign/screen/JumpFuel.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/util/RandomSource.h"

#include "CampaignScreenFixture.h"
#include "ShipFuelFixtures.h"
#include "TravelFixtures.h"

#include <limits>

namespace orv::test {
namespace {

// Keeps the actions object next to the fixture's session, since the actions are built on that
// session and need it alive.
struct CampaignTravelActionsTest : CampaignScreenTest {
    // The trader full of refined fuel (41 tons), landed at Alpha's main world, 100,000 credits.
    CampaignTravelActions& open() {
        Campaign c = campaign("TRV");
        c.date.day = 1;
        c.date.hour = 12;
        c.commonCredits = 100'000;
        c.hex = alpha();
        c.orbit = Orbits::starOrbit7;
        c.manifest.refinedFuelTons = 41;
        useCampaigns({c});
        show();
        SavedShipDesign record;
        record.shipName = "Beowulf";
        record.design = fuelShip(10, 4);
        const Uuid id = ships->save(record).id;
        // The ship is chosen before the distance, because choosing another ship sets the distance
        // anew.
        session->chooseShip(id);
        EXPECT_TRUE(session->cachedShip());
        session->setJumpDistance(2);
        actions = std::make_unique<CampaignTravelActions>(*session);
        return *actions;
    }
    std::unique_ptr<CampaignTravelActions> actions;
};

// One press does several things: it burns fuel, changes the travel state, adds a note and posts
// three lines. All of it has to reach the store as one change and one save. The tanks go from 41
// tons to 0.75, which is 40 for the jump and 0.25 for a week of power.
TEST_F(CampaignTravelActionsTest, AJumpWithFuelIsOneActionPerPress) {
    CampaignTravelActions& a = open();
    // With 41 tons and 40 used per jump there is one whole jump. The ton left over covers the
    // week's 0.25, so no warning is due.
    EXPECT_EQ(jumpsRemaining(a.manifest(), a.ship(), 2), 1);
    EXPECT_FALSE(jumpLeavesLessThanAWeek(a.manifest(), a.ship(), 2));

    changes.clear();
    auto writes = campaigns->latestSaveRequest();
    a.departOrArrive();
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(campaigns->latestSaveRequest(), writes + 1);
    EXPECT_EQ(selected().lastFeedback, "Departed Alpha <7>, entering jumpspace. Used 40 refined tons for the jump and "
                                       "0.25 refined tons for a week of power plant operation.");
    // The shorter forms passed into the history.
    ASSERT_GE(selected().feedbackHistory.size(), 2u);
    EXPECT_EQ(selected().feedbackHistory[0], "Departed Alpha <7>, entering jumpspace. Used 40 refined tons for the jump");
    EXPECT_EQ(selected().feedbackHistory[1], "Departed Alpha <7>, entering jumpspace.");
    EXPECT_DOUBLE_EQ(selected().manifest.refinedFuelTons, 0.75);
    EXPECT_EQ(selected().travelState, TravelState::hyperspace);
    EXPECT_EQ(session->place().travelState, TravelState::hyperspace);
    EXPECT_FALSE(session->place().hex);
    EXPECT_EQ(selected().notes[0].title, "Leave Alpha <7>");

    // The destination, then Roll and Add Jump Time.
    campaigns->edit(selected().id, [](Campaign& c) {
        c.hex = alpha("Beta", Starport::typeB);
        c.orbit = Orbits::starOrbit7;
    });
    {
        ScriptedRandom dice;
        dice.ints({1, 2, 3, 4, 5, 6});
        a.rollJumpDuration();
    }
    // The six dice add up to 21, and 148 + 21 gives the 169 hours stored as the time to the
    // destination.
    EXPECT_EQ(session->jumpRoll(), 21);
    EXPECT_EQ(selected().hoursToLocation, 169);
    EXPECT_EQ(selected().lastFeedback, "Rolled 21 for jump duration (148 + 21 hours).");
    a.addJumpTime();
    EXPECT_EQ(selected().lastFeedback, "Jumped to Beta <7>. Time advanced by 7d1h.");
    // 169 hours are 7 days and 1 hour, which takes day 1 at 12:00 to day 8 at 13:00.
    EXPECT_EQ(selected().date.day, 8);
    EXPECT_EQ(selected().date.hour, 13);
    // Adding the jump time uses up the roll, which goes back to 6.
    EXPECT_EQ(session->jumpRoll(), 6);
    EXPECT_EQ(selected().notes.size(), 2u);

    a.departOrArrive();
    EXPECT_EQ(selected().lastFeedback, "Arrived at Beta <7>.");
    EXPECT_EQ(selected().travelState, TravelState::transit);
    EXPECT_FALSE(selected().departureLocationDescription);
    EXPECT_EQ(selected().notes.size(), 3u);

    // Refined at Beta's B starport with a 3: 40.25 tons of the 41.
    {
        ScriptedRandom dice;
        dice.ints({3});
        a.refuelMainTanks(FuelPurchase::refined);
    }
    // The missing 41 - 0.75 = 40.25 tons cost Cr500 each, which makes Cr20,125.
    EXPECT_EQ(selected().commonCredits, 100'000 - 20'125);
    EXPECT_EQ(selected().lastFeedback, "40.25 tons of refined fuel added. Time advanced by 2h57m.");
    EXPECT_DOUBLE_EQ(selected().manifest.refinedFuelTons, 41);
}

// A payment that would leave the 64-bit range is refused as a whole. The balance sits 5 above the
// lowest value, so subtracting any larger amount would overflow.
TEST_F(CampaignTravelActionsTest, RefusedPaymentsChangeNothing) {
    CampaignTravelActions& a = open();
    campaigns->edit(selected().id, [](Campaign& c) {
        c.commonCredits = std::numeric_limits<std::int64_t>::min() + 5;
        c.manifest.refinedFuelTons = 0;
        c.maintenanceAccruedMonth = 14'365;
    });
    Campaign before = selected();
    a.pay(Upkeep::maintenance);
    EXPECT_EQ(selected().lastFeedback, "Nothing was paid: the amount is out of range.");
    // Only the message and its history may differ. They are copied over so that one comparison
    // covers all the rest, including the date, the fuel and the accrual markers.
    before.lastFeedback = selected().lastFeedback;
    before.feedbackHistory = selected().feedbackHistory;
    EXPECT_EQ(selected(), before);

    {
        ScriptedRandom dice;
        dice.ints({3});
        a.refuelMainTanks(FuelPurchase::refined);
    }
    before.lastFeedback = selected().lastFeedback;
    before.feedbackHistory = selected().feedbackHistory;
    EXPECT_EQ(selected(), before);
    EXPECT_EQ(selected().lastFeedback, "Nothing was paid: the amount is out of range.");
}

// Each action has to return quietly when nothing is selected, and the manifest is then a default
// one rather than an error.
TEST_F(CampaignTravelActionsTest, WithoutACampaignNothingHappens) {
    useCampaigns({});
    show();
    CampaignTravelActions a(*session);
    changes.clear();
    a.depart();
    a.arrive();
    a.addJumpTime();
    a.advanceHundredDiameterTime();
    a.pay(Upkeep::lifeSupport);
    a.jettisonDropTank();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(a.manifest(), ShipManifest{});
}

}  // namespace
}  // namespace orv::test
