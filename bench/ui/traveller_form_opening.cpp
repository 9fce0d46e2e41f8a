// Opening the Traveller form on a Traveller with 300 skills and 1,000 gear items, shown and laid
// out and painted once, beside opening that Traveller's detail view the same way (the view
// "Edit" leaves).

#include "core/travellers/Traveller.h"
#include "core/travellers/TravellerBinding.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"
#include "ui/app/AppContext.h"
#include "ui/travellers/TravellerDetailView.h"
#include "ui/travellers/TravellerEditingView.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QLayout>
#include <QPixmap>

#include <memory>
#include <string>

namespace {

using namespace orv;

Traveller largeTraveller() {
    Traveller t;
    t.id = Uuid::random();
    t.name = "Captain Aleksandra Voronova-Hatch of the Imperial Interstellar Scout Service";
    t.title = "Baroness of Regina";
    for (int i = 0; i < 300; ++i)
        t.skills.push_back({Uuid::random(), "Skill " + std::to_string(i), i % 3 ? "" : "Speciality", i % 4, ""});
    // 1,000 gear items over the five lists.
    for (int i = 0; i < 200; ++i) {
        t.weapons.push_back({Uuid::random(), "Weapon " + std::to_string(i), "Range 50m, magazine 20", "3D"});
        t.armour.push_back({Uuid::random(), "Armour " + std::to_string(i), "TL12", "+8"});
        t.equipment.push_back({Uuid::random(), "Item " + std::to_string(i), "Does what it says", i * 10});
        t.augments.push_back({Uuid::random(), "Augment " + std::to_string(i), "+1 to something", 5000});
        t.resources.push_back({Uuid::random(), "Contact " + std::to_string(i), i % 3 - 1});
    }
    t.notes = "Served eight terms with the *Scout Service*, and owes **Marc** a favour.";
    return t;
}

const std::shared_ptr<VelmariUniverse>& universe() {
    static const std::shared_ptr<VelmariUniverse> u = [] {
        auto made = std::make_shared<VelmariUniverse>();
        made->setTravellers({largeTraveller()});
        return made;
    }();
    return u;
}

// Shown at a usual pane size, laid out, and painted once as the first frame would be.
void showAndLayOut(QWidget& view) {
    view.resize(900, 1000);
    view.show();
    if (view.layout())
        view.layout()->activate();
    QCoreApplication::sendPostedEvents();
    const QPixmap frame = view.grab();
    benchmark::DoNotOptimize(frame.cacheKey());
}

void BM_OpenTravellerForm(benchmark::State& state) {
    TextServices::setLocale("en_US");
    AppContext context;
    const Uuid id = universe()->travellers().front().id;
    for (auto _ : state) {
        TravellerEditingView view(context, universe(), id);
        showAndLayOut(view);
        benchmark::DoNotOptimize(view.form().fields.skills.size());
    }
}
BENCHMARK(BM_OpenTravellerForm)->Unit(benchmark::kMillisecond);

// The yardstick: the detail view of the same Traveller.
void BM_OpenTravellerDetail(benchmark::State& state) {
    TextServices::setLocale("en_US");
    AppContext context;
    const Traveller t = universe()->travellers().front();
    for (auto _ : state) {
        TravellerDetailView view(context, constantTravellerBinding(t), [] {});
        showAndLayOut(view);
        benchmark::DoNotOptimize(view.statBlock());
    }
}
BENCHMARK(BM_OpenTravellerDetail)->Unit(benchmark::kMillisecond);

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
