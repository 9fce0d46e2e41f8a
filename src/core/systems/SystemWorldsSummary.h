#pragma once
// The worlds box of a system: how many bodies it has, how many people live on them, and one row
// per body of each star in orbit order. Shown by the system detail pane, the star map's system
// card (compact) and the generator screen.

#include "core/util/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

struct StarSystem;
struct WorldData;

struct SystemWorldRow {
    Uuid id;
    std::string orbit;  // the star orbit's number ("-1" for P), or "↳" and the satellite letter
    bool satellite = false;
    bool mainWorld = false;
    std::string name;  // "MW" for an unnamed main world
    bool boldName = false;
    std::optional<std::string> population;  // only for a world with people
    std::string profile;  // padded to the system's widest profile; the UWP code alone when compact

    friend bool operator==(const SystemWorldRow&, const SystemWorldRow&) = default;
};

struct SystemWorldsSection {
    std::optional<std::string> header;  // "Primary — …", "Companion — …"; only with two stars or more
    bool companion = false;
    std::vector<SystemWorldRow> rows;
};

struct SystemWorldsSummary {
    std::string bodies;      // "7 bodies:"
    std::string population;  // "3 inhabited, total population: 1.2B" or "3 w/pop, T: 1.2B"
    std::vector<SystemWorldsSection> sections;
    std::int64_t worldCount = 0;
    std::int64_t headerCount = 0;  // the star headers shown

    // The open list's height: 18 points a row and a header, 2 more, at most `maxHeight`.
    double listHeight(double maxHeight) const;
};

SystemWorldsSummary systemWorldsSummary(const StarSystem& system, bool compact);

// UWP, PBG digits, day/year code and bracketed trade codes of one world of the system.
std::string fullProfileText(const StarSystem& system, const WorldData& world);
// Characters (not bytes) of a UTF-8 text.
std::size_t characterCount(const std::string& text);

}  // namespace orv
