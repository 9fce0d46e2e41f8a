/*
 * Trims UTF-8 text by decoding it into code points and testing each with a predicate; the two
 * public functions differ only in which predicate they pass. Malformed bytes decode to U+FFFD,
 * which neither predicate accepts, so they end the trimming and stay in the text.
 */
#include "core/universe/TrimWhitespace.h"

#include <cstddef>

namespace orv {

namespace {

// A Unicode space separator (Zs) or the tab.
bool isBlank(char32_t c) {
    switch (c) {
        case 0x09:
        case 0x20:
        case 0xA0:
        case 0x1680:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

bool isSpaceOrLineBreak(char32_t c) {
    switch (c) {
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x85:
        case 0x2028:
        case 0x2029:
            return true;
        default:
            return isBlank(c);
    }
}

// Decodes the character starting at `i`; sets `length` to its byte count (1 for bad bytes).
char32_t decodeAt(std::string_view s, std::size_t i, std::size_t& length) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length: 0xE3 shifted right by 4 is 0xE, so 3 bytes.
    // A stray continuation byte such as 0x80 gives 0.
    const std::size_t n = b0 < 0x80           ? 1
                          : (b0 >> 5) == 0x6  ? 2
                          : (b0 >> 4) == 0xE  ? 3
                          : (b0 >> 3) == 0x1E ? 4
                                              : 0;
    // Set before the checks, so each failing return still moves the caller's loop on by one byte.
    length = 1;
    if (n == 0 || i + n > s.size())
        return 0xFFFD;
    char32_t c = n == 1 ? b0 : n == 2 ? (b0 & 0x1F) : n == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0xFFFD;
        // Each continuation byte adds six bits: E3 80 80 goes 0x3, 0xC0, 0x3000, the ideographic
        // space.
        c = (c << 6) | (b & 0x3F);
    }
    length = n;
    return c;
}

std::string trimEnds(std::string_view text, bool (*isTrimmed)(char32_t)) {
    // Start: skip leading characters to trim.
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t n = 0;
        if (!isTrimmed(decodeAt(text, begin, n)))
            break;
        begin += n;
    }
    // End: walk forward, remembering where the last kept character ended.
    std::size_t end = begin;
    for (std::size_t i = begin; i < text.size();) {
        std::size_t n = 0;
        const bool trimmed = isTrimmed(decodeAt(text, i, n));
        i += n;
        if (!trimmed)
            end = i;
    }
    // For " a b " begin is 1 and end moves to 2, then 4, giving "a b". Text that is all trimmed
    // leaves both at its size, giving an empty string.
    return std::string(text.substr(begin, end - begin));
}

}  // namespace

std::string trimWhitespaceAndNewlines(std::string_view text) {
    return trimEnds(text, isSpaceOrLineBreak);
}

std::string trimBlanksAndTabs(std::string_view text) {
    return trimEnds(text, isBlank);
}

}  // namespace orv
