// A fully fitted ship's datasheet made into its one-page PDF, beside its floors. Without pictures:
// the same page, built and laid out once, painted into an image of its size at one pixel a point
// (target: within twice that). With four 4,000 x 3,000 JPEG photos, read through the image
// loader at the size they are drawn and put on the page: decoding those photos once at full size
// (target: within that).
#include "core/ships/model/SavedShipDesign.h"
#include "core/util/Log.h"
#include "ui/app/ImageLoader.h"
#include "ui/app/OnePagePdf.h"
#include "ui/ships/ShipPDFPage.h"

#include "support/HeavyShipDesign.h"
#include "support/NoisyPhoto.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

using namespace orv;

SavedShipDesign fittedShip() {
    SavedShipDesign saved;
    saved.configurationName = "Broadsword";
    saved.shipName = "Harrier of Glisten";
    saved.typeLabel = "Mercenary Cruiser";
    while (saved.description.size() < 2'000)
        saved.description += "Built at **Glisten** for *hire*, refitted twice at Regina. ";
    saved.design = bench::heavyDesign();
    return saved;
}

// Four photos in a folder of their own, kept for the whole run: gradients with noise, so the JPEG
// coder has detail to keep, as in a photograph.
class Photos {
public:
    Photos() {
        folder_ = std::filesystem::temp_directory_path() / ("orv-bench-ship-photos-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        std::mt19937 noise(7);
        for (int i = 0; i < 4; ++i) {
            const auto file = folder_ / ("photo-" + std::to_string(i) + ".jpg");
            bench::writeNoisyPhoto(file, 60 * i, noise);
            files_.push_back(file);
        }
    }
    ~Photos() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::vector<std::filesystem::path>& files() const { return files_; }

private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> files_;
};

const Photos& photos() {
    static const Photos instance;
    return instance;
}

void BM_DatasheetPdf(benchmark::State& state) {
    const SavedShipDesign saved = fittedShip();
    CapturedLog log;
    for (auto _ : state) {
        auto bytes = renderShipDatasheetPDF(saved, {}, log);
        if (!bytes)
            state.SkipWithError("no PDF");
        benchmark::DoNotOptimize(bytes->constData());
    }
}
BENCHMARK(BM_DatasheetPdf)->Unit(benchmark::kMillisecond);

// The floor: that page, built and laid out once, painted into an image of its size.
void BM_FloorPageIntoAnImage(benchmark::State& state) {
    const SavedShipDesign saved = fittedShip();
    ShipPDFPage page(saved, {});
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
    const SavedShipDesign saved = fittedShip();
    for (auto _ : state) {
        ShipPDFPage page(saved, {});
        benchmark::DoNotOptimize(onePagePdfSize(page));
    }
}
BENCHMARK(BM_PartBuildAndLayOut)->Unit(benchmark::kMillisecond);

// The export with photos: read (a fresh loader, so nothing is cached) and put on the page.
void BM_DatasheetPdfWithPhotos(benchmark::State& state) {
    const SavedShipDesign saved = fittedShip();
    CapturedLog log;
    for (auto _ : state) {
        ImageLoader loader(log);
        const std::vector<QImage> pictures = loadShipDatasheetPictures(loader, photos().files());
        if (pictures.size() != 4)
            state.SkipWithError("a photo did not load");
        auto bytes = renderShipDatasheetPDF(saved, pictures, log);
        if (!bytes)
            state.SkipWithError("no PDF");
        benchmark::DoNotOptimize(bytes->constData());
    }
}
BENCHMARK(BM_DatasheetPdfWithPhotos)->Unit(benchmark::kMillisecond);

// The floor: the four photos decoded once at full size by the bare reader.
void BM_FloorDecodePhotosWhole(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& file : photos().files()) {
            QImageReader reader(QString::fromStdString(file.string()));
            const QImage image = reader.read();
            if (image.size() != QSize(4000, 3000))
                state.SkipWithError("a photo did not decode");
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}
BENCHMARK(BM_FloorDecodePhotosWhole)->Unit(benchmark::kMillisecond);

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
