#include "core/util/BoundedDecimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace orv {
namespace {

TEST(BoundedDecimal, StepsIntoTheRangeAndLeavesAValueOutsideItUntilStepped) {
    const BoundedDecimal thrust{0.1, 12.0, 0.5};
    struct Case {
        double value;
        int direction;
        double stepped;
        bool canStep;
    };
    const Case cases[] = {
        {1.0, +1, 1.5, true},
        {1.0, -1, 0.5, true},
        {0.5, -1, 0.1, true},    // stops at the minimum
        {0.1, -1, 0.1, false},
        {11.8, +1, 12.0, true},  // stops at the maximum
        {12.0, +1, 12.0, false},
        {20.0, +1, 12.0, false},  // typed above the range: no step up
        {20.0, -1, 12.0, true},   // a step down brings it into the range
        {-0.0, +1, 0.5, true},
        {-5.0, -1, 0.1, false},
        {std::numeric_limits<double>::quiet_NaN(), +1, 12.0, true},
        {std::numeric_limits<double>::quiet_NaN(), -1, 0.1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " by " + std::to_string(c.direction));
        EXPECT_DOUBLE_EQ(thrust.stepped(c.value, c.direction), c.stepped);
        EXPECT_EQ(thrust.canStep(c.value, c.direction), c.canStep);
    }
}

}  // namespace
}  // namespace orv
