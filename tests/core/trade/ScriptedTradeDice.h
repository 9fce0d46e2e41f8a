#pragma once
// Dice for the generator tests: each function answers from its script, or from a rule the test
// gives; one asked with neither fails the test and stops the run.

#include "core/trade/TradeDice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv::test {

struct ScriptedTradeDice {
    std::deque<std::int64_t> twoD;    // the dice of roll2D, before the modifier
    std::deque<std::int64_t> threeD;  // the dice of roll3D
    std::deque<std::int64_t> nd;      // the dice of rollND
    std::deque<std::int64_t> d66;
    std::function<std::int64_t(std::int64_t count)> ndRule;  // when `nd` is empty
    std::function<std::int64_t()> d66Rule;                   // when `d66` is empty
    std::function<std::int64_t()> threeDRule;                // when `threeD` is empty

    // What each rollND was asked: the count and the modifier.
    std::vector<std::pair<std::int64_t, std::int64_t>> ndAsked;
    int d66Rolls = 0;

    bool allUsed() const { return twoD.empty() && threeD.empty() && nd.empty() && d66.empty(); }

    TradeDice dice() {
        TradeDice d;
        d.roll2D = [this](std::int64_t modifier) { return next(twoD, "2D") + modifier; };
        d.roll3D = [this](std::int64_t modifier) {
            if (threeD.empty() && threeDRule)
                return threeDRule() + modifier;
            return next(threeD, "3D") + modifier;
        };
        d.rollND = [this](std::int64_t count, std::int64_t modifier) {
            ndAsked.emplace_back(count, modifier);
            if (count < 1)
                return modifier;  // no die to roll
            if (nd.empty() && ndRule)
                return ndRule(count) + modifier;
            return next(nd, "ND") + modifier;
        };
        d.rollD66 = [this] {
            ++d66Rolls;
            if (d66.empty() && d66Rule)
                return d66Rule();
            return next(d66, "D66");
        };
        return d;
    }

private:
    static std::int64_t next(std::deque<std::int64_t>& script, const char* what) {
        if (script.empty()) {
            ADD_FAILURE() << "the " << what << " script ran out";
            throw std::logic_error(std::string("the ") + what + " script ran out");
        }
        const std::int64_t value = script.front();
        script.pop_front();
        return value;
    }
};

}  // namespace orv::test
