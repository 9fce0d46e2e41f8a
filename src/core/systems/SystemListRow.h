#pragma once
// The texts of one row of the Systems list, and the row's shape (how many lines of each kind it
// has), which the list needs for every row and so computes without building the texts.

#include "core/model/GalacticCoordinates.h"
#include "core/systems/RutterDestinations.h"
#include "core/util/Uuid.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace orv {

class VelmariUniverse;
struct HexData;

struct SystemListRow {
    struct NamedWorld {
        std::string name;
        std::string summary;  // worldSummaryLine
        std::string notes;
        friend bool operator==(const NamedWorld&, const NamedWorld&) = default;
    };

    std::string location;  // "00-0101 [00-A] ·"
    std::string systemName;
    std::string notes;
    std::string mainWorldName;                    // an em dash when there is none
    std::optional<std::string> mainWorldSummary;  // only with a main world
    std::string mainWorldNotes;
    std::vector<NamedWorld> otherWorlds;
    std::vector<std::string> tagNames;  // "No World Tags selected" shows when empty
    std::vector<FactionBadge> factions;
    std::string rutterTitle;  // "Routes" or "Rutters"
    std::vector<RutterDestination> rutters;
};

SystemListRow systemListRow(const VelmariUniverse& universe, const HexData& hex);

// Lines of a row: column A's callout lines (location and name, the main-world line, one per named
// world) and caption lines (each line of each notes text); whether the tag chips, the faction
// column and the rutter section show.
struct SystemListRowShape {
    int lines = 0;
    int noteLines = 0;
    bool tags = false;
    bool factions = false;
    bool rutters = false;
    friend bool operator==(const SystemListRowShape&, const SystemListRowShape&) = default;
};

// What the shape needs of the universe, gathered once for all rows.
struct SystemListRowShapeContext {
    std::unordered_set<Uuid> factionIds;
    std::unordered_set<GalacticCoordinates> rutterEnds;
    static SystemListRowShapeContext of(const VelmariUniverse& universe);
};

SystemListRowShape systemListRowShape(const HexData& hex, const SystemListRowShapeContext& context);
// The shape of built texts; equals systemListRowShape for the same hex.
SystemListRowShape shapeOf(const SystemListRow& row);
// Lines of a notes text as the row shows them: none when empty, else one more than its line breaks.
int noteLineCount(const std::string& notes);

}  // namespace orv
