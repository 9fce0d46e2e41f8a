/*
 * Tests the roster's bulk actions: paying overdue NPC salaries, banking a training week and
 * resetting accrual markers. A salary payment spans two files. A plan is computed first, then the
 * campaign is debited and its markers raised, and only after that write lands does the cash reach
 * the Travellers and the callback report. If the write fails or a Traveller has gone, the campaign
 * is put back. Most of the salary tests drive this through the Roster helper, which settles
 * pending writes before anything is read.
 */
#include "core/campaign/screen/RosterActions.h"

#include "../sheets/SheetWorld.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

using testing::SheetWorld;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
// Months are counted from year 0 at 13 a year and 28 days each: 1105 × 13 = 14,365, plus 3 full
// months before day 90.
constexpr std::int64_t kIndex = 14368;  // day 90 of 1105

// A campaign on day 90 of 1105 with the given common credits and a roster built by the test.
struct Roster {
    // Held by reference, so the SheetWorld has to be created before the Roster and outlive it.
    SheetWorld& world;
    Uuid campaign;

    explicit Roster(SheetWorld& w, std::int64_t credits = 1000) : world(w) {
        campaign = world.campaign("SAL");
        edit([credits](Campaign& c) {
            c.date.year = 1105;
            c.date.day = 90;
            c.commonCredits = credits;
        });
    }
    void edit(const std::function<void(Campaign&)>& change) {
        (void)world.store->edit(campaign, change);
        // Lets a background write finish, so the next read or payment starts from a settled
        // campaign.
        world.settle();
    }
    // A Traveller on the roster with its salary marker; its id.
    Uuid add(bool npc, std::int64_t salary, std::int64_t marker, std::int64_t cash = 0) {
        // Salary and cash belong to the Traveller while the marker belongs to the roster entry, so
        // a crew member takes an edit on each side, tied together by this id.
        const Uuid id = world.traveller("Crew", cash, npc);
        (void)world.universe().edit<Traveller>(id, [salary](Traveller& t) { t.salary = salary; });
        edit([&](Campaign& c) {
            CampaignPlayer p{"Player", id};
            p.salaryAccruedMonth = marker;
            c.players.push_back(p);
        });
        return id;
    }
    const Campaign& c() const { return world.campaignOf(campaign); }
    std::optional<std::int64_t> due() const { return salariesDue(c(), world.universe()); }
    // The salary button, as the screen presses it; the feedback or failure.
    Result<std::string> pay() {
        // An amount out of range already fails here, before the store is touched.
        auto plan = planSalaryPayment(c(), world.universe());
        if (!plan)
            return fail(plan.error());
        // Starts as a failure, so a callback that never runs cannot pass for a payment.
        Result<std::string> told = fail("not told");
        const bool ran = paySalaries(*world.store, world.manager->current(), {}, *plan,
                                     [&told](const Result<std::string>& r) { told = r; });
        // The callback writes to the local variable above and may run only during this call, so it
        // has to come before the return.
        world.settle();
        return ran ? told : fail("not run");
    }
};

TEST(RosterActions, OverdueSalariesArePaidToNPCsOnly) {
    struct Case {
        const char* name;
        bool npc;
        std::int64_t salary, marker;
        std::int64_t due, markerAfter;
    };
    // The debt is salary × (current month − marker): 2000 × 3 = 6000. A marker of -1 means not
    // started, and one ahead of the current month owes nothing; neither is moved. With a salary of
    // 0 nothing is paid, but the marker still catches up, so a later raise is not charged for the
    // past months.
    const Case cases[] = {
        {"three months behind", true, 2000, kIndex - 3, 6000, kIndex},
        {"a player character", false, 2000, kIndex - 3, 0, kIndex - 3},
        {"marker unset", true, 2000, -1, 0, -1},
        {"marker ahead", true, 2000, kIndex + 2, 0, kIndex + 2},
        {"salary 0: the marker still moves", true, 0, kIndex - 3, 0, kIndex},
        {"settled this month", true, 2000, kIndex, 0, kIndex},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SheetWorld world;
        Roster roster(world, 1000);
        const Uuid crew = roster.add(k.npc, k.salary, k.marker, 50);
        EXPECT_EQ(roster.due(), k.due);
        EXPECT_EQ(canPaySalaries(roster.due()), k.due >= 1);
        // The payment runs even where the button would be off: it succeeds with Cr0 and still
        // updates the marker.
        const auto feedback = roster.pay();
        ASSERT_TRUE(feedback) << feedback.error();
        EXPECT_EQ(*feedback, "Paid Cr" + TextServices::formatInteger(k.due) + " in overdue NPC salaries.");
        EXPECT_EQ(roster.c().commonCredits, 1000 - k.due);
        EXPECT_EQ(world.travellerOf(crew).cash, 50 + k.due);
        EXPECT_EQ(roster.c().players.at(0).salaryAccruedMonth, k.markerAfter);
        EXPECT_EQ(roster.due(), 0);  // nothing owed after a payment
        // Both files hold the payment.
        EXPECT_EQ(world.campaignsOnDisk().at(0).commonCredits, 1000 - k.due);
        EXPECT_EQ(world.universeOnDisk(world.universe().id())->find<Traveller>(crew)->cash, 50 + k.due);
    }
}

TEST(RosterActions, TheDueLabelGroupsAndThePurseMayGoNegative) {
    SheetWorld world;
    Roster roster(world, 1000);
    roster.add(true, 2000, kIndex - 3);
    EXPECT_EQ(salariesDueLabel(roster.due()), "Salaries Due (Cr6,000)");
    EXPECT_EQ(*roster.pay(), "Paid Cr6,000 in overdue NPC salaries.");
    EXPECT_EQ(roster.c().commonCredits, -5000);
    EXPECT_EQ(salariesDueLabel(roster.due()), "Salaries Due (Cr0)");
}

TEST(RosterActions, AnAmountBeyond64BitsPaysNothing) {
    struct Case {
        const char* name;
        std::int64_t credits;
        std::vector<std::pair<std::int64_t, std::int64_t>> crew;  // salary, cash
    };
    // Each row overflows at a different step over three months. kMax / 2 × 3 is too large by
    // itself; kMax / 3 × 3 just fits, but two of them do not. A debit of 30 passes a balance 10
    // above the minimum, and a credit of 30 passes cash that is 20 below the maximum.
    const Case cases[] = {
        {"salary times months", 0, {{kMax / 2, 0}}},
        {"the sum of two salaries", 0, {{kMax / 3, 0}, {kMax / 3, 0}}},
        {"the balance", kMin + 10, {{10, 0}}},
        {"a Traveller's cash", 0, {{10, kMax - 20}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SheetWorld world;
        Roster roster(world, k.credits);
        std::vector<Uuid> ids;
        for (const auto& [salary, cash] : k.crew)
            ids.push_back(roster.add(true, salary, kIndex - 3, cash));
        // A real copy is needed, since c() returns a reference and would show later changes on
        // both sides of the comparison.
        const Campaign before = roster.c();
        EXPECT_EQ(roster.due(), std::nullopt);
        EXPECT_EQ(salariesDueLabel(roster.due()), "Salaries Due (\u2014)");
        EXPECT_FALSE(canPaySalaries(roster.due()));
        const auto paid = roster.pay();
        ASSERT_FALSE(paid);
        EXPECT_EQ(paid.error(), "Nothing was paid: the amount is out of range.");
        EXPECT_EQ(roster.c(), before);
        for (std::size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(world.travellerOf(ids[i]).cash, k.crew[i].second);
    }
}

TEST(RosterActions, AFailedCampaignWriteLeavesBothFilesAndMemoryAsBefore) {
    // Both write modes must end the same way, although in the background the failure arrives only
    // after paySalaries has returned.
    for (const auto writes : {SheetWorld::Writes::atOnce, SheetWorld::Writes::inBackground}) {
        SCOPED_TRACE(writes == SheetWorld::Writes::atOnce ? "at once" : "in the background");
        SheetWorld world(writes);
        Roster roster(world, 1000);
        const Uuid crew = roster.add(true, 2000, kIndex - 3, 50);
        const Campaign before = roster.c();
        // Both files are captured as text, so even a partial rewrite would show up.
        const auto campaignsFile = world.campaignsFile();
        const auto universeFile = world.universeFileText(world.universe().id());
        auto plan = planSalaryPayment(roster.c(), world.universe());
        ASSERT_TRUE(plan);
        // Starts as a success, the reverse of Roster::pay(), so the failure asserted below can
        // only come from the callback.
        Result<std::string> told = std::string("not told");
        {
            // The limit lasts to the end of this block. Settling inside it matters: a background
            // write that ran after the block would succeed.
            testing::FileSizeLimit full(16);  // no file can be written
            ASSERT_TRUE(paySalaries(*world.store, world.manager->current(), {}, *plan,
                                    [&told](const Result<std::string>& r) { told = r; }));
            world.settle();
        }
        ASSERT_FALSE(told);
        EXPECT_EQ(roster.c(), before);  // credits and marker taken back
        EXPECT_EQ(world.travellerOf(crew).cash, 50);
        EXPECT_EQ(world.campaignsFile(), campaignsFile);
        EXPECT_EQ(world.universeFileText(world.universe().id()), universeFile);
        EXPECT_TRUE(world.store->lastError().has_value());
    }
}

TEST(RosterActions, TheCashMovesOnlyOnceTheCampaignWriteHasLanded) {
    SheetWorld world(SheetWorld::Writes::inBackground);
    Roster roster(world, 1000);
    const Uuid crew = roster.add(true, 2000, kIndex - 1, 50);
    auto plan = planSalaryPayment(roster.c(), world.universe());
    ASSERT_TRUE(plan);
    // The optional separates "not called yet" from a reported failure.
    std::optional<Result<std::string>> told;
    ASSERT_TRUE(paySalaries(*world.store, world.manager->current(), {}, *plan,
                            [&told](const Result<std::string>& r) { told = r; }));
    // The debit shows in memory at once, 1000 − 2000 = -1000, while the cash still waits for the
    // write.
    EXPECT_EQ(roster.c().commonCredits, -1000);
    EXPECT_EQ(world.travellerOf(crew).cash, 50);
    EXPECT_FALSE(told);
    world.settle();
    // The first test asks whether the callback ran, the second whether it reported success.
    ASSERT_TRUE(told && *told);
    EXPECT_EQ(world.travellerOf(crew).cash, 2050);
    EXPECT_EQ(world.universeOnDisk(world.universe().id())->find<Traveller>(crew)->cash, 2050);
}

TEST(RosterActions, ATravellerGoneBeforeTheWriteLandedTakesThePaymentBack) {
    SheetWorld world(SheetWorld::Writes::inBackground);
    Roster roster(world, 1000);
    const Uuid crew = roster.add(true, 2000, kIndex - 1, 50);
    const Campaign before = roster.c();
    auto plan = planSalaryPayment(roster.c(), world.universe());
    std::optional<Result<std::string>> told;
    ASSERT_TRUE(paySalaries(*world.store, world.manager->current(), {}, *plan,
                            [&told](const Result<std::string>& r) { told = r; }));
    (void)world.universe().remove<Traveller>(crew);
    // The Traveller was removed while the campaign write was pending, so the cash has nobody to go
    // to. The callback reports a failure, and the debit and the marker are both undone.
    world.settle();
    ASSERT_TRUE(told && !*told);
    EXPECT_EQ(roster.c(), before);
}

TEST(RosterActions, TrainingBanksAWeekForEveryoneUntilTheCheckIsDue) {
    SheetWorld world;
    Roster roster(world);
    const Uuid student = roster.add(false, 0, -1);
    const Uuid npc = roster.add(true, 0, -1);
    const Uuid idle = roster.add(false, 0, -1);
    for (const Uuid& id : {student, npc})
        (void)world.universe().edit<Traveller>(id, [](Traveller& t) {
            t.training.name = "Pilot";
            // One short of the eighth week, which completes the period: the count returns to 0 and
            // the EDU check becomes due.
            t.weeks = 7;
        });
    EXPECT_EQ(addTrainingWeekForAll(roster.c(), world.universe()), "Added 1 week of training progress for all players.");
    for (const Uuid& id : {student, npc}) {
        EXPECT_EQ(world.travellerOf(id).weeks, 0);
        const Traveller* trained = world.universe().find<Traveller>(id);
        ASSERT_NE(trained, nullptr);
        const bool pending = trained->pendingEDUCheck;
        EXPECT_TRUE(pending);
    }
    // Both snapshots are taken after the first call, so they pin what the second one does: a
    // pending check stops further weeks, and a Traveller without training is left alone.
    const Traveller idleBefore = world.travellerOf(idle);
    const Traveller studentBefore = world.travellerOf(student);
    (void)addTrainingWeekForAll(roster.c(), world.universe());  // the check is pending: nothing
    EXPECT_EQ(world.travellerOf(student), studentBefore);
    EXPECT_EQ(world.travellerOf(idle), idleBefore);
    // Read without settling or saving in between, so the action itself has to store the universe.
    const auto onDisk = world.universeOnDisk(world.universe().id());
    ASSERT_NE(onDisk, nullptr);
    const Traveller* npcOnDisk = onDisk->find<Traveller>(npc);
    ASSERT_NE(npcOnDisk, nullptr);
    EXPECT_EQ(npcOnDisk->pendingEDUCheck, true);
}

TEST(RosterActions, ResetMovesEveryMarkerToTheCurrentMonth) {
    SheetWorld world;
    Roster roster(world);
    roster.add(true, 100, -1);
    roster.add(false, 0, kIndex - 5);
    // The extra entry has four markers that differ from one another and from the current month, so
    // one left out would be noticed. The reset works on the roster alone and does not need the
    // Traveller to exist.
    roster.edit([](Campaign& c) {
        c.players.push_back(CampaignPlayer{"Gone", Uuid::random(), 3, -1, 7, 9});  // no Traveller
        c.maintenanceAccruedMonth = kIndex;
        c.lifeSupportAccruedMonth = -1;
    });
    EXPECT_EQ(resetAccrualMarkers(*world.store, roster.campaign), "Reset all accrual markers to the current month.");
    for (const CampaignPlayer& p : roster.c().players) {
        EXPECT_EQ(p.pensionAccruedMonth, kIndex);
        EXPECT_EQ(p.monthlyPaymentAccruedMonth, kIndex);
        EXPECT_EQ(p.livingExpensesAccruedMonth, kIndex);
        EXPECT_EQ(p.salaryAccruedMonth, kIndex);
    }
    EXPECT_EQ(roster.c().maintenanceAccruedMonth, kIndex);
    // Even an unset marker is moved, so from here on this cost starts to accrue.
    EXPECT_EQ(roster.c().lifeSupportAccruedMonth, kIndex);
    EXPECT_EQ(world.campaignsOnDisk().at(0).lifeSupportAccruedMonth, kIndex);
    // An unknown campaign id gives an empty result instead of a text.
    EXPECT_EQ(resetAccrualMarkers(*world.store, Uuid::random()), std::nullopt);
}

}  // namespace
}  // namespace orv
