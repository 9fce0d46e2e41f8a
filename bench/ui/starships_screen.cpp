// The Starships screen over a library of 1,000 saved designs, shown (built, laid out and painted
// once) beside its floor, the list of those designs alone (its model and list view, shown the
// same way): target within 1.2 times. And a ship with 20 photos of 12 megapixels: its pane built
// with its tiles (a fresh image loader, so nothing is cached) beside decoding the 20 photos once
// at full size with the bare reader: target within 0.3 times.
#include "core/ships/SavedShipDesignsStore.h"
#include "core/util/AppPaths.h"
#include "core/util/Log.h"
#include "ui/app/AppContext.h"
#include "ui/app/ImageLoader.h"
#include "ui/app/QtDialogService.h"
#include "ui/ships/ShipThumbnailButton.h"
#include "ui/ships/StarshipDetailView.h"
#include "ui/ships/StarshipRowDelegate.h"
#include "ui/ships/StarshipRowsModel.h"
#include "ui/ships/StarshipsView.h"
#include "ui/travellers/TravellerListView.h"

#include "support/HeavyShipDesign.h"
#include "support/NoisyPhoto.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

using namespace orv;
namespace fs = std::filesystem;

constexpr int kDesigns = 1'000;
constexpr int kPhotos = 20;

// A library folder kept for the whole run: 1,000 designs written straight to their files, and one
// ship whose 20 photos are gradients with noise (detail for the JPEG coder, as in a photograph).
class Library {
public:
    Library() {
        root_ = fs::temp_directory_path() / ("orv-bench-starships-" + std::to_string(::getpid()));
        paths_.applicationData = root_ / "data";
        const fs::path base = paths_.applicationData / "ShipDesigns";
        for (int i = 0; i < kDesigns; ++i) {
            SavedShipDesign record;
            record.shipName = "Ship " + std::to_string(i);
            record.configurationName = "Far Trader";
            record.typeLabel = "TYPE: A2";
            record.design = bench::heavyDesign();
            writeRecord(base, record);
        }
        SavedShipDesign photographed;
        photographed.shipName = "Photographed";
        photographed.design = bench::heavyDesign();
        std::mt19937 noise(7);
        const fs::path images = base / photographed.id.toString() / "images";
        fs::create_directories(images);
        for (int i = 0; i < kPhotos; ++i) {
            const std::string name = "photo-" + std::to_string(i) + ".jpg";
            bench::writeNoisyPhoto(images / name, 18 * i, noise);
            photographed.imageFilenames.push_back(name);
            photos_.push_back(images / name);
        }
        writeRecord(base, photographed);
        photographed_ = photographed;
        SavedShipDesignsStore::Options options;
        options.log = &log_;
        store_ = std::make_unique<SavedShipDesignsStore>(paths_, std::move(options));
    }
    ~Library() {
        store_.reset();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    SavedShipDesignsStore& store() { return *store_; }
    const SavedShipDesign& photographed() const { return photographed_; }
    const std::vector<fs::path>& photos() const { return photos_; }
    Log& log() { return log_; }
    const AppPaths& paths() const { return paths_; }

private:
    static void writeRecord(const fs::path& base, const SavedShipDesign& record) {
        const fs::path folder = base / record.id.toString();
        fs::create_directories(folder / "images");
        std::ofstream(folder / "design.json", std::ios::binary) << *encodeSavedShipDesign(record);
    }

    fs::path root_;
    AppPaths paths_;
    CapturedLog log_;
    std::unique_ptr<SavedShipDesignsStore> store_;
    SavedShipDesign photographed_;
    std::vector<fs::path> photos_;
};

Library& library() {
    static Library instance;
    return instance;
}

void paint(QWidget& widget) {
    widget.resize(1200, 800);
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    widget.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void BM_StarshipsScreenShown(benchmark::State& state) {
    Library& lib = library();
    QtDialogService dialogs;
    ImageLoader images(lib.log());
    AppContext context;
    context.shipDesigns = &lib.store();
    context.dialogs = &dialogs;
    context.images = &images;
    context.log = &lib.log();
    context.paths = lib.paths();
    for (auto _ : state) {
        StarshipsView view(context);
        paint(view);
    }
    state.counters["ships"] = static_cast<double>(lib.store().headers().size());
}
BENCHMARK(BM_StarshipsScreenShown)->Unit(benchmark::kMillisecond);

// The floor: the list alone, its model and view over the same headers, shown the same way.
void BM_FloorListShown(benchmark::State& state) {
    Library& lib = library();
    for (auto _ : state) {
        StarshipRowsModel model(lib.store());
        TravellerListView list;
        list.setModel(&model);
        StarshipRowDelegate delegate;
        list.setItemDelegate(&delegate);
        paint(list);
    }
}
BENCHMARK(BM_FloorListShown)->Unit(benchmark::kMillisecond);

void BM_PaneWithTwentyPhotoTiles(benchmark::State& state) {
    Library& lib = library();
    QtDialogService dialogs;
    AppContext context;
    context.shipDesigns = &lib.store();
    context.dialogs = &dialogs;
    context.log = &lib.log();
    for (auto _ : state) {
        ImageLoader images(lib.log());
        context.images = &images;
        StarshipDetailView pane(context, lib.photographed());
        for (const auto* tile : pane.tiles())
            if (!tile->hasPicture())
                state.SkipWithError("a photo did not load");
        benchmark::DoNotOptimize(pane.tiles().data());
    }
}
BENCHMARK(BM_PaneWithTwentyPhotoTiles)->Unit(benchmark::kMillisecond);

// The floor: the 20 photos decoded once at full size by the bare reader.
void BM_FloorDecodePhotosWhole(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& file : library().photos()) {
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
