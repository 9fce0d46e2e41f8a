#pragma once
// Dice scripts and tallies shared by the generation tests.

#include "core/util/RandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orv::test {

inline void script(ScriptedRandom& dice, const std::vector<std::int64_t>& values) {
    for (std::int64_t value : values)
        dice.ints({value});
}

// `count` threes: a valid result for every die and every even draw the rules make, for the rolls
// a test does not care about.
inline void pad(ScriptedRandom& dice, std::size_t count = 4000) {
    for (std::size_t i = 0; i < count; ++i)
        dice.ints({3});
}

// Checks each outcome's share of real rolls against its expected probability, allowing five
// standard deviations; an outcome outside `expected` fails.
inline void expectShares(const std::map<std::int64_t, double>& expected,
                         const std::vector<std::int64_t>& outcomes) {
    std::map<std::int64_t, int> seen;
    for (std::int64_t outcome : outcomes) {
        EXPECT_TRUE(expected.contains(outcome)) << "unexpected outcome " << outcome;
        ++seen[outcome];
    }
    const double trials = static_cast<double>(outcomes.size());
    for (const auto& [outcome, p] : expected) {
        const double mean = trials * p;
        const double spread = 5.0 * std::sqrt(trials * p * (1.0 - p)) + 1.0;
        EXPECT_NEAR(seen[outcome], mean, spread) << "outcome " << outcome;
    }
}

inline void expectDistribution(const std::map<std::int64_t, double>& expected,
                               const std::function<std::int64_t()>& roll, int trials = 100000) {
    std::vector<std::int64_t> outcomes;
    for (int i = 0; i < trials; ++i)
        outcomes.push_back(roll());
    expectShares(expected, outcomes);
}

// Probability of each 2D total.
inline double p2D(std::int64_t total) {
    return total < 2 || total > 12 ? 0.0 : (6.0 - std::abs(static_cast<double>(total) - 7.0)) / 36.0;
}

}  // namespace orv::test
