#pragma once
// The kind of body a world record describes, and the density rules keyed by it.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

// Stored by its raw value, which mixes sentences and camel case ("Ice Giant", "radWorld").
enum class WorldType {
    planet,
    closeSatelliteGG,
    closeSatelliteP,
    farSatelliteGG,
    farSatelliteP,
    asteroidBelt,
    planetoidBelt,
    iceworld,
    radWorld,
    inferno,
    bigWorld,
    worldlet,
    innerWorld,
    stormWorld,
    smallGasGiant,
    largeGasGiant,
    iceGiant,
};

inline constexpr std::size_t kWorldTypeCount = 17;

std::string_view toString(WorldType type);  // stored raw value, also the default world name
std::optional<WorldType> parseWorldType(std::string_view rawValue);  // exact, case included
const std::array<WorldType, kWorldTypeCount>& allWorldTypes();
std::string_view description(WorldType type);  // shown text, e.g. "Ice world"

// A small or large gas giant, or an ice giant.
bool isGasGiant(WorldType type);
// A close or far satellite of a gas giant.
bool isGasGiantSatellite(WorldType type);

// The densities the world editor offers, from the type's lowest to its highest in `step`s,
// each rounded to two decimals. Never empty; a step that is not positive gives the lowest alone.
std::vector<double> densityOptions(WorldType type, double step);
// base + spread × (d1 − d2) / 5 with two dice, at least 0.05.
double rollWorldDensity(WorldType type);

WorldType readWorldType(const JsonValue& json);  // throws JsonDecodeError
void writeJson(JsonWriter& w, WorldType type);

}  // namespace orv
