#pragma once
// Which rows the star map's controls panel shows and what the rows that depend on the universe
// are called. The panel's two sections (Map Controls, Awareness) start closed with each map.

#include "core/map/MapViewMode.h"

#include <array>
#include <string>

namespace orv {

class VelmariUniverse;
struct TradeCodeCensus;

// "Referee", "Player".
std::string mapViewModeTitle(MapViewMode mode);
inline constexpr std::array<MapViewMode, 2> kMapViewModes{MapViewMode::referee, MapViewMode::player};

inline constexpr const char* kGridCodeHelp =
    "Also show the map grid code after Traveller-style locations, e.g. \u201cTroj 2815 (D0)\u201d.";

struct MapControlsRows {
    // Inside the Map Controls section.
    std::string ruttersTitle = "Rutters";  // "Routes" on the Traveller scale
    bool distances = false;                // while rutters are drawn
    bool labelCategories = false;          // labels drawn and two categories or more
    bool gridCode = false;                 // Traveller scale with sector records
    bool tradeCodes = false;               // some visible main world has a trade code
    // Referee view only.
    bool awareness = false;
    std::string velmarisTitle = "Velmaris";  // "Imperium" on the Traveller scale
    std::string satharTitle = "Sathar";      // "Zhodani" on the Traveller scale
    std::string otherTitle = "Other";
    bool factionFilter = false;  // and the universe has factions

    static MapControlsRows of(const VelmariUniverse& universe, const TradeCodeCensus& census);

    friend bool operator==(const MapControlsRows&, const MapControlsRows&) = default;
};

}  // namespace orv
