/*
 * Checks the faction palette and the two ways from free text to a colour. parseFactionColor
 * accepts exact palette names, while parseColorText reads hexadecimal forms and common colour
 * names into components or gives nothing. nearestToColorText builds on such components to pick a
 * palette entry and falls back to white when the text cannot be read.
 */
#include "core/factions/FactionColor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orv {
namespace {

TEST(FactionColorTest, RawValuesAreExactCaseNames) {
    ASSERT_EQ(allFactionColors().size(), 24u);
    for (FactionColor c : allFactionColors()) {
        SCOPED_TRACE(std::string(toString(c)));
        EXPECT_EQ(parseFactionColor(toString(c)), c);
    }
    EXPECT_EQ(toString(FactionColor::orangeRed), "orangeRed");
    EXPECT_EQ(allFactionColors().front(), FactionColor::red);
    EXPECT_EQ(allFactionColors().back(), FactionColor::black);
    // Palette names are matched exactly, with no trimming or case folding, unlike the colour texts
    // further down.
    for (const char* text : {"Red", "orangered", "gray", "red ", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseFactionColor(text), std::nullopt);
    }
}

TEST(FactionColorTest, ComponentsAndTextColours) {
    EXPECT_EQ(color(FactionColor::red), (ColorComponents{1.0, 0.3, 0.3}));
    EXPECT_EQ(color(FactionColor::white), (ColorComponents{0.94, 0.96, 1.0}));
    EXPECT_EQ(color(FactionColor::black), (ColorComponents{0.04, 0.06, 0.1}));
    const ColorComponents light{0.94, 0.96, 1.0};
    const ColorComponents dark{0, 0, 0};
    for (FactionColor c : allFactionColors()) {
        SCOPED_TRACE(std::string(toString(c)));
        // These three are dark enough to need light text; the rest of the palette gets black.
        const bool isLight = c == FactionColor::indigo || c == FactionColor::grey || c == FactionColor::black;
        EXPECT_EQ(contrastingTextColor(c), isLight ? light : dark);
    }
}

TEST(FactionColorTest, ParseColorTextForms) {
    struct Case {
        const char* text;
        std::optional<ColorComponents> expected;
    };
    // Names are matched after trimming and without regard to case, before a three-character text
    // is doubled: "red" is a name, but "#red" becomes "rreedd" and fails. Doubling turns "f00"
    // into "ff0000". The length must then be six, and a leading sign counts towards it, so
    // "+fffff" is 0x0fffff, with red 0x0f = 15 of 255.
    const Case cases[] = {
        {"ff0000", ColorComponents{1, 0, 0}},
        {"#FF0000", ColorComponents{1, 0, 0}},
        {"f00", ColorComponents{1, 0, 0}},
        {"#F00", ColorComponents{1, 0, 0}},
        {"  Red\t", ColorComponents{1, 0, 0}},
        {"\xC2\xA0green\xE2\x80\x83", ColorComponents{0, 0.5, 0}},  // no-break and em spaces trimmed
        {"GREY", ColorComponents{0.5, 0.5, 0.5}},
        {"-00001", ColorComponents{1, 1, 1}},  // -1: every bit set
        {"+fffff", ColorComponents{15.0 / 255, 1, 1}},
        {"#0080ff", ColorComponents{0, 128.0 / 255, 1}},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"red\n", std::nullopt},  // line breaks are not trimmed
        {"#red", std::nullopt},   // becomes rreedd
        {"#ff00", std::nullopt},
        {"0xff0000", std::nullopt},
        {"gg0000", std::nullopt},
        {"-ff0000", std::nullopt},  // seven characters
        {"+-ff00", std::nullopt},
        {"++", std::nullopt},
        {"#-", std::nullopt},
        {"rgb(1,0,0)", std::nullopt},
        {"ff0000ff", std::nullopt},
        {"navy", std::nullopt},
        {"f\xC3\xA9"
         "0",
         std::nullopt},  // three characters, not hexadecimal
    };
    // The last case splits its literal because a hex escape takes in as many hexadecimal digits as
    // follow, so the 0 would otherwise join \xA9.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseColorText(c.text), c.expected);
    }
}

TEST(FactionColorTest, NearestToColorTextGoesByDistanceNotName) {
    struct Case {
        const char* text;
        FactionColor expected;
    };
    // Unreadable text gives white. Otherwise the components decide, even where the palette has an
    // entry of the same name: "green" is (0, 0.5, 0), which lies nearer to the palette's black
    // (0.04, 0.06, 0.1) than to its green. "gray" works here although it is no palette name,
    // because it is read as a colour first.
    const Case cases[] = {
        {"", FactionColor::white},           {"  ", FactionColor::white},
        {"no colour", FactionColor::white},  {"#12345", FactionColor::white},
        {"red\n", FactionColor::white},      {"Red ", FactionColor::red},
        {"ff0000", FactionColor::red},       {"#f00", FactionColor::red},
        {"000", FactionColor::black},        {"ffffff", FactionColor::white},
        {"ffd700", FactionColor::gold},      {"808080", FactionColor::grey},
        {"8080ff", FactionColor::indigo},    {"-00001", FactionColor::white},
        {"green", FactionColor::black},      {"blue", FactionColor::indigo},
        {"yellow", FactionColor::gold},      {"orange", FactionColor::orangeRed},
        {"pink", FactionColor::yellowWhite}, {"teal", FactionColor::green},
        {"lime", FactionColor::green},       {"violet", FactionColor::magenta},
        {"indigo", FactionColor::black},     {"gray", FactionColor::grey},
        {"grey", FactionColor::grey},        {"white", FactionColor::white},
        {"black", FactionColor::black},      {"purple", FactionColor::purple},
        {"cyan", FactionColor::cyan},        {"magenta", FactionColor::magenta},
        {"tan", FactionColor::tan},          {"gold", FactionColor::gold},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Comparing the names rather than the enumerators makes a failure print readable colours.
        EXPECT_EQ(toString(nearestToColorText(c.text)), toString(c.expected));
    }
}

}  // namespace
}  // namespace orv
