/*
 * Reduces a set of hexes to totals and to race and faction rankings, and picks out and names such
 * sets by sector and subsector. A caller can go from sectorList to hexesInSector, then through
 * subsectorLetters to hexesInSubsector, and pass the hexes of either step to regionStats. The
 * selections hold pointers to hexes, not copies, so they must not outlive the hexes they point to.
 * Nothing is kept between calls.
 */
#include "core/systems/RegionStats.h"

#include "core/model/HexData.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/CheckedMath.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>
#include <utility>

namespace orv {

namespace {

// Gives 0 for a population code below 1 without asking populationCount; such a world still reaches
// the faction tallies, with this 0.
std::int64_t populationTerm(const WorldData& world) {
    return world.uwp.population < 1 ? 0 : populationCount(world.uwp);
}

// The name and coordinates are those of the world tallied last, so they identify a sole world only
// while worlds is 1.
struct RaceTally {
    Race race;
    std::int64_t worlds = 0;
    std::int64_t population = 0;
    std::string name;
    GalacticCoordinates coordinates;
};

struct FactionTally {
    std::int64_t worlds = 0;
    std::int64_t population = 0;
};

}  // namespace

// Makes one pass over the worlds, then shapes the tallies into sorted lists. Race figures and
// population take in inhabited worlds only, while trade classes, bases, the highest technology
// level and faction listings include worlds without people. An empty set leaves the counts at 0
// and highestTechLevel unset.
RegionStats regionStats(std::span<const HexData* const> hexes, const std::vector<Faction>& factions) {
    RegionStats stats;
    stats.systemCount = static_cast<std::int64_t>(hexes.size());
    std::array<bool, kTradeClassCount> seen{};
    std::vector<RaceTally> races;  // in order of first appearance
    std::unordered_map<Race, std::size_t> raceIndex;
    std::unordered_map<Uuid, FactionTally> factionTallies;

    for (const HexData* hex : hexes) {
        bool inhabitedSystem = false;
        for (const auto& star : hex->starSystem.stars) {
            for (const WorldData& world : star.worlds) {
                const std::int64_t term = populationTerm(world);
                if (world.uwp.population >= 1) {
                    inhabitedSystem = true;
                    ++stats.inhabitedWorldCount;
                    stats.totalPopulation = saturatingAdd(stats.totalPopulation, term);
                    // The index offered is that of the entry about to be appended: the third
                    // distinct race gets 2. For a known race try_emplace keeps the old index and
                    // nothing is appended.
                    auto [it, added] = raceIndex.try_emplace(world.prevalentRace, races.size());
                    if (added)
                        races.push_back(RaceTally{world.prevalentRace, 0, 0, {}, {}});
                    // Taken after the push_back, which may move the vector's storage and would
                    // leave an earlier reference dangling.
                    RaceTally& tally = races[it->second];
                    ++tally.worlds;
                    tally.population = saturatingAdd(tally.population, term);
                    tally.name = world.displayName();
                    tally.coordinates = hex->coordinates;
                }
                for (TradeClass tradeClass : world.tradeClasses)
                    seen[static_cast<std::size_t>(tradeClass)] = true;
                if (hasNavalBase(world.uwp))
                    ++stats.navalBaseCount;
                if (hasScoutBase(world.uwp))
                    ++stats.scoutBaseCount;
                if (!stats.highestTechLevel || world.uwp.techLevel > *stats.highestTechLevel)
                    stats.highestTechLevel = world.uwp.techLevel;
                for (const Uuid& id : world.factionIDs) {
                    FactionTally& tally = factionTallies[id];
                    ++tally.worlds;
                    tally.population = saturatingAdd(tally.population, term);
                }
            }
        }
        if (inhabitedSystem)
            ++stats.inhabitedSystemCount;
    }

    // Walking the full list of classes rather than the worlds gives each class once and in a fixed
    // order.
    for (TradeClass tradeClass : allTradeClasses())
        if (seen[static_cast<std::size_t>(tradeClass)])
            stats.tradeClasses.push_back(tradeClass);

    // Ids that match no faction in the list drop out here, as do factions no world names. Going
    // through factions also avoids the unspecified order of the unordered map, which the stable
    // sort would otherwise carry into ties.
    for (const Faction& faction : factions) {
        const auto it = factionTallies.find(faction.id);
        if (it != factionTallies.end())
            stats.factionPresence.push_back(
                FactionPresence{faction, it->second.worlds, it->second.population});
    }
    std::stable_sort(
        stats.factionPresence.begin(), stats.factionPresence.end(),
        [](const FactionPresence& a, const FactionPresence& b) { return a.population > b.population; });

    for (RaceTally& tally : races) {
        RacePresence presence{tally.race, tally.worlds, tally.population, std::nullopt, std::nullopt};
        if (tally.worlds == 1) {
            presence.soleWorldName = std::move(tally.name);
            presence.soleWorldCoordinates = tally.coordinates;
        }
        stats.racePresence.push_back(std::move(presence));
    }
    // Stability keeps races of equal population in order of appearance: populations 5, 9, 5 come
    // out as second, first, third.
    std::stable_sort(
        stats.racePresence.begin(), stats.racePresence.end(),
        [](const RacePresence& a, const RacePresence& b) { return a.population > b.population; });
    return stats;
}

RegionStats regionStats(RecordSpan<HexData> hexes, const std::vector<Faction>& factions) {
    std::vector<const HexData*> pointers;
    pointers.reserve(hexes.size());
    for (const HexData& hex : hexes)
        pointers.push_back(&hex);
    return regionStats(pointers, factions);
}

std::vector<SectorInfo> sectorList(const VelmariUniverse& universe) {
    if (!universe.sectors().empty())
        return universe.sectors();
    std::vector<SectorInfo> sectors;
    std::set<std::pair<std::int64_t, std::int64_t>> seen;
    for (const HexData& hex : universe.data()) {
        const auto& c = hex.coordinates;
        if (seen.emplace(c.sectorX, c.sectorY).second)
            sectors.push_back(SectorInfo{
                c.sectorX, c.sectorY,
                GalacticCoordinates::sectorXLabel(c.sectorX) + GalacticCoordinates::sectorYLabel(c.sectorY),
                ""});
    }
    return sectors;
}

std::vector<const HexData*> hexesInSector(const VelmariUniverse& universe, std::int64_t sectorX,
                                          std::int64_t sectorY) {
    std::vector<const HexData*> hexes;
    for (const HexData& hex : universe.data())
        if (hex.coordinates.sectorX == sectorX && hex.coordinates.sectorY == sectorY)
            hexes.push_back(&hex);
    return hexes;
}

std::vector<std::string> subsectorLetters(std::span<const HexData* const> hexes) {
    std::set<std::string> letters;
    for (const HexData* hex : hexes)
        letters.insert(hex->coordinates.subsectorLetter());
    return {letters.begin(), letters.end()};
}

std::vector<const HexData*> hexesInSubsector(std::span<const HexData* const> sectorHexes,
                                             const std::string& letter) {
    std::vector<const HexData*> hexes;
    for (const HexData* hex : sectorHexes)
        if (hex->coordinates.subsectorLetter() == letter)
            hexes.push_back(hex);
    return hexes;
}

std::string subsectorName(const VelmariUniverse& universe, std::int64_t sectorX, std::int64_t sectorY,
                          const std::string& letter) {
    // The first matching label wins, and its text is returned even when empty.
    for (const StarmapLabel& label : universe.starmapLabels()) {
        const auto& p = label.position;
        if (label.category == "Subsector Name" && p.sectorX == sectorX && p.sectorY == sectorY &&
            p.subsectorLetter() == letter)
            return label.text;
    }
    return "Subsector " + letter;
}

// Compares each class with its predecessor alone, so the input must already be grouped by
// category: categories in the order A, B, A would give two bullets. An empty list gives an empty
// line.
std::string tradeCodesLine(const std::vector<TradeClass>& tradeClasses) {
    std::string line;
    for (std::size_t i = 0; i < tradeClasses.size(); ++i) {
        if (i > 0) {
            line += ' ';
            if (category(tradeClasses[i]) != category(tradeClasses[i - 1]))
                line += "\u2022 ";
        }
        line += toString(tradeClasses[i]);
    }
    return line;
}

}  // namespace orv
