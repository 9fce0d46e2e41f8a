#include "core/universe/SaveWatch.h"

#include "support/SavedUniverse.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orv
