/*
 * Checks the scene items that nebulae and starmap labels produce, and the order in which they are
 * drawn. The tests build model objects, pass pointers to them to the layer functions with a
 * transform, then pick items out of the scene by type and role. Positions are compared with the
 * same map-to-view conversion, while sizes, blur and cache keys are checked against the scale.
 */
#include "core/map/scene/MapLayers.h"

#include "MapFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace orv {
namespace {

using maptest::itemsOf;

GalacticCoordinates at(std::int64_t c, std::int64_t w) {
    return HexLayout::coordinatesFromGlobal(c, w);
}

// Clearing first lets one scene be drawn repeatedly without items piling up. The list points into
// the nebulae argument, which callers pass as a temporary, so those pointers are good for this
// call only. The returned reference is the caller's own scene.
const MapScene& drawNebulae(MapScene& scene, const std::vector<Nebula>& nebulae, const MapTransform& t) {
    std::vector<const Nebula*> list;
    for (const Nebula& n : nebulae)
        list.push_back(&n);
    scene.clear(800, 600);
    addNebulae(scene, list, t, MapZoom::at(t.scale));
    return scene;
}

TEST(NebulaLayer, EachNebulaIsABlurredLayerOfHexDiscsFollowedByItsName) {
    Nebula one;
    one.name = "Veil";
    one.type = NebulaType::dark;
    one.hexes = {at(-3, 2)};
    // A nebula without hexes has no place to draw or name, so it yields neither a layer nor a
    // text: three nebulae give two layers.
    Nebula empty;
    Nebula twice;
    twice.type = NebulaType::emission;
    twice.hexes = {at(0, 0), at(0, 0), at(2, 0)};
    MapScene scene;
    const MapTransform t{1.5, {10, 20}};
    const MapScene& s = drawNebulae(scene, {one, empty, twice}, t);

    const auto layers = itemsOf<SceneLayer>(s, SceneRole::nebulaCloud);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0]->blurRadius, 45);  // half the on-screen hex radius
    EXPECT_EQ(layers[0]->opacity, 0.3);
    // The cache origin equals the transform's offset, so it moves with a pan while the cloud's key
    // stays the same.
    EXPECT_EQ(layers[0]->cacheOrigin, (MapPoint{10, 20}));
    const auto discs = itemsOf<SceneEllipse>(s, SceneRole::nebulaCloud);
    // One disc for the first nebula and three for the last: a repeated hex is not merged.
    ASSERT_EQ(discs.size(), 4u);
    EXPECT_EQ(discs[0]->center, toView(t, mapCenter(at(-3, 2))));
    // The disc radius is the hex radius on screen, 60 * 1.5 = 90.
    EXPECT_EQ(discs[0]->radiusX, 90);
    EXPECT_EQ(discs[0]->fill, (SceneColor{0.94f, 0.94f, 0.94f, 1}));

    const auto names = itemsOf<SceneText>(s, SceneRole::nebulaName);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->text, "Veil");
    EXPECT_EQ(names[0]->position, discs[0]->center);
    EXPECT_EQ(names[0]->color, (SceneColor{0.94f, 0.94f, 0.94f, 0.9f}));
    EXPECT_EQ(names[1]->text, "Unnamed Nebula");
    EXPECT_EQ(names[1]->color, MapColors::yellow.withAlpha(0.9f));
    // A hex listed twice counts twice in the name's position.
    const MapPoint a = toView(t, mapCenter(at(0, 0)));
    const MapPoint b = toView(t, mapCenter(at(2, 0)));
    // With the duplicate dropped, the name would sit at (a + b) / 2 instead.
    EXPECT_NEAR(names[1]->position.x, (2 * a.x + b.x) / 3, 1e-9);
    // The name follows the cloud it belongs to, before the next nebula's layer.
    const auto& items = s.items();
    // endItem is the index just past the layer's own items, so the item found there is the first
    // one drawn after the cloud.
    EXPECT_TRUE(std::holds_alternative<SceneText>(items[layers[0]->endItem]));
}

TEST(NebulaLayer, NameSizeAndVisibilityFollowTheZoom) {
    Nebula n;
    n.name = "Haze";
    n.hexes = {at(0, 0)};
    // The size is 12 points times the scale but at least 10: 0.5 gives 6 and is raised to 10, 5/6
    // gives exactly 10, and 2 gives 24. No size means that the name is left out, which happens
    // below a scale of 0.2.
    struct Case {
        double scale;
        std::optional<double> size;
    } cases[] = {{0.5, 10}, {5.0 / 6, 10}, {2, 24}, {0.2, 10}, {0.19, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        MapScene scene;
        const MapScene& s = drawNebulae(scene, {n}, MapTransform{c.scale, {0, 0}});
        const auto names = itemsOf<SceneText>(s, SceneRole::nebulaName);
        EXPECT_EQ(itemsOf<SceneLayer>(s, SceneRole::nebulaCloud).size(), 1u);  // clouds at every zoom
        ASSERT_EQ(names.size(), c.size ? 1u : 0u);
        if (c.size) {
            EXPECT_NEAR(names[0]->font.size, *c.size, 1e-12);
        }
    }
}

TEST(NebulaLayer, TheCloudKeyStaysThroughPansAndChangesWithScaleOrContent) {
    Nebula n;
    n.hexes = {at(0, 0), at(1, 0)};
    MapScene a;
    MapScene b;
    // The key is returned by value, so it outlives the next redraw of the scene. Taking the first
    // layer requires a nebula with at least one hex.
    const auto keyOf = [](const MapScene& s) {
        return itemsOf<SceneLayer>(s, SceneRole::nebulaCloud)[0]->cacheKey;
    };
    const auto k = keyOf(drawNebulae(a, {n}, MapTransform{1, {0, 0}}));
    EXPECT_NE(k, 0u);
    EXPECT_EQ(keyOf(drawNebulae(b, {n}, MapTransform{1, {-500, 70}})), k);
    // Disc radius and blur depend on the scale, so even a one percent zoom needs a new key;
    // otherwise a cloud of the wrong size could be reused.
    EXPECT_NE(keyOf(drawNebulae(b, {n}, MapTransform{1.01, {0, 0}})), k);
    Nebula other = n;
    other.type = NebulaType::planetary;
    EXPECT_NE(keyOf(drawNebulae(b, {other}, MapTransform{1, {0, 0}})), k);
    // Starting again from n undoes the type change, so the added hex alone must account for the
    // new key.
    other = n;
    other.hexes.push_back(at(5, 5));
    EXPECT_NE(keyOf(drawNebulae(b, {other}, MapTransform{1, {0, 0}})), k);
}

TEST(LabelLayer, LabelsAreTurnedAboutTheirHexCentreWithAShadowOnePointDownTheirOwnAxes) {
    StarmapLabel small;
    small.text = "Spinward Marches";
    small.size = 12;
    small.color = FactionColor::gold;
    small.position = at(-5, 3);
    StarmapLabel large = small;
    large.size = 30;
    large.angle = std::numbers::pi / 2;
    // A label without text adds no items, which leaves two labels with a text and a shadow each,
    // four items in all.
    StarmapLabel blank = small;
    blank.text = "";
    // The font size is the label's size times the scale, with a floor of 18: at scale 1, 12
    // becomes 18 and 30 stays; at 2 they are 24 and 60; at 0.01 both end at 18.
    struct Case {
        double scale;
        double smallSize, largeSize;
    } cases[] = {{1, 18, 30}, {2, 24, 60}, {0.01, 18, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const MapTransform t{c.scale, {50, 60}};
        MapScene scene;
        const std::vector<const StarmapLabel*> list{&small, &blank, &large};
        addLabels(scene, list, t);
        const auto shadows = itemsOf<SceneText>(scene, SceneRole::labelShadow);
        const auto texts = itemsOf<SceneText>(scene, SceneRole::label);
        ASSERT_EQ(texts.size(), 2u);
        ASSERT_EQ(shadows.size(), 2u);
        EXPECT_EQ(scene.items().size(), 4u);
        // The labels are copies with the same hex, so one point serves for both.
        const MapPoint p = toView(t, mapCenter(small.position));
        EXPECT_EQ(texts[0]->position, p);
        EXPECT_EQ(texts[0]->font, (SceneFont{SceneFontFamily::display, c.smallSize}));
        EXPECT_EQ(texts[1]->font.size, c.largeSize);
        EXPECT_EQ(texts[0]->color, sceneColor(FactionColor::gold));
        EXPECT_EQ(shadows[0]->color, MapColors::black.withAlpha(0.6f));
        EXPECT_EQ(shadows[0]->position, (MapPoint{p.x + 1, p.y + 1}));
        // Turned a quarter clockwise, the shadow's (1, 1) lands at (−1, 1) on the screen.
        EXPECT_EQ(texts[1]->rotation, std::numbers::pi / 2);
        // The cosine of a rounded pi / 2 is not exactly zero, so the turned offset is compared
        // with a tolerance, unlike the unturned one above.
        EXPECT_NEAR(shadows[1]->position.x, p.x - 1, 1e-12);
        EXPECT_NEAR(shadows[1]->position.y, p.y + 1, 1e-12);
        // The shadow is drawn first.
        EXPECT_TRUE(std::get<SceneText>(scene.items()[0]).role == SceneRole::labelShadow);
    }
}

}  // namespace
}  // namespace orv
