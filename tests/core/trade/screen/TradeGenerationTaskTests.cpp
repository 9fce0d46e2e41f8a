// Generate and Regenerate on a stepwise task runner: the run works on what was taken at the
// press, its market is stored at its hex and saved once, and a result whose universe or screen
// has gone is dropped.

#include "TradeScreenFixture.h"
#include "core/util/RandomSource.h"

namespace orv::test {
namespace {

using Step = TradeCheck::Step;
using Field = TradeSessionField;

// Counts universe saves through the storage signal. The handler holds this, so the connection is
// declared after the counter: members are destroyed in reverse order, and it disconnects before
// the counter goes. Saves of any cause count, which is why tests zero the counter just before the
// step they measure.
struct TradeGeneration : TradeScreenTest {
    SeededRandom dice{47};
    int universeSaves = 0;
    ScopedConnection saved;

    void SetUp() override {
        TradeScreenTest::SetUp();
        saved = manager->storage()->saved.connect([this](const UniverseSaveOutcome&) { ++universeSaves; });
    }
};

TEST_F(TradeGeneration, AMarketIsStoredAtItsHexSavedOnceAndShownWithTheFailedStepsLeftToRoll) {
    useCampaigns({campaignAt(kRegina)});
    TradeSession& s = show();
    s.setMaxRange(3);
    // Any id will do: it is set so that the start can be seen to clear it.
    s.setExpandedCargoID(Uuid::random());
    changes.clear();

    s.startMarketGeneration();
    EXPECT_TRUE(s.isGenerating());
    EXPECT_FALSE(s.canGenerate());
    EXPECT_FALSE(s.offersSale());
    EXPECT_EQ(s.expandedCargoID(), std::nullopt);
    EXPECT_EQ(tasks.queued(), 1u);
    s.startMarketGeneration();  // the button is disabled meanwhile: no second run
    EXPECT_EQ(tasks.queued(), 1u);
    s.setMaxRange(1);  // after the press: the run keeps range 3

    // Cleared after the press, so that what follows counts the delivery alone.
    universeSaves = 0;
    changes.clear();
    deliver();
    EXPECT_FALSE(s.isGenerating());
    ASSERT_TRUE(s.market());
    EXPECT_EQ(s.market()->coordinates, kRegina);
    EXPECT_EQ(s.market()->generatedOn, campaigns->selectedCampaign()->date);
    EXPECT_EQ(universeSaves, 1);
    // Market and isGenerating arrive in one change, so a listener does not see the new market
    // while the run still looks busy.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].contains(Field::market));
    EXPECT_TRUE(changes[0].contains(Field::isGenerating));
    const auto onDisk = marketsOnDisk();
    ASSERT_EQ(onDisk.size(), 1u);
    EXPECT_EQ(onDisk[0], *s.market());
    // Destinations at 3 parsecs were in the run.
    bool reachedAlpha = false;
    // The range reads 1 by now, so an offer to either of these worlds shows that the run used the
    // 3 taken at the press.
    for (const PassengerOffer& offer : s.market()->passengerOffers)
        reachedAlpha = reachedAlpha || offer.destination == kAlpha9 || offer.destination == kAlpha10;
    for (const FreightLot& lot : s.market()->freightLots)
        reachedAlpha = reachedAlpha || lot.destination == kAlpha9 || lot.destination == kAlpha10;
    EXPECT_TRUE(reachedAlpha);

    // Only what failed is rolled again, and the next run keeps the rest.
    TradeSteps failed;
    // A step without a check yields null and does not count as failed.
    for (Step step : marketSteps())
        if (const TradeCheck* c = firstCheckOf(*s.market(), step); c && failedCheck(*c))
            failed.insert(step);
    EXPECT_EQ(s.checkedRows(), failed);
    // Copied, because the second run replaces the session's market.
    const TradeMarket first = *s.market();
    s.startMarketGeneration();
    deliver();
    ASSERT_TRUE(s.market());
    for (Step step : marketSteps())
        if (!failed.contains(step)) {
            SCOPED_TRACE(std::string(toString(step)));
            const TradeCheck* before = firstCheckOf(first, step);
            const TradeCheck* after = firstCheckOf(*s.market(), step);
            ASSERT_NE(after, nullptr);
            // Ids are compared because a new roll could give the same dice; an equal id shows that
            // the check was carried over.
            EXPECT_EQ(after->id, before->id);
        }
    EXPECT_EQ(marketsOnDisk().size(), 1u);  // one market per hex, the newer one
    EXPECT_EQ(marketsOnDisk()[0].id, s.market()->id);
}

TEST_F(TradeGeneration, ARunForAnotherUniverseIsDroppedAndStoresNothingInEither) {
    TradeSession& s = show();
    s.setCoordinates(kRegina);
    // Holding the pointer keeps the first universe alive after the switch, so its markets can
    // still be examined.
    const std::shared_ptr<VelmariUniverse> first = manager->current();
    s.startMarketGeneration();
    manager->createUniverse("Other");
    ASSERT_NE(manager->current(), first);
    // The switch ends the busy state at once, before the queued run is delivered.
    EXPECT_FALSE(s.isGenerating());
    deliver();
    EXPECT_TRUE(first->tradeMarkets().empty());
    EXPECT_TRUE(universe().tradeMarkets().empty());
    EXPECT_FALSE(s.market());
    EXPECT_FALSE(s.isGenerating());
}

TEST_F(TradeGeneration, ARunWhoseScreenHasGoneIsDropped) {
    TradeSession& s = show();
    s.setCoordinates(kRegina);
    s.startMarketGeneration();
    // The session is destroyed with its run still queued; s dangles from here on, so the checks
    // look at the universe and the save count.
    session.reset();
    universeSaves = 0;
    deliver();
    EXPECT_TRUE(universe().tradeMarkets().empty());
    EXPECT_EQ(universeSaves, 0);
}

TEST_F(TradeGeneration, ARunFinishedAfterTheWorldChangedIsStoredAtItsOwnHexButNotShown) {
    // A market at the second world gives the screen something to show there, which the late result
    // for kRegina must not replace.
    universe().upsertTradeMarket(storedMarket(kTwoAway, {check(Step::mail, 2, 0, 12)}));
    TradeSession& s = show();
    s.setCoordinates(kRegina);
    s.startMarketGeneration();
    s.setCoordinates(kTwoAway);
    const TradeMarket shown = *s.market();
    const TradeSteps checked = s.checkedRows();
    deliver();
    EXPECT_FALSE(s.isGenerating());
    ASSERT_NE(universe().tradeMarketAt(kRegina), nullptr);
    EXPECT_EQ(s.market(), shown);
    EXPECT_EQ(s.checkedRows(), checked);
    EXPECT_EQ(marketsOnDisk().size(), 2u);
}

TEST_F(TradeGeneration, AHexWithoutAMainWorldGivesNoMarketAndChangesNothingElse) {
    TradeSession& s = show();
    s.setCoordinates(kEmptyHex);
    EXPECT_FALSE(s.originProfile());
    EXPECT_EQ(s.worldMenuTitle(), "Barren (00-0910)");
    const TradeSteps checked = s.checkedRows();
    universeSaves = 0;
    s.startMarketGeneration();
    deliver();
    EXPECT_FALSE(s.isGenerating());
    EXPECT_FALSE(s.market());
    EXPECT_EQ(s.checkedRows(), checked);
    EXPECT_TRUE(universe().tradeMarkets().empty());
    EXPECT_EQ(universeSaves, 0);
}

TEST_F(TradeGeneration, WithoutAWorldGenerateStartsNothing) {
    TradeSession& s = show();
    s.startMarketGeneration();
    EXPECT_FALSE(s.isGenerating());
    EXPECT_EQ(tasks.queued(), 0u);
    EXPECT_TRUE(changes.size() == 1u);  // coming into view only
}

TEST_F(TradeGeneration, DiscardThenGenerateRollsEveryStepOfTheChosenCategories) {
    TradeSession& s = show();
    s.setCoordinates(kRegina);
    s.startMarketGeneration();
    deliver();
    // Without this the next run would keep the steps that passed. Discarding also ticks every step
    // again, which the expected set at the end starts from.
    s.discardMarket();
    s.setCategories({TradeCategory::mail});
    s.startMarketGeneration();
    deliver();
    ASSERT_TRUE(s.market());
    // The previous market is gone: the only check is the mail run's own.
    ASSERT_EQ(s.market()->checks.size(), 1u);
    EXPECT_EQ(s.market()->checks[0].step, Step::mail);
    // The steps of categories not chosen keep their ticks.
    TradeSteps expected(marketSteps());
    // The expectation follows the outcome of the mail roll: a passed check loses its tick, a
    // failed one stays ticked to be rolled again.
    if (!failedCheck(s.market()->checks[0]))
        expected.erase(Step::mail);
    EXPECT_EQ(s.checkedRows(), expected);
}

}  // namespace
}  // namespace orv::test
