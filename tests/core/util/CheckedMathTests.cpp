/*
 * Pins down how 64-bit integer arithmetic behaves at the ends of its range. Three families treat
 * an overflow differently: the checked functions give std::nullopt, the saturating ones stop at an
 * end and the wrapping ones go round modulo 2^64. Floor division and its remainder are checked
 * together, as one is only right with the other.
 */
#include "core/util/CheckedMath.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace orv {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(CheckedMath, RefusesOverflowAndKeepsExactResults) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> got, want;
    };
    // 3037000499 is the largest integer whose square fits in int64; the next square,
    // 9223372037000250000, is above the maximum. Negating the minimum needs 2^63, one more than
    // the maximum, so both 0 - kMin and kMin * -1 are refused.
    const Case cases[] = {
        {"add fits", checkedAdd(kMax - 1, 1), kMax},
        {"add over max", checkedAdd(kMax, 1), std::nullopt},
        {"add under min", checkedAdd(kMin, -1), std::nullopt},
        {"add mixed signs at the ends", checkedAdd(kMax, kMin), -1},
        {"sub fits", checkedSub(kMin + 1, 1), kMin},
        {"sub under min", checkedSub(kMin, 1), std::nullopt},
        {"sub negating min", checkedSub(0, kMin), std::nullopt},
        {"mul fits", checkedMul(3037000499LL, 3037000499LL), 9223372030926249001LL},
        {"mul over", checkedMul(3037000500LL, 3037000500LL), std::nullopt},
        {"mul min by -1", checkedMul(kMin, -1), std::nullopt},
        {"mul by zero", checkedMul(kMin, 0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

// On overflow the signs of the factors choose the end: two negative ones give kMax, mixed ones
// give kMin, whichever comes first.
TEST(CheckedMath, SaturatesTowardsTheSignOfTheTrueResult) {
    struct Case {
        const char* name;
        std::int64_t got, want;
    };
    const Case cases[] = {
        {"add up", saturatingAdd(kMax, 5), kMax},
        {"add down", saturatingAdd(kMin, -5), kMin},
        {"add fits", saturatingAdd(-5, 3), -2},
        {"mul both negative", saturatingMul(kMin, -1), kMax},
        {"mul mixed", saturatingMul(kMax, -2), kMin},
        {"mul mixed other way", saturatingMul(-2, kMax), kMin},
        {"mul positive", saturatingMul(kMax / 2, 3), kMax},
        {"mul fits", saturatingMul(-4, 5), -20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(CheckedMath, WrapsAsTwosComplement) {
    EXPECT_EQ(wrappingAdd(kMax, 1), kMin);
    EXPECT_EQ(wrappingSub(kMin, 1), kMax);
    EXPECT_EQ(wrappingMul(kMin, -1), kMin);
    // Twice kMax is 2^64 - 2, which is -2 modulo 2^64.
    EXPECT_EQ(wrappingMul(kMax, 2), -2);
    EXPECT_EQ(wrappingAdd(-3, 5), 2);
}

TEST(CheckedMath, FloorDivisionRoundsDownAcrossZero) {
    struct Case {
        std::int64_t a, b, quotient, remainder;
    };
    // In each row a equals quotient * b + remainder, with the remainder from 0 to b - 1. For -41 /
    // 40 the built-in operators give -1 and -1, while rounding down gives -2 and 39.
    const Case cases[] = {
        {7, 2, 3, 1},           {-7, 2, -4, 1},
        {-8, 2, -4, 0},         {-1, 32, -1, 31},
        {0, 40, 0, 0},          {-40, 40, -1, 0},
        {-41, 40, -2, 39},      {kMax, 2, kMax / 2, 1},
        {kMin, 2, kMin / 2, 0}, {kMin + 1, 2, kMin / 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        EXPECT_EQ(floorDiv(c.a, c.b), c.quotient);
        EXPECT_EQ(floorMod(c.a, c.b), c.remainder);
    }
}

}  // namespace
}  // namespace orv
