/*
 * Describes each kind of world by one table row holding its stored text, its shown text and two
 * sets of density numbers. The enumerator's value is the row index, so the rows must follow the
 * enum's order. The editor's list of densities and the random roll read different columns of the
 * same row, and these have to be kept in step by hand. JSON uses the stored text in both
 * directions.
 */
#include "core/model/WorldType.h"

#include "core/util/EnumText.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace orv {

namespace {

// The two option bounds feed densityOptions, base and spread feed rollWorldDensity. In each row
// base minus spread equals the lower bound and base plus spread the upper one, apart from the tiny
// margin: for planet, 0.95 ± 0.1 gives 0.85 to 1.05.
struct WorldTypeInfo {
    std::string_view raw;
    std::string_view shown;
    double optionsFrom;
    double optionsUpTo;
    double rollBase;
    double rollSpread;
};

// The upper option bounds carry 1e-9 so the last step survives floating-point error.
constexpr std::array<WorldTypeInfo, kWorldTypeCount> kTypes = {{
    {"planet", "Planet", 0.85, 1.050000001, 0.95, 0.1},
    {"Close satellite orbiting a GG", "Satellite (C. GG)", 0.8, 1.000000001, 0.9, 0.1},
    {"Close satellite orbiting a planet", "Satellite (C. planet)", 0.8, 1.000000001, 0.9, 0.1},
    {"Far satellite orbiting a GG", "Satellite (F. GG)", 0.8, 1.000000001, 0.9, 0.1},
    {"Far satellite orbiting a planet", "Satellite (F. planet)", 0.8, 1.000000001, 0.9, 0.1},
    {"Asteroid belt", "Asteroid belt", 0.5, 0.500000001, 0.5, 0.0},
    {"Planetoid belt", "Planetoid belt", 0.5, 0.500000001, 0.5, 0.0},
    {"iceworld", "Ice world", 0.4, 0.600000001, 0.5, 0.1},
    {"radWorld", "Radiation world", 0.95, 1.150000001, 1.05, 0.1},
    {"inferno", "Inferno", 0.9, 1.100000001, 1.0, 0.1},
    {"bigWorld", "Big world", 0.95, 1.250000001, 1.1, 0.15},
    {"worldlet", "Worldlet", 0.5, 0.700000001, 0.6, 0.1},
    {"innerWorld", "Inner world", 0.9, 1.100000001, 1.0, 0.1},
    {"stormWorld", "Storm world", 0.9, 1.100000001, 1.0, 0.1},
    {"Small Gas Giant", "Small gas giant", 0.15, 0.250000001, 0.2, 0.05},
    {"Large Gas Giant", "Large gas giant", 0.2, 0.300000001, 0.25, 0.05},
    {"Ice Giant", "Ice giant", 0.25, 0.350000001, 0.3, 0.05},
}};

const WorldTypeInfo& info(WorldType type) {
    return kTypes[static_cast<std::size_t>(type)];
}

// Bounds the list for absurdly small steps; the editor's step gives at most seven entries.
constexpr std::size_t kMaxDensityOptions = 1000;

}  // namespace

std::string_view toString(WorldType type) {
    return info(type).raw;
}

// The lambda selects the stored column for matching, so a shown text such as "Ice world" is not
// accepted for "iceworld".
std::optional<WorldType> parseWorldType(std::string_view rawValue) {
    return enumFromTable<WorldType>(kTypes, rawValue, [](const auto& entry) { return entry.raw; });
}

const std::array<WorldType, kWorldTypeCount>& allWorldTypes() {
    return allEnumValues<WorldType, kWorldTypeCount>();
}

std::string_view description(WorldType type) {
    return info(type).shown;
}

bool isGasGiant(WorldType type) {
    return type == WorldType::smallGasGiant || type == WorldType::largeGasGiant ||
           type == WorldType::iceGiant;
}

bool isGasGiantSatellite(WorldType type) {
    return type == WorldType::closeSatelliteGG || type == WorldType::farSatelliteGG;
}

// With step 0.05 a planet yields 0.85, 0.9, 0.95, 1.0 and 1.05. A belt yields 0.5 alone, as the
// next value exceeds its bound.
std::vector<double> densityOptions(WorldType type, double step) {
    const WorldTypeInfo& t = info(type);
    std::vector<double> out;
    double v = t.optionsFrom;
    // A step that is not positive (or too small to move v) would never reach the upper bound.
    const bool advances = step > 0 && std::isfinite(step);
    while (true) {
        // Only the listed value is rounded; v keeps full precision so that rounding does not build
        // up from step to step. Adding before any test ensures at least one entry.
        out.push_back(std::round(v * 100) / 100);
        if (!advances || out.size() >= kMaxDensityOptions)
            break;
        double next = v + step;
        if (next == v || next > t.optionsUpTo)
            break;
        v = next;
    }
    return out;
}

// The dice difference runs from -5 to 5, so the factor runs from -1 to 1 and values near the base
// are the most likely. For a planet, 2 and 4 give 0.95 + 0.1 × (-0.4) = 0.91, which need not be
// one of the offered options.
double rollWorldDensity(WorldType type) {
    const WorldTypeInfo& t = info(type);
    RandomSource& random = RandomSource::current();
    std::int64_t d1 = random.uniformInt(1, 6);
    std::int64_t d2 = random.uniformInt(1, 6);
    double density = t.rollBase + t.rollSpread * (static_cast<double>(d1 - d2) / 5.0);
    // The lowest roll in the present table is 0.15, for a small gas giant, so this floor matters
    // only if a row gets a smaller base or a wider spread.
    return std::max(density, 0.05);
}

WorldType readWorldType(const JsonValue& json) {
    auto text = json.asStringView("world type");
    if (auto type = parseWorldType(text))
        return *type;
    throw JsonDecodeError("Unknown WorldType raw value: " + std::string(text));
}

void writeJson(JsonWriter& w, WorldType type) {
    w.value(toString(type));
}

}  // namespace orv
