#pragma once
// Builders for the system editor tests: bodies at given orbits, stars of a given class.

#include "SystemsFixtures.h"
#include "core/model/Orbits.h"
#include "core/model/Star.h"
#include "core/model/WorldData.h"

#include <string>
#include <utility>
#include <vector>

namespace orv::test {

inline Orbits orbit(int number) {
    return *orbitsFromRawValue(number);
}

inline PlanetOrbits letter(char c) {
    return *parsePlanetOrbits(std::string(1, c));
}

// A body of `type` at star orbit `sun` and satellite orbit `sat` ('0' for a planet).
inline WorldData body(std::string name, int sun, char sat = '0', WorldType type = WorldType::planet) {
    WorldData w = world(std::move(name));
    w.sunOrbit = orbit(sun);
    w.satelliteOrbit = letter(sat);
    w.type = type;
    return w;
}

inline Star star(std::vector<WorldData> worlds, SpectralType type = SpectralType::G,
                 LuminosityClass luminosity = LuminosityClass::V, int at = -1) {
    Star s;
    s.id = Uuid::random();
    s.spectralType = type;
    s.temperature = 2;
    s.luminosity = luminosity;
    s.orbit = orbit(at);
    s.worlds = std::move(worlds);
    return s;
}

// A hex whose system has these stars, lettered A, B, …
inline HexData hexOfStars(GalacticCoordinates coordinates, std::string name, std::vector<Star> stars) {
    HexData h = hex(coordinates, std::move(name));
    h.starSystem.stars = std::move(stars);
    for (std::size_t i = 0; i < h.starSystem.stars.size(); ++i)
        h.starSystem.stars[i].name = std::string(1, static_cast<char>('A' + i));
    return h;
}

}  // namespace orv::test
