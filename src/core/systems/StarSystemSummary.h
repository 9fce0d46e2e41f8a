#pragma once
// The three-line summary box of a system: its stars, where its main world orbits against the
// habitable zone with the climate that follows, and the main world's type and prevalent race.
// Shown by the system detail pane, the star map's system card and the generator screen.

#include <cstdint>
#include <optional>
#include <string>

namespace orv {

struct StarSystem;
struct WorldData;

struct StarSystemSummary {
    std::string starsLabel;                      // "Star:", "B:", "T:" or "Stars:"
    std::string starsLine;                       // "Regina (G2-V) / M5-V.o17"
    std::optional<std::string> starDescription;  // "Yellow Dwarf", "P: Yellow Dwarf"; only for short lines
    std::int64_t mainWorldOrbit = 0;
    std::optional<std::string> habitableZone;  // "(HZ+1)", "(HZ-2)"; none at offset 0
    std::string climate;                       // "Temperate" …
    std::string worldType;                     // the summary world's type name
    std::string race;                          // its prevalent race's name

    friend bool operator==(const StarSystemSummary&, const StarSystemSummary&) = default;
};

StarSystemSummary starSystemSummary(const StarSystem& system);

// Each star's proper name with its classification in parentheses, or the classification alone,
// joined by " / ".
std::string starsLine(const StarSystem& system);
// The world the box describes: the main world, else the first world, else a blank planet.
WorldData summaryWorld(const StarSystem& system);
// "Twilight Zone", "Hot", "Tropic", "Temperate", "Tundra", "Cold" or "Frozen" for `world` at its
// offset from the first star's habitable zone.
std::string climateBandText(const StarSystem& system, const WorldData& world);

}  // namespace orv
