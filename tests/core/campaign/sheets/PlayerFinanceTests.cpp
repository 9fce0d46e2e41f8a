/*
 * Checks a Traveller's monthly money, and with it study periods and crew role labels. Cash and
 * debt live in the universe's file, the common purse and the month markers in the campaigns' file,
 * so an action has to change both or neither. planFinanceAction() works out the new values and
 * refuses what cannot be done; runFinanceAction() then writes the campaigns first and the
 * Traveller after them, and reports through a callback. A marker holds the month up to which
 * something is settled, and the months owed are the distance from it to the campaign's date.
 */
#include "core/campaign/sheets/PlayerFinance.h"

#include "SheetWorld.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

using testing::SheetWorld;

// The ends of the range, used to bring sums to the point of overflow.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

UniverseDate dayOf(std::int64_t year, std::int64_t day) {
    UniverseDate date;
    date.year = year;
    date.day = day;
    return date;
}

TEST(PlayerFinance, MonthIndexAndMonthsOwed) {
    struct Row {
        std::int64_t year, day, index;
    };
    // A year has 13 months of 28 days: the index is year * 13 + (day - 1) / 28, so day 1 of 1105
    // gives 1105 * 13 = 14365 and day 29 gives 14366. Day 365 would fall into a fourteenth month,
    // 14378, which is already the first month of 1106; it is counted with the thirteenth instead,
    // 14377.
    for (const Row& r : {Row{1105, 1, 14365}, Row{1105, 28, 14365}, Row{1105, 29, 14366}, Row{1105, 337, 14377},
                         Row{1105, 365, 14377}, Row{1106, 1, 14378}}) {
        SCOPED_TRACE(r.day);
        EXPECT_EQ(tradeMonthIndex(dayOf(r.year, r.day)), r.index);
    }
    EXPECT_EQ(monthsOwed(14365, 14365), 0);
    EXPECT_EQ(monthsOwed(14366, 14365), 1);
    EXPECT_EQ(monthsOwed(14378, 14365), 13);
    EXPECT_EQ(monthsOwed(14365, 14366), 0);  // settled ahead: never negative
    EXPECT_EQ(monthsOwed(14365, -1), 0);     // unset
    EXPECT_EQ(monthsOwed(kMax, 0), kMax);
    // The difference is below zero and clamped, like a marker that is settled ahead.
    EXPECT_EQ(monthsOwed(kMin, 0), 0);
}

// A campaign in the open universe with one slot and its Traveller.
struct Slot {
    SheetWorld& world;
    Uuid traveller;
    Uuid campaign;

    // The date is fixed at day 1 of 1105, month index 14365, which the expected markers below
    // build on. The world is held by reference and must outlive the slot.
    Slot(SheetWorld& w, std::int64_t cash, bool npc = false) : world(w) {
        traveller = world.traveller("Ysolde", cash, npc);
        campaign = world.campaign("ABC", {{"Ana", traveller}});
        (void)world.store->edit(campaign, [](Campaign& c) { c.date = dayOf(1105, 1); });
        world.settle();
    }
    void setTraveller(const std::function<void(Traveller&)>& change) {
        (void)world.universe().edit<Traveller>(traveller, change);
        world.settle();
    }
    void setCampaign(const std::function<void(Campaign&)>& change) {
        (void)world.store->edit(campaign, change);
        world.settle();
    }
    // These accessors look the data up at each call, so after a click they show the new state.
    // entry() throws when the roster is empty.
    const Traveller& t() const { return world.travellerOf(traveller); }
    const Campaign& c() const { return world.campaignOf(campaign); }
    const CampaignPlayer& entry() const { return c().players.at(0); }
    // One click, as the row makes it.
    Status click(FinanceAction action) {
        // A refused plan ends here with its own message, and nothing is run.
        auto plan = planFinanceAction(*world.store, world.universe(), campaign, traveller, action);
        if (!plan)
            return fail(plan.error());
        // The starting value makes a callback that never comes show up as a failure, distinct from
        // "not run" below.
        Status outcome = fail("not told");
        const bool ran = runFinanceAction(*world.store, world.manager->current(), {}, *plan,
                                          [&outcome](const Status& s) { outcome = s; });
        // The callback writes to the local outcome, so it has to be called before this function
        // returns; settling here sees to that.
        world.settle();
        return ran ? outcome : fail("not run");
    }
};

TEST(PlayerFinance, MarkersAreFilledOnceThenOwedThenReset) {
    SheetWorld world;
    Slot slot(world, 0);
    EXPECT_EQ(slot.entry().pensionAccruedMonth, -1);
    ASSERT_TRUE(fillUnsetMarkers(*world.store, slot.campaign, slot.traveller));
    // markerOf() gives a pointer to the member that belongs to the action, applied to the entry
    // with .* here.
    for (const auto a : {FinanceAction::receivePension, FinanceAction::payMonthlyPayment,
                         FinanceAction::payLivingExpenses, FinanceAction::paySalary})
        EXPECT_EQ(slot.entry().*markerOf(a), 14365);
    slot.setCampaign([](Campaign& c) {
        // (90 - 1) / 28 = 3, so the index is 14365 + 3.
        c.date = dayOf(1105, 90);  // index 14368
        c.players[0].livingExpensesAccruedMonth = 14367;
    });
    EXPECT_FALSE(fillUnsetMarkers(*world.store, slot.campaign, slot.traveller));  // set markers stay
    // The pension is owed for 14368 - 14365 = 3 months, the living expenses for 14368 - 14367 = 1.
    EXPECT_EQ(monthsOwed(tradeMonthIndex(slot.c().date), slot.entry().pensionAccruedMonth), 3);
    EXPECT_EQ(monthsOwed(tradeMonthIndex(slot.c().date), slot.entry().livingExpensesAccruedMonth), 1);
    // Sets the markers to the current month, so what was owed is dropped without any money moving.
    ASSERT_TRUE(resetTrackers(*world.store, slot.campaign, slot.traveller));
    EXPECT_EQ(slot.entry().pensionAccruedMonth, 14368);
    EXPECT_EQ(slot.entry().salaryAccruedMonth, 14368);
    EXPECT_EQ(slot.t().cash, 0);  // nothing paid
    EXPECT_EQ(world.campaignsOnDisk().at(0).players.at(0).pensionAccruedMonth, 14368);
}

TEST(PlayerFinance, EachActionMovesOneMonthOfMoney) {
    struct Case {
        const char* name;
        FinanceAction action;
        std::int64_t cash, debt;
        bool npc;
        std::int64_t cashAfter, debtAfter, purseAfter;
    };
    // Payments may push cash or the purse below zero: 100 - 200 = -100. A salary comes out of the
    // common purse: 100 + 2000 = 2100 for the NPC and 1000 - 2000 = -1000 left in the purse.
    // Paying off debt moves the smaller of cash and debt, so 300 against 1000 leaves 0 and 700.
    // Cash of -200 with no debt becomes 0 and a debt of 200.
    const Case cases[] = {
        {"pension", FinanceAction::receivePension, 100, 0, false, 400, 0, 1000},
        {"monthly payment", FinanceAction::payMonthlyPayment, 100, 0, false, -100, 0, 1000},
        {"living expenses", FinanceAction::payLivingExpenses, 100, 0, false, -400, 0, 1000},
        {"salary of an NPC", FinanceAction::paySalary, 100, 0, true, 2100, 0, -1000},
        {"debt above cash", FinanceAction::payOffDebt, 300, 1000, false, 0, 700, 1000},
        {"debt below cash", FinanceAction::payOffDebt, 1500, 1000, false, 500, 0, 1000},
        {"negative cash, no debt", FinanceAction::payOffDebt, -200, 0, false, 0, 200, 1000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SheetWorld world;
        Slot slot(world, k.cash, k.npc);
        // The four amounts all differ, so an action that took the wrong one would give a wrong
        // sum.
        slot.setTraveller([&](Traveller& t) {
            t.debt = k.debt;
            t.pension = 300;
            t.monthlyPayment = 200;
            t.livingExpenses = 500;
            t.salary = 2000;
        });
        slot.setCampaign([](Campaign& c) { c.commonCredits = 1000; });
        (void)fillUnsetMarkers(*world.store, slot.campaign, slot.traveller);
        world.settle();
        ASSERT_TRUE(slot.click(k.action));
        EXPECT_EQ(slot.t().cash, k.cashAfter);
        EXPECT_EQ(slot.t().debt, k.debtAfter);
        EXPECT_EQ(slot.c().commonCredits, k.purseAfter);
        // An action without a marker gives a null member pointer, and the check is skipped. The
        // date is still in month 14365, so 14366 means paid one month ahead.
        if (const auto marker = markerOf(k.action)) {
            EXPECT_EQ(slot.entry().*marker, 14366);  // one month, owed or not
        }
        const auto onDisk = world.universeOnDisk(world.universe().id());
        EXPECT_EQ(onDisk->find<Traveller>(slot.traveller)->cash, k.cashAfter);
        EXPECT_EQ(world.campaignsOnDisk().at(0).commonCredits, k.purseAfter);
    }
}

TEST(PlayerFinance, RefusedBeforeAnythingChanges) {
    struct Case {
        const char* name;
        FinanceAction action;
        std::function<void(Traveller&)> traveller;
        std::function<void(Campaign&)> campaign;
        std::string_view message;
    };
    // Each case goes one step past the range. Subtracting kMin from cash of 0 would need kMax + 1,
    // and cash of -1 would add 1 to a debt that is already kMax. A marker at kMax cannot move on
    // by a month either, so the pension is refused even though the money would fit.
    const Case cases[] = {
        {"cash past the top", FinanceAction::receivePension, [](Traveller& t) { t.cash = kMax; t.pension = 1; }, {},
         kOutOfRangeText},
        {"payment past the bottom", FinanceAction::payMonthlyPayment,
         [](Traveller& t) { t.cash = kMin; t.monthlyPayment = 1; }, {}, kOutOfRangeText},
        {"payment of the lowest number", FinanceAction::payLivingExpenses,
         [](Traveller& t) { t.livingExpenses = kMin; }, {}, kOutOfRangeText},
        {"purse past the bottom", FinanceAction::paySalary, [](Traveller& t) { t.npc = true; t.salary = 1; },
         [](Campaign& c) { c.commonCredits = kMin; }, kOutOfRangeText},
        {"debt past the top", FinanceAction::payOffDebt, [](Traveller& t) { t.cash = -1; t.debt = kMax; }, {},
         kOutOfRangeText},
        {"marker past the top", FinanceAction::receivePension, {},
         [](Campaign& c) { c.players[0].pensionAccruedMonth = kMax; }, kOutOfRangeText},
        {"salary for a player character", FinanceAction::paySalary, [](Traveller& t) { t.salary = 5; }, {},
         kSalaryOnlyForNPCsText},
        {"slot gone", FinanceAction::receivePension, {}, [](Campaign& c) { c.players.clear(); },
         kMissingTravellerText},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SheetWorld world;
        Slot slot(world, 0);
        // An empty std::function tests as false and would throw if called.
        if (k.traveller)
            slot.setTraveller(k.traveller);
        if (k.campaign)
            slot.setCampaign(k.campaign);
        // Taken after the case's own set-up, so any difference later comes from the click.
        const auto campaignsBefore = world.campaignsFile();
        const Traveller before = slot.t();
        const Status outcome = slot.click(k.action);
        ASSERT_FALSE(outcome);
        EXPECT_EQ(outcome.error(), std::string(k.message));
        // The whole Traveller is compared, not just the cash, so a change to another field would
        // show as well.
        EXPECT_EQ(slot.t(), before);
        EXPECT_EQ(world.campaignsFile(), campaignsBefore);
    }
    SheetWorld world;
    Slot slot(world, 0);
    // Here the roster still names a Traveller that the universe no longer has. The plan is asked
    // for directly, as slot.t() would have nothing to find.
    world.universe().remove<Traveller>(slot.traveller);
    world.settle();
    EXPECT_FALSE(planFinanceAction(*world.store, world.universe(), slot.campaign, slot.traveller,
                                   FinanceAction::payOffDebt));
}

TEST(PlayerFinance, ATravellerRemovedBeforeTheWriteLandedChangesNothing) {
    SheetWorld world(SheetWorld::Writes::inBackground);
    Slot slot(world, 50);
    slot.setTraveller([](Traveller& t) { t.pension = 10; });
    (void)fillUnsetMarkers(*world.store, slot.campaign, slot.traveller);
    world.settle();
    auto plan = planFinanceAction(*world.store, world.universe(), slot.campaign, slot.traveller,
                                  FinanceAction::receivePension);
    ASSERT_TRUE(plan);
    // Left empty until the callback comes, so the test can tell a late answer from none.
    std::optional<Status> told;
    // The run starts, since the Traveller still exists when the plan is made; the failure can only
    // be told later, through the callback.
    ASSERT_TRUE(runFinanceAction(*world.store, world.manager->current(), {}, *plan,
                                 [&told](const Status& s) { told = s; }));
    world.universe().remove<Traveller>(slot.traveller);  // while the list is written
    world.settle();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->error(), std::string(kTravellerChangedText));
    // The marker had moved on with the campaign write and is put back, in memory and on disk, so
    // the month does not count as received when no money arrived.
    EXPECT_EQ(slot.entry().pensionAccruedMonth, 14365);
    EXPECT_EQ(world.campaignsOnDisk().at(0).players.at(0).pensionAccruedMonth, 14365);
}

TEST(PlayerFinance, AFailedCampaignWriteLeavesBothFilesAndMemoryAsBefore) {
    for (const auto writes : {SheetWorld::Writes::atOnce, SheetWorld::Writes::inBackground}) {
        SCOPED_TRACE(writes == SheetWorld::Writes::atOnce ? "at once" : "in the background");
        SheetWorld world(writes);
        Slot slot(world, 100, true);
        // The salary touches cash, purse and marker together, so a change left half done would
        // show in one of them.
        slot.setTraveller([](Traveller& t) { t.salary = 40; });
        slot.setCampaign([](Campaign& c) { c.commonCredits = 500; });
        (void)fillUnsetMarkers(*world.store, slot.campaign, slot.traveller);
        world.settle();
        const auto campaignsBefore = world.campaignsFile();
        const auto universeBefore = world.universeFileText(world.universe().id());
        Status outcome;
        {
            // The limit holds for this block only. click() settles inside it, so background writes
            // meet the limit too, and it is lifted before the files are read and the next pass
            // writes.
            testing::FileSizeLimit full(16);  // no file can be written
            outcome = slot.click(FinanceAction::paySalary);
        }
        ASSERT_FALSE(outcome);
        // The error is the campaign store's, and as that write comes first, the universe's file is
        // never reached.
        EXPECT_EQ(outcome.error(), world.store->lastError());
        EXPECT_EQ(slot.t().cash, 100);
        EXPECT_EQ(slot.c().commonCredits, 500);
        EXPECT_EQ(slot.entry().salaryAccruedMonth, 14365);
        EXPECT_EQ(world.campaignsFile(), campaignsBefore);
        EXPECT_EQ(world.universeFileText(world.universe().id()), universeBefore);
    }
}

TEST(PlayerFinance, StudyPeriods) {
    struct Case {
        std::int64_t rank, periods;
        bool passed;
        std::int64_t rankAfter, periodsAfter;
    };
    // The next rank takes as many passed periods as its own number: from 0 one pass gives rank 1,
    // while from 1 the first pass only counts and the second gives rank 2 and sets the count back
    // to 0. A failed period leaves rank and count alone.
    for (const Case& k : {Case{0, 0, true, 1, 0}, Case{1, 0, true, 1, 1}, Case{1, 1, true, 2, 0},
                          Case{3, 2, false, 3, 2}}) {
        SCOPED_TRACE(::testing::Message() << k.rank << "/" << k.periods << (k.passed ? " passed" : " failed"));
        SheetWorld world;
        Slot slot(world, 0);
        slot.setTraveller([&](Traveller& t) {
            t.training.name = "Pilot";
            t.training.rank = k.rank;
            t.studyPeriod = k.periods;
            t.pendingEDUCheck = true;
        });
        ASSERT_TRUE(k.passed ? studyPeriodPassed(world.universe(), slot.traveller)
                             : studyPeriodFailed(world.universe(), slot.traveller));
        world.settle();
        const Traveller* after = world.universe().find<Traveller>(slot.traveller);
        // The loaded universe is kept in a variable because onDisk points into it.
        const auto disk = world.universeOnDisk(world.universe().id());
        const Traveller* onDisk = disk ? disk->find<Traveller>(slot.traveller) : nullptr;
        ASSERT_TRUE(after && onDisk);
        // The pending check is cleared after a pass and after a failure alike.
        EXPECT_FALSE(after->pendingEDUCheck);
        EXPECT_EQ(after->training.rank, k.rankAfter);
        EXPECT_EQ(after->studyPeriod, k.periodsAfter);
        EXPECT_EQ(*onDisk, *after);
    }
    SheetWorld world;
    // An id that no Traveller has is refused.
    EXPECT_FALSE(studyPeriodPassed(world.universe(), Uuid::random()));
}

TEST(PlayerFinance, CrewRoleLabels) {
    const std::map<CrewRole, std::vector<RoleAssignment>> roles = {
        {CrewRole::pilot, {{"Kim", 2, true}, {"Ysolde", 2, true}}},
        {CrewRole::engineer, {{"Ysolde", 1, false}, {"Kim", 3, true}}},
        {CrewRole::medic, {{"ysolde", 1, true}}},  // another name: case counts
    };
    // The flag comes from Ysolde's own assignment, so Engineer is false although Kim's is true.
    // The number in the assignment does not appear in the label.
    EXPECT_EQ(crewRoleLabels(roles, "Ysolde"),
              (std::vector<CrewRoleLabel>{{"Engineer", false}, {"Pilot", true}}));
    EXPECT_TRUE(crewRoleLabels(roles, "Nobody").empty());
}

}  // namespace
}  // namespace orv
