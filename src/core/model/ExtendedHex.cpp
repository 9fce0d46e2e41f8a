#include "core/model/ExtendedHex.h"

namespace orv {

namespace {

// UTF-8 encoding of a Unicode scalar value (the caller has checked it is one).
std::string utf8(std::uint32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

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
        cp = value + 55;
        if (value >= 18)
            cp += 1;  // skip I
        if (value >= 23)
            cp += 1;  // skip O
    }
    if (cp > kMaxScalar || (cp >= 0xD800 && cp <= 0xDFFF))
        return "?";
    return utf8(static_cast<std::uint32_t>(cp));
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
