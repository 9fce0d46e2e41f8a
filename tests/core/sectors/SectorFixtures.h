#pragma once
// Builders for the sector tests: hexes with a main world, rows, regions, and the real files.

#include "core/model/HexData.h"
#include "core/regions/Region.h"
#include "core/sectors/SectorRow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace orv::test {

inline Star sectorStar(SpectralType type, std::int64_t subtype, LuminosityClass luminosity) {
    Star star;
    star.id = Uuid::random();
    star.spectralType = type;
    star.temperature = subtype;
    star.luminosity = luminosity;
    return star;
}

// A hex holding one G2 V star whose only world is the main world, with a plain profile.
inline HexData hexWithMainWorld(std::string name, GalacticCoordinates at) {
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = at;
    hex.starSystem.id = Uuid::random();
    hex.starSystem.name = std::move(name);
    Star star = sectorStar(SpectralType::G, 2, LuminosityClass::V);
    WorldData world;
    world.id = Uuid::random();
    world.mainWorld = true;
    world.uwp.starport = Starport::typeC;
    world.uwp.size = 5;
    world.uwp.atmosphere = 6;
    world.uwp.hydrographics = 7;
    world.uwp.population = 4;
    world.uwp.government = 3;
    world.uwp.lawLevel = 2;
    world.uwp.techLevel = TechnologyLevel::ttl8;
    star.worlds.push_back(std::move(world));
    hex.starSystem.stars.push_back(std::move(star));
    return hex;
}

inline WorldData& mainWorldOf(HexData& hex) {
    return hex.starSystem.stars.front().worlds.front();
}

// A line with each text starting at its column (ASCII texts only).
inline std::string atColumns(std::initializer_list<std::pair<std::size_t, std::string>> fields) {
    std::string line;
    for (const auto& [column, text] : fields) {
        if (line.size() < column)
            line.append(column - line.size(), ' ');
        line.replace(column, text.size(), text);
    }
    return line;
}

inline Region sampleRegion(std::string name, std::int64_t sectorX, std::int64_t sectorY) {
    Region region;
    region.id = Uuid::random();
    region.name = std::move(name);
    region.color = FactionColor::teal;
    region.anchors = {
        {{sectorX, sectorY, 3, 4}, 0}, {{sectorX, sectorY, 9, 4}, 2}, {{sectorX, sectorY, 6, 12}, 5}};
    region.closed = true;
    region.labelCoordinates = GalacticCoordinates{sectorX, sectorY, 6, 7};
    return region;
}

// A closed region whose corners lie a million sectors apart: too large to compute cells for.
inline Region regionTooLargeToCompute(std::string name) {
    Region region;
    region.id = Uuid::random();
    region.name = std::move(name);
    region.closed = true;
    region.anchors = {{{0, 0, 1, 1}, 0}, {{1000000, 0, 1, 1}, 0}, {{1000000, -1000000, 1, 1}, 0}};
    return region;
}

// The folder of the published sector files; a missing folder fails the test with its path.
inline std::filesystem::path sectorDataFolder() {
    const std::filesystem::path folder = std::filesystem::path(ORV_SHARED_DATA_DIR) / "sectors";
    EXPECT_TRUE(std::filesystem::is_directory(folder))
        << "The shared sector files are missing: " << folder
        << " (set ORV_SHARED_DATA_DIR to the folder that holds sectors/)";
    return folder;
}

inline std::string readSectorFile(const std::string& name) {
    const std::filesystem::path path = sectorDataFolder() / name;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "Cannot read " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace orv::test
