#pragma once
// Folding field hashes into one value, for the std::hash specializations of records.

#include <cstddef>
#include <functional>

namespace orv {

template <class T>
void hashMix(std::size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

template <class Range>
void hashMixRange(std::size_t& seed, const Range& range) {
    std::size_t count = 0;
    for (const auto& element : range) {
        hashMix(seed, element);
        ++count;
    }
    hashMix(seed, count);
}

}  // namespace orv
