#include "core/map/scene/MapSearch.h"

#include "MapFixtures.h"
#include "core/map/scene/StarMapIndex.h"
#include "core/map/scene/StarMapSession.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using maptest::system;

// Global hexes, in sector 0/0 unless noted: column c, row w is hex (c + 1)(w + 1).
std::shared_ptr<VelmariUniverse> searchUniverse() {
    HexData plain = system(9, 0, "Plain");  // 1001 of subsector B
    HexData regina = system(10, 1, "Regina");
    HexData named = system(11, 1, "Twin");
    named.starSystem.stars.front().properName = "Sol";
    HexData worlds = system(12, 1, "Worlds");
    WorldData moon = maptest::mainWorld();
    moon.name = "Lunaria";
    WorldData hiddenMoon = moon;
    hiddenMoon.name = "Deepmoon";
    moon.satellites.push_back(hiddenMoon);  // satellites are not searched
    worlds.starSystem.stars.front().worlds.push_back(moon);
    HexData accent = system(13, 1, "Accent");
    accent.starSystem.stars.front().worlds.front().name = "Straße Étoile";
    HexData ghost = system(14, 1, "Ghost");
    ghost.starSystem.velmaris = false;  // hidden once the first group is switched off
    ghost.starSystem.other = true;
    HexData first = system(0, 0, "Xyz");  // 0101 of subsector A, last in the universe's order
    return maptest::universeWith({plain, regina, named, worlds, accent, ghost, first});
}

TEST(MapSearch, FindsTheFirstVisibleSystemWhoseTextsContainTheQuery) {
    TextServices::setLocale("en_US");
    auto u = searchUniverse();
    u->setMapShowOther(false);
    StarMapIndex index(*u);
    index.refresh();
    const struct {
        const char* query;
        const char* hit;  // null: nothing found
    } cases[] = {
        {"", nullptr},         {" \t\n ", nullptr},
        {"REGINA", "Regina"},  {"  regina\n", "Regina"},  // trimmed
        {"egi", "Regina"},     {"sol", "Twin"},           // a star's proper name
        {"lunaria", "Worlds"},                            // a world of a star
        {"deepmoon", nullptr},                            // only a satellite has it
        {"a", "Plain"},                                   // "Plain" comes first in the universe's order
        {"0101 a", "Xyz"},                                // the location text with its subsector letter
        {"00-1102", "Regina"}, {"strasse", "Accent"},  // folded like the rest of the application's searches
        {"étoile", "Accent"},  {"ÉTOILE", "Accent"},
        {"ghost", nullptr},  // hidden by the awareness switches
        {"nowhere", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const HexData* hit = findVisibleSystem(*u, index, c.query);
        EXPECT_EQ(hit ? hit->starSystem.name : std::string("(none)"), c.hit ? c.hit : "(none)");
    }
    EXPECT_EQ(mapSearchLocationText(HexLayout::coordinatesFromGlobal(0, 0)), "00-0101 A");
    EXPECT_EQ(mapSearchLocationText(GalacticCoordinates{-1, 2, 32, 40}), "A2-3240 P");
}

TEST(MapSearch, AHitIsCentredAtTheCurrentZoomWithoutASave) {
    maptest::InlineTasks tasks;
    auto u = maptest::universeWith({system(0, 0, "Alpha"), system(8, 6, "Beta")});
    StarMapSession session(u, tasks.runner);
    session.setViewSize(800, 600);
    u->setMapTransform(MapTransform{0.75, {10, 20}});

    const auto hit = searchMap(session, "beta");
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->coordinates, HexLayout::coordinatesFromGlobal(8, 6));
    EXPECT_EQ(hit->transform.scale, 0.75);
    const MapPoint shown = toView(hit->transform, mapCenterOfGlobal(8, 6));
    EXPECT_DOUBLE_EQ(shown.x, 400);
    EXPECT_DOUBLE_EQ(shown.y, 300);
    EXPECT_FALSE(searchMap(session, "gamma").has_value());
    EXPECT_FALSE(u->hasPendingSave());

    // Nothing is visible in player view: nothing is found.
    for (const HexData& h : u->data())
        u->edit<HexData>(h.id, [](HexData& e) { e.starSystem.velmaris = false; });
    u->setMapViewMode(MapViewMode::player);
    EXPECT_FALSE(searchMap(session, "beta").has_value());
}

}  // namespace
}  // namespace orv
