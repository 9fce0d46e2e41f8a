#pragma once
// Six-sided dice; every die is one uniform draw from RandomSource::current(), so tests script them.

#include <cstdint>

namespace orv {

class Dice {
public:
    Dice() = delete;

    // One die, 1 to 6.
    static std::int64_t d6();
    // The modifier plus count dice; no die is rolled when count is below 1.
    static std::int64_t rollDice(std::int64_t count, std::int64_t modifier);
    // The modifier plus three dice.
    static std::int64_t roll3D(std::int64_t modifier);
    // Three dice less the lowest of them (2 to 12).
    static std::int64_t rollBoon();
};

}  // namespace orv
