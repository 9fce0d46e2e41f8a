#pragma once
// Zero padding of numbers in stored and shown texts: one "0" below 10 (two digits), or one below
// 100 and one more below 10 (three digits), then the plain decimal number. The comparisons are
// plain, so negative values get the zeros too ("0-3"), as stored texts expect.

#include <cstdint>
#include <string>

namespace orv {

inline std::string zeroPaddedTwo(std::int64_t value) {
    std::string text = value < 10 ? "0" : "";
    return text + std::to_string(value);
}

inline std::string zeroPaddedThree(std::int64_t value) {
    std::string text;
    if (value < 100)
        text += '0';
    if (value < 10)
        text += '0';
    return text + std::to_string(value);
}

}  // namespace orv
