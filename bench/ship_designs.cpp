// A library of 1,000 saved ships of about 15 KB each. The cold listing (every header read) beside
// the bare reading of the same files' bytes (target: at most 1.5 times it); the listing after one
// save, which reads only that file (target: at most a tenth of the cold one); and one save of a
// ship as the store does it (the file written atomically, then the list rebuilt) beside one bare
// atomic write of the same bytes plus a warm listing (target: at most twice that).

#include "core/ships/SavedShipDesignsStore.h"
#include "core/ships/ShipHeaderListing.h"
#include "core/util/FileIO.h"
#include "core/util/JsonReader.h"
#include "core/util/Log.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace orv;

constexpr int kShips = 1000;

class NullLog final : public Log {
public:
    void write(std::string_view) override {}
};

// A ship whose file is about 15 KB: a trader with enough mounts.
SavedShipDesign sampleShip(int index) {
    SavedShipDesign ship;
    ship.shipName = "Ship " + std::to_string(index);
    ship.configurationName = "Far Trader";
    ship.typeLabel = "TYPE: A2";
    ship.description = "A trader of the **Spinward Marches**.";
    ship.design.tonnage = 200 + index;
    ship.design.techLevel = 12;
    ship.design.hasJumpDrive = true;
    ship.design.jumpDriveRating = 2;
    std::vector<WeaponMount> mounts;
    while (encodeSavedShipDesign(ship)->size() < 15'000) {
        WeaponMount mount;
        mount.mountType = WeaponMountType::doubleTurret;
        mount.turretWeapon = TurretWeapon::pulseLaser;
        mount.turretWeaponCount = 2;
        mounts.push_back(mount);
        ship.design.weaponMounts = mounts;
    }
    return ship;
}

struct Library {
    Library() {
        base = fs::temp_directory_path() / ("orv-bench-ships-" + std::to_string(std::random_device{}()));
        paths.applicationData = base;
        SavedShipDesignsStore::Options options;
        options.log = &log;
        store = std::make_unique<SavedShipDesignsStore>(paths, options);
        for (int i = 0; i < kShips; ++i)
            ships.push_back(store->save(sampleShip(i)));
        for (const SavedShipDesign& ship : ships)
            files.push_back(store->designFileURL(ship.id));
        bytes = encodeSavedShipDesign(ships.front()).value();
    }
    ~Library() {
        store.reset();
        std::error_code ec;
        fs::remove_all(base, ec);
    }
    fs::path folder() const { return store->designsDirectory(); }

    fs::path base;
    AppPaths paths;
    NullLog log;
    std::unique_ptr<SavedShipDesignsStore> store;
    std::vector<SavedShipDesign> ships;
    std::vector<fs::path> files;
    std::string bytes;
};

Library& library() {
    static Library shared;
    return shared;
}

// The floor of a cold listing: open, read and close every design.json.
void BM_ReadEveryDesignFile(benchmark::State& state) {
    Library& lib = library();
    std::string buffer(64 * 1024, '\0');
    std::size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (const fs::path& file : lib.files) {
            const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
                total += static_cast<std::size_t>(n);
            ::close(fd);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total));
}
BENCHMARK(BM_ReadEveryDesignFile)->Unit(benchmark::kMillisecond);

void BM_ColdListing(benchmark::State& state) {
    Library& lib = library();
    for (auto _ : state) {
        ShipHeaderListing listing(lib.folder());
        auto headers = listing.list();
        if (headers.size() != kShips)
            state.SkipWithError("not every ship listed");
        benchmark::DoNotOptimize(headers);
    }
}
BENCHMARK(BM_ColdListing)->Unit(benchmark::kMillisecond);

void BM_ListingAfterOneSave(benchmark::State& state) {
    Library& lib = library();
    ShipHeaderListing listing(lib.folder());
    (void)listing.list();
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SavedShipDesign& ship = lib.ships[static_cast<std::size_t>(next++ % kShips)];
        ship.description += "!";
        if (!writeFileAtomically(lib.store->designFileURL(ship.id), encodeSavedShipDesign(ship).value()))
            state.SkipWithError("write failed");
        const std::string written[] = {ship.id.toString()};
        state.ResumeTiming();
        auto headers = listing.listAfterWriting(written);
        benchmark::DoNotOptimize(headers);
    }
}
BENCHMARK(BM_ListingAfterOneSave)->Unit(benchmark::kMillisecond);

// The floor of a save: one bare atomic write of the same bytes, and a warm listing.
void BM_AtomicWritePlusWarmListing(benchmark::State& state) {
    Library& lib = library();
    ShipHeaderListing listing(lib.folder());
    (void)listing.list();
    const fs::path scratch = lib.base / "scratch.json";
    const std::string written[] = {lib.ships.front().id.toString()};
    for (auto _ : state) {
        if (!writeFileAtomically(scratch, lib.bytes))
            state.SkipWithError("write failed");
        auto headers = listing.listAfterWriting(written);
        benchmark::DoNotOptimize(headers);
    }
}
BENCHMARK(BM_AtomicWritePlusWarmListing)->Unit(benchmark::kMillisecond);

void BM_SaveOneShip(benchmark::State& state) {
    Library& lib = library();
    int next = 0;
    for (auto _ : state) {
        SavedShipDesign& ship = lib.ships[static_cast<std::size_t>(next++ % kShips)];
        ship = lib.store->save(ship);
        if (lib.store->lastError())
            state.SkipWithError(lib.store->lastError()->c_str());
    }
}
BENCHMARK(BM_SaveOneShip)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The header read of one file held in memory, beside simdjson's parse of the whole of it.
void BM_DecodeHeaderInMemory(benchmark::State& state) {
    const std::string text = library().bytes;
    for (auto _ : state) {
        auto header = decodeSavedShipDesignHeader(text);
        benchmark::DoNotOptimize(header);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeHeaderInMemory);

}  // namespace

namespace {

void BM_ParseWholeFileInMemory(benchmark::State& state) {
    const std::string text = library().bytes;
    auto doc = orv::JsonDocument::reusable();
    std::string padded = text + std::string(orv::kJsonPadding, ' ');
    for (auto _ : state) {
        auto status = doc.reparse(std::string_view(padded.data(), text.size()));
        benchmark::DoNotOptimize(status);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseWholeFileInMemory);

}  // namespace
