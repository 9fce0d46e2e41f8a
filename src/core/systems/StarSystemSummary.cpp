/*
 * Condenses a star system into the short texts of a summary box. starSystemSummary picks one world
 * through summaryWorld, then takes the climate, type and race from it, while the star texts come
 * from the system's star list. Orbits are the first star's habitable zone plus a world's offset.
 */
#include "core/systems/StarSystemSummary.h"

#include "core/model/StarSystem.h"
#include "core/systems/SystemWorldsSummary.h"
#include "core/util/CheckedMath.h"

#include <algorithm>

namespace orv {

namespace {

std::int64_t clampOrbit(std::int64_t orbit) {
    return std::clamp<std::int64_t>(orbit, 0, 20);
}

}  // namespace

std::string starsLine(const StarSystem& system) {
    std::string line;
    for (const Star& star : system.stars) {
        if (!line.empty())
            line += " / ";
        line += star.displayName();
    }
    return line;
}

// Returns a copy, so the result does not depend on the system staying alive. The blank world's
// trade classes are derived last because they follow from its starport and climate.
WorldData summaryWorld(const StarSystem& system) {
    if (auto main = system.mainWorld())
        return *main;
    for (const Star& star : system.stars)
        if (!star.worlds.empty())
            return star.worlds.front();
    WorldData blank;
    blank.mainWorld = true;
    blank.uwp.starport = Starport::typeX;
    blank.tradeClasses = deriveTradeClasses(blank.uwp, blank.climate(), blank.tideLocked);
    return blank;
}

std::string climateBandText(const StarSystem& system, const WorldData& world) {
    const std::int64_t o = world.hzOffset;
    // The sum saturates, so an extreme offset cannot overflow before the clamp to 0 to 20. Zone
    // orbit 3 with offset -2 gives 1, which makes a planet a twilight world whatever its other
    // values.
    const std::int64_t t = clampOrbit(saturatingAdd(rawValue(system.primaryHabitableZoneOrbit()), o));
    const UWP& uwp = world.uwp;
    if (world.type == WorldType::planet && t <= 1)
        return "Twilight Zone";
    const bool garden = uwp.size >= 6 && uwp.size <= 9 && uwp.atmosphere >= 4 && uwp.atmosphere <= 9 &&
                        uwp.hydrographics >= 3;
    // Garden worlds get finer bands by water: at offset -1, hydrographics 7 reads "Tropic" and 8
    // reads "Hot"; at +1 the same two values read "Tundra" and "Cold".
    if (garden) {
        if (o <= -2)
            return "Hot";
        if (o == -1)
            return uwp.hydrographics < 8 ? "Tropic" : "Hot";
        if (o == 0)
            return "Temperate";
        if (o == 1)
            return uwp.hydrographics < 8 ? "Tundra" : "Cold";
        return "Frozen";
    }
    if (o <= -1)
        return "Hot";
    if (o == 0)
        return "Temperate";
    return o == 1 ? "Cold" : "Frozen";
}

StarSystemSummary starSystemSummary(const StarSystem& system) {
    StarSystemSummary summary;
    const std::size_t stars = system.stars.size();
    summary.starsLabel = stars == 1 ? "Star:" : stars == 2 ? "B:" : stars == 3 ? "T:" : "Stars:";
    summary.starsLine = starsLine(system);
    // The description needs room beside the stars: "Regina (G2-V)" has 13 characters and gets one,
    // "G2-V / M5-V.o17" has 15 and does not. The lower bound on the count also keeps front() off
    // an empty list.
    if (stars >= 1 && stars <= 2 && characterCount(summary.starsLine) <= 14)
        summary.starDescription = (stars == 2 ? "P: " : "") + system.stars.front().description();

    const WorldData world = summaryWorld(system);
    const std::int64_t zone = rawValue(system.primaryHabitableZoneOrbit());
    if (const auto main = system.mainWorld())
        summary.mainWorldOrbit = clampOrbit(saturatingAdd(zone, main->hzOffset));
    else
        summary.mainWorldOrbit = std::max<std::int64_t>(zone, 0);
    // std::to_string writes the minus sign itself, so just the plus is added by hand.
    if (world.hzOffset != 0)
        summary.habitableZone =
            "(HZ" + std::string(world.hzOffset > 0 ? "+" : "") + std::to_string(world.hzOffset) + ")";
    summary.climate = climateBandText(system, world);
    summary.worldType = world.typeName();
    summary.race = world.prevalentRace.description();
    return summary;
}

}  // namespace orv
