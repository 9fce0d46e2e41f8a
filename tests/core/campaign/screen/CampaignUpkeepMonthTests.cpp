/*
 * Follows one month of ship and crew upkeep from the reset of the accrual markers to the last
 * payment. Maintenance and life support are paid through the travel actions, salaries through a
 * plan that is carried out against both the campaign and the open universe. The steps build on
 * each other: nothing is owed until the clock has moved past the reset markers, and each payment
 * brings its debt back to zero.
 */
#include "core/campaign/screen/CampaignControls.h"
#include "core/campaign/screen/CampaignTravelActions.h"
#include "core/campaign/screen/RosterActions.h"
#include "core/campaign/screen/ShipUpkeep.h"
#include "core/model/UniverseDate.h"
#include "core/travellers/Traveller.h"

#include "CampaignScreenFixture.h"
#include "ShipFuelFixtures.h"

namespace orv::test {
namespace {

using CampaignUpkeepMonthTest = CampaignScreenTest;

// A month of upkeep as the screen drives it: reset the markers on day 1, "+1M", then the three
// payments, each button's amount and months owed read back from the session.
TEST_F(CampaignUpkeepMonthTest, AMonthOfUpkeepIsPaidInFull) {
    Traveller npc;
    npc.name = "Hired Pilot";
    npc.npc = true;
    npc.salary = 2000;
    // The ID is taken before the move, since npc must not be read after it.
    const Uuid npcID = npc.id;
    universe().insert(std::move(npc));
    settle();

    Campaign c = campaign("UPK", first);
    c.date.day = 1;
    c.date.hour = 12;
    c.commonCredits = 100'000;
    c.players.push_back(CampaignPlayer{"Pilot", npcID});
    useCampaigns({c});
    show();
    SavedShipDesign record;
    record.shipName = "Beowulf";
    record.design = discountedTrader();
    session->chooseShip(ships->save(record).id);
    settle();
    CampaignTravelActions actions(*session);
    CampaignControls controls(*session);
    const ShipDesign* ship = actions.ship();
    ASSERT_TRUE(ship);
    EXPECT_EQ(upkeepButtonLabel(ship, Upkeep::maintenance), "Pay Maintenance (Cr4274)");
    EXPECT_EQ(upkeepButtonLabel(ship, Upkeep::lifeSupport), "Pay Life Support (Cr20400)");

    {
        // The reset and its message belong to one action, so they are stored together.
        auto action = session->beginAction();
        const auto told = resetAccrualMarkers(*campaigns, selected().id);
        ASSERT_TRUE(told);
        session->post(*told);
    }
    settle();
    EXPECT_EQ(selected().lastFeedback, kResetFeedback);
    // 14365 is the trade month of day 1 of 1105. With the markers on the current month, nothing is
    // owed.
    EXPECT_EQ(selected().maintenanceAccruedMonth, 14'365);
    EXPECT_EQ(selected().lifeSupportAccruedMonth, 14'365);
    EXPECT_EQ(selected().players[0].salaryAccruedMonth, 14'365);
    EXPECT_EQ(actions.monthsOwed(Upkeep::maintenance), 0);
    EXPECT_EQ(salariesDue(selected(), universe()), 0);

    controls.step(ClockStep::plusMonth);
    settle();
    EXPECT_EQ(selected().date.day, 29);
    EXPECT_EQ(selected().date.hour, 12);
    // "+1M" adds 28 days, so day 1 becomes day 29. The trade month used for debts already changes
    // there, while the month shown for browsing does not, so the two must not be swapped when
    // working out what is owed.
    EXPECT_EQ(tradeMonthIndex(selected().date), 14'366);
    EXPECT_EQ(controls.browse().month, 1);  // day 29 is still in month 1
    EXPECT_EQ(actions.monthsOwed(Upkeep::maintenance), 1);
    EXPECT_EQ(actions.monthsOwed(Upkeep::lifeSupport), 1);
    const auto due = salariesDue(selected(), universe());
    // One month at the pilot's salary of 2000.
    EXPECT_EQ(salariesDueLabel(due), "Salaries Due (Cr2,000)");
    ASSERT_TRUE(canPaySalaries(due));

    actions.pay(Upkeep::maintenance);
    EXPECT_EQ(selected().lastFeedback, "Paid Cr4274 in ship maintenance.");
    actions.pay(Upkeep::lifeSupport);
    EXPECT_EQ(selected().commonCredits, 100'000 - 4'274 - 20'400);
    // The plan fixes who gets what before any money moves, and it can fail with a reason of its
    // own.
    auto plan = planSalaryPayment(selected(), universe());
    ASSERT_TRUE(plan) << plan.error();
    // The callback writes into this string, which therefore has to outlive the settle() below. The
    // outcome is checked only after that.
    std::string told;
    ASSERT_TRUE(paySalaries(*campaigns, manager->current(), {}, *plan,
                            [&told](const Result<std::string>& r) { told = r ? *r : r.error(); }));
    settle();
    EXPECT_EQ(told, "Paid Cr2,000 in overdue NPC salaries.");

    // 100,000 - 4,274 - 20,400 - 2,000 = 73,326.
    EXPECT_EQ(selected().commonCredits, 73'326);
    EXPECT_EQ(actions.monthsOwed(Upkeep::maintenance), 0);
    EXPECT_EQ(actions.monthsOwed(Upkeep::lifeSupport), 0);
    EXPECT_EQ(salariesDue(selected(), universe()), 0);
    // The salary is moved rather than just spent: what the campaign pays arrives as the
    // traveller's cash.
    EXPECT_EQ(universe().find<Traveller>(npcID)->cash, 2000);
    // The balance on screen is the one written.
    EXPECT_NE(writtenList().find("73326"), std::string::npos);
}

}  // namespace
}  // namespace orv::test
