#pragma once
// The dice the generation rules are written in: 1D, 2D, flux and an even draw from 1 to n.

#include "core/model/Dice.h"
#include "core/util/RandomSource.h"

#include <cstdint>

namespace orv {

inline std::int64_t roll1D() {
    return Dice::d6();
}

inline std::int64_t roll2D() {
    return Dice::rollDice(2, 0);
}

// First die minus second die: -5 to +5, most often 0.
inline std::int64_t rollFlux() {
    const std::int64_t first = Dice::d6();
    return first - Dice::d6();
}

inline std::int64_t rollUniform(std::int64_t highest) {
    return RandomSource::current().uniformInt(1, highest);
}

}  // namespace orv
