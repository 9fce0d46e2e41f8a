#pragma once
// Hexes for the trade tests: a system whose main world has just the facts the trade rules read.

#include "core/model/HexData.h"
#include "core/model/TechnologyLevel.h"

#include <string>
#include <utility>
#include <vector>

namespace orv::test {

struct TradeWorld {
    GalacticCoordinates at{0, 0, 1, 1};
    std::string systemName = "Regina";
    std::string worldName = "Regina";
    Starport starport = Starport::typeA;
    std::int64_t population = 7;
    std::int64_t lawLevel = 4;
    TechnologyLevel techLevel = TechnologyLevel::ttl12;
    std::vector<TradeClass> tradeClasses = {};
    std::vector<WorldTag> worldTags = {};
    std::int64_t size = 7;
};

inline HexData tradeHex(const TradeWorld& w) {
    WorldData world;
    world.id = Uuid::random();
    world.name = w.worldName;
    world.mainWorld = true;
    world.uwp.starport = w.starport;
    world.uwp.population = w.population;
    world.uwp.lawLevel = w.lawLevel;
    world.uwp.techLevel = w.techLevel;
    world.uwp.size = w.size;
    world.tradeClasses = w.tradeClasses;
    world.worldTags = w.worldTags;
    Star star;
    star.id = Uuid::random();
    star.worlds.push_back(std::move(world));
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = w.at;
    hex.starSystem.id = Uuid::random();
    hex.starSystem.name = w.systemName;
    hex.starSystem.stars.push_back(std::move(star));
    return hex;
}

// A hex whose system has worlds, none of them the main world.
inline HexData hexWithoutMainWorld(GalacticCoordinates at) {
    HexData hex = tradeHex(TradeWorld{.at = at});
    hex.starSystem.stars.front().worlds.front().mainWorld = false;
    return hex;
}

}  // namespace orv::test
