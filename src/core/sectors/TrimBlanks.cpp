/*
 * Walks a UTF-8 text once, character by character, and cuts out the span from the first non-blank
 * to the end of the last one. Malformed bytes count as text, so they are kept and do not stop the
 * walk.
 */
#include "core/sectors/TrimBlanks.h"

#include <cstddef>

namespace orv::TravellerMapImporter {

namespace {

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

// The character starting at `i` and its byte count; a bad byte counts as one non-blank character.
char32_t decodeAt(std::string_view s, std::size_t i, std::size_t& length) {
    // The lead byte gives the length and the first bits, and each following byte adds six more: E3
    // 80 80 becomes 0x3000, a blank.
    const auto b0 = static_cast<unsigned char>(s[i]);
    const std::size_t n = b0 < 0x80           ? 1
                          : (b0 >> 5) == 0x6  ? 2
                          : (b0 >> 4) == 0xE  ? 3
                          : (b0 >> 3) == 0x1E ? 4
                                              : 0;
    length = 1;
    if (n == 0 || i + n > s.size())
        return 0xFFFD;
    char32_t c = n == 1 ? b0 : n == 2 ? (b0 & 0x1F) : n == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (b & 0x3F);
    }
    length = n;
    return c;
}

}  // namespace

std::string trimBlanksAndTabs(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool seen = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        const bool blank = isBlank(decodeAt(text, i, n));
        if (!blank) {
            if (!seen)
                begin = i;
            seen = true;
            // Moves on with each non-blank, so inner blanks stay: for a blank, a tab, "A B" and a
            // blank, begin is 2 and end is 5.
            end = i + n;
        }
        i += n;
    }
    return seen ? std::string(text.substr(begin, end - begin)) : std::string();
}

}  // namespace orv::TravellerMapImporter
