// The interplanetary travel window open over a universe of 58,500 systems: what an edit of
// another hex costs it (against the same edit with no window open, and against the rebuild an
// edit of its own hex makes), and, in a system of 300 stars and 2,000 bodies, what a choice of
// body costs against the window's rebuild for that system. Each until its layout and repaint are
// done.

#include "core/campaign/Gamemastering.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/TextServices.h"
#include "support/LargeUniverse.h"
#include "support/MapUniverse.h"
#include "ui/travel/InterplanetaryTravelWindow.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>

#include <memory>
#include <string>

namespace {

using namespace orv;

constexpr int kSystems = 58500;
constexpr GalacticCoordinates kCrowded{40, 40, 1, 1};  // outside the synthetic sectors

HexData crowdedHex() {
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = kCrowded;
    hex.starSystem.id = Uuid::random();
    hex.starSystem.name = "Crowded";
    for (int s = 0; s < 300; ++s) {
        Star star;
        star.id = Uuid::random();
        star.orbit = s == 0 ? Orbits::starOrbitP : static_cast<Orbits>(s % 21);
        for (int w = 0; w < (s < 200 ? 10 : 0); ++w) {
            WorldData world;
            world.id = Uuid::random();
            world.sunOrbit = static_cast<Orbits>(w % 21);
            world.satelliteOrbit = w % 3 == 2 ? PlanetOrbits::planetOrbitB : PlanetOrbits::planetOrbit0;
            world.uwp.size = 1 + w % 9;
            world.name = w % 2 ? "" : "World " + std::to_string(s) + "-" + std::to_string(w);
            star.worlds.push_back(std::move(world));
        }
        hex.starSystem.stars.push_back(std::move(star));
    }
    return hex;
}

struct Fixture {
    bench::ScratchFolder folder{"orv-bench-travel"};
    CapturedLog log;
    std::shared_ptr<VelmariUniverse> universe;
    std::unique_ptr<Gamemastering> campaigns;

    Fixture() {
        TextServices::setLocale("en_US");
        universe = bench::mapUniverse(kSystems, 8);
        universe->insert(crowdedHex());
        Campaign campaign;
        campaign.code = "TRAV";
        campaigns = std::make_unique<Gamemastering>(Uuid::random(), std::vector<Campaign>{campaign},
                                                    AppPaths{{}, folder.path}, log);
        campaigns->setSelectedCampaignCode("TRAV");
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Everything the change posted: the layout, and the repaint of what it moved.
void layOut() {
    QCoreApplication::sendPostedEvents();
}

struct Window {
    std::unique_ptr<InterplanetaryTravelWindow> view;
    explicit Window(GalacticCoordinates at) {
        Fixture& f = fixture();
        view = std::make_unique<InterplanetaryTravelWindow>(f.universe, *f.campaigns,
                                                            InterplanetaryTravelTarget{at, std::nullopt});
        view->resize(560, 460);
        view->show();
        layOut();
    }
};

const HexData& hexAt(std::size_t i) {
    return fixture().universe->data()[i];
}

// Renames the hex `id` once per iteration, until what the change posted is done.
void renameEachIteration(benchmark::State& state, const Uuid& id) {
    VelmariUniverse& u = *fixture().universe;
    int n = 0;
    for (auto _ : state) {
        u.edit<HexData>(id, [&](HexData& h) { h.starSystem.name = "Renamed " + std::to_string(++n); });
        layOut();
    }
}

// The floor: a hex renamed with no window open.
void BM_EditAnotherHexNoWindow(benchmark::State& state) {
    renameEachIteration(state, hexAt(kSystems / 2).id);
}
BENCHMARK(BM_EditAnotherHexNoWindow)->Unit(benchmark::kMicrosecond);

// The same edit with a window open on another hex: the window's share is the difference.
void BM_EditAnotherHexOpenWindow(benchmark::State& state) {
    Window w(hexAt(kSystems / 3).coordinates);
    renameEachIteration(state, hexAt(kSystems / 2).id);
}
BENCHMARK(BM_EditAnotherHexOpenWindow)->Unit(benchmark::kMicrosecond);

// An edit of the window's own hex: the window rebuilds (texts, pickers, grid).
void BM_EditOwnHexOpenWindow(benchmark::State& state) {
    Window w(hexAt(kSystems / 3).coordinates);
    renameEachIteration(state, hexAt(kSystems / 3).id);
}
BENCHMARK(BM_EditOwnHexOpenWindow)->Unit(benchmark::kMicrosecond);

// The crowded system's rebuild: 300 stars, 2,000 bodies in the pickers.
void BM_CrowdedEditOwnHexOpenWindow(benchmark::State& state) {
    Window w(kCrowded);
    renameEachIteration(state, fixture().universe->hexDataAt(kCrowded)->id);
}
BENCHMARK(BM_CrowdedEditOwnHexOpenWindow)->Unit(benchmark::kMillisecond);

// A body chosen in the crowded system's To picker, as the keyboard chooses it.
void BM_CrowdedChooseBody(benchmark::State& state) {
    Window w(kCrowded);
    QComboBox* to = w.view->toPicker();
    // Two bodies far apart in the list (the section headings cannot be chosen).
    const auto body = [to](int from, int direction) {
        int row = from;
        while (!(to->model()->flags(to->model()->index(row, 0)) & Qt::ItemIsSelectable))
            row += direction;
        return row;
    };
    const int rows[] = {body(to->count() - 1, -1), body(to->count() / 4, 1)};
    std::size_t i = 0;
    for (auto _ : state) {
        const int row = rows[i++ % 2];
        to->setCurrentIndex(row);
        Q_EMIT to->activated(row);
        layOut();
    }
}
BENCHMARK(BM_CrowdedChooseBody)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
