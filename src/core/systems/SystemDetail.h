#pragma once
// The texts of the system detail pane: the hex the pane shows (looked up again by id on every
// read) with its name, location, main world block, tags, factions and rutters.

#include "core/model/HexData.h"
#include "core/systems/RutterDestinations.h"

#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;

struct SystemDetail {
    HexData hex;                // the universe's current record, or the initial one when it is gone
    std::string systemName;     // the title; "Unnamed System" for an empty name
    std::string location;       // "HEX: 00-0101 [00-A]"
    std::string notes;          // the hex's
    std::string mainWorldName;  // an em dash when missing or unnamed
    std::string profileLine;    // two lines; empty without a main world
    std::string mainWorldNotes;
    std::vector<std::string> tagNames;
    std::vector<FactionBadge> factions;
    std::string rutterTitle;
    std::vector<RutterDestination> rutters;

    friend bool operator==(const SystemDetail&, const SystemDetail&) = default;
};

// The column legend under the profile line.
inline constexpr const char* kProfileLegend = "StpSizAtm.Hyd.PopGovLaw-TL B PBG Day\\Year [TC]";

// The hex of `initialHex`'s id in the universe (first match), else `initialHex` itself.
const HexData& currentHex(const VelmariUniverse& universe, const HexData& initialHex);

SystemDetail systemDetail(const VelmariUniverse& universe, const HexData& initialHex);

// UWP, PBG and day/year, then a line break and the bracketed trade codes; empty without a main world.
std::string mainWorldProfileLine(const StarSystem& system);

}  // namespace orv
