#pragma once
// The rows the Information tool shows for one set of hexes, built from its RegionStats.

#include "core/factions/FactionColor.h"
#include "core/systems/RegionStats.h"
#include "core/systems/WorldInfoTarget.h"

#include <optional>
#include <string>
#include <vector>

namespace orv {

struct FactionPresenceRow {
    Faction faction;     // the value the faction summary window opens with
    std::string name;    // "Zhodani Consulate (ZC)", or the name alone without a short name
    std::string worlds;  // "1 world", "3 worlds"
    std::string population;
    FactionColor color = FactionColor::black;
    bool tinted = false;  // every second row of its group
};

struct RacePresenceRow {
    std::string id;
    std::string name;
    std::string worlds;  // "1 world (Regina)" or "3 worlds"
    std::string population;
    std::optional<WorldInfoTarget> target;  // the world window of a race living on one world
    bool tinted = false;
};

struct RegionFigures {
    // "Systems: 3" … "Trade codes: …", in order; the trade-codes row is shown dimmed.
    std::vector<std::string> rows;
    bool lastRowIsTradeCodes = false;
    std::string factionsTitle;  // "Factions (2)"; empty when there are none
    std::vector<FactionPresenceRow> factions;
    std::string racesTitle;
    std::vector<RacePresenceRow> races;
};

RegionFigures regionFigures(const RegionStats& stats);

// The compact notation of the locale: 1.2M, 0.
std::string compactPopulation(std::int64_t population);

std::string universeSectionTitle(const std::string& universeName);  // "Universe: " and the name
std::string sectorGroupTitle(const SectorInfo& sector);             // "Sector: " and the name

}  // namespace orv
