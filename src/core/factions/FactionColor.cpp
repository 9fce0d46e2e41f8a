/*
 * Holds the palette of map colours and turns free colour text into components or into the nearest
 * palette entry. Palette lookups index one table by enum value. Colour text takes another path: it
 * is trimmed and lower-cased, compared with a separate list of plain names, and only then read as
 * hexadecimal. The nearest-entry search runs on the result of that parse and falls back to white
 * when there is none.
 */
#include "core/factions/FactionColor.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include "core/util/EnumText.h"
#include "core/util/WholeNumber.h"

#include <cstdint>
#include <string>

namespace orv {

namespace {

struct Entry {
    std::string_view name;
    ColorComponents components;
    bool lightText;
};

// Rows must follow the order of FactionColor, because entryOf uses the enum value as index and
// both parsing and the nearest search turn a row position back into a value. A new colour needs
// its case and its row at the same place, and the count of 24 raised wherever it is written.
constexpr std::array<Entry, 24> palette{{
    {"red", {1.0, 0.3, 0.3}, false},         {"orangeRed", {1.0, 0.55, 0.38}, false},
    {"salmon", {1.0, 0.63, 0.56}, false},    {"orange", {1.0, 0.76, 0.43}, false},
    {"tan", {0.85, 0.72, 0.55}, false},      {"gold", {1.0, 0.84, 0.36}, false},
    {"yellow", {1.0, 0.92, 0.58}, false},    {"yellowWhite", {1.0, 0.88, 0.8}, false},
    {"lime", {0.72, 0.98, 0.42}, false},     {"green", {0.2, 0.78, 0.35}, false},
    {"mint", {0.55, 1.0, 0.8}, false},       {"teal", {0.25, 0.78, 0.72}, false},
    {"cyan", {0.35, 0.88, 0.95}, false},     {"blue", {0.61, 0.71, 1.0}, false},
    {"blueWhite", {0.75, 0.83, 1.0}, false}, {"indigo", {0.52, 0.56, 0.98}, true},
    {"violet", {0.68, 0.48, 1.0}, false},    {"lavender", {0.8, 0.78, 1.0}, false},
    {"purple", {0.69, 0.32, 0.87}, false},   {"magenta", {1.0, 0.38, 0.85}, false},
    {"pink", {0.84, 0.5, 0.5}, false},       {"white", {0.94, 0.96, 1.0}, false},
    {"grey", {0.62, 0.66, 0.72}, true},      {"black", {0.04, 0.06, 0.1}, true},
}};

// Plain colour names of colour texts; their components are not palette entries.
struct NamedColor {
    std::string_view name;
    ColorComponents components;
};

// A name can differ from its palette namesake: "red" is (1, 0, 0) here and (1.0, 0.3, 0.3) in the
// palette. Names must be lower case, as the text is lower-cased before comparison.
constexpr std::array<NamedColor, 19> namedColors{{
    {"red", {1, 0, 0}},          {"green", {0, 0.5, 0}},    {"blue", {0, 0, 1}},
    {"yellow", {1, 1, 0}},       {"white", {1, 1, 1}},      {"black", {0, 0, 0}},
    {"orange", {1, 0.65, 0}},    {"purple", {0.5, 0, 0.5}}, {"cyan", {0, 1, 1}},
    {"magenta", {1, 0, 1}},      {"gray", {0.5, 0.5, 0.5}}, {"grey", {0.5, 0.5, 0.5}},
    {"pink", {1, 0.75, 0.8}},    {"teal", {0, 0.5, 0.5}},   {"lime", {0, 1, 0}},
    {"tan", {0.82, 0.71, 0.55}}, {"gold", {1, 0.84, 0}},    {"violet", {0.93, 0.51, 0.93}},
    {"indigo", {0.29, 0, 0.51}},
}};

const Entry& entryOf(FactionColor color) {
    return palette[static_cast<std::size_t>(color)];
}

// Spaces (the Unicode space separators) and horizontal tabs; line breaks are kept.
bool isTrimmed(UChar32 c) {
    return c == U'\t' || u_charType(c) == U_SPACE_SEPARATOR;
}

// Trims both ends and lower-cases with the locale-independent Unicode rules.
std::string trimmedLowercase(std::string_view text) {
    // ICU holds the text as UTF-16, so start and end below count code units, not bytes or
    // characters.
    icu::UnicodeString s =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    int32_t start = 0;
    int32_t end = s.length();
    while (start < end) {
        UChar32 c = s.char32At(start);
        if (!isTrimmed(c))
            break;
        // Steps by one or two units, so a surrogate pair is never split.
        start += U16_LENGTH(c);
    }
    while (end > start) {
        // Given the second half of a surrogate pair, char32At still returns the whole character,
        // which makes end - 1 a valid place to look.
        UChar32 c = s.char32At(end - 1);
        if (!isTrimmed(c))
            break;
        end -= U16_LENGTH(c);
    }
    icu::UnicodeString trimmed(s, start, end - start);
    trimmed.toLower(icu::Locale::getRoot());
    std::string out;
    trimmed.toUTF8String(out);
    return out;
}

bool isAscii(std::string_view text) {
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass as ASCII without
        // the cast.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

}  // namespace

const std::array<FactionColor, 24>& allFactionColors() {
    return allEnumValues<FactionColor, 24>();
}

std::string_view toString(FactionColor color) {
    return entryOf(color).name;
}

std::optional<FactionColor> parseFactionColor(std::string_view text) {
    return enumFromTable<FactionColor>(palette, text, [](const auto& entry) { return entry.name; });
}

ColorComponents color(FactionColor entry) {
    return entryOf(entry).components;
}

ColorComponents contrastingTextColor(FactionColor entry) {
    // The light colour repeats the components of the palette's white entry by hand, so a change to
    // that row does not carry over.
    return entryOf(entry).lightText ? ColorComponents{0.94, 0.96, 1.0} : ColorComponents{0, 0, 0};
}

std::optional<ColorComponents> parseColorText(std::string_view text) {
    std::string s = trimmedLowercase(text);
    if (s.empty())
        return std::nullopt;
    // Names are tried before the "#" is removed, so "#red" does not count as the name "red".
    for (const auto& named : namedColors) {
        if (named.name == s)
            return named.components;
    }
    // Removes one "#" at most; "##fff" is left with four characters and fails the length test.
    if (s.front() == '#')
        s.erase(0, 1);
    // Only a sign and hexadecimal digits can pass the test below, and for those characters and
    // user-perceived characters are the same; any other text fails either way, so bytes are counted.
    if (!isAscii(s))
        return std::nullopt;
    // Doubles each digit of the short form: "f80" becomes "ff8800", which gives 255, 136 and 0, or
    // about (1.0, 0.533, 0).
    if (s.size() == 3)
        s = {s[0], s[0], s[1], s[1], s[2], s[2]};
    if (s.size() != 6)
        return std::nullopt;
    auto v = parseWholeNumber(s, 16);
    if (!v)
        return std::nullopt;
    const auto bits = static_cast<std::uint64_t>(*v);
    return ColorComponents{static_cast<double>((bits >> 16) & 255) / 255.0,
                           static_cast<double>((bits >> 8) & 255) / 255.0,
                           static_cast<double>(bits & 255) / 255.0};
}

FactionColor nearestToColorText(std::string_view text) {
    auto parsed = parseColorText(text);
    if (!parsed)
        return FactionColor::white;
    // Squared distance is enough for finding the smallest, so no root is taken. For "red" the
    // palette's red scores 0.3² + 0.3² = 0.18 and wins over orangeRed at about 0.45.
    auto distance = [&](const ColorComponents& c) {
        const double dr = parsed->red - c.red;
        const double dg = parsed->green - c.green;
        const double db = parsed->blue - c.blue;
        return dr * dr + dg * dg + db * db;
    };
    std::size_t best = 0;
    double bestDistance = distance(palette[0].components);
    for (std::size_t i = 1; i < palette.size(); ++i) {
        const double d = distance(palette[i].components);
        // The strict comparison lets the earlier palette entry win a tie.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return static_cast<FactionColor>(best);
}

}  // namespace orv
