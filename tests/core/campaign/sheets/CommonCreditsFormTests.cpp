// The common credits sheet's form: who takes part, its texts and enabling, and the two
// transfers, which move money between the purse and the Travellers across two files.

#include "core/campaign/sheets/CommonCreditsForm.h"

#include "core/campaign/sheets/SheetWorld.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace orv {
namespace {

using testing::SheetWorld;

// The ends of the range for balances. One credit past either end cannot be represented, and signed
// overflow is undefined in C++, so the form has to test a sum before it forms it.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// A selected campaign whose roster plays the given Travellers, with a purse.
struct Table {
    // A reference: the world has to be declared before the Table and outlive it.
    SheetWorld& world;
    // In the order of the cash given to the constructor, so results can be compared by position.
    std::vector<Uuid> travellers;
    Uuid campaign;
    // The Travellers come first because the players refer to them by id. The final settle()
    // completes the setup's writes, so a test that counts saves, compares files or makes writing
    // fail sees just its own transfer.
    Table(SheetWorld& w, const std::vector<std::int64_t>& cash, std::int64_t purse = 0) : world(w) {
        std::vector<std::pair<std::string, Uuid>> players;
        for (std::size_t i = 0; i < cash.size(); ++i) {
            travellers.push_back(world.traveller("T" + std::to_string(i), cash[i]));
            players.emplace_back("P" + std::to_string(i), travellers.back());
        }
        campaign = world.campaign("SPIN", players);
        world.store->edit(campaign, [purse](Campaign& c) { c.commonCredits = purse; });
        world.settle();
    }
    std::int64_t purse() const { return world.campaignOf(campaign).commonCredits; }
    // Looks each Traveller up again by id, so the result is the state at the moment of the call,
    // in the order of the setup.
    std::vector<std::int64_t> cash() const {
        std::vector<std::int64_t> out;
        for (const Uuid& id : travellers)
            out.push_back(world.travellerOf(id).cash);
        return out;
    }
};

TEST(CommonCreditsForm, OnlyPlayersWhoseTravellerIsHereAndNoNpcTakePart) {
    SheetWorld world;
    // Built before there is a campaign and kept throughout: the form has to follow later changes
    // of the store and the universe by itself.
    CommonCreditsForm form(*world.store, *world.manager);
    EXPECT_TRUE(form.showsPlaceholder());
    EXPECT_EQ(form.currentlyText(), std::nullopt);  // no campaign selected

    const Uuid npc = world.traveller("Hired Gun", 0, true);  // salary 0, still an NPC
    const Uuid campaign = world.campaign("SPIN", {{"Ann", npc}});
    world.store->edit(campaign, [](Campaign& c) { c.commonCredits = -5; });
    // The roster has a player, but its Traveller is an NPC, so nobody can take part. The purse is
    // shown regardless, since that text needs a selected campaign and no participants.
    EXPECT_TRUE(form.showsPlaceholder());
    EXPECT_EQ(form.currentlyText(), "Currently Cr-5");

    Traveller salaried;
    salaried.name = "Paid Player";
    salaried.salary = 900;  // a player character stays eligible whatever its salary
    // Read before insert() takes the Traveller by move.
    const Uuid player = salaried.id;
    world.universe().insert(std::move(salaried));
    const Uuid deleted = Uuid::random();  // its Traveller is gone: not counted
    world.store->edit(campaign, [&](Campaign& c) {
        for (const Uuid& id : {player, deleted}) {
            CampaignPlayer p;
            p.travellerID = id;
            c.players.push_back(p);
        }
    });
    EXPECT_FALSE(form.showsPlaceholder());
    // The roster now has three entries: the NPC, the salaried player and an id without a
    // Traveller. One of them counts, which also puts the captions into the singular.
    EXPECT_EQ(form.eligibleCount(), 1u);
    EXPECT_EQ(form.poolCaption(), "Collects the same amount from each of the 1 player and adds the total to Common Credits.");
    EXPECT_EQ(form.distributeCaption(), "Splits a total amount evenly across the 1 player, deducted from Common Credits.");

    world.traveller("Second");
    world.store->edit(campaign, [&](Campaign& c) {
        CampaignPlayer p;
        // Relies on the Traveller just added standing last in the list.
        p.travellerID = world.universe().travellers().back().id;
        c.players.push_back(p);
    });
    EXPECT_EQ(form.eligibleCount(), 2u);
    EXPECT_EQ(form.poolCaption(), "Collects the same amount from each of the 2 players and adds the total to Common Credits.");
    EXPECT_EQ(form.distributeCaption(), "Splits a total amount evenly across the 2 players, deducted from Common Credits.");
}

TEST(CommonCreditsForm, TheTextsAndButtonsFollowTheAmounts) {
    SheetWorld world;
    Table table(world, {0, 0, 0});
    CommonCreditsForm form(*world.store, *world.manager);
    struct Case {
        std::int64_t pool;
        std::int64_t distribute;
        // nullopt while there is nothing to show, as with an amount of zero or less.
        std::optional<std::string> total;
        std::optional<std::string> preview;
        bool canPool;
        bool canDistribute;
    };
    // With three players, 5 each makes 15, and 10 splits into 3 each with 1 left over. A total of
    // 2 gives a share of 0: the preview still explains it, but the button is off. The purse is
    // empty here, and distributing is enabled all the same.
    const Case cases[] = {
        {0, 0, std::nullopt, std::nullopt, false, false},
        {-4, -10, std::nullopt, std::nullopt, false, false},
        {5, 10, "Total: Cr15", "Cr3 each (Cr1 remainder stays in Common Credits)", true, true},
        {1, 2, "Total: Cr3", "Cr0 each (Cr2 remainder stays in Common Credits)", true, false},
        {1, 9, "Total: Cr3", "Cr3 each", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pool) + " / " + std::to_string(c.distribute));
        form.poolAmountPerPlayer = c.pool;
        form.distributeTotalAmount = c.distribute;
        EXPECT_EQ(form.poolTotalText(), c.total);
        EXPECT_EQ(form.distributionPreview(), c.preview);
        EXPECT_EQ(form.canPool(), c.canPool);
        EXPECT_EQ(form.canDistribute(), c.canDistribute);
        // An amount that is zero, negative or too small to split just disables its button. Error
        // texts are kept for sums that leave the range.
        EXPECT_EQ(form.poolError(), std::nullopt);
        EXPECT_EQ(form.distributeError(), std::nullopt);
    }
}

TEST(CommonCreditsForm, PoolTakesFromEveryBalanceWithoutChecking) {
    SheetWorld world;
    Table table(world, {30, 500});
    CommonCreditsForm form(*world.store, *world.manager);
    form.poolAmountPerPlayer = 100;
    ASSERT_TRUE(form.canPool());
    form.pool();
    // 30 - 100 = -70: the balance may go negative, and the full 200 reaches the purse.
    EXPECT_EQ(table.cash(), (std::vector<std::int64_t>{-70, 400}));
    EXPECT_EQ(table.purse(), 200);
    EXPECT_EQ(form.poolAmountPerPlayer, 0);
    EXPECT_EQ(form.poolTotalText(), std::nullopt);
    EXPECT_EQ(form.currentlyText(), "Currently Cr200");
    // In this world's default mode the transfer is over when pool() returns, so no settle() is
    // needed before the checks.
    EXPECT_FALSE(form.busy());
    EXPECT_EQ(form.failure(), std::nullopt);
}

TEST(CommonCreditsForm, DistributeSplitsEvenlyAndKeepsTheRemainder) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> cash;
        std::int64_t purse;
        std::int64_t total;
        std::vector<std::int64_t> cashAfter;
        std::int64_t purseAfter;
    };
    // What leaves the purse is the share times the players, not the typed total: 10 among 3 gives
    // 3 each, so 20 - 9 = 11. In the second row the purse pays more than it has and ends at 50 -
    // 100 = -50.
    const Case cases[] = {
        {"10 among 3", {0, 0, 0}, 20, 10, {3, 3, 3}, 11},
        {"a purse of 50 giving 100", {0, 0}, 50, 100, {50, 50}, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetWorld world;
        Table table(world, c.cash, c.purse);
        CommonCreditsForm form(*world.store, *world.manager);
        form.distributeTotalAmount = c.total;
        ASSERT_TRUE(form.canDistribute());
        form.distribute();
        EXPECT_EQ(table.cash(), c.cashAfter);
        EXPECT_EQ(table.purse(), c.purseAfter);
        EXPECT_EQ(form.distributeTotalAmount, 0);
        EXPECT_EQ(form.distributionPreview(), std::nullopt);
    }
}

TEST(CommonCreditsForm, ATransferThatCannotRunLeavesTheAmountAsTyped) {
    SheetWorld world;
    Table table(world, {0, 0, 0}, 7);
    CommonCreditsForm form(*world.store, *world.manager);
    // Both calls are made although their buttons would be off: distribute() and pool() have to
    // check for themselves. 2 among 3 players is a share of 0.
    form.distributeTotalAmount = 2;  // a share below 1
    form.distribute();
    form.poolAmountPerPlayer = -3;
    form.pool();
    EXPECT_EQ(form.distributeTotalAmount, 2);
    EXPECT_EQ(form.poolAmountPerPlayer, -3);
    EXPECT_EQ(table.cash(), (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_EQ(table.purse(), 7);
}

TEST(CommonCreditsForm, SumsThatLeaveTheRangeAreRefusedBeforeAnythingChanges) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> cash;
        std::int64_t purse;
        std::int64_t pool;
        std::int64_t distribute;
    };
    // Each row lets one sum overflow: 2 * kMax, kMin - 1, kMax + 2, kMax + 1, kMin - 2 and 1 +
    // kMax. In the second row the first Traveller could pay, so taking the money one by one would
    // leave the transfer half done. In the last row the purse itself would fit, as 0 - kMax is
    // still one above kMin; it is the Traveller's cash that does not.
    const Case cases[] = {
        {"the pooled sum", {0, 0}, 0, kMax, 0},
        {"a Traveller's cash below the range", {0, kMin}, 0, 1, 0},
        {"the purse above the range", {0, 0}, kMax, 1, 0},
        {"a Traveller's cash above the range", {kMax, 0}, 0, 0, 2},
        {"the purse below the range", {0, 0}, kMin, 0, 2},
        {"the largest total to one rich Traveller", {1}, 0, 0, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetWorld world;
        Table table(world, c.cash, c.purse);
        CommonCreditsForm form(*world.store, *world.manager);
        form.poolAmountPerPlayer = c.pool;
        form.distributeTotalAmount = c.distribute;
        const auto campaignsBefore = world.campaignsFile();
        const auto universeBefore = world.universeFileText(world.universe().id());
        // A row fills in one of the two amounts; a pool amount other than 0 tells which side it
        // tests.
        if (c.pool != 0) {
            EXPECT_EQ(form.poolError(), std::string(kAmountTooLargeText));
            EXPECT_FALSE(form.canPool());
            form.pool();
        } else {
            EXPECT_EQ(form.distributeError(), std::string(kAmountTooLargeText));
            EXPECT_FALSE(form.canDistribute());
            form.distribute();
        }
        EXPECT_EQ(table.cash(), c.cash);
        EXPECT_EQ(table.purse(), c.purse);
        // Equal file texts show that the refusal came before any write, not that a write was
        // undone in memory.
        EXPECT_EQ(world.campaignsFile(), campaignsBefore);
        EXPECT_EQ(world.universeFileText(world.universe().id()), universeBefore);
    }
}

TEST(CommonCreditsForm, ATransferIsOneChangeAndOneSaveOfEachFile) {
    SheetWorld world;
    Table table(world, {10, 20, 30, 40});
    CommonCreditsForm form(*world.store, *world.manager);
    int universeChanges = 0;
    // Connected after the Table has settled, so the setup's changes are not counted.
    ScopedConnection counting =
        world.universe().changed.connect([&](const UniverseChange&) { ++universeChanges; });
    testing::Changes campaignChanges(*world.store);
    const int savesBefore = world.universeSaves;
    form.poolAmountPerPlayer = 5;
    form.pool();
    // Four Travellers pay in a single edit. One edit for each would report four changes and could
    // save a state in which some have paid and others have not.
    EXPECT_EQ(universeChanges, 1);
    EXPECT_EQ(world.universeSaves, savesBefore + 1);
    EXPECT_EQ(campaignChanges.seen.size(), 1u);
    const auto onDisk = world.universeOnDisk(world.universe().id());
    ASSERT_TRUE(onDisk);
    for (std::size_t i = 0; i < table.travellers.size(); ++i)
        EXPECT_EQ(onDisk->find<Traveller>(table.travellers[i])->cash, table.cash()[i]);
    // 4 players at 5 each.
    EXPECT_EQ(world.campaignsOnDisk().at(0).commonCredits, 20);
}

TEST(CommonCreditsForm, TheTravellersChangeOnlyOnceTheCampaignWriteHasLanded) {
    // Background writing makes the state between pool() and the end of the write visible; with
    // writes at once it would be over before the first check.
    SheetWorld world(SheetWorld::Writes::inBackground);
    Table table(world, {30, 30});
    CommonCreditsForm form(*world.store, *world.manager);
    int told = 0;
    ScopedConnection ended = form.changed.connect([&] { ++told; });
    form.poolAmountPerPlayer = 100;
    form.pool();
    EXPECT_TRUE(form.busy());
    // A second transfer cannot start while the first is under way, even though the amount is still
    // filled in.
    EXPECT_FALSE(form.canPool());
    EXPECT_EQ(table.purse(), 200);                                   // the campaign's side, being written
    EXPECT_EQ(table.cash(), (std::vector<std::int64_t>{30, 30}));  // not yet
    world.settle();
    // One signal for the whole transfer, although it touches two files.
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(form.busy());
    EXPECT_EQ(table.cash(), (std::vector<std::int64_t>{-70, -70}));
    EXPECT_EQ(form.poolAmountPerPlayer, 0);
    EXPECT_EQ(world.campaignsOnDisk().at(0).commonCredits, 200);
    // settle() covers both halves: the campaign's write and the Travellers' save that follows it.
    EXPECT_EQ(world.universeOnDisk(world.universe().id())->find<Traveller>(table.travellers[0])->cash, -70);
}

TEST(CommonCreditsForm, AFailedCampaignWriteLeavesBothFilesAndMemoryAsBefore) {
    // With writes at once the failure surfaces inside pool(), in the background not until
    // settle(). Both paths have to end in the same state.
    for (const auto writes : {SheetWorld::Writes::atOnce, SheetWorld::Writes::inBackground}) {
        SCOPED_TRACE(writes == SheetWorld::Writes::atOnce ? "at once" : "in the background");
        SheetWorld world(writes);
        Table table(world, {30, 60}, 5);
        CommonCreditsForm form(*world.store, *world.manager);
        const auto campaignsBefore = world.campaignsFile();
        const auto universeBefore = world.universeFileText(world.universe().id());
        form.poolAmountPerPlayer = 100;
        {
            // The limit lasts until the end of this block, so settle() has to be inside it; a
            // background write that ran later would succeed.
            testing::FileSizeLimit full(16);  // no file can be written
            form.pool();
            world.settle();
        }
        // The purse is raised in memory before its write lands, here to 5 + 200 = 205, so a failed
        // write has to take that back.
        EXPECT_EQ(table.purse(), 5);
        EXPECT_EQ(table.cash(), (std::vector<std::int64_t>{30, 60}));
        EXPECT_EQ(world.campaignsFile(), campaignsBefore);
        EXPECT_EQ(world.universeFileText(world.universe().id()), universeBefore);
        ASSERT_TRUE(form.failure());
        // The form passes on the store's own message.
        EXPECT_EQ(form.failure(), world.store->lastError());
        EXPECT_EQ(form.poolAmountPerPlayer, 100);  // kept to try again
        EXPECT_FALSE(form.busy());
    }
}

TEST(CommonCreditsForm, TravellersChangedBeforeTheWriteLandedMoveNothing) {
    SheetWorld world(SheetWorld::Writes::inBackground);
    Table table(world, {30, 30}, 5);
    CommonCreditsForm form(*world.store, *world.manager);
    form.poolAmountPerPlayer = 10;
    form.pool();
    world.universe().remove<Traveller>(table.travellers[1]);  // deleted while the list is written
    world.settle();
    // The purse of 25 is already on its way to disk when the Travellers turn out to have changed.
    // The transfer is then undone as a whole: the remaining Traveller is not charged, and the
    // purse returns to 5 in memory and, after another write, on disk.
    EXPECT_EQ(form.failure(), std::string(kTravellersChangedText));
    EXPECT_EQ(table.purse(), 5);
    EXPECT_EQ(world.travellerOf(table.travellers[0]).cash, 30);
    EXPECT_EQ(world.campaignsOnDisk().at(0).commonCredits, 5);
}

TEST(CommonCreditsForm, ATransferEndingAfterTheSheetClosedIsStillFinished) {
    SheetWorld world(SheetWorld::Writes::inBackground);
    Table table(world, {0, 0}, 10);
    {
        // The form is destroyed at the end of this block with the campaign's write still pending.
        // Whatever finishes the transfer must not depend on the form being alive, or the purse
        // would have paid 10 that no Traveller received.
        CommonCreditsForm form(*world.store, *world.manager);
        form.distributeTotalAmount = 10;
        form.distribute();
    }
    world.settle();
    EXPECT_EQ(table.cash(), (std::vector<std::int64_t>{5, 5}));
    EXPECT_EQ(table.purse(), 0);
}

}  // namespace
}  // namespace orv
