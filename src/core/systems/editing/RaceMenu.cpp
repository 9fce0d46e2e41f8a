/*
 * Builds the race choices from a universe and turns a typed name into both an entry in its list
 * and the world's race.
 */
#include "core/systems/editing/RaceMenu.h"

#include "core/model/WorldData.h"
#include "core/universe/TrimWhitespace.h"
#include "core/universe/VelmariUniverse.h"

#include <algorithm>

namespace orv {

std::string raceMenuLabel(const WorldData& world) {
    return "PR: " + world.prevalentRace.description();
}

RaceMenu raceMenu(const VelmariUniverse& universe) {
    RaceMenu menu;
    menu.builtIn = Race::racesForScale(universe.usesTravellerTechLevels());
    std::stable_sort(menu.builtIn.begin(), menu.builtIn.end(), Race::isOrderedBefore);
    menu.custom = universe.customRaces();
    return menu;
}

bool commitCustomRace(VelmariUniverse& universe, WorldData& world, std::string_view draft) {
    std::string name = trimWhitespaceAndNewlines(draft);
    if (name.empty())
        return false;
    // Has to come before the name is moved into the race; after the move its content is
    // unspecified.
    universe.addCustomRace(name);
    world.prevalentRace = Race::custom(std::move(name));
    return true;
}

}  // namespace orv
