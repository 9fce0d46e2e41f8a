/*
 * Checks how an integer range with a step size moves a value by one step and how it reads a typed
 * number, with both results kept inside the range.
 */
#include "core/util/BoundedNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace orv {
namespace {

TEST(BoundedNumber, StepsBringTheValueIntoRange) {
    // From 9 a step of 2 would reach 11 and stops at 10. From the largest int64 the sum itself
    // would overflow, so the range has to be applied without forming it.
    const BoundedNumber b{0, 10, 2};
    struct Case {
        const char* name;
        std::int64_t value;
        int direction;
        std::int64_t expected;
    } cases[] = {
        {"inside up", 4, 1, 6},
        {"inside down", 4, -1, 2},
        {"at top", 10, 1, 10},
        {"near top", 9, 1, 10},
        {"below range up", -50, 1, 0},
        {"above range down", 50, -1, 10},
        {"no overflow", std::numeric_limits<std::int64_t>::max(), 1, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(b.stepped(c.value, c.direction), c.expected);
    }
    EXPECT_FALSE(b.canStep(10, 1));
    // A value above the range can still step down, because that changes 50 to 10, while -3 is
    // already past the end it would move towards.
    EXPECT_TRUE(b.canStep(50, -1));
    EXPECT_FALSE(b.canStep(-3, -1));
}

TEST(BoundedNumber, TypedTextIsParsedAndClamped) {
    // Text that is no whole number gives std::nullopt, but a number too long for int64 is still a
    // number and lands on the end its sign points to.
    const BoundedNumber b{-5, 100, 1};
    struct Case {
        const char* text;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {"42", 42},       {" 7 ", 7},     {"+3", 3},          {"-5", -5},   {"-9", -5},
        {"1000", 100},    {"", std::nullopt}, {"4x", std::nullopt}, {"1.5", std::nullopt},
        {"99999999999999999999999", 100}, {"-99999999999999999999999", -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(b.typed(c.text), c.expected);
    }
}

}  // namespace
}  // namespace orv
