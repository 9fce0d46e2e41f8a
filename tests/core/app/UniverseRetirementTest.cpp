#include "core/app/UniverseRetirement.h"

#include "core/universe/UniverseManager.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/AppPaths.h"
#include "core/util/ManualTaskRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct UniverseRetirementTest : ::testing::Test {
    testing::TempFolder docs{"orv-retire"};
    MemorySettings settings;
    ManualScheduler scheduler;
    ManualTaskRunner tasks{scheduler};
    std::unique_ptr<UniverseManager> manager =
        std::make_unique<UniverseManager>(AppPaths{docs.path(), docs / "appdata"}, settings, scheduler);
    UniverseRetirement retirement{*manager, scheduler, tasks};

    // Opens a new universe; the one open before is held only by the retirement then.
    std::weak_ptr<VelmariUniverse> replaceOpenUniverse(std::string_view name) {
        std::weak_ptr<VelmariUniverse> before = manager->current();
        manager->createUniverse(name);
        return before;
    }
};

TEST_F(UniverseRetirementTest, AReplacedUniversesRecordsAreLetGoOfInAWorkersJobAndTheUniverseHere) {
    HexData hex;
    hex.id = Uuid::random();
    manager->current()->insert(hex);
    const std::weak_ptr<const HexData> system = manager->current()->data().slots().front();
    // A view's connection that outlives the universe: it is let go of on this thread.
    ScopedConnection watch = manager->current()->changed.connect([](const UniverseChange&) {});
    const std::weak_ptr<VelmariUniverse> first = replaceOpenUniverse("Second");
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(retirement.waiting(), 1u);
    scheduler.advance(Scheduler::Duration{0});
    EXPECT_EQ(retirement.waiting(), 0u);
    // The universe, its signal and its timer ended on this thread; its records wait for the job.
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(system.expired());
    watch.disconnect();
    ASSERT_TRUE(tasks.runNext());
    EXPECT_TRUE(system.expired());
    scheduler.runPosted();
}

TEST_F(UniverseRetirementTest, AUniverseStillHeldWaitsForItsHolderAndIsLeftToItAtLast) {
    std::shared_ptr<VelmariUniverse> window = manager->current();  // a window of it left open
    const std::weak_ptr<VelmariUniverse> first = replaceOpenUniverse("Second");
    scheduler.advance(Scheduler::Duration{0});
    EXPECT_EQ(retirement.waiting(), 1u);
    EXPECT_EQ(tasks.queued(), 0u);
    window.reset();  // the window closed
    scheduler.advance(UniverseRetirement::kInterval);
    ASSERT_EQ(tasks.queued(), 1u);
    tasks.runNext();
    EXPECT_TRUE(first.expired());

    // One held for good is left to its holder, not kept for ever.
    std::shared_ptr<VelmariUniverse> kept = manager->current();
    replaceOpenUniverse("Third");
    for (int i = 0; i <= UniverseRetirement::kLooks; ++i)
        scheduler.advance(UniverseRetirement::kInterval);
    EXPECT_EQ(retirement.waiting(), 0u);
    EXPECT_EQ(tasks.queued(), 0u);
    EXPECT_EQ(kept.use_count(), 1);
    scheduler.runPosted();
}

}  // namespace
}  // namespace orv
