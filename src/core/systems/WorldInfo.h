#pragma once
// The "world-info" window: which world a target names in the open universe, and the fact sheet
// shown for it.

#include "core/systems/WorldInfoTarget.h"

#include <optional>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;
struct HexData;
struct WorldData;

struct WorldInfoLookup {
    const HexData* hex = nullptr;
    const WorldData* world = nullptr;
};

// The hex at the target's coordinates and its main world, or the world of that id among the
// stars' worlds; none when anything is missing (no main world is taken in place of a lost id).
std::optional<WorldInfoLookup> findWorld(const VelmariUniverse& universe,
                                         const std::optional<WorldInfoTarget>& target);

// One labelled row: one title for a single value, several for a row of pairs.
struct WorldInfoRow {
    std::vector<std::string> titles;
    std::vector<std::string> values;
    // Drawn after the first value, a space apart, then `afterSymbol` (the density's unit).
    std::string symbol;
    std::string afterSymbol;
    friend bool operator==(const WorldInfoRow&, const WorldInfoRow&) = default;
};

struct WorldInfo {
    std::string windowTitle;  // the system's name, "World Info" when it has none
    std::string name;         // the world's shown name
    bool wikiLookUp = false;  // only for a world with a name of its own
    std::string wikiHelp;     // "Look up “Regina” in the Traveller Wiki."
    std::string race;         // "PR: Human"
    std::string uwpLine;      // on two lines
    std::vector<WorldInfoRow> rows;
};

WorldInfo worldInfo(const HexData& hex, const WorldData& world);
// Starport, Bases, Size, Density, Gravity, Day/Year, Atmosphere, Pressure, Gear Required,
// Hydrographics, Population, Government, Law Level, Tech Level, Trade Classes.
std::vector<WorldInfoRow> worldInfoRows(const WorldData& world);

}  // namespace orv
