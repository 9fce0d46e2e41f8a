#pragma once
// What the star map's card of the selected system shows: its title and location, which header
// buttons it offers, and the main-world section of the referee or the player view. The worlds
// summary and list below come from the systems area.

#include "core/map/MapViewMode.h"
#include "core/systems/RutterDestinations.h"

#include <optional>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;
struct HexData;
struct StarSystem;

inline constexpr const char* kCardColumnHeader = "StpSizAtm.Hyd.PopGovLaw-TL B PBG Day\\Year [TC]";
inline constexpr const char* kCardTravelHelp = "Interplanetary & jump-point travel times";
inline constexpr const char* kCardCopyHelp = "Copy main world info to clipboard";

struct SystemCardContent {
    std::string title;         // the name or "Unnamed System"; upper case for a populous main world
    std::string location;      // "Regina 1910 [00-C]"
    bool travelTimes = false;  // the system has worlds
    std::optional<std::string> wikiHelp;  // the wiki button's help, for a named system only
    bool mainWorldButtons = false;        // World Info and copy

    // The main-world section.
    std::optional<std::string> hexNotes;  // referee view
    bool mainWorldCaption = false;  // "Main World" over the name: player view, or off the Traveller scale
    std::string mainWorldName;      // "No main world", "–" or the name
    std::string profile;            // UWP, PBG, day/year, then the trade codes on a second line
    std::optional<std::string> worldNotes;  // referee view
    std::vector<std::string> tags;          // referee view
    std::vector<FactionBadge> factions;     // referee view, in the world's order

    static SystemCardContent of(const VelmariUniverse& universe, const HexData& hex, MapViewMode mode);
};

// "No main world", "–" (en dash) for an empty name, else the main world's name.
std::string cardMainWorldName(const StarSystem& system);
// Empty without a main world.
std::string cardMainWorldProfile(const StarSystem& system);
// The main world's fact sheet for the clipboard; empty without a main world.
std::string mainWorldCopyText(const VelmariUniverse& universe, const HexData& hex);

}  // namespace orv
