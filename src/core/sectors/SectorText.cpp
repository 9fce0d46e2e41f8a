/*
 * Cuts sector text into numbered lines, lines into tokens, and trims or rejoins pieces. Line
 * breaks are found by decoding code points, while blanks and white space are judged on whole
 * user-perceived characters, with a byte-wise shortcut for ASCII tokens. The lines are views into
 * the caller's text, which must outlive them; only the joined string owns its characters.
 */
#include "core/sectors/SectorText.h"

#include "core/sectors/Graphemes.h"
#include "core/util/Utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace orv {

namespace {

// CR counts as a break by itself here; pairing it with a following LF is left to the caller's
// loop.
bool isLineBreak(UChar32 c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::vector<SectorLine> numberedSectorLines(std::string_view text) {
    std::vector<SectorLine> lines;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    std::int64_t start = 0;
    std::int64_t i = 0;
    std::size_t number = 1;
    while (i < length) {
        // Remembers where the character begins, so that a multi-byte break such as U+2028 is left
        // out of the line it ends.
        const std::int64_t at = i;
        UChar32 c = bytes[i];
        if (c < 0x80) {
            ++i;
        } else {
            // U8_NEXT works on 32-bit offsets: decode from a window starting here.
            std::int32_t k = 0;
            // Four bytes hold the longest UTF-8 sequence, and the minimum keeps the decoder inside
            // the text. Malformed bytes give a negative c, which is no line break, and still move
            // k forward.
            const auto window = static_cast<std::int32_t>(std::min<std::int64_t>(length - i, 4));
            U8_NEXT(bytes + i, k, window, c);
            i += k;
        }
        if (!isLineBreak(c))
            continue;
        if (at > start)
            lines.push_back(
                {number, text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start))});
        // Without this the LF of a CR LF pair would count as a further empty line, and every later
        // number would be too high.
        if (c == 0x0D && i < length && bytes[i] == 0x0A)
            ++i;
        start = i;
        ++number;
    }
    // The last line may end without a break.
    if (length > start)
        lines.push_back({number, text.substr(static_cast<std::size_t>(start))});
    return lines;
}

std::vector<std::string_view> splitSectorLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (const SectorLine& line : numberedSectorLines(text))
        lines.push_back(line.text);
    return lines;
}

std::vector<std::string_view> splitAtBlanks(std::string_view text) {
    std::vector<std::string_view> pieces;
    if (isAscii(text)) {
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t blank = text.find(' ', start);
            const std::size_t end = blank == std::string_view::npos ? text.size() : blank;
            if (end > start)
                pieces.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return pieces;
    }
    // A blank followed by a combining mark is one character, and no separator.
    const Graphemes chars(text);
    std::size_t start = 0;
    // Runs one step past the last character so that the end of the text closes the final piece
    // just as a blank does.
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        if (i < chars.size() && chars[i] != " ")
            continue;
        if (i > start)
            pieces.push_back(chars.slice(start, i - start));
        start = i + 1;
    }
    return pieces;
}

std::string joinWithBlanks(const std::vector<std::string_view>& pieces) {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            out += ' ';
        out += pieces[i];
    }
    return out;
}

std::string_view trimWhiteSpaceAndNewlines(std::string_view text) {
    const Graphemes chars(text);
    std::size_t first = 0;
    std::size_t end = chars.size();
    while (first < end && Graphemes::isWhiteSpace(chars[first]))
        ++first;
    while (end > first && Graphemes::isWhiteSpace(chars[end - 1]))
        --end;
    return chars.slice(first, end - first);
}

}  // namespace orv
