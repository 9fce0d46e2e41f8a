/*
 * Formats the counts of a RegionStats as ready-made rows for display. regionFigures fills the
 * general rows first, then one row per faction and one per race, in the order the stats hold them.
 * Figures that would say nothing, such as bases when there are none, are left out, so the number
 * of general rows varies.
 */
#include "core/systems/StatisticsFigures.h"

#include "core/util/TextServices.h"

namespace orv {

namespace {

// Zero takes the plural: "0 worlds", "1 world", "2 worlds".
std::string worldCountText(std::int64_t count) {
    return std::to_string(count) + (count == 1 ? " world" : " worlds");
}

}  // namespace

std::string compactPopulation(std::int64_t population) {
    return TextServices::formatCompact(static_cast<double>(population));
}

std::string universeSectionTitle(const std::string& universeName) {
    return "Universe: " + universeName;
}

std::string sectorGroupTitle(const SectorInfo& sector) {
    return "Sector: " + sector.name;
}

// Reads the stats and returns rows that hold their own values, including a copy of each faction,
// so the stats may go away afterwards.
RegionFigures regionFigures(const RegionStats& stats) {
    RegionFigures figures;
    figures.rows.push_back("Systems: " + std::to_string(stats.systemCount));
    figures.rows.push_back("Systems with population: " + std::to_string(stats.inhabitedSystemCount));
    figures.rows.push_back("Worlds with population: " + std::to_string(stats.inhabitedWorldCount));
    figures.rows.push_back("Total population: " + compactPopulation(stats.totalPopulation));
    // Dereferenced only inside this check, as a region may have no highest level.
    if (stats.highestTechLevel)
        figures.rows.push_back("Highest tech level: " + std::string(eraName(*stats.highestTechLevel)) + " (" +
                               std::string(toString(*stats.highestTechLevel)) + ")");
    // One base of either kind brings the row, and then both counts show: "Bases: 0 naval, 2
    // scout".
    if (stats.navalBaseCount > 0 || stats.scoutBaseCount > 0)
        figures.rows.push_back("Bases: " + std::to_string(stats.navalBaseCount) + " naval, " +
                               std::to_string(stats.scoutBaseCount) + " scout");
    if (!stats.tradeClasses.empty()) {
        // Must stay the last push into rows, because lastRowIsTradeCodes tells the reader to treat
        // the final row as the trade codes.
        figures.rows.push_back("Trade codes: " + tradeCodesLine(stats.tradeClasses));
        figures.lastRowIsTradeCodes = true;
    }

    // The title stays empty without factions, and the loop below then adds nothing.
    if (!stats.factionPresence.empty())
        figures.factionsTitle = "Factions (" + std::to_string(stats.factionPresence.size()) + ")";
    for (std::size_t i = 0; i < stats.factionPresence.size(); ++i) {
        const FactionPresence& presence = stats.factionPresence[i];
        const Faction& faction = presence.faction;
        std::string name = faction.short_.empty() ? faction.name : faction.name + " (" + faction.short_ + ")";
        // Tinting goes by index within the group: the first row is plain, the second tinted, the
        // third plain. The races start again from plain.
        figures.factions.push_back(
            FactionPresenceRow{faction, std::move(name), worldCountText(presence.worldCount),
                               compactPopulation(presence.population), faction.color, i % 2 == 1});
    }

    if (!stats.racePresence.empty())
        figures.racesTitle = "Races (" + std::to_string(stats.racePresence.size()) + ")";
    for (std::size_t i = 0; i < stats.racePresence.size(); ++i) {
        const RacePresence& presence = stats.racePresence[i];
        RacePresenceRow row;
        row.id = presence.id();
        row.name = presence.race.description();
        row.worlds = presence.soleWorldName ? "1 world (" + *presence.soleWorldName + ")"
                                            : std::to_string(presence.worldCount) + " worlds";
        row.population = compactPopulation(presence.population);
        // Only a race with sole-world coordinates gets a target; for other races it stays empty
        // and there is no world to open.
        if (presence.soleWorldCoordinates)
            row.target = WorldInfoTarget{*presence.soleWorldCoordinates, std::nullopt};
        row.tinted = i % 2 == 1;
        figures.races.push_back(std::move(row));
    }
    return figures;
}

}  // namespace orv
