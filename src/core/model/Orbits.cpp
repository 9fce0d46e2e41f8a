/*
 * Maps the two orbit enums to their stored forms, distances and satellite positions, and looks up
 * gas giants by size. Most of it relies on the enumerators being consecutive: raw values are cast
 * or used as table indexes, so the enums, tables and texts must change together. Values read from
 * JSON are checked before they become an enum, and unknown ones throw.
 */
#include "core/model/Orbits.h"

#include "core/util/EnumText.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <string>

namespace orv {

namespace {

// Entry 0 belongs to orbit P, whose raw value is -1, so orbit n is found at index n + 1.
constexpr std::array<double, kOrbitsCount> kDistances = {
    0.0,  0.2,   0.4,   0.7,   1.0,    1.6,    2.8,    5.2,    10.0,    19.6,    38.8,
    77.2, 154.0, 307.6, 614.8, 1229.2, 2458.0, 4915.6, 9830.8, 19661.2, 39322.0, 78643.6};

// The position of a character is the enum value, in both directions.
constexpr std::string_view kPlanetOrbitTexts = "0ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// One row for each size from 20 to 32, so the index is the size minus 20.
constexpr std::array<GasGiantSizeInfo, 13> kGasGiants = {{
    {"", 20000, 1.1},  // 20 or less
    {"Neptune", 30000, 1.2},
    {"", 40000, 1.2},
    {"", 50000, 1.3},
    {"", 60000, 1.4},
    {"Saturn", 70000, 1.2},
    {"", 80000, 1.5},
    {"Jupiter", 90000, 2.5},
    {"2 Mj", 125000, 2.6},
    {"4 Mj", 180000, 2.5},
    {"6 Mj", 220000, 2.5},
    {"8 Mj", 250000, 2.6},
    {">10 Mj", 350000, 2.4},  // 32 or more
}};

}  // namespace

std::int64_t rawValue(Orbits orbit) {
    return static_cast<std::int64_t>(orbit);
}

std::optional<Orbits> orbitsFromRawValue(std::int64_t raw) {
    // The range is tested on the full 64-bit value because the enum holds only 8 bits: a cast
    // alone would turn 256 into orbit 0.
    if (raw < -1 || raw > 20)
        return std::nullopt;
    return static_cast<Orbits>(raw);
}

const std::array<Orbits, kOrbitsCount>& allOrbits() {
    static const std::array<Orbits, kOrbitsCount> all = [] {
        std::array<Orbits, kOrbitsCount> a{};
        // The index becomes an int before 1 is taken off, as an unsigned 0 - 1 would wrap; the
        // first entry is thus orbit P.
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = static_cast<Orbits>(static_cast<int>(i) - 1);
        return a;
    }();
    return all;
}

const std::array<Orbits, kOrbitsCount - 1>& numberedOrbits() {
    static const std::array<Orbits, kOrbitsCount - 1> numbered = [] {
        std::array<Orbits, kOrbitsCount - 1> a{};
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = static_cast<Orbits>(static_cast<int>(i));
        return a;
    }();
    return numbered;
}

double distanceAU(Orbits orbit) {
    return kDistances[static_cast<std::size_t>(rawValue(orbit) + 1)];
}

Orbits readOrbits(const JsonValue& json) {
    std::int64_t raw = json.asInt("orbit");
    if (auto orbit = orbitsFromRawValue(raw))
        return *orbit;
    throw JsonDecodeError("Unknown Orbits raw value: " + std::to_string(raw));
}

void writeJson(JsonWriter& w, Orbits orbit) {
    w.value(static_cast<long long>(rawValue(orbit)));
}

std::string_view toString(PlanetOrbits orbit) {
    // The view points into the constant text above, so it stays valid for the whole run.
    return kPlanetOrbitTexts.substr(static_cast<std::size_t>(orbit), 1);
}

std::optional<PlanetOrbits> parsePlanetOrbits(std::string_view raw) {
    // The length test comes first since front() needs a character; it also turns away longer texts
    // such as "AB". "C" is found at position 3, while a lower-case "c" isn't found.
    if (raw.size() != 1)
        return std::nullopt;
    auto pos = kPlanetOrbitTexts.find(raw.front());
    if (pos == std::string_view::npos)
        return std::nullopt;
    return static_cast<PlanetOrbits>(pos);
}

const std::array<PlanetOrbits, kPlanetOrbitsCount>& allPlanetOrbits() {
    return allEnumValues<PlanetOrbits, kPlanetOrbitsCount>();
}

int satelliteIndex(PlanetOrbits orbit) {
    return static_cast<int>(orbit);
}

PlanetOrbits readPlanetOrbits(const JsonValue& json) {
    auto text = json.asStringView("satellite orbit");
    if (auto orbit = parsePlanetOrbits(text))
        return *orbit;
    throw JsonDecodeError("Unknown PlanetOrbits raw value: " + std::string(text));
}

void writeJson(JsonWriter& w, PlanetOrbits orbit) {
    w.value(toString(orbit));
}

GasGiantSizeInfo gasGiantSizeInfo(std::int64_t size) {
    // Both ends are handled before the subtraction, which keeps the index within 1 to 11. Size 25
    // takes row 5, with a diameter of 70000 miles.
    if (size <= 20)
        return kGasGiants.front();
    if (size >= 32)
        return kGasGiants.back();
    return kGasGiants[static_cast<std::size_t>(size - 20)];
}

}  // namespace orv
