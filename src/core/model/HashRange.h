#pragma once
// Hashing a list field of a record: every element in order, then the length.

#include "core/util/HashCombine.h"

#include <cstddef>

namespace orv {

template <class Range>
void hashRange(std::size_t& seed, const Range& range) {
    std::size_t count = 0;
    for (const auto& element : range) {
        hashField(seed, element);
        ++count;
    }
    hashCombine(seed, count);
}

}  // namespace orv
