#pragma once
// A world's climate band, which feeds its climate trade class.

#include <cstdint>

namespace orv {

enum class ClimateBand : std::int8_t {
    twilightZone = 0,
    hot = 1,
    tropic = 2,
    temperate = 3,
    tundra = 4,
    cold = 5,
    frozen = 6,
};

}  // namespace orv
