#include "core/map/scene/StarMapIndex.h"

#include "MapFixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace orv {
namespace {

using maptest::system;

// What a fresh index and an updated one must agree on.
void expectSameAsFresh(const VelmariUniverse& u, const StarMapIndex& updated) {
    const StarMapIndex fresh(u);
    ASSERT_EQ(updated.systems().size(), fresh.systems().size());
    EXPECT_EQ(updated.visibleSystems(), fresh.visibleSystems());
    EXPECT_EQ(updated.hexBounds(), fresh.hexBounds());
    for (std::size_t i = 0; i < fresh.systems().size(); ++i) {
        const auto& a = updated.systems()[i];
        const auto& b = fresh.systems()[i];
        EXPECT_EQ(a.coordinates, b.coordinates);
        EXPECT_EQ(a.center, b.center);
        EXPECT_EQ(a.glyph.name, b.glyph.name);
        EXPECT_EQ(a.visible, b.visible);
        const auto positionOf = [](const StarMapIndex& index,
                                   const GalacticCoordinates& c) -> std::ptrdiff_t {
            const auto* s = index.visibleSystemAt(c);
            return s ? s - index.systems().data() : -1;
        };
        EXPECT_EQ(positionOf(updated, b.coordinates), positionOf(fresh, b.coordinates));
    }
    EXPECT_EQ(updated.rutterSegments().size(), fresh.rutterSegments().size());
    std::vector<std::uint32_t> a;
    std::vector<std::uint32_t> b;
    updated.visibleSystemsIn(MapRect::everything(), a);
    fresh.visibleSystemsIn(MapRect::everything(), b);
    EXPECT_EQ(a, b);
}

TEST(StarMapIndex, AChangedHexUpdatesItsEntryLikeAFreshBuild) {
    std::vector<HexData> data{system(0, 0, "A"), system(1, 0, "B"), system(1, 0, "B twin"),
                              system(40, -3, "C")};
    data[3].starSystem.velmaris = false;
    data[3].starSystem.other = true;
    auto u = maptest::universeWith(data);
    Rutter r;
    r.age = RutterAge::recent;
    r.mainTradeRoute = true;
    r.start = data[0].coordinates;
    r.end = data[3].coordinates;
    u->setRutters({r});
    StarMapIndex index(*u);
    ASSERT_EQ(index.rutterSegments().size(), 1u);
    EXPECT_EQ(index.visibleSystemAt(data[1].coordinates)->glyph.name, "B");  // the first of two

    // Move the first B away, rename C, hide A from the awareness groups.
    u->editData([](std::vector<HexData>& d) {
        d[1].coordinates = HexLayout::coordinatesFromGlobal(-70, 12);
        d[3].starSystem.name = "Renamed";
        d[0].starSystem.velmaris = false;
    });
    const std::vector<std::size_t> changed{1, 3, 0};
    index.hexesChanged(changed);
    index.refresh();
    expectSameAsFresh(*u, index);
    EXPECT_EQ(index.visibleSystemAt(data[1].coordinates)->glyph.name, "B twin");
    EXPECT_EQ(index.hexBounds().minColumn, -72);

    // Settings that decide visibility.
    u->setMapShowOther(false);
    index.fieldChanged(UniverseField::mapShowOther);
    index.refresh();
    expectSameAsFresh(*u, index);
    u->setMapViewMode(MapViewMode::player);  // A is no longer visible: the rutter goes
    index.fieldChanged(UniverseField::mapViewMode);
    index.refresh();
    expectSameAsFresh(*u, index);
    EXPECT_TRUE(index.rutterSegments().empty());

    // A change of the count falls back to a whole rebuild.
    u->editData([](std::vector<HexData>& d) { d.push_back(system(5, 5, "D")); });
    const std::vector<std::size_t> appended{4};
    index.hexesChanged(appended);
    index.refresh();
    expectSameAsFresh(*u, index);
}

TEST(StarMapIndex, SpatialQueryReturnsExactlyTheVisibleSystemsInTheRectangleInStoredOrder) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int64_t> column(-90, 90);
    std::uniform_int_distribution<std::int64_t> row(-60, 60);
    std::vector<HexData> data;
    for (int i = 0; i < 600; ++i) {
        data.push_back(system(column(random), row(random)));
        data.back().starSystem.velmaris = i % 5 != 0;
    }
    auto u = maptest::universeWith(data);
    u->setMapShowSathar(false);  // only velmaris systems are visible
    const StarMapIndex index(*u);
    std::uniform_real_distribution<double> coordinate(-9000, 9000);
    std::uniform_real_distribution<double> size(0, 6000);
    for (int i = 0; i < 200; ++i) {
        const double x = coordinate(random);
        const double y = coordinate(random);
        const MapRect rect{x, y, x + size(random), y + size(random), false};
        std::vector<std::uint32_t> expected;
        for (std::uint32_t s = 0; s < index.systems().size(); ++s)
            if (index.systems()[s].visible && rect.contains(index.systems()[s].center))
                expected.push_back(s);
        std::vector<std::uint32_t> found{999};  // appended after what is there
        index.visibleSystemsIn(rect, found);
        found.erase(found.begin());
        ASSERT_EQ(found, expected) << "rect " << x << ", " << y;
    }
}

}  // namespace
}  // namespace orv
