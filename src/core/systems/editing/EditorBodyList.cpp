/*
 * Builds the rows of the system editor's list and answers which star or planet an edit applies to.
 * The list and the parent candidates both take their order from the same sorted view, so they
 * agree. That view holds pointers into the star, which makes it a short-lived result to be built
 * again after an edit.
 */
#include "core/systems/editing/EditorBodyList.h"

#include "core/model/StarSystem.h"
#include "core/systems/SystemTexts.h"

#include <cstddef>
#include <string>

namespace orv {

// Sorts pointers rather than worlds, so the star can stay const; they become invalid once its
// world list is changed or reallocated.
std::vector<const WorldData*> sortedWorlds(const Star& star) {
    std::vector<const WorldData*> worlds;
    worlds.reserve(star.worlds.size());
    for (const WorldData& world : star.worlds)
        worlds.push_back(&world);
    sortByOrbits(worlds);
    return worlds;
}

// Any satellite orbit other than "0" marks a satellite and shows its letter after an arrow; a
// planet shows the number of its star orbit.
std::string orbitColumnText(const WorldData& world) {
    if (world.satelliteOrbit != PlanetOrbits::planetOrbit0)
        return "\u21b3" + std::string(toString(world.satelliteOrbit));
    return std::to_string(rawValue(world.sunOrbit));
}

std::vector<EditorListSection> editorListSections(const StarSystem& system) {
    std::vector<EditorListSection> sections;
    sections.reserve(system.stars.size());
    const bool headed = system.stars.size() >= 2;
    for (std::size_t i = 0; i < system.stars.size(); ++i) {
        const Star& star = system.stars[i];
        EditorListSection section;
        // Every star after the first is headed "Companion", so three stars give one "Primary" and
        // two "Companion".
        if (headed)
            section.header = i == 0 ? "Primary" : "Companion";
        section.rows.push_back({EditorSelection::star(star.id), star.displayName(), {}, false, false});
        for (const WorldData* world : sortedWorlds(star)) {
            section.rows.push_back({EditorSelection::world(world->id), world->displayName(),
                                    orbitColumnText(*world), world->mainWorld,
                                    world->satelliteOrbit != PlanetOrbits::planetOrbit0});
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

// Falls back to 0 even for a system without stars, so the result must be checked against the list
// before it is used as an index.
std::int64_t targetStarIndex(const StarSystem& system, const std::optional<EditorSelection>& selection) {
    if (!selection)
        return 0;
    if (selection->isStar()) {
        for (std::size_t i = 0; i < system.stars.size(); ++i)
            if (system.stars[i].id == selection->id)
                return static_cast<std::int64_t>(i);
        return 0;
    }
    if (auto index = system.indexOfWorld(selection->id))
        return static_cast<std::int64_t>(index->star);
    return 0;
}

std::vector<const WorldData*> satelliteParentCandidates(const StarSystem& system, std::int64_t starIndex) {
    std::vector<const WorldData*> candidates;
    // The sign is tested before the cast to unsigned. An index out of range, including 0 for a
    // system without stars, gives an empty list.
    if (starIndex < 0 || static_cast<std::uint64_t>(starIndex) >= system.stars.size())
        return candidates;
    for (const WorldData* world : sortedWorlds(system.stars[static_cast<std::size_t>(starIndex)]))
        if (world->satelliteOrbit == PlanetOrbits::planetOrbit0)
            candidates.push_back(world);
    return candidates;
}

}  // namespace orv
