// Sector files from anywhere: any bytes must read without faults or stalls, every world read
// must be whole (one main world, at most seven stars on distinct orbits), and writing the
// worlds back out must not fault either, nor lose one: the export reads back world for world.
#include "core/sectors/Graphemes.h"
#include "core/sectors/ImportedWorld.h"
#include "core/sectors/SecRegionBlock.h"
#include "core/sectors/SecWriter.h"
#include "core/sectors/StarList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orv;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const Graphemes chars(text);
    std::size_t covered = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        check(chars.offset(i) == covered && !chars[i].empty());
        covered += chars[i].size();
    }
    check(covered == text.size());

    const std::vector<TravellerMapImporter::ImportedWorld> worlds =
        TravellerMapImporter::parseSectorWorlds(text, 1, -1);
    std::vector<HexData> hexes;
    for (const auto& world : worlds) {
        const StarSystem& system = world.hexData.starSystem;
        check(!system.stars.empty() && system.stars.size() <= TravellerMapImporter::kMaxImportedStars);
        check(system.allWorlds().size() == 1 && system.mainWorld().has_value());
        std::set<Orbits> orbits;
        for (std::size_t i = 1; i < system.stars.size(); ++i)
            orbits.insert(system.stars[i].orbit);
        check(orbits.size() + 1 == system.stars.size());
        check(world.coordinates == world.hexData.coordinates);
        hexes.push_back(world.hexData);
    }
    const std::vector<Region> regions = secImportRegions(text, 2, 3);
    const std::string written = secExportText(hexes, std::nullopt, regions);
    check(!written.empty() && written.back() == '\n');
    check(TravellerMapImporter::parseSectorWorlds(written, 1, -1).size() == worlds.size());
    check(secImportRegions(written, 2, 3).size() <= regions.size());
    return 0;
}
