/*
 * Renders a world profile as its one-line code, works out which codes fit together, and moves the
 * profile to and from JSON. The range functions form a chain: size limits atmosphere, size and
 * atmosphere limit hydrographics, population limits government, and government limits law level.
 * clampUWPForEditing walks that chain in order. readUWP does not call it, so a profile read from
 * JSON can hold codes outside the ranges, and the arithmetic here has to cope with them.
 */
#include "core/model/UWP.h"

#include "core/model/ExtendedHex.h"
#include "core/util/CheckedMath.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <algorithm>
#include <string_view>

namespace orv {

namespace {

// The formula's range [rawLow, rawHigh] limited to [floor, ceiling]. Both ends are clamped
// separately so a range the limits would empty collapses onto the nearer limit.
CodeRange limitedRange(std::int64_t rawLow, std::int64_t rawHigh, std::int64_t floor, std::int64_t ceiling) {
    return {std::clamp(rawLow, floor, ceiling), std::clamp(rawHigh, floor, ceiling)};
}

// The std::max keeps the upper bound from falling below the lower one, which std::clamp does not
// allow; a reversed range would give its lowest value.
std::int64_t clampInto(std::int64_t value, CodeRange range) {
    return std::clamp(value, range.lowest, std::max(range.lowest, range.highest));
}

}  // namespace

std::string uwpCodeString(const UWP& uwp) {
    std::string out(code(uwp.starport));
    for (std::int64_t v :
         {uwp.size, uwp.atmosphere, uwp.hydrographics, uwp.population, uwp.government, uwp.lawLevel}) {
        out += eHexDigit(v);
    }
    out += "-";
    out += eHexCode(uwp.techLevel);
    out += " ";
    // Base codes are single letters in case order, so the set's order is ascending text order.
    std::string bases = codesString(uwp.bases);
    out += bases.empty() ? std::string("\u2014") : bases;
    return out;
}

bool hasNavalBase(const UWP& uwp) {
    return std::any_of(uwp.bases.begin(), uwp.bases.end(), [](Base b) {
        // Lists what is not naval, so a kind of base added to the enum later counts as naval until
        // it is named here. An empty set gives false.
        return b != Base::embassy && b != Base::scoutBase && b != Base::explorationBase &&
               b != Base::wayStation;
    });
}

bool hasScoutBase(const UWP& uwp) {
    return uwp.bases.contains(Base::scoutBase) || uwp.bases.contains(Base::explorationBase) ||
           uwp.bases.contains(Base::wayStation);
}

CodeRange atmosphereRange(std::int64_t size) {
    if (size <= 0)
        return {0, 0};
    // Size 8 gives 3 to 13, and size 12 gives 7 to 15 because the top is capped.
    std::int64_t highest = std::min<std::int64_t>(saturatingAdd(size, 5), 15);
    // The subtraction runs only for sizes above 5, so it cannot overflow. The min keeps the range
    // from reversing: size 25 would start at 20 but gives 15 to 15.
    std::int64_t lowest = size <= 5 ? 0 : std::min(size - 5, highest);
    return {lowest, highest};
}

CodeRange hydrographicsRange(std::int64_t size, std::int64_t atmosphere) {
    if (size < 2)
        return {0, 0};
    // Atmosphere 6 gives 1 to 10, the raw top of 11 being cut. Outside 2 to 9 the window sits
    // lower: atmosphere 0 gives 0 to 1, and 12 gives 3 to 10.
    if (atmosphere >= 2 && atmosphere <= 9)
        return limitedRange(atmosphere - 5, atmosphere + 5, 0, 10);
    return limitedRange(saturatingAdd(atmosphere, -9), saturatingAdd(atmosphere, 1), 0, 10);
}

CodeRange governmentRange(std::int64_t population) {
    return limitedRange(saturatingAdd(population, -5), saturatingAdd(population, 5), 0, 15);
}

CodeRange lawLevelRange(std::int64_t government) {
    return limitedRange(saturatingAdd(government, -5), saturatingAdd(government, 5), 0, 18);
}

void clampUWPForEditing(UWP& uwp) {
    uwp.atmosphere = clampInto(uwp.atmosphere, atmosphereRange(uwp.size));
    uwp.hydrographics = clampInto(uwp.hydrographics, hydrographicsRange(uwp.size, uwp.atmosphere));
    // With population 2, government 9 and law level 15, government drops to 7 and law level then
    // to 12. In the reverse order law level would stop at 14, outside the range for government 7.
    uwp.government = clampInto(uwp.government, governmentRange(uwp.population));
    uwp.lawLevel = clampInto(uwp.lawLevel, lawLevelRange(uwp.government));
}

std::int64_t populationCount(const UWP& uwp) {
    if (uwp.population <= 0)
        return 0;
    std::int64_t count = std::max<std::int64_t>(uwp.populationMultiplier, 1);
    // Stopping at INT64_MAX also bounds the loop, which a huge population code would otherwise
    // keep running. Multiplier 3 with code 6 gives 3,000,000.
    for (std::int64_t i = 0; i < uwp.population && count != INT64_MAX; ++i)
        count = saturatingMul(count, 10);
    return count;
}

UWP readUWP(const JsonValue& json) {
    // In byte order, the order files are written in, so each member is found on the first try.
    enum {
        kAtmosphere,
        kBases,
        kDensity,
        kGovernment,
        kHydrographics,
        kLawLevel,
        kNavalBase,
        kPopulation,
        kPopulationMultiplier,
        kScoutBase,
        kSize,
        kStarport,
        kTags,
        kTechLevel,
    };
    // Each text must stand at the position of its enumerator above, because the lookups go by
    // index.
    static constexpr std::array<std::string_view, 14> kKeys = {
        "atmosphere", "bases",         "density",
        "government", "hydrographics", "lawLevel",
        "navalBase",  "population",    "populationMultiplier",
        "scoutBase",  "size",          "starport",
        "tags",       "techLevel"};
    const JsonMembers obj(json.asObject("UWP"), kKeys);
    UWP uwp;
    uwp.starport = readStarport(obj.require(kStarport));
    uwp.size = obj.requireInt(kSize);
    uwp.density = obj.doubleOr(kDensity, 1.0);
    uwp.atmosphere = obj.requireInt(kAtmosphere);
    uwp.hydrographics = obj.requireInt(kHydrographics);
    uwp.population = obj.requireInt(kPopulation);
    uwp.government = obj.requireInt(kGovernment);
    uwp.lawLevel = obj.requireInt(kLawLevel);
    uwp.techLevel = readTechnologyLevel(obj.require(kTechLevel));
    // When this list is present, the two old flags are not looked at.
    if (auto bases = obj.optArray(kBases)) {
        // Unknown letters are skipped: files may hold codes of other settings.
        for (JsonValue element : *bases) {
            if (auto base = parseBase(element.asStringView("base")))
                uwp.bases.insert(*base);
        }
    } else {
        // Files of earlier versions kept two flags instead of the set.
        if (obj.boolOr(kNavalBase, false))
            uwp.bases.insert(Base::imperialNavalBase);
        if (obj.boolOr(kScoutBase, false))
            uwp.bases.insert(Base::scoutBase);
    }
    uwp.populationMultiplier = obj.intOr(kPopulationMultiplier, 0);
    if (auto tags = obj.optArray(kTags)) {
        for (JsonValue element : *tags)
            uwp.tags.push_back(readWorldTag(element));
    }
    return uwp;
}

// Writes bases and tags even when empty and leaves out the two old flags, so a saved profile reads
// back through the list.
void writeJson(JsonWriter& w, const UWP& uwp) {
    w.beginObject();
    w.key("starport");
    writeJson(w, uwp.starport);
    w.field("size", uwp.size);
    w.field("density", uwp.density);
    w.field("atmosphere", uwp.atmosphere);
    w.field("hydrographics", uwp.hydrographics);
    w.field("population", uwp.population);
    w.field("government", uwp.government);
    w.field("lawLevel", uwp.lawLevel);
    w.key("techLevel");
    writeJson(w, uwp.techLevel);
    w.key("bases");
    w.beginArray();
    for (Base b : uwp.bases)
        writeJson(w, b);
    w.endArray();
    w.field("populationMultiplier", uwp.populationMultiplier);
    w.key("tags");
    w.beginArray();
    for (WorldTag tag : uwp.tags)
        writeJson(w, tag);
    w.endArray();
    w.endObject();
}

}  // namespace orv
