#include "core/universe/SaveWatch.h"

#include "support/SavedUniverse.h"
#include "support/ThreadTaskRunner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv {
namespace {

TEST(SaveWatchTest, ReportsTheWatchedUniversesFailedWritesOnly) {
    testing::SavedUniverse saved;
    auto other = VelmariUniverse::make();
    other->setStorage(saved.storage);
    {
        SaveWatch watch(*saved.universe);
        EXPECT_TRUE(watch.result());  // nothing written yet
        saved.universe->setName("Written");
        EXPECT_TRUE(watch.result());
        saved.breakWrites();
        other->setName("Not watched");  // another universe of the same storage fails
        EXPECT_TRUE(watch.result());
        saved.universe->setName("Failed");
        EXPECT_FALSE(watch.result());
        EXPECT_FALSE(watch.result().error().empty());
    }
    SaveWatch later(*saved.universe);
    EXPECT_TRUE(later.result());  // a new watch starts clean

    // A universe without storage writes nothing and fails nothing.
    auto unsaved = VelmariUniverse::make();
    SaveWatch none(*unsaved);
    unsaved->setName("Memory only");
    EXPECT_TRUE(none.result());
}

// What a watch was told, one entry per call: "" for success, else the sentence.
struct Told {
    std::vector<std::string> results;
    void watch(SaveWatch& watch) {
        watch.whenLanded([this](const Status& s) { results.push_back(s ? std::string() : s.error()); });
    }
};

TEST(SaveWatchTest, ABackgroundWritesResultArrivesWhenItLandsAndIsToldOnce) {
    testing::SavedUniverse saved;
    saved.writeInBackground();
    saved.breakWrites();
    auto& u = *saved.universe;
    SaveWatch watch(u);
    u.setName("Unwritten");
    // Asked for, not yet written: success so far, and the watch waits.
    EXPECT_TRUE(watch.writtenResult(u));
    EXPECT_TRUE(watch.waiting());
    Told told;
    told.watch(watch);
    EXPECT_EQ(saved.writes, 0);

    // The watch may move while it waits (an editor keeps it as a member).
    std::optional<SaveWatch> kept = std::move(watch);
    saved.runWrites();
    ASSERT_EQ(told.results.size(), 1u);
    EXPECT_TRUE(told.results[0].starts_with("Couldn't save the universe \"Unwritten\": ")) << told.results[0];
    EXPECT_FALSE(kept->waiting());
    EXPECT_EQ(kept->result().error(), told.results[0]);  // what landed stays the result

    // Later writes hold later edits: not this watch's to tell.
    saved.mendWrites();
    u.setName("Written");
    saved.runWrites();
    EXPECT_EQ(told.results.size(), 1u);

    // A watch that ends before its write lands tells nothing, and the write still happens.
    Told dropped;
    {
        SaveWatch gone(u);
        u.setName("After the editor closed");
        EXPECT_TRUE(gone.writtenResult(u));
        dropped.watch(gone);
    }
    saved.runWrites();
    EXPECT_TRUE(dropped.results.empty());
    EXPECT_EQ(saved.reread()->name(), "After the editor closed");
}

TEST(SaveWatchTest, TheFirstWriteHoldingTheActionsEditsCountsAcrossCollapsedSaves) {
    testing::SavedUniverse saved;
    saved.writeInBackground();
    auto& u = *saved.universe;

    // A write asked for before the action fails and lands during it: not the action's.
    saved.breakWrites();
    u.setName("Before");
    ASSERT_TRUE(saved.tasks->runNext());  // written (and failed); its outcome not yet told
    saved.mendWrites();
    SaveWatch watch(u);
    u.setName("Action");
    EXPECT_TRUE(watch.writtenResult(u));
    Told told;
    told.watch(watch);
    saved.scheduler.runPosted();  // the earlier failure lands
    EXPECT_EQ(saved.failures, 1);
    EXPECT_TRUE(told.results.empty());
    EXPECT_TRUE(watch.waiting());

    // A later save collapses into the waiting write, which then holds the action's edits too.
    u.setLocationShowsSectorCode(true, SaveMode::now);
    saved.runWrites();
    EXPECT_EQ(saved.writes, 2) << "the action's save and the later one are one write";
    EXPECT_EQ(told.results, (std::vector<std::string>{""}));
    EXPECT_TRUE(watch.result());

    // An action that changed nothing still asks for a write, and learns its result.
    saved.breakWrites();
    SaveWatch unchanged(u);
    u.setName("Action");  // the name it has: no edit, no save
    EXPECT_TRUE(unchanged.writtenResult(u));
    ASSERT_TRUE(unchanged.waiting());
    saved.runWrites();
    EXPECT_FALSE(unchanged.result());
}

TEST(SaveWatchTest, ADetachedWatchIsToldOnceAfterItsOwnerHasGone) {
    testing::SavedUniverse saved;
    saved.writeInBackground();
    auto& u = *saved.universe;
    std::vector<std::string> told;
    const auto tell = [&told](const Status& s) { told.push_back(s ? std::string() : s.error()); };
    {
        SaveWatch watch(u);
        u.setName("Landed later");
        ASSERT_TRUE(watch.writtenResult(u));
        SaveWatch::whenLandedDetached(std::move(watch), tell);
    }
    EXPECT_TRUE(told.empty());
    saved.runWrites();
    EXPECT_EQ(told, (std::vector<std::string>{""}));
    u.setName("A later write");
    saved.runWrites();
    EXPECT_EQ(told.size(), 1u) << "told once";
    EXPECT_EQ(saved.storage->saved.slotCount(), 1u) << "only the fixture's counter still listens";

    // A failure is told as one.
    saved.breakWrites();
    SaveWatch failing(u);
    u.setName("Not written");
    ASSERT_TRUE(failing.writtenResult(u));
    SaveWatch::whenLandedDetached(std::move(failing), tell);
    saved.runWrites();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_FALSE(told[1].empty());

    // Nothing awaited: nothing told, nothing left listening.
    SaveWatch idle(u);
    SaveWatch::whenLandedDetached(std::move(idle), tell);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(saved.storage->saved.slotCount(), 1u);
}

TEST(SaveWatchTest, ADetachedWatchWhoseStorageGoesFirstIsNeverTold) {
    bool told = false;
    {
        testing::SavedUniverse saved;
        saved.writeInBackground();
        SaveWatch watch(*saved.universe);
        saved.universe->setName("Never landed");
        ASSERT_TRUE(watch.writtenResult(*saved.universe));
        SaveWatch::whenLandedDetached(std::move(watch), [&told](const Status&) { told = true; });
        saved.tasks->shutdown();  // the write never lands
    }
    EXPECT_FALSE(told);  // and, under the sanitizers, nothing leaked
}

TEST(SaveWatchTest, AWriteOnARealWorkerIsToldOnTheMainThreadWhenItLands) {
    testing::SavedUniverse saved;
    testing::ThreadTaskRunner worker(saved.scheduler, saved.log);
    saved.storage->setTaskRunner(&worker);
    saved.breakWrites();
    SaveWatch watch(*saved.universe);
    saved.universe->setName("Unwritten");
    EXPECT_TRUE(watch.writtenResult(*saved.universe));
    // Outcomes come back through the scheduler: until it runs, the watch waits.
    EXPECT_TRUE(watch.waiting());
    Told told;
    told.watch(watch);
    saved.storage->waitForWrites();
    ASSERT_EQ(told.results.size(), 1u);
    EXPECT_NE(told.results[0].find("Couldn't save the universe"), std::string::npos);
    saved.storage->setTaskRunner(nullptr);
}

}  // namespace
}  // namespace orv
