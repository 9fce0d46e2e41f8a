/*
 * Fills the system card's strings and flags from one hex and its universe; nothing is drawn here.
 * SystemCardContent::of first sets what both views share, then returns early unless the mode is
 * referee, so notes, tags and factions stay at their empty defaults for players. The functions
 * that need the main world look it up themselves and handle a system without one.
 */
#include "core/map/scene/SystemCardContent.h"

#include "core/model/ExtendedHex.h"
#include "core/model/HexData.h"
#include "core/systems/SystemTexts.h"
#include "core/systems/WorldFactSheet.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

namespace orv {

namespace {

bool hasWorlds(const StarSystem& system) {
    for (const Star& star : system.stars)
        if (!star.worlds.empty())
            return true;
    return false;
}

}  // namespace

std::string cardMainWorldName(const StarSystem& system) {
    const auto main = system.mainWorld();
    if (!main)
        return "No main world";
    return main->name.empty() ? std::string("\u2013") : main->name;
}

std::string cardMainWorldProfile(const StarSystem& system) {
    const auto main = system.mainWorld();
    if (!main)
        return {};
    // Three extended-hex digits follow the UWP: population multiplier, belts, gas giants. A
    // multiplier of 7 with one belt and two giants gives "712".
    return uwpCodeString(main->uwp) + " " + eHexDigit(main->uwp.populationMultiplier) +
           eHexDigit(system.planetoidBelts) + eHexDigit(system.gasGiant) + " " + main->dayYearCode() + "\n[" +
           main->tradeCodesString() + "]";
}

std::string mainWorldCopyText(const VelmariUniverse& universe, const HexData& hex) {
    const StarSystem& system = hex.starSystem;
    const auto main = system.mainWorld();
    if (!main)
        return {};
    return markdownSheet(*main, system.planetoidBelts, system.gasGiant, universe.factionsOfWorld(*main),
                         universe.locationLabel(hex.coordinates), hex);
}

SystemCardContent SystemCardContent::of(const VelmariUniverse& universe, const HexData& hex,
                                        MapViewMode mode) {
    const StarSystem& system = hex.starSystem;
    const auto main = system.mainWorld();
    SystemCardContent card;
    card.title = systemDisplayName(system);
    // The threshold matches the map name's test in SystemGlyph::of (population > 8); change both
    // together or card and map will disagree on case.
    if (main && main->uwp.population >= 9)
        card.title = TextServices::uppercased(card.title);
    card.location = hexLocationText(universe, hex.coordinates);
    card.travelTimes = hasWorlds(system);
    if (!system.name.empty())
        card.wikiHelp = "Look up \u201c" + system.name + "\u201d in the Traveller Wiki";
    card.mainWorldButtons = main.has_value();

    const bool referee = mode == MapViewMode::referee;
    card.mainWorldCaption = !referee || !universe.usesTravellerTechLevels();
    card.mainWorldName = cardMainWorldName(system);
    card.profile = cardMainWorldProfile(system);
    // The fields below are for the referee alone; whatever is assigned above this return also
    // reaches the player view.
    if (!referee)
        return card;
    if (!hex.notes.empty())
        card.hexNotes = hex.notes;
    if (main) {
        if (!main->notes.empty())
            card.worldNotes = main->notes;
        card.tags = mainWorldTagNames(system);
        card.factions = factionBadges(universe.factionsOfWorld(*main));
    }
    return card;
}

}  // namespace orv
