// The standard dice over real rolls: enough to catch a biased D66 or a wrong number of dice.

#include "core/trade/TradeDice.h"

#include "core/util/RandomSource.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace orv {
namespace {

// A multiple of 36, so each D66 code is expected exactly 1,000 times and each first digit 6,000
// times.
constexpr int kRolls = 36000;

TEST(TradeDice, D66GivesEveryCodeAlikeAndNoOther) {
    // Not passed to the dice, though it must stay: the fixed seed makes the counts repeatable.
    SeededRandom seeded(66);
    const TradeDice dice = TradeDice::standard();
    std::map<std::int64_t, int> codes;
    std::array<int, 7> firstDigits{};
    for (int i = 0; i < kRolls; ++i) {
        const std::int64_t code = dice.rollD66();
        ++codes[code];
        // These stop the test before a bad code could index outside `firstDigits`, whose slot 0
        // stays unused.
        ASSERT_GE(code / 10, 1);
        ASSERT_LE(code / 10, 6);
        ASSERT_GE(code % 10, 1);
        ASSERT_LE(code % 10, 6);
        ++firstDigits[static_cast<std::size_t>(code / 10)];
    }
    EXPECT_EQ(codes.size(), 36u);
    for (const auto& [code, count] : codes) {
        EXPECT_GT(count, 850) << code;  // 1,000 expected; a spread of about 32
        EXPECT_LT(count, 1150) << code;
    }
    for (int digit = 1; digit <= 6; ++digit) {
        EXPECT_GT(firstDigits[static_cast<std::size_t>(digit)], 5600) << digit;  // 6,000 expected
        EXPECT_LT(firstDigits[static_cast<std::size_t>(digit)], 6400) << digit;
    }
}

TEST(TradeDice, SumsHaveTheRangeAndMeanOfTheirDice) {
    SeededRandom seeded(7);
    const TradeDice dice = TradeDice::standard();
    struct Case {
        const char* name;
        std::function<std::int64_t()> roll;
        std::int64_t lowest;
        std::int64_t highest;
        double mean;
    };
    // The modifier shifts both ends and the mean, with no floor at zero: 2D - 3 runs from 2 - 3 =
    // -1 to 12 - 3 = 9. A count of zero or less gives the modifier alone.
    const Case cases[] = {
        {"2D", [&] { return dice.roll2D(0); }, 2, 12, 7.0},
        {"2D - 3", [&] { return dice.roll2D(-3); }, -1, 9, 4.0},
        {"3D", [&] { return dice.roll3D(0); }, 3, 18, 10.5},
        {"4D + 1", [&] { return dice.rollND(4, 1); }, 5, 25, 15.0},
        {"1D", [&] { return dice.rollND(1, 0); }, 1, 6, 3.5},
        {"no dice", [&] { return dice.rollND(0, 5); }, 5, 5, 5.0},
        {"fewer than none", [&] { return dice.rollND(-2, 2); }, 2, 2, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int64_t low = INT64_MAX, high = INT64_MIN, sum = 0;
        for (int i = 0; i < kRolls; ++i) {
            const std::int64_t r = c.roll();
            low = std::min(low, r);
            high = std::max(high, r);
            sum += r;
        }
        // The extremes must really turn up. The rarest, four equal dice at one end, has a chance
        // of 1 in 1,296, so about 28 are expected.
        EXPECT_EQ(low, c.lowest);
        EXPECT_EQ(high, c.highest);
        EXPECT_NEAR(static_cast<double>(sum) / kRolls, c.mean, 0.06);
    }
}

TEST(TradeDice, EveryRollGoesThroughTheRandomSource) {
    ScriptedRandom script;
    // Used up in order: 2 and 5 give 25; 6 + 1 + 1 = 8; 1 + 3 + 4 = 8; 4 + 4 - 1 = 7. Nothing left
    // over means that no roll drew a die too many.
    script.ints({2, 5, 6, 1, 1, 3, 4, 4, 4});
    const TradeDice dice = TradeDice::standard();
    EXPECT_EQ(dice.rollD66(), 25);  // the first die is the tens
    EXPECT_EQ(dice.roll2D(1), 8);
    EXPECT_EQ(dice.roll3D(0), 8);
    EXPECT_EQ(dice.rollND(2, -1), 7);
    EXPECT_EQ(script.remainingInts(), 0u);
}

}  // namespace
}  // namespace orv
