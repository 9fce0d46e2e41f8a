#pragma once
// Sums of dice, modifiers and DMs saturate: a typed roll or a value read from a file may be
// anything, and every trade table answers every integer, so no answer changes.

#include "core/util/CheckedMath.h"

#include <cstdint>
#include <initializer_list>
#include <limits>

namespace orv {

inline std::int64_t saturatingDifference(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return r;
}

inline std::int64_t saturatingSum(std::initializer_list<std::int64_t> terms) {
    std::int64_t sum = 0;
    for (const std::int64_t term : terms)
        sum = saturatingAdd(sum, term);
    return sum;
}

}  // namespace orv
