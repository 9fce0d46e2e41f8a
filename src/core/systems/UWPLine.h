#pragma once
// The profile strip's code line: UWP code, PBG digits, day/year code and trade codes.

#include <cstdint>
#include <string>

namespace orv {

struct UWP;
struct WorldData;

// "A788899-C NS 312 D:24h\Y:1.0y [Ag Ni]"; with `twoLines` the bracketed trade codes start a
// second line. The code and multiplier come from `uwp`, the day, year and trade codes from `world`.
std::string uwpLine(const UWP& uwp, std::int64_t belts, std::int64_t gasGiants, const WorldData& world,
                    bool twoLines);

}  // namespace orv
