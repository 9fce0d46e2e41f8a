/*
 * Binds the four roll functions to the Dice class; roll2D is rollND with the count fixed at 2,
 * while roll3D goes through a Dice function of its own.
 */
#include "core/trade/TradeDice.h"

#include "core/model/Dice.h"

namespace orv {

TradeDice TradeDice::standard() {
    TradeDice dice;
    dice.roll2D = [](std::int64_t modifier) { return Dice::rollDice(2, modifier); };
    dice.roll3D = [](std::int64_t modifier) { return Dice::roll3D(modifier); };
    dice.rollND = [](std::int64_t count, std::int64_t modifier) { return Dice::rollDice(count, modifier); };
    dice.rollD66 = [] {
        const std::int64_t first = Dice::d6();  // in this order: the operands of + are unsequenced
        return first * 10 + Dice::d6();
    };
    return dice;
}

}  // namespace orv
