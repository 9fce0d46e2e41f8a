#include "core/model/Dice.h"

#include "core/util/CheckedMath.h"
#include "core/util/RandomSource.h"

#include <algorithm>

namespace orv {

std::int64_t Dice::d6() {
    return RandomSource::current().uniformInt(1, 6);
}

std::int64_t Dice::rollDice(std::int64_t count, std::int64_t modifier) {
    // A modifier read from a file may sit at the int64 limits; the sum wraps rather than overflowing.
    std::int64_t total = modifier;
    for (std::int64_t i = 0; i < count; ++i)
        total = wrappingAdd(total, d6());
    return total;
}

std::int64_t Dice::roll3D(std::int64_t modifier) {
    return rollDice(3, modifier);
}

std::int64_t Dice::rollBoon() {
    const std::int64_t a = d6();
    const std::int64_t b = d6();
    const std::int64_t c = d6();
    return a + b + c - std::min({a, b, c});
}

}  // namespace orv
