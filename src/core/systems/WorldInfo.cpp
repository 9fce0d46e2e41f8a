/*
 * Finds the world a window target names and prepares everything the window shows as plain strings.
 * The lookup goes from the target's coordinates to a hex and then through the worlds of its stars;
 * the hex and world it finds are what the builder of the window's content takes. That builder adds
 * the system's name and its belt and gas giant counts to the world's own facts, and gets the table
 * from the row function.
 */
#include "core/systems/WorldInfo.h"

#include "core/model/DurationText.h"
#include "core/model/HexData.h"
#include "core/model/UWPReference.h"
#include "core/systems/SystemTexts.h"
#include "core/systems/UWPLine.h"
#include "core/systems/WorldFactSheet.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

namespace orv {

// The result holds pointers, not copies: the world pointer leads into the star lists of the hex
// that was found, so it must not outlive them or be kept across a change to them.
std::optional<WorldInfoLookup> findWorld(const VelmariUniverse& universe,
                                         const std::optional<WorldInfoTarget>& target) {
    if (!target)
        return std::nullopt;
    const HexData* hex = universe.hexDataAt(target->coordinates);
    if (!hex)
        return std::nullopt;
    // With an id only the id counts, whether or not that world is the main one; without an id the
    // first world flagged as main is taken, in stored order.
    for (const auto& star : hex->starSystem.stars)
        for (const auto& world : star.worlds)
            if (target->worldID ? world.id == *target->worldID : world.mainWorld)
                return WorldInfoLookup{hex, &world};
    return std::nullopt;
}

std::vector<WorldInfoRow> worldInfoRows(const WorldData& world) {
    const UWP& uwp = world.uwp;
    // Builds the common row of one title and one value, with both symbol texts empty.
    const auto single = [](std::string title, std::string value) {
        return WorldInfoRow{{std::move(title)}, {std::move(value)}, {}, {}};
    };
    // Stays empty for a world without trade classes; the row is still listed, with an empty value.
    std::string classes;
    for (TradeClass tradeClass : world.tradeClasses) {
        if (!classes.empty())
            classes += ", ";
        classes += longName(tradeClass);
    }
    // The order here is the order of the rows. Day and Year share one row, where each title
    // belongs to the value at the same position.
    return {
        single("Starport", std::string(starportQuality(uwp))),
        single("Bases", basesText(uwp)),
        single("Size", std::string(sizeDescription(uwp.size))),
        // Earth's density is the unit: its symbol, then rho.
        WorldInfoRow{{"Density"}, {TextServices::formatDecimal(uwp.density, 0, 6)}, "e.circle", "\u03c1"},
        single("Gravity", gravityText(uwp) + " G"),
        WorldInfoRow{{"Day", "Year"}, {dayLengthText(world), standardDurationText(world.yearLength)}, {}, {}},
        single("Atmosphere", std::string(atmosphereDescription(uwp.atmosphere))),
        single("Pressure", std::string(pressureText(uwp))),
        single("Gear Required", std::string(gearRequired(uwp))),
        single("Hydrographics", std::string(hydrographicsDescription(uwp.hydrographics))),
        single("Population", populationText(uwp)),
        single("Government", std::string(governmentDescription(uwp))),
        single("Law Level", std::string(lawLevelDescription(uwp.lawLevel))),
        single("Tech Level", std::string(eraName(uwp.techLevel))),
        single("Trade Classes", classes),
    };
}

WorldInfo worldInfo(const HexData& hex, const WorldData& world) {
    const StarSystem& system = hex.starSystem;
    WorldInfo info;
    info.windowTitle = system.name.empty() ? std::string("World Info") : system.name;
    info.name = world.displayName();
    // The heading uses the display name, but the look-up text quotes the stored name, so it is
    // filled only when the world has a name of its own and stays empty otherwise.
    info.wikiLookUp = hasOwnName(world);
    if (info.wikiLookUp)
        info.wikiHelp = "Look up \u201c" + world.name + "\u201d in the Traveller Wiki.";
    info.race = "PR: " + world.prevalentRace.description();
    // Belts and gas giants are counted for the whole system, so they come from the hex's system
    // rather than the world.
    info.uwpLine = uwpLine(world.uwp, system.planetoidBelts, system.gasGiant, world, true);
    info.rows = worldInfoRows(world);
    return info;
}

}  // namespace orv
