/*
 * Gathers the texts of one system for display. systemDetail first fetches the current record of
 * the hex, copies it into the result, and derives the other fields from that copy and the
 * universe.
 */
#include "core/systems/SystemDetail.h"

#include "core/model/ExtendedHex.h"
#include "core/systems/SystemTexts.h"
#include "core/universe/VelmariUniverse.h"

namespace orv {

const HexData& currentHex(const VelmariUniverse& universe, const HexData& initialHex) {
    // By the id lookup: the detail pane rebuilds on every edit, and a scan of 58,500 hexes
    // took milliseconds of each.
    const HexData* current = universe.find<HexData>(initialHex.id);
    // The reference points either into the universe or at the argument, so the caller must keep
    // both alive and must not pass a temporary whose result outlives the call.
    return current ? *current : initialHex;
}

std::string mainWorldProfileLine(const StarSystem& system) {
    const auto index = system.mainWorldIndex();
    if (!index)
        return {};
    const WorldData& main = system.stars[index->star].worlds[index->world];
    // The three digits after the UWP are the population multiplier, the planetoid belts and the
    // gas giants: 7, 0 and 3 read "703".
    return uwpCodeString(main.uwp) + " " + eHexDigit(main.uwp.populationMultiplier) +
           eHexDigit(system.planetoidBelts) + eHexDigit(system.gasGiant) + " " + main.dayYearCode() + "\n[" +
           main.tradeCodesString() + "]";
}

SystemDetail systemDetail(const VelmariUniverse& universe, const HexData& initialHex) {
    SystemDetail detail;
    // This copy comes first, because the system reference below points into it and the later
    // fields are read through that reference.
    detail.hex = currentHex(universe, initialHex);
    const StarSystem& system = detail.hex.starSystem;
    detail.systemName = systemDisplayName(system);
    detail.location = "HEX: " + hexLocationText(universe, detail.hex.coordinates);
    detail.notes = detail.hex.notes;
    detail.mainWorldName = mainWorldNameText(system);
    detail.profileLine = mainWorldProfileLine(system);
    // Without a main world the notes and factions stay empty, just as the profile line does.
    if (const auto index = system.mainWorldIndex()) {
        const WorldData& main = system.stars[index->star].worlds[index->world];
        detail.mainWorldNotes = main.notes;
        detail.factions = factionBadges(universe.factionsOfWorld(main));
    }
    detail.tagNames = mainWorldTagNames(system);
    detail.rutterTitle = rutterSectionTitle(universe);
    detail.rutters = rutterDestinations(universe, detail.hex.coordinates);
    return detail;
}

}  // namespace orv
