/*
 * Builds the worlds box in two passes over a system. The first counts bodies and people and finds
 * the widest profile; the second makes one section per star, with its worlds sorted by orbit and
 * each turned into display texts. The second pass needs the first one's width, which spans all
 * stars, so that profiles line up across sections.
 */
#include "core/systems/SystemWorldsSummary.h"

#include "core/model/StarSystem.h"
#include "core/model/UWPReference.h"
#include "core/systems/SystemTexts.h"
#include "core/util/CheckedMath.h"
#include "core/util/TextServices.h"

#include <algorithm>

namespace orv {

// An em dash is three bytes, E2 80 94; the last two match the 10xxxxxx pattern and are skipped, so
// it counts as one.
std::size_t characterCount(const std::string& text) {
    // UTF-8 continuation bytes do not start a character.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string fullProfileText(const StarSystem& system, const WorldData& world) {
    return system.worldSummaryLine(world);
}

double SystemWorldsSummary::listHeight(double maxHeight) const {
    // Five worlds under two headers give 18 * 7 + 2 = 128, cut to 100 if that is the maximum.
    return std::min(maxHeight, 18.0 * static_cast<double>(worldCount + headerCount) + 2.0);
}

SystemWorldsSummary systemWorldsSummary(const StarSystem& system, bool compact) {
    SystemWorldsSummary summary;
    std::int64_t inhabited = 0;
    std::int64_t total = 0;
    std::size_t width = 0;
    for (const Star& star : system.stars) {
        for (const WorldData& world : star.worlds) {
            ++summary.worldCount;
            width = std::max(width, characterCount(fullProfileText(system, world)));
            // Worlds with population digit 0 add to the body count but not to the inhabited count
            // or the total.
            if (world.uwp.population >= 1) {
                ++inhabited;
                total = saturatingAdd(total, populationCount(world.uwp));
            }
        }
    }
    summary.bodies = std::to_string(summary.worldCount) + (summary.worldCount == 1 ? " body:" : " bodies:");
    const std::string figure = TextServices::formatCompact(static_cast<double>(total));
    summary.population = compact ? std::to_string(inhabited) + " w/pop, T: " + figure
                                 : std::to_string(inhabited) + " inhabited, total population: " + figure;

    // With a single star headerCount stays 0, so listHeight reserves no room for a header.
    const bool headers = system.stars.size() >= 2;
    for (std::size_t i = 0; i < system.stars.size(); ++i) {
        const Star& star = system.stars[i];
        SystemWorldsSection section;
        section.companion = i > 0;
        if (headers) {
            section.header = std::string(i == 0 ? "Primary" : "Companion") + " \u2014 " + star.displayName();
            ++summary.headerCount;
        }
        // Pointers are sorted instead of the worlds, which leaves the system's stored order alone.
        std::vector<const WorldData*> worlds;
        for (const WorldData& world : star.worlds)
            worlds.push_back(&world);
        sortByOrbits(worlds);
        for (const WorldData* world : worlds) {
            SystemWorldRow row;
            row.id = world->id;
            row.satellite = world->satelliteOrbit != PlanetOrbits::planetOrbit0;
            row.orbit = row.satellite ? "\u21b3" + std::string(toString(world->satelliteOrbit))
                                      : std::to_string(rawValue(world->sunOrbit));
            row.mainWorld = world->mainWorld;
            // The main world is bold even without a name; other worlds are bold only when their
            // name differs from the type name.
            if (world->mainWorld) {
                row.name = world->name.empty() ? std::string("MW") : world->name;
                row.boldName = true;
            } else {
                row.name = world->displayName();
                row.boldName = hasOwnName(*world);
            }
            if (world->uwp.population >= 1)
                row.population = populationText(world->uwp);
            if (compact) {
                row.profile = uwpCodeString(world->uwp);
            } else {
                row.profile = fullProfileText(system, *world);
                const std::size_t own = characterCount(row.profile);
                // Both lengths are unsigned, so the test keeps the subtraction from wrapping. With
                // width 40 and own 36, four spaces are added.
                if (own < width)
                    row.profile.append(width - own, ' ');
            }
            section.rows.push_back(std::move(row));
        }
        summary.sections.push_back(std::move(section));
    }
    return summary;
}

}  // namespace orv
