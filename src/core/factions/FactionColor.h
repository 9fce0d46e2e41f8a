#pragma once
// The palette of 24 named map colours that factions, regions, labels and rutters use. Components
// are Display P3 fractions with opacity 1; converting them for drawing is the UI's business.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace orv {

enum class FactionColor {
    red,
    orangeRed,
    salmon,
    orange,
    tan,
    gold,
    yellow,
    yellowWhite,
    lime,
    green,
    mint,
    teal,
    cyan,
    blue,
    blueWhite,
    indigo,
    violet,
    lavender,
    purple,
    magenta,
    pink,
    white,
    grey,
    black,
};

struct ColorComponents {
    double red = 0;
    double green = 0;
    double blue = 0;
    friend bool operator==(const ColorComponents&, const ColorComponents&) = default;
};

// Every entry in declaration order (pickers, the nearest-entry search, import rotation).
const std::array<FactionColor, 24>& allFactionColors();

// The raw value is the case name; parsing accepts exactly the 24 case names.
std::string_view toString(FactionColor color);
std::optional<FactionColor> parseFactionColor(std::string_view text);

// The entry's own components.
ColorComponents color(FactionColor entry);
// Text drawn on the entry: light (0.94, 0.96, 1.0) on indigo, grey and black, black elsewhere.
ColorComponents contrastingTextColor(FactionColor entry);

// A colour written as text (one of 19 names, or a 3- or 6-digit hexadecimal code with an optional
// "#"), as components from 0 to 1; nullopt when the text is no colour.
std::optional<ColorComponents> parseColorText(std::string_view text);
// The palette entry nearest to the colour the text names; white when it names none.
FactionColor nearestToColorText(std::string_view text);

}  // namespace orv
