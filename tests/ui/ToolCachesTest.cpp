// The star map and Systems list screens are built afresh whenever their tool is shown; what they
// derive from the universe alone is built once per open universe and kept up to date in between.

#include "core/map/scene/StarMapCaches.h"
#include "core/map/scene/StarMapSession.h"
#include "core/universe/UniverseManager.h"
#include "support/AppTestBase.h"
#include "ui/app/ControlView.h"
#include "ui/map/StarMapView.h"
#include "ui/systems/SystemListScreen.h"
#include "ui/systems/SystemsTool.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace orv {
namespace {

HexData systemAt(std::int64_t c, std::int64_t w, const std::string& name) {
    HexData h;
    h.id = Uuid::random();
    h.coordinates = HexLayout::coordinatesFromGlobal(c, w);
    h.starSystem.name = name;
    h.starSystem.velmaris = true;
    h.starSystem.stars.push_back(Star{});
    return h;
}

struct ToolShownAgain : testing::AppTestBase {
    ToolShownAgain() : AppTestBase("orv-ui-tool-again") {}
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startApp()); }
    VelmariUniverse& universe() { return *app->manager().current(); }
    void show(Destination::Kind kind) {
        main->controlView()->model().select(Destination::of(kind));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    StarMapView* map() { return qobject_cast<StarMapView*>(main->controlView()->detailScreen()); }
    SystemListSession* list() {
        auto* tool = qobject_cast<SystemsTool*>(main->controlView()->detailScreen());
        return tool ? &tool->listScreen()->session() : nullptr;
    }
};

TEST_F(ToolShownAgain, ShowingTheMapAgainFindsTheIndexUpToDateWithoutBuildingItAgain) {
    universe().setData({systemAt(0, 0, "Alpha"), systemAt(3, 1, "Beta")});
    show(Destination::Kind::starmap);
    ASSERT_NE(map(), nullptr);
    const StarMapIndex* index = &map()->session().index();
    const std::size_t built = index->entriesBuilt();

    // Edited while another tool is shown: the kept index takes in that one system.
    show(Destination::Kind::systems);
    ASSERT_EQ(map(), nullptr);
    universe().edit<HexData>(universe().data()[1].id, [](HexData& h) { h.starSystem.name = "Renamed"; });
    universe().insert(systemAt(5, 5, "Gamma"));

    show(Destination::Kind::starmap);
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(&map()->session().index(), index);
    EXPECT_EQ(index->entriesBuilt(), built + 2);
    ASSERT_EQ(index->visibleSystems().size(), 3u);
    EXPECT_EQ(index->visibleSystemAt(HexLayout::coordinatesFromGlobal(3, 1))->glyph.name, "Renamed");

    // Another universe gets an index of its own.
    dialogs.typeText("Second");
    main->controlView()->universeMenu().newUniverse();
    show(Destination::Kind::starmap);
    ASSERT_NE(map(), nullptr);
    EXPECT_TRUE(map()->session().index().systems().empty());
}

// A large universe's map index is built on a worker; a map shown before it is done waits for it
// rather than building it on the main thread, then shows what the worker built.
TEST_F(ToolShownAgain, TheMapOfALargeUniverseWaitsForTheIndexBuiltOnAWorker) {
    show(Destination::Kind::systems);
    dialogs.typeText("Large");
    main->controlView()->universeMenu().newUniverse();
    std::vector<HexData> data;
    for (std::size_t i = 0; i < StarMapCaches::kPreparedFrom; ++i)
        data.push_back(systemAt(static_cast<std::int64_t>(i % 64), static_cast<std::int64_t>(i / 64),
                                "S" + std::to_string(i)));
    universe().setData(std::move(data));

    show(Destination::Kind::starmap);
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(map()->canvas(), nullptr);
    EXPECT_EQ(map()->overlays(), nullptr);
    while (tasks.runNext())
        scheduler.runPosted();
    scheduler.runPosted();
    ASSERT_NE(map()->canvas(), nullptr);
    EXPECT_NE(map()->overlays(), nullptr);
    EXPECT_EQ(map()->emptyState(), nullptr);
    const StarMapIndex& index = map()->session().index();
    EXPECT_EQ(index.visibleSystems().size(), StarMapCaches::kPreparedFrom);
    EXPECT_EQ(index.entriesBuilt(), StarMapCaches::kPreparedFrom);  // once, by the worker

    // A universe changed while its index was being prepared: the map builds it as before.
    show(Destination::Kind::systems);
    dialogs.typeText("Changed");
    main->controlView()->universeMenu().newUniverse();
    std::vector<HexData> more;
    for (std::size_t i = 0; i < StarMapCaches::kPreparedFrom; ++i)
        more.push_back(systemAt(static_cast<std::int64_t>(i % 64), static_cast<std::int64_t>(i / 64), "T"));
    universe().setData(std::move(more));
    show(Destination::Kind::starmap);
    ASSERT_EQ(map()->canvas(), nullptr);
    universe().edit<HexData>(universe().data()[0].id, [](HexData& h) { h.starSystem.name = "Renamed"; });
    while (tasks.runNext())
        scheduler.runPosted();
    scheduler.runPosted();
    ASSERT_NE(map()->canvas(), nullptr);
    EXPECT_EQ(map()->session().index().systems().front().glyph.name, "Renamed");
}

TEST_F(ToolShownAgain, ShowingTheSystemsListAgainFindsItsIndexUpToDate) {
    universe().setData({systemAt(0, 0, "Alpha"), systemAt(3, 1, "Beta")});
    show(Destination::Kind::systems);
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(list()->rows().size(), 2u);
    const std::size_t built = list()->indexEntriesBuilt();

    show(Destination::Kind::starmap);
    ASSERT_EQ(list(), nullptr);
    universe().edit<HexData>(universe().data()[1].id, [](HexData& h) { h.starSystem.name = "Renamed"; });

    show(Destination::Kind::systems);
    ASSERT_NE(list(), nullptr);
    list()->setSearchText("renamed");
    ASSERT_EQ(list()->rows().size(), 1u);
    EXPECT_EQ(list()->indexEntriesBuilt(), built + 1);

    dialogs.typeText("Second");
    main->controlView()->universeMenu().newUniverse();
    show(Destination::Kind::systems);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->content(), SystemListSession::Content::noSystems);
}

}  // namespace
}  // namespace orv
