/*
 * Builds worlds and hexes with fresh random ids, so a test sets only the values it examines.
 * Worlds go into the single star "A" of a hex, and hexes are moved into a universe held by a
 * shared pointer. Because each call draws new ids, a test that looks up a world by id has to keep
 * the WorldData it passed in.
 */
#pragma once
// Builders for the systems tests: hexes with one star and just the worlds a test needs.

#include "core/model/HexData.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orv::test {

inline WorldData world(std::string name, std::int64_t population = 0) {
    WorldData w;
    w.id = Uuid::random();
    w.name = std::move(name);
    w.uwp.size = 8;
    w.uwp.population = population;
    return w;
}

inline WorldData mainWorld(std::string name, std::int64_t population = 0) {
    WorldData w = world(std::move(name), population);
    w.mainWorld = true;
    return w;
}

inline HexData hex(GalacticCoordinates coordinates, std::string systemName,
                   std::vector<WorldData> worlds = {}) {
    HexData h;
    h.id = Uuid::random();
    h.coordinates = coordinates;
    h.starSystem.id = Uuid::random();
    h.starSystem.name = std::move(systemName);
    Star star;
    star.id = Uuid::random();
    star.name = "A";
    star.worlds = std::move(worlds);
    h.starSystem.stars.push_back(std::move(star));
    return h;
}

inline Rutter rutter(const Uuid& factionID, GalacticCoordinates start, GalacticCoordinates end) {
    Rutter r;
    r.factionID = factionID;
    r.start = start;
    r.end = end;
    return r;
}

inline std::shared_ptr<VelmariUniverse> universeWith(std::vector<HexData> hexes) {
    auto universe = VelmariUniverse::make();
    universe->setData(std::move(hexes));
    return universe;
}

// Every systems test reads figures and compares names as in an English locale.
class SystemsTest : public ::testing::Test {
protected:
    // Runs before each test body, so expected texts such as "0.60 G" are compared under one fixed
    // locale, whatever the machine uses.
    void SetUp() override { TextServices::setLocale("en_US"); }
};

}  // namespace orv::test
