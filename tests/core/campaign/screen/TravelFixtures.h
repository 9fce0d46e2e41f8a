#pragma once
// Alpha: a G V star with the main world Alpha (size 8, starport A) at orbit 7, Beta at 5 and
// Luna, moon B of Beta; the fixture of the jump and refuelling tests.

#include "core/model/HexData.h"
#include "core/model/Star.h"

#include <string>

namespace orv::test {

inline WorldData world(std::string name, Orbits orbit, bool main = false,
                       PlanetOrbits satellite = PlanetOrbits::planetOrbit0) {
    WorldData w;
    w.id = Uuid::random();
    w.name = std::move(name);
    w.sunOrbit = orbit;
    w.satelliteOrbit = satellite;
    w.mainWorld = main;
    w.uwp.size = 8;
    w.uwp.starport = main ? Starport::typeA : Starport::typeX;
    return w;
}

// Another system of the same shape under another name and starport: alpha("Beta", Starport::typeB).
inline HexData alpha(const std::string& name = "Alpha", Starport port = Starport::typeA) {
    HexData hex;
    hex.id = Uuid::random();
    hex.starSystem.name = name;
    Star star;
    star.worlds = {world(name, Orbits::starOrbit7, true), world("Beta", Orbits::starOrbit5),
                   world("Luna", Orbits::starOrbit5, false, PlanetOrbits::planetOrbitB)};
    star.worlds[0].uwp.starport = port;
    hex.starSystem.stars = {star};
    return hex;
}

}  // namespace orv::test
