#pragma once
// Which column layout a sector file is in. The SEC layout puts the name first, then the hex, the
// UWP and the rest; a file may say where with a rule line of dashes under its column labels.
// Other layouts (a hex first, then a name, then other columns) are recognised so they can be
// refused rather than read as garbage.

#include <cstddef>
#include <string_view>

namespace orv::TravellerMapImporter {

// Where the SEC layout's hex stands when the file does not say: after a 13-character name and a blank.
inline constexpr std::size_t kSecHexColumn = 14;

struct ColumnLayout {
    bool sec = true;  // false: another layout's columns, which this version does not read
    std::size_t hexColumn = kSecHexColumn;  // in characters from the line's start
    friend bool operator==(const ColumnLayout&, const ColumnLayout&) = default;
};

// The layout the text's first rule line (dashes and blanks, three runs or more, commented or
// not) gives: the SEC layout when its first four-wide run follows another run and is followed
// by a nine-wide one (name, hex, UWP), that run's column being the hex's place; any other rule
// is another layout. Without a rule line, a column-label line that begins with "Hex" and names
// "UWP" is another layout too; otherwise the SEC layout with the hex at its usual place.
ColumnLayout columnLayout(std::string_view text);

}  // namespace orv::TravellerMapImporter
