#pragma once
// Technology levels on two scales: the short one (0-6 with 4+) and the Traveller one (TL0-TL22).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

// Case order is the ordering of levels: every short-scale level lies below every Traveller level,
// so the built-in comparison operators of the enum give the level order.
enum class TechnologyLevel {
    tl0,
    tl1,
    tl2,
    tl3,
    tl4,
    tl4Plus,
    tl5,
    tl6,
    ttl0,
    ttl1,
    ttl2,
    ttl3,
    ttl4,
    ttl5,
    ttl6,
    ttl7,
    ttl8,
    ttl9,
    ttl10,
    ttl11,
    ttl12,
    ttl13,
    ttl14,
    ttl15,
    ttl16,
    ttl17,
    ttl18,
    ttl19,
    ttl20,
    ttl21,
    ttl22,
};

// The two scales; never stored.
enum class TechnologyLevelSystem { swn, traveller };

inline constexpr int kTechnologyLevelCount = 31;

std::string_view toString(TechnologyLevel level);  // "4+", "TL12"
std::optional<TechnologyLevel> parseTechnologyLevel(std::string_view storedText);
std::vector<TechnologyLevel> allTechnologyLevels();

bool isTravellerScale(TechnologyLevel level);
TechnologyLevelSystem systemOf(TechnologyLevel level);
std::int64_t numericTechLevel(TechnologyLevel level);  // "4+" counts as 4
std::string eHexCode(TechnologyLevel level);           // the UWP digit
std::string_view eraName(TechnologyLevel level);
// The levels of one scale in rising order, as pickers list them.
std::vector<TechnologyLevel> levelsOfSystem(TechnologyLevelSystem system);

TechnologyLevel readTechnologyLevel(const JsonValue& json);  // throws JsonDecodeError
void writeJson(JsonWriter& w, TechnologyLevel level);

}  // namespace orv
