/*
 * Decides which control rows the star map offers and how they are titled, from the universe's
 * settings and the trade code census. The result is a plain snapshot, to be built again when
 * either changes.
 */
#include "core/map/scene/MapControlsRows.h"

#include "core/map/scene/MapVisibility.h"
#include "core/map/scene/TradeCodeFilterMenu.h"
#include "core/universe/VelmariUniverse.h"

namespace orv {

std::string mapViewModeTitle(MapViewMode mode) {
    std::string title(toString(mode));
    // Raises ASCII letters only, without depending on the locale.
    if (!title.empty() && title[0] >= 'a' && title[0] <= 'z')
        title[0] = static_cast<char>(title[0] - 'a' + 'A');
    return title;
}

MapControlsRows MapControlsRows::of(const VelmariUniverse& universe, const TradeCodeCensus& census) {
    MapControlsRows rows;
    const bool traveller = universe.usesTravellerTechLevels();
    rows.ruttersTitle = traveller ? "Routes" : "Rutters";
    rows.distances = universe.mapShowRutters();
    // The orv:: is needed: the member labelCategories would otherwise hide the function. A single
    // category leaves nothing to filter.
    rows.labelCategories = universe.mapShowLabels() && orv::labelCategories(universe).size() >= 2;
    rows.gridCode = traveller && !universe.sectors().empty();
    rows.tradeCodes = census.available != 0;
    rows.awareness = universe.mapViewMode() == MapViewMode::referee;
    rows.velmarisTitle = traveller ? "Imperium" : "Velmaris";
    rows.satharTitle = traveller ? "Zhodani" : "Sathar";
    rows.factionFilter = rows.awareness && !universe.factions().empty();
    return rows;
}

}  // namespace orv
