#pragma once
// The figures of a set of hexes that the Information tool shows for the universe, each sector and
// each subsector, and how those sets are formed and named.

#include "core/factions/Faction.h"
#include "core/model/GalacticCoordinates.h"
#include "core/model/Race.h"
#include "core/model/SectorInfo.h"
#include "core/model/TechnologyLevel.h"
#include "core/model/TradeClass.h"
#include "core/universe/RecordSpan.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;
struct HexData;

struct RacePresence {
    Race race;
    std::int64_t worldCount = 0;
    std::int64_t population = 0;
    std::optional<std::string> soleWorldName;  // only when worldCount is 1
    std::optional<GalacticCoordinates> soleWorldCoordinates;

    // The race's code, or "custom:" and its name.
    std::string id() const { return race.id(); }
    friend bool operator==(const RacePresence&, const RacePresence&) = default;
};

struct FactionPresence {
    Faction faction;
    std::int64_t worldCount = 0;  // one per listing: a world naming it twice counts twice
    std::int64_t population = 0;
    friend bool operator==(const FactionPresence&, const FactionPresence&) = default;
};

// Populations and their sums saturate at the largest 64-bit value.
struct RegionStats {
    std::int64_t systemCount = 0;
    std::int64_t inhabitedSystemCount = 0;
    std::int64_t inhabitedWorldCount = 0;
    std::int64_t totalPopulation = 0;
    std::vector<TradeClass> tradeClasses;  // each once, in case order
    std::optional<TechnologyLevel> highestTechLevel;
    std::int64_t navalBaseCount = 0;
    std::int64_t scoutBaseCount = 0;
    std::vector<FactionPresence> factionPresence;  // largest population first, ties in faction order
    std::vector<RacePresence> racePresence;        // largest population first, ties in order of appearance
    friend bool operator==(const RegionStats&, const RegionStats&) = default;
};

// Reduces the hexes in order; `factions` are the universe's, which name and order the factions.
RegionStats regionStats(std::span<const HexData* const> hexes, const std::vector<Faction>& factions);
RegionStats regionStats(RecordSpan<HexData> hexes, const std::vector<Faction>& factions);

// The universe's sector records, or without records one entry per sector holding hexes (in order
// of first appearance) named by its sector code ("00", "A2").
std::vector<SectorInfo> sectorList(const VelmariUniverse& universe);
std::vector<const HexData*> hexesInSector(const VelmariUniverse& universe, std::int64_t sectorX,
                                          std::int64_t sectorY);
// The distinct subsector letters of the hexes, in plain text order ("?" before "A").
std::vector<std::string> subsectorLetters(std::span<const HexData* const> hexes);
std::vector<const HexData*> hexesInSubsector(std::span<const HexData* const> sectorHexes,
                                             const std::string& letter);
// The first "Subsector Name" label placed in that subsector, else "Subsector " and the letter.
std::string subsectorName(const VelmariUniverse& universe, std::int64_t sectorX, std::int64_t sectorY,
                          const std::string& letter);

// The codes with a bullet between neighbours of different categories: "Ga Wa • Ni • Ag Ri".
std::string tradeCodesLine(const std::vector<TradeClass>& tradeClasses);

}  // namespace orv
