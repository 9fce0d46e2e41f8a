#pragma once
// A universe the size of all the charted sectors: 58,500 systems of ten worlds each, written as
// the application writes it (pretty-printed, keys sorted), about 790 MB. Deterministic, so every
// run measures the same bytes. Made once per program run in a fresh folder under /tmp, which the
// caller removes.

#include "core/universe/UniverseFile.h"
#include "core/util/FileIO.h"
#include "support/SyntheticUniverse.h"

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace orv::bench {

inline constexpr int kLargeSystems = 58500;
inline constexpr int kLargeBodies = 10;
inline constexpr int kLargeSectorsWide = 8;

// A fresh folder under the temporary folder; removed by its destructor.
struct ScratchFolder {
    std::filesystem::path path;
    explicit ScratchFolder(const std::string& stem) {
        std::random_device seed;
        path = std::filesystem::temp_directory_path() /
               (stem + "-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

// The large universe, decoded from the generator's text.
inline std::shared_ptr<VelmariUniverse> largeUniverse(int systems = kLargeSystems,
                                                      int bodies = kLargeBodies) {
    auto decoded = decodeUniverse(universeJson(systems, kLargeSectorsWide, bodies));
    if (!decoded.ok())
        throw std::runtime_error("the large universe does not read: " + decoded.error());
    return std::move(*decoded);
}

// Writes the large universe to `file` in the application's own form; the file's size.
inline std::uintmax_t writeLargeUniverse(const std::filesystem::path& file, int systems = kLargeSystems,
                                         int bodies = kLargeBodies) {
    {
        auto universe = largeUniverse(systems, bodies);
        auto bytes = encodeUniverse(*universe);
        if (!bytes.ok())
            throw std::runtime_error("the large universe does not encode: " + bytes.error());
        universe.reset();
        if (auto written = writeFileAtomically(file, *bytes); !written.ok())
            throw std::runtime_error(written.error());
    }
    return std::filesystem::file_size(file);
}

}  // namespace orv::bench
