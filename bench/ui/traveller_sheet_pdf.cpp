// A large Traveller's datasheet (200 skills, 300 gear items, 20 KB of notes) made into its
// one-page PDF, page built and laid out included, beside its floor: the same page, laid out,
// painted into an image of its size at one pixel a point.
#include "core/travellers/Traveller.h"
#include "core/travellers/TravellerPortraits.h"
#include "ui/app/OnePagePdf.h"
#include "ui/travellers/TravellerPDFPage.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <string>

namespace {

using namespace orv;

Traveller largeTraveller() {
    Traveller t;
    t.name = "Captain Aleksandra Voronova-Hatch";
    t.title = "Baroness of Regina";
    t.dex = 10;
    t.currentDEX = 8;
    for (int i = 0; i < 200; ++i)
        t.skills.push_back({Uuid::random(), "Skill " + std::to_string(i), i % 3 ? "" : "Speciality", i % 4, ""});
    for (int i = 0; i < 100; ++i) {
        t.weapons.push_back({Uuid::random(), "Weapon " + std::to_string(i), "Range 50m, magazine 20", "3D"});
        t.equipment.push_back({Uuid::random(), "Item " + std::to_string(i), "Does what it says", i * 10});
        t.augments.push_back({Uuid::random(), "Augment " + std::to_string(i), "+1 to something", 5000});
    }
    while (t.notes.size() < 20'000)
        t.notes += "Served eight terms with the *Scout Service*, and owes **Marc** a favour. ";
    return t;
}

const TravellerPortraits kNoPortraits{"/nonexistent"};

void BM_TravellerPdf(benchmark::State& state) {
    const Traveller t = largeTraveller();
    for (auto _ : state) {
        auto bytes = renderTravellerPdf(t, nullptr, kNoPortraits);
        if (!bytes)
            state.SkipWithError(bytes.error().c_str());
        benchmark::DoNotOptimize(bytes->constData());
    }
}
BENCHMARK(BM_TravellerPdf)->Unit(benchmark::kMillisecond);

// The floor: that page, built and laid out once, painted into an image of its size at one pixel a
// point.
void BM_FloorPageIntoAnImage(benchmark::State& state) {
    const Traveller t = largeTraveller();
    TravellerPDFPage page(t, nullptr, kNoPortraits);
    const QSize size = onePagePdfSize(page);
    page.resize(size);
    for (auto _ : state) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        page.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["height"] = size.height();
}
BENCHMARK(BM_FloorPageIntoAnImage)->Unit(benchmark::kMillisecond);

// Of the export, the page built and laid out (what the floor leaves out).
void BM_PartBuildAndLayOut(benchmark::State& state) {
    const Traveller t = largeTraveller();
    for (auto _ : state) {
        TravellerPDFPage page(t, nullptr, kNoPortraits);
        benchmark::DoNotOptimize(onePagePdfSize(page));
    }
}
BENCHMARK(BM_PartBuildAndLayOut)->Unit(benchmark::kMillisecond);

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
