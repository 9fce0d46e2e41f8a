#include "core/model/ExtendedHex.h"

#include "core/util/Utf8.h"

namespace orv {

namespace {

constexpr std::int64_t kMaxScalar = 0x10FFFF;

}  // namespace

std::string eHexDigit(std::int64_t value) {
    if (value < -48)
        return "?";
    std::int64_t cp = 0;
    if (value < 10) {
        cp = 48 + value;
    } else {
        // Checked before adding, so huge values cannot overflow.
        if (value > kMaxScalar)
            return "?";
        // 55 puts 10 on A (65). 18 would land on 73, I, so it moves to J; 23 would then land on
        // 79, O, and moves to P.
        cp = value + 55;
        if (value >= 18)
            cp += 1;  // skip I
        if (value >= 23)
            cp += 1;  // skip O
    }
    // Tested again because the offsets can carry a value past the last code point or into the
    // surrogates, which UTF-8 cannot encode.
    if (cp > kMaxScalar || (cp >= 0xD800 && cp <= 0xDFFF))
        return "?";
    std::string out;
    appendUtf8(out, static_cast<char32_t>(cp));
    return out;
}

std::int64_t eHexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'H')
        return digit - 'A' + 10;
    if (digit == 'I')
        return 17;
    if (digit >= 'J' && digit <= 'N')
        return digit - 'J' + 18;
    if (digit == 'O')
        return 22;
    if (digit >= 'P' && digit <= 'Z')
        return digit - 'P' + 23;
    return 0;
}

}  // namespace orv
