/*
 * Answers what a technology level's text, scale, number and era are from one table indexed by the
 * enum value. Scale and number are not stored separately: both are read out of the stored text,
 * where a leading "TL" marks the Traveller scale and the rest is the number. Changing a stored
 * text therefore changes these answers as well as the saved form.
 */
#include "core/model/TechnologyLevel.h"

#include "core/model/ExtendedHex.h"
#include "core/util/EnumText.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/WholeNumber.h"

#include <array>
#include <cstddef>

namespace orv {

namespace {

struct LevelInfo {
    std::string_view stored;
    std::string_view era;
};

// The rows follow the case order: eight short-scale levels, then TL0 to TL22. A missing row would
// still compile and leave an empty one at the end.
constexpr std::array<LevelInfo, kTechnologyLevelCount> kLevels = {{
    {"0", "Neolithic"},
    {"1", "Pre-Gunpowder"},
    {"2", "Early Industrial"},
    {"3", "21st Century"},
    {"4", "Postech"},
    {"4+", "Postech-Plus"},
    {"5", "Pretech"},
    {"6", "Pretech-Plus"},
    {"TL0", "Primitive"},
    {"TL1", "Primitive"},
    {"TL2", "Primitive"},
    {"TL3", "Primitive"},
    {"TL4", "Industrial"},
    {"TL5", "Industrial"},
    {"TL6", "Industrial"},
    {"TL7", "Pre-Stellar"},
    {"TL8", "Pre-Stellar"},
    {"TL9", "Pre-Stellar"},
    {"TL10", "Early Stellar"},
    {"TL11", "Early Stellar"},
    {"TL12", "Average Stellar"},
    {"TL13", "Average Stellar"},
    {"TL14", "Average Stellar"},
    {"TL15", "High Stellar"},
    {"TL16", "Artificial Personality"},
    {"TL17", "Personality Transfer"},
    {"TL18", "Exotic Collectors"},
    {"TL19", "Limited Matter Transport"},
    {"TL20", "Global Matter Transport"},
    {"TL21", "Mass Matter Transport"},
    {"TL22", "Fantastic Technology"},
}};

const LevelInfo& info(TechnologyLevel level) {
    return kLevels[static_cast<std::size_t>(level)];
}

// The stored text without "TL", read as a signed decimal integer; none for "4+".
std::optional<std::int64_t> parsedNumber(TechnologyLevel level) {
    std::string text;
    std::string_view stored = info(level).stored;
    // The loop head has no step because the two branches advance by different amounts: "TL12"
    // skips two characters, then collects "12".
    for (std::size_t i = 0; i < stored.size();) {
        if (stored.substr(i, 2) == "TL") {
            i += 2;
        } else {
            text += stored[i++];
        }
    }
    return parseWholeNumber(text);
}

}  // namespace

std::string_view toString(TechnologyLevel level) {
    return info(level).stored;
}

std::optional<TechnologyLevel> parseTechnologyLevel(std::string_view storedText) {
    return enumFromTable<TechnologyLevel>(kLevels, storedText,
                                          [](const auto& entry) { return entry.stored; });
}

std::vector<TechnologyLevel> allTechnologyLevels() {
    std::vector<TechnologyLevel> out;
    // Casting 0 to 30 works because the cases are numbered without gaps from zero.
    for (int i = 0; i < kTechnologyLevelCount; ++i)
        out.push_back(static_cast<TechnologyLevel>(i));
    return out;
}

bool isTravellerScale(TechnologyLevel level) {
    return info(level).stored.starts_with("TL");
}

TechnologyLevelSystem systemOf(TechnologyLevel level) {
    return isTravellerScale(level) ? TechnologyLevelSystem::traveller : TechnologyLevelSystem::swn;
}

// The scale is lost here: tl6 and ttl6 both give 6, and tl4Plus gives the same 4 as tl4. Compare
// the enum values where the order of levels matters.
std::int64_t numericTechLevel(TechnologyLevel level) {
    return parsedNumber(level).value_or(4);
}

// "4+" has no whole number, so it gets the digit of level 4 directly.
std::string eHexCode(TechnologyLevel level) {
    auto n = parsedNumber(level);
    return n ? eHexDigit(*n) : std::string("4");
}

std::string_view eraName(TechnologyLevel level) {
    return info(level).era;
}

// Filtering the full list keeps its rising order and gives 8 levels for swn and 23 for traveller.
std::vector<TechnologyLevel> levelsOfSystem(TechnologyLevelSystem system) {
    std::vector<TechnologyLevel> out;
    for (TechnologyLevel level : allTechnologyLevels()) {
        if (systemOf(level) == system)
            out.push_back(level);
    }
    return out;
}

TechnologyLevel readTechnologyLevel(const JsonValue& json) {
    auto text = json.asStringView("techLevel");
    if (auto level = parseTechnologyLevel(text))
        return *level;
    throw JsonDecodeError("Unknown TechnologyLevel raw value: " + std::string(text));
}

void writeJson(JsonWriter& w, TechnologyLevel level) {
    w.value(toString(level));
}

}  // namespace orv
