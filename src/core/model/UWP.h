#pragma once
// The universal world profile: a world's starport, physical and social codes, bases and tags.

#include "core/model/Starport.h"
#include "core/model/TechnologyLevel.h"
#include "core/model/WorldTag.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

// The record accepts any integer in its codes; the operations below say what they do outside
// the rules' ranges.
struct UWP {
    Starport starport = Starport::typeX;
    std::int64_t size = 0;
    double density = 1.0;  // relative to Earth's
    std::int64_t atmosphere = 0;
    std::int64_t hydrographics = 0;
    std::int64_t population = 0;  // exponent of ten
    std::int64_t government = 0;
    std::int64_t lawLevel = 0;
    TechnologyLevel techLevel = TechnologyLevel::ttl0;
    BaseSet bases;
    std::int64_t populationMultiplier = 0;  // the P of PBG; 0 counts as 1
    std::vector<WorldTag> tags;

    friend bool operator==(const UWP&, const UWP&) = default;
};

// A closed range of allowed code values.
struct CodeRange {
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    friend bool operator==(const CodeRange&, const CodeRange&) = default;
};

// "A788899-C NS"; no bases gives the em dash after the space.
std::string uwpCodeString(const UWP& uwp);

// Any base but embassy, scout base, exploration base and way station.
bool hasNavalBase(const UWP& uwp);
// Scout base, exploration base or way station.
bool hasScoutBase(const UWP& uwp);

// Allowed ranges the world editor keeps a profile in. Where the rules' formula would give an
// empty range (codes far outside the rules), the range collapses to the nearest allowed value.
CodeRange atmosphereRange(std::int64_t size);
CodeRange hydrographicsRange(std::int64_t size, std::int64_t atmosphere);
CodeRange governmentRange(std::int64_t population);
CodeRange lawLevelRange(std::int64_t government);

// Moves atmosphere, hydrographics, government and law level into their ranges, in that order,
// each range following the values clamped before it. Other fields stay as they are.
void clampUWPForEditing(UWP& uwp);

// Multiplier (at least 1) times ten to the population code; 0 for a code of 0 or less.
// Saturates at the largest 64-bit value instead of overflowing.
std::int64_t populationCount(const UWP& uwp);

UWP readUWP(const JsonValue& json);  // throws JsonDecodeError
void writeJson(JsonWriter& w, const UWP& uwp);

}  // namespace orv
