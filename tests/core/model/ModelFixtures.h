#pragma once
// Small builders for the star-system tests: worlds and stars with just the fields a test needs.

#include "core/model/Star.h"
#include "core/model/StarSystem.h"
#include "core/model/WorldData.h"

#include <string>
#include <utility>
#include <vector>

namespace orv::test {

inline WorldData makeWorld(WorldType type, Orbits sunOrbit,
                           PlanetOrbits satelliteOrbit = PlanetOrbits::planetOrbit0, std::int64_t size = 8) {
    WorldData world;
    world.id = Uuid::random();
    world.type = type;
    world.sunOrbit = sunOrbit;
    world.satelliteOrbit = satelliteOrbit;
    world.uwp.size = size;
    return world;
}

inline Star makeStar(SpectralType type, std::int64_t temperature, LuminosityClass luminosity,
                     double mass = 1.0, Orbits orbit = Orbits::starOrbitP) {
    Star star;
    star.id = Uuid::random();
    star.spectralType = type;
    star.temperature = temperature;
    star.luminosity = luminosity;
    star.mass = mass;
    star.orbit = orbit;
    return star;
}

// A JSON object from (key, raw JSON value) members, so a test can drop or replace one.
using Members = std::vector<std::pair<std::string, std::string>>;

inline std::string objectText(const Members& members) {
    std::string text = "{";
    for (const auto& [key, value] : members) {
        if (text.size() > 1)
            text += ',';
        text += '"' + key + "\":" + value;
    }
    return text + "}";
}

inline Members without(Members members, std::string_view key) {
    std::erase_if(members, [&](const auto& member) { return member.first == key; });
    return members;
}

inline Members with(Members members, std::string_view key, std::string value) {
    for (auto& member : members) {
        if (member.first == key) {
            member.second = std::move(value);
            return members;
        }
    }
    members.emplace_back(std::string(key), std::move(value));
    return members;
}

}  // namespace orv::test
