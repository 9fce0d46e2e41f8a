#include "ui/systems/SystemWorldsView.h"

#include "core/model/StarSystem.h"

#include <gtest/gtest.h>
#include <QScrollArea>
#include <QToolButton>

namespace orv {
namespace {

// Two stars with a world each: the companion's header sits 4 points lower than the rows'
// measure counts, and the list must still show everything without scrolling.
TEST(SystemWorldsView, AListThatFitsIsShownWhole) {
    StarSystem system;
    for (int i = 0; i < 2; ++i) {
        Star star;
        star.id = Uuid::random();
        WorldData world;
        world.id = Uuid::random();
        world.name = "World " + std::to_string(i);
        world.mainWorld = i == 0;
        star.worlds.push_back(world);
        system.stars.push_back(star);
    }
    SystemWorldsView view(false, system, 328, 900, true);
    view.disclosure()->click();
    ASSERT_TRUE(view.showsOtherWorlds());
    EXPECT_GE(view.list()->height(), view.list()->widget()->sizeHint().height());
}

}  // namespace
}  // namespace orv
