/*
 * Checks a cache that holds one value for whichever universe the manager has open. The maker
 * numbers its values by how often it has run, so a value tells which call made it, and madeFor
 * records the universe each call was given. Opening another universe must empty the cache at once,
 * while a shared pointer handed out earlier keeps the old value alive.
 */
#include "core/universe/OpenUniverseCache.h"

#include "core/util/Log.h"
#include "core/util/Scheduler.h"
#include "core/util/Settings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(OpenUniverseCache, KeepsOneValueWhileItsUniverseIsOpenAndDropsItWhenAnotherOpens) {
    testing::TempFolder documents{"orv-open-cache"};
    ManualScheduler scheduler;
    MemorySettings settings;
    CapturedLog log;
    UniverseManager manager(std::make_shared<UniverseStorage>(documents.path(), scheduler, log), settings);
    std::vector<const VelmariUniverse*> madeFor;
    OpenUniverseCache<int> cache(manager, [&](const std::shared_ptr<VelmariUniverse>& universe) {
        // Pushed before the size is read, so the first value made is 1 and the second 2.
        madeFor.push_back(universe.get());
        return std::make_shared<int>(static_cast<int>(madeFor.size()));
    });
    EXPECT_FALSE(cache.holdsValue());  // made on first use only

    const std::shared_ptr<int> first = cache.current();
    EXPECT_EQ(cache.current(), first);
    const VelmariUniverse* opened = manager.current().get();

    manager.setCurrent(VelmariUniverse::make());
    EXPECT_FALSE(cache.holdsValue());  // dropped at once, not at the next use
    EXPECT_EQ(*first, 1);              // a screen still showing the old universe keeps its value
    const std::shared_ptr<int> second = cache.current();
    EXPECT_EQ(*second, 2);
    EXPECT_EQ(madeFor, (std::vector<const VelmariUniverse*>{opened, manager.current().get()}));
}

}  // namespace
}  // namespace orv
