#pragma once
// The small text rules every sector file reader shares: lines, blank-separated tokens and
// trimming (whole numbers: core/util/WholeNumber.h). All counting is in user-perceived characters (see
// Graphemes).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The lines of a text, split at every newline character (LF, VT, FF, CR, NEL, U+2028, U+2029;
// CR LF is one break), empty lines dropped.
std::vector<std::string_view> splitSectorLines(std::string_view text);

// A line with its number in the text, counted from 1 with the empty lines, as an editor shows it.
struct SectorLine {
    std::size_t number = 0;
    std::string_view text;
    friend bool operator==(const SectorLine&, const SectorLine&) = default;
};
// The same lines as splitSectorLines, each with its number.
std::vector<SectorLine> numberedSectorLines(std::string_view text);

// The pieces between blanks (U+0020 characters only), empty pieces dropped.
std::vector<std::string_view> splitAtBlanks(std::string_view text);

// The pieces joined by single blanks.
std::string joinWithBlanks(const std::vector<std::string_view>& pieces);

// Unicode white space and line breaks removed from both ends.
std::string_view trimWhiteSpaceAndNewlines(std::string_view text);

}  // namespace orv
