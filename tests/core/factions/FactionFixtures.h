#pragma once
// Small universes for the faction editor, list editor and summary tests.

#include "core/model/HexData.h"
#include "core/model/TechnologyLevel.h"

#include <optional>
#include <string>
#include <utility>

namespace orv::factiontest {

// A system at `at` named `name`; with `mainWorldLevel`, a main world at that level (a first hex
// on a "TL" level puts the universe on the Traveller scale).
inline HexData systemAt(GalacticCoordinates at, std::string name,
                        std::optional<TechnologyLevel> mainWorldLevel = std::nullopt) {
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = at;
    hex.starSystem.name = std::move(name);
    if (mainWorldLevel) {
        Star star;
        WorldData world;
        world.mainWorld = true;
        world.uwp.techLevel = *mainWorldLevel;
        star.worlds.push_back(world);
        hex.starSystem.stars.push_back(star);
    }
    return hex;
}

}  // namespace orv::factiontest
