#pragma once
// The dice the market generator is handed, as one value: every roll it makes goes through these
// four functions, so a test hands in fixed dice and the application the system's.

#include <cstdint>
#include <functional>

namespace orv {

struct TradeDice {
    std::function<std::int64_t(std::int64_t modifier)> roll2D;
    std::function<std::int64_t(std::int64_t modifier)> roll3D;
    // That many dice plus the modifier; the modifier alone for a count below 1.
    std::function<std::int64_t(std::int64_t count, std::int64_t modifier)> rollND;
    // First die × 10 + second die, 11 to 66.
    std::function<std::int64_t()> rollD66;

    // Dice on the system random source (Dice), safe on any thread.
    static TradeDice standard();
};

}  // namespace orv
