#pragma once
// Small universes for the star map tests: systems at global hexes with just the fields a test
// sets, and lookups of the primitives a scene holds.

#include "core/map/scene/MapScene.h"
#include "core/model/HexLayout.h"
#include "core/universe/VelmariUniverse.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace orv::maptest {

inline WorldData mainWorld(std::int64_t size = 7, std::int64_t atmosphere = 6, std::int64_t hydrographics = 5,
                           std::int64_t population = 6) {
    WorldData w;
    w.id = Uuid::random();
    w.mainWorld = true;
    w.uwp.starport = Starport::typeC;
    w.uwp.size = size;
    w.uwp.atmosphere = atmosphere;
    w.uwp.hydrographics = hydrographics;
    w.uwp.population = population;
    return w;
}

inline Star star(LuminosityClass luminosity = LuminosityClass::V, SpectralType type = SpectralType::G) {
    Star s;
    s.id = Uuid::random();
    s.spectralType = type;
    s.luminosity = luminosity;
    return s;
}

// A system at global column c and row w, flagged for the first awareness group and surveyed,
// with one G V star holding one main world.
inline HexData system(std::int64_t c, std::int64_t w, std::string name = "Sys") {
    HexData h;
    h.id = Uuid::random();
    h.coordinates = HexLayout::coordinatesFromGlobal(c, w);
    h.starSystem.id = Uuid::random();
    h.starSystem.name = std::move(name);
    h.starSystem.velmaris = true;
    h.starSystem.surveyed = true;
    Star s = star();
    s.worlds.push_back(mainWorld());
    h.starSystem.stars.push_back(std::move(s));
    return h;
}

inline WorldData& mainWorldOf(HexData& h) {
    return h.starSystem.stars.front().worlds.front();
}

inline std::shared_ptr<VelmariUniverse> universeWith(std::vector<HexData> data) {
    auto u = VelmariUniverse::make();
    u->setData(std::move(data));
    return u;
}

template <class T>
std::vector<const T*> itemsOf(const MapScene& scene, SceneRole role) {
    std::vector<const T*> out;
    for (const SceneItem& item : scene.items())
        if (const T* p = std::get_if<T>(&item); p && p->role == role)
            out.push_back(p);
    return out;
}

inline std::vector<std::string> textsOf(const MapScene& scene, SceneRole role) {
    std::vector<std::string> out;
    for (const SceneText* t : itemsOf<SceneText>(scene, role))
        out.push_back(t->text);
    return out;
}

inline std::size_t countOf(const MapScene& scene, SceneRole role) {
    std::size_t n = 0;
    for (const SceneItem& item : scene.items())
        std::visit([&](const auto& p) { n += p.role == role ? 1 : 0; }, item);
    return n;
}

// The roles of the items in order, each run of equal roles once.
inline std::vector<SceneRole> roleRuns(const MapScene& scene) {
    std::vector<SceneRole> out;
    for (const SceneItem& item : scene.items()) {
        const SceneRole r = std::visit([](const auto& p) { return p.role; }, item);
        if (out.empty() || out.back() != r)
            out.push_back(r);
    }
    return out;
}

// All points of a path, subpath after subpath.
inline std::vector<MapPoint> pointsOf(const MapScene& scene, const ScenePath& path) {
    std::vector<MapPoint> out;
    for (const SceneSubpath& s : scene.subpaths(path.geometry))
        for (const MapPoint& p : scene.points(s))
            out.push_back(p);
    return out;
}

}  // namespace orv::maptest

#include "core/map/scene/MapSceneBuilder.h"
#include "core/map/scene/RegionBorderCache.h"
#include "core/map/scene/StarMapIndex.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/Scheduler.h"

namespace orv::maptest {

// Background work done at once: jobs run as they start, results arrive with settle().
struct InlineTasks {
    ManualScheduler scheduler;
    ManualTaskRunner runner{scheduler, ManualTaskRunner::Mode::immediate};
    void settle() { scheduler.runPosted(); }
};

// A universe's index, traced region borders and builder, kept up to date from its changes as the
// map screen keeps them.
struct MapHarness {
    explicit MapHarness(VelmariUniverse& u)
        : universe(u), index(u), tracer(tasks.runner), builder(u, index, tracer.cache()) {
        connection = u.changed.connect([this](const UniverseChange& change) {
            index.apply(change);
            if (change.contains(UniverseField::regions))
                tracer.refresh(universe.regions());
        });
        tracer.refresh(u.regions());
        tasks.settle();
    }
    const MapScene& build(const MapTransform& t, double width = 800, double height = 600,
                          std::optional<GalacticCoordinates> campaign = std::nullopt) {
        index.refresh();
        tasks.settle();
        MapFrame frame;
        frame.viewWidth = width;
        frame.viewHeight = height;
        frame.transform = t;
        frame.campaignLocation = campaign;
        builder.build(frame, scene);
        return scene;
    }
    // The scene at `scale` with the map point `center` in the middle of the view.
    const MapScene& buildAround(MapPoint center, double scale, double width = 800, double height = 600) {
        return build(MapTransform{scale, {width / 2 - center.x * scale, height / 2 - center.y * scale}},
                     width, height);
    }

    const VelmariUniverse& universe;
    InlineTasks tasks;
    StarMapIndex index;
    RegionBorderTracer tracer;
    MapSceneBuilder builder;
    MapScene scene;
    ScopedConnection connection;
};

inline MapPoint centerOf(std::int64_t c, std::int64_t w) {
    return mapCenterOfGlobal(c, w);
}

}  // namespace orv::maptest
