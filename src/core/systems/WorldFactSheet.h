#pragma once
// A world's fact sheet: a short Markdown text for the referee's notes or a chat.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct Faction;
struct HexData;
struct WorldData;

// The day as the fact sheet and the world window show it: the duration, "Tide-locked (no
// day/night)" when the day is the year, or the duration with " (tide-locked)".
std::string dayLengthText(const WorldData& world);

// Code-styled name, hex and UWP lines, one bold-labelled line per fact, then a rule. `factions`
// are the world's factions as the universe resolves them; only the hex's coordinates are used.
std::string markdownSheet(const WorldData& world, std::int64_t belts, std::int64_t gasGiants,
                          const std::vector<Faction>& factions, std::string_view locationLabel,
                          const HexData& hex);

}  // namespace orv
