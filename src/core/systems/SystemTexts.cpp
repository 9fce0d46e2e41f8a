/*
 * Turns a star system's stored names, tags and orbits into the strings and ordered world lists
 * that several views share. Main world texts ask mainWorldIndex() first and fall back when it
 * yields nothing. The world lists hold pointers into the system's own stars, so they last only
 * while those vectors stay unchanged.
 */
#include "core/systems/SystemTexts.h"

#include "core/model/StarSystem.h"
#include "core/universe/VelmariUniverse.h"

#include <algorithm>

namespace orv {

std::string systemDisplayName(const StarSystem& system) {
    return system.name.empty() ? std::string("Unnamed System") : system.name;
}

std::string mainWorldNameText(const StarSystem& system) {
    const auto index = system.mainWorldIndex();
    if (!index)
        return "\u2014";
    const std::string& name = system.stars[index->star].worlds[index->world].name;
    return name.empty() ? std::string("\u2014") : name;
}

std::string hexLocationText(const VelmariUniverse& universe, const GalacticCoordinates& c) {
    return universe.locationLabel(c) + " [" + GalacticCoordinates::sectorXLabel(c.sectorX) +
           GalacticCoordinates::sectorYLabel(c.sectorY) + "-" + c.subsectorLetter() + "]";
}

std::string capitalisedWordStarts(std::string_view text) {
    // Tag texts are ASCII; any other byte counts as a non-letter and passes through.
    std::string out(text);
    // True where the next letter begins a word. In "GOLD-rush" the G stays, OLD is lowered, the
    // hyphen sets the flag again and r is raised: "Gold-Rush".
    bool start = true;
    for (char& c : out) {
        const bool upper = c >= 'A' && c <= 'Z';
        const bool lower = c >= 'a' && c <= 'z';
        if (start && lower)
            c = static_cast<char>(c - 'a' + 'A');
        else if (!start && upper)
            c = static_cast<char>(c - 'A' + 'a');
        // Digits restart a word too, so "a1b" becomes "A1B".
        start = !(upper || lower);
    }
    return out;
}

std::vector<std::string> mainWorldTagNames(const StarSystem& system) {
    std::vector<std::string> names;
    const auto index = system.mainWorldIndex();
    if (!index)
        return names;
    for (WorldTag tag : system.stars[index->star].worlds[index->world].worldTags)
        names.push_back(capitalisedWordStarts(toString(tag)));
    return names;
}

void sortByOrbits(std::vector<const WorldData*>& worlds) {
    // Equal orbits keep their given order, so the same system lists the same way each time.
    std::stable_sort(worlds.begin(), worlds.end(), [](const WorldData* a, const WorldData* b) {
        if (a->sunOrbit != b->sunOrbit)
            return rawValue(a->sunOrbit) < rawValue(b->sunOrbit);
        return satelliteIndex(a->satelliteOrbit) < satelliteIndex(b->satelliteOrbit);
    });
}

bool hasOwnName(const WorldData& world) {
    // A name equal to the type name counts as a default, which keeps such worlds out of
    // namedOtherWorlds.
    return !world.name.empty() && world.name != world.typeName();
}

std::vector<const WorldData*> namedOtherWorlds(const StarSystem& system) {
    std::vector<const WorldData*> worlds;
    for (const auto& star : system.stars)
        for (const auto& world : star.worlds)
            if (!world.mainWorld && hasOwnName(world))
                worlds.push_back(&world);
    sortByOrbits(worlds);
    return worlds;
}

}  // namespace orv
