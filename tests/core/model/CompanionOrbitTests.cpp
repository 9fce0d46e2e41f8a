/*
 * Feeds the die faces 1 to 6 to randomCompanionOrbit and checks that each call uses one die and
 * adds fourteen.
 */
#include "core/model/CompanionOrbit.h"

#include "core/util/RandomSource.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(CompanionOrbit, OneDiePlusFourteen) {
    ScriptedRandom dice;
    dice.ints({1, 2, 3, 4, 5, 6});
    for (std::int64_t expected = 15; expected <= 20; ++expected) {
        EXPECT_EQ(rawValue(randomCompanionOrbit()), expected);
    }
    EXPECT_EQ(dice.remainingInts(), 0u);
}

}  // namespace
}  // namespace orv
