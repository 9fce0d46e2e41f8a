#pragma once
// The rows of the main window's sidebar: the tools, then the faction groups.

#include "core/app/Destination.h"
#include "core/factions/FactionColor.h"
#include "core/universe/VelmariUniverse.h"

#include <set>
#include <string>
#include <vector>

namespace orv {

struct SidebarRow {
    std::string label;
    std::string symbol;
    Destination destination;
};

// The faction fields the sidebar shows.
struct SidebarFaction {
    std::string name;
    std::string shortName;
    std::string category;  // stored text: "megacorporation", "race", … "other"
    FactionColor color = FactionColor::black;
};

struct FactionRow {
    std::string label;
    std::string symbol;  // the category's symbol, drawn in `color`
    FactionColor color = FactionColor::black;
    Destination destination;
};

struct FactionGroup {
    std::string category;  // stored text of the category
    std::string title;     // "Megacorps", …
    std::string symbol;
    bool hasFactions = false;  // the header is bold
    bool expanded = false;
    std::vector<FactionRow> rows;  // only when expanded, sorted by name
};

// The "Tools" section; "Trade" and the name "Routes" only on the Traveller scale.
std::vector<SidebarRow> toolRows(bool usesTravellerTechLevels);

// "Unnamed Faction" for an empty name, else the short name when present, else the name.
std::string factionRowLabel(const SidebarFaction& faction);

// One group per category, in declaration order; a group's rows when it is expanded.
std::vector<FactionGroup> factionGroups(const std::vector<VelmariUniverse::Faction>& factions,
                                        const std::set<std::string>& expandedCategories);
// The two rows after the groups: "Factions Lists" and "New Faction".
std::vector<SidebarRow> factionFooterRows();

// The sidebar fields of a faction record.
SidebarFaction sidebarFaction(const VelmariUniverse::Faction& record);

// Whether the universe is on the Traveller technology-level scale.
bool sidebarUsesTravellerTechLevels(const VelmariUniverse& universe);

}  // namespace orv
