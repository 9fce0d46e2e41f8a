/*
 * Checks the dice helpers in two ways. The first tests put a ScriptedRandom in scope, which
 * supplies the faces in order, so exact sums and the number of dice drawn can be compared. The
 * last two have no script and roll real random numbers many times, judging only the range and the
 * spread.
 */
#include "core/model/Dice.h"

#include "core/util/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

TEST(Dice, ScriptedRollsAddUp) {
    struct Case {
        std::string name;
        std::vector<std::int64_t> dice;
        std::function<std::int64_t()> roll;
        std::int64_t expected;
    };
    const std::vector<Case> cases{
        {"2D-7 lowest", {1, 1}, [] { return Dice::rollDice(2, -7); }, -5},
        {"2D-7 highest", {6, 6}, [] { return Dice::rollDice(2, -7); }, 5},
        {"no dice for count 0", {}, [] { return Dice::rollDice(0, 4); }, 4},
        {"no dice for a negative count", {}, [] { return Dice::rollDice(-3, 4); }, 4},
        {"3D plus modifier", {1, 2, 3}, [] { return Dice::roll3D(2); }, 8},
        {"3D highest", {6, 6, 6}, [] { return Dice::roll3D(-1); }, 17},
        {"boon lowest", {1, 1, 1}, [] { return Dice::rollBoon(); }, 2},
        {"boon drops the first die", {1, 6, 6}, [] { return Dice::rollBoon(); }, 12},
        {"boon drops the middle die", {6, 1, 6}, [] { return Dice::rollBoon(); }, 12},
        {"boon drops one of equal lows", {2, 2, 6}, [] { return Dice::rollBoon(); }, 8},
        {"boon of mixed dice", {3, 5, 4}, [] { return Dice::rollBoon(); }, 9},
        {"single die", {4}, [] { return Dice::d6(); }, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh script for each case keeps unused dice from leaking into the next one.
        ScriptedRandom script;
        for (std::int64_t die : c.dice)
            script.ints({die});
        EXPECT_EQ(c.expected, c.roll());
        // Catches a roll that draws too few dice even when its total happens to be right, as with
        // a count of 0 or -3.
        EXPECT_EQ(0u, script.remainingInts());
    }
}

TEST(Dice, EachDieAsksForOneToSix) {
    // 0 and 7 lie just outside either end of a die, so both throw only if d6 asks for exactly 1 to
    // 6.
    for (std::int64_t face : {0, 7}) {
        ScriptedRandom script;
        script.ints({face});
        EXPECT_THROW(Dice::d6(), std::logic_error) << face;
    }
}

TEST(Dice, AModifierAtTheLimitWrapsInsteadOfOverflowing) {
    ScriptedRandom script;
    script.ints({1});
    // The die shows 1, and 1 plus the largest value wraps round to the smallest.
    EXPECT_EQ(std::numeric_limits<std::int64_t>::min(),
              Dice::rollDice(1, std::numeric_limits<std::int64_t>::max()));
}

TEST(Dice, RealRollsStayInRangeAndReachBothEnds) {
    struct Case {
        std::string name;
        std::function<std::int64_t()> roll;
        std::int64_t low, high;
    };
    const std::vector<Case> cases{
        {"d6", [] { return Dice::d6(); }, 1, 6},
        {"2D-7", [] { return Dice::rollDice(2, -7); }, -5, 5},
        {"3D", [] { return Dice::roll3D(0); }, 3, 18},
        {"boon", [] { return Dice::rollBoon(); }, 2, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each bound starts at the opposite end, so the rolls must move it. The rarest ends, such
        // as 18 on 3D, have a chance of 1 in 216 and turn up about 93 times in 20000 rolls.
        std::int64_t lowest = c.high, highest = c.low;
        for (int i = 0; i < 20000; ++i) {
            const std::int64_t v = c.roll();
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        EXPECT_EQ(c.low, lowest);
        EXPECT_EQ(c.high, highest);
    }
}

TEST(Dice, RealDieFacesAreEvenlySpread) {
    std::array<int, 6> counts{};
    constexpr int kRolls = 60000;
    for (int i = 0; i < kRolls; ++i)
        ++counts[static_cast<std::size_t>(Dice::d6() - 1)];
    for (int count : counts) {
        // Each face is expected 10000 times and may be off by 1000.
        EXPECT_NEAR(kRolls / 6, count, kRolls / 6 / 10);  // far wider than chance needs
    }
}

}  // namespace
}  // namespace orv
