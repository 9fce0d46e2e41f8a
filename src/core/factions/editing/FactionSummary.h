#pragma once
// The texts of the read-only summary of one faction: header, category, home hex, ratings,
// FacCreds, tags, assets and notes, worked out afresh from the faction and the open universe.

#include "core/factions/Faction.h"
#include "core/model/GalacticCoordinates.h"
#include "core/model/TechnologyLevel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;

struct FactionSummary {
    // One column of the ratings and credits rows.
    struct Stat {
        std::string label;  // "HP"
        std::string value;  // "20/15"
        friend bool operator==(const Stat&, const Stat&) = default;
    };

    struct AssetRow {
        std::string name;
        bool stealthed = false;
        bool requiresPermission = false;
        std::string hp;        // "HP 4/6"
        std::string detail;    // "Force 1 · Military Unit · TL4 · Cost 8 · Upkeep 1/turn"
        std::string location;  // "Location: Alpha (00-0101)"
        std::string combat;    // "No attack · Counter: 1d6"; empty: no line
        std::string note;      // empty: no line
    };

    struct NoteRow {
        std::int64_t id = 0;
        std::string title;
        std::string date;  // "1105.007.03:05"
        std::string content;
    };

    static constexpr const char* kNoFactionTitle = "Faction Info";

    std::string name;
    bool showsWikiButton = false;  // only for a faction with a name
    std::string wikiHelp;          // "Look up “Name” in the Traveller Wiki."
    std::string shortName;         // "(ABC)", or empty
    std::string categoryHeading;   // "Races"
    std::string colorName;         // "Orangered"
    FactionColor color = FactionColor::black;
    std::string homeworld;
    std::vector<Stat> ratings;  // HP, FORCE, CUNNING, WEALTH, XP
    std::vector<Stat> credits;  // FACCREDS, INCOME/TURN, UPKEEP/TURN
    std::vector<std::string> tags;
    std::string description;
    std::vector<AssetRow> assets;
    std::vector<NoteRow> notes;

    static FactionSummary of(const VelmariUniverse& universe, const Faction& faction);

    // The window's title: the name, or "Faction Info" for none or an empty name.
    static std::string windowTitle(const Faction* faction);
    // "Alpha (00-0101)" for a saved system ("Unnamed System" without a name), else the location
    // label alone.
    static std::string hexDescription(const VelmariUniverse& universe, const GalacticCoordinates& hex);
    // "TL12" as it is, the short scale with "TL" before it: "TL4+".
    static std::string techLevelText(TechnologyLevel level);
    static AssetRow assetRow(const VelmariUniverse& universe, const FactionAsset& asset);
};

}  // namespace orv
