#pragma once
// A body's place in its system: the star orbit (P, then 0-20 outward) and the satellite orbit
// ("0" for a body circling its star, A-Z around a planet), plus the gas-giant size table.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orv {

class JsonValue;
class JsonWriter;

// Stored as its integer raw value; compares and hashes by it.
enum class Orbits : std::int8_t {
    starOrbitP = -1,
    starOrbit0,
    starOrbit1,
    starOrbit2,
    starOrbit3,
    starOrbit4,
    starOrbit5,
    starOrbit6,
    starOrbit7,
    starOrbit8,
    starOrbit9,
    starOrbit10,
    starOrbit11,
    starOrbit12,
    starOrbit13,
    starOrbit14,
    starOrbit15,
    starOrbit16,
    starOrbit17,
    starOrbit18,
    starOrbit19,
    starOrbit20,
};

inline constexpr std::size_t kOrbitsCount = 22;

std::int64_t rawValue(Orbits orbit);
// Only -1 to 20 make an orbit.
std::optional<Orbits> orbitsFromRawValue(std::int64_t rawValue);
const std::array<Orbits, kOrbitsCount>& allOrbits();
// 0 to 20, without the primary's own place P: the orbits a star or a world can be moved to.
const std::array<Orbits, kOrbitsCount - 1>& numberedOrbits();
// Distance from the star in AU; 0 for the primary's own place.
double distanceAU(Orbits orbit);

Orbits readOrbits(const JsonValue& json);  // throws JsonDecodeError
void writeJson(JsonWriter& w, Orbits orbit);

// Stored as its one-character raw value ("0", "A" … "Z").
enum class PlanetOrbits : std::int8_t {
    planetOrbit0,
    planetOrbitA,
    planetOrbitB,
    planetOrbitC,
    planetOrbitD,
    planetOrbitE,
    planetOrbitF,
    planetOrbitG,
    planetOrbitH,
    planetOrbitI,
    planetOrbitJ,
    planetOrbitK,
    planetOrbitL,
    planetOrbitM,
    planetOrbitN,
    planetOrbitO,
    planetOrbitP,
    planetOrbitQ,
    planetOrbitR,
    planetOrbitS,
    planetOrbitT,
    planetOrbitU,
    planetOrbitV,
    planetOrbitW,
    planetOrbitX,
    planetOrbitY,
    planetOrbitZ,
};

inline constexpr std::size_t kPlanetOrbitsCount = 27;

std::string_view toString(PlanetOrbits orbit);
// Only the 27 exact characters make a satellite orbit.
std::optional<PlanetOrbits> parsePlanetOrbits(std::string_view rawValue);
const std::array<PlanetOrbits, kPlanetOrbitsCount>& allPlanetOrbits();
// Position in case order: 0 for "0", 1 for A up to 26 for Z.
int satelliteIndex(PlanetOrbits orbit);

PlanetOrbits readPlanetOrbits(const JsonValue& json);  // throws JsonDecodeError
void writeJson(JsonWriter& w, PlanetOrbits orbit);

// One row of the gas-giant size table.
struct GasGiantSizeInfo {
    std::string_view name;  // empty for unnamed rows
    std::int64_t diameterMiles = 0;
    double gravity = 0;  // G
    friend bool operator==(const GasGiantSizeInfo&, const GasGiantSizeInfo&) = default;
};

// By UWP size code; 20 or less and 32 or more take the table's end rows.
GasGiantSizeInfo gasGiantSizeInfo(std::int64_t size);

}  // namespace orv
