/*
 * Checks how the metadata of a sector becomes trade routes and map labels. parseHexPosition reads
 * the four-character hex texts, and the three builders take the metadata with the sector's x and y
 * and leave out entries they can't use. Routes carry a hex beyond the sector's edge over into the
 * neighbouring sector, while labels keep such a hex unchanged. The last test covers the trimming
 * of blanks and tabs by itself.
 */
#include "core/sectors/SectorMetadataImport.h"

#include "core/sectors/HexPosition.h"
#include "core/universe/TrimWhitespace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::TravellerMapImporter {
namespace {

// The offsets come in the order start x, start y, end x, end y, and count whole sectors. Width and
// allegiance keep their defaults, so tests that need them set them afterwards.
MetaRoute route(std::string start, std::string end, std::int64_t startOffsetX = 0,
                std::int64_t startOffsetY = 0, std::int64_t endOffsetX = 0, std::int64_t endOffsetY = 0) {
    MetaRoute r;
    r.start = std::move(start);
    r.end = std::move(end);
    r.startOffsetX = startOffsetX;
    r.startOffsetY = startOffsetY;
    r.endOffsetX = endOffsetX;
    r.endOffsetY = endOffsetY;
    return r;
}

TEST(HexPosition, ReadsFourCharactersAsTwoWholeNumbers) {
    using Position = std::optional<std::pair<std::int64_t, std::int64_t>>;
    struct Case {
        const char* text;
        Position expected;
    };
    // Each pair of characters is a number that may carry one sign, so "-1+2" gives -1 and 2. There
    // is no range check: "0000" and "3341" are accepted, and it is left to the callers to deal
    // with them. The last text is split in two literals because 01 would otherwise be read as part
    // of the \xA9 escape.
    const Case cases[] = {
        {"0101", Position{{1, 1}}},
        {"3240", Position{{32, 40}}},
        {"0000", Position{{0, 0}}},
        {"-1+2", Position{{-1, 2}}},
        {"3341", Position{{33, 41}}},
        {"010", std::nullopt},
        {"01010", std::nullopt},
        {"0a01", std::nullopt},
        {"01 1", std::nullopt},
        {"--01", std::nullopt},
        {"+-01", std::nullopt},
        {"", std::nullopt},
        {"\xC3\xA9"
         "01",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseHexPosition(c.text), c.expected);
    }
}

TEST(ImportedRoutes, NormaliseEachEndIntoItsOwnSector) {
    struct Case {
        const char* name;
        MetaRoute route;
        std::int64_t sectorX;
        std::int64_t sectorY;
        GalacticCoordinates start;
        GalacticCoordinates end;
    };
    // A sector has 32 columns and 40 rows, and sector y grows upwards while rows grow downwards.
    // So 3340 in sector 0,0 becomes column 1 of sector 1,0, and 3241 becomes row 1 of sector 0,-1.
    // In the other direction, 0001 in sector 5,5 becomes column 32 of sector 4,5. The metadata's y
    // offset counts downwards, which is why an offset of 1 leads to sector y -1.
    const Case cases[] = {
        {"inside the sector", route("0140", "0201"), 0, 0, {0, 0, 1, 40}, {0, 0, 2, 1}},
        {"end one sector right", route("0101", "0105", 0, 0, 1, 0), 2, -1, {2, -1, 1, 1}, {3, -1, 1, 5}},
        {"start one sector down", route("0101", "0101", 0, 1), 0, 0, {0, -1, 1, 1}, {0, 0, 1, 1}},
        {"column past the edge", route("3340", "3241"), 0, 0, {1, 0, 1, 40}, {0, -1, 32, 1}},
        {"column before the first", route("0001", "0100"), 5, 5, {4, 5, 32, 1}, {5, 6, 1, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectorMetadata metadata;
        metadata.routes = {c.route};
        const auto routes = importedRoutes(metadata, c.sectorX, c.sectorY);
        ASSERT_EQ(routes.size(), 1u);
        EXPECT_EQ(routes[0].start, c.start);
        EXPECT_EQ(routes[0].end, c.end);
    }
}

TEST(ImportedRoutes, SkipUnreadableEndsAndMarkWideRoutesAsMain) {
    SectorMetadata metadata;
    // The second and third routes have an unreadable end and are dropped, so results 1, 2 and 3
    // are the inputs at index 3, 4 and 5.
    metadata.routes = {route("0101", "0102"), route("010", "0102"),  route("0101", "a102"),
                       route("0103", "0104"), route("0105", "0106"), route("0107", "0108")};
    metadata.routes[0].width = 2.0;
    metadata.routes[0].allegiance = "Im";
    metadata.routes[3].width = 1.0;
    metadata.routes[4].width = 1.5;
    const auto routes = importedRoutes(metadata, 0, 0);
    ASSERT_EQ(routes.size(), 4u);
    EXPECT_EQ(routes[0], (ImportedRoute{{0, 0, 1, 1}, {0, 0, 1, 2}, "Im", true}));
    EXPECT_EQ(routes[1].start.row, 3);
    EXPECT_FALSE(routes[1].mainTradeRoute);  // width exactly 1
    EXPECT_TRUE(routes[2].mainTradeRoute);
    EXPECT_FALSE(routes[3].mainTradeRoute);  // no width
}

TEST(ImportedLabels, TakeSizeAndNearestColourAndStayInTheSector) {
    SectorMetadata metadata;
    // The last two entries are dropped, one for its empty text and one for its unreadable hex.
    // "Large" and "small" show that case doesn't matter for the size, and a colour text that can't
    // be read ends up white.
    metadata.labels = {
        {"Great Rift", "1010", "red", "Large"},   {"Small print", "3341", "#0000FF", "small"},
        {"Plain", "0505", "no colour", "medium"}, {"", "0101", "red", "large"},
        {"Bad hex", "01x1", "red", ""},
    };
    const auto labels = importedLabels(metadata, -1, 2);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "Great Rift");
    EXPECT_EQ(labels[0].size, 28);
    EXPECT_EQ(labels[0].color, FactionColor::red);
    EXPECT_EQ(labels[0].position, (GalacticCoordinates{-1, 2, 10, 10}));
    EXPECT_EQ(labels[0].category, "");
    EXPECT_EQ(labels[0].angle, 0);
    EXPECT_EQ(labels[1].size, 14);
    EXPECT_EQ(labels[1].color, nearestToColorText("#0000FF"));
    EXPECT_EQ(labels[1].position, (GalacticCoordinates{-1, 2, 33, 41}));  // no renumbering
    EXPECT_EQ(labels[2].size, 18);
    EXPECT_EQ(labels[2].color, FactionColor::white);
    EXPECT_NE(labels[0].id, labels[1].id);
}

TEST(SubsectorNameLabels, SitOnTheFourByFourGrid) {
    SectorMetadata metadata;
    const std::string letters = "ABCDEFGHIJKLMNOP";
    for (char letter : letters)
        metadata.subsectors.push_back({std::string("Sub ") + letter, std::string(1, letter)});
    const auto labels = subsectorNameLabels(metadata, 3, -2);
    ASSERT_EQ(labels.size(), 16u);
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        const StarmapLabel& label = labels[static_cast<std::size_t>(k)];
        // Letters run along a row of four before moving down, with subsectors 8 columns wide and
        // 10 rows high. P has k = 15, so its column is 4 + 8 * 3 = 28 and its row 5 + 10 * 3 = 35.
        EXPECT_EQ(label.position, (GalacticCoordinates{3, -2, 4 + 8 * (k % 4), 5 + 10 * (k / 4)}));
        EXPECT_EQ(label.category, "Subsector Name");
        EXPECT_EQ(label.size, 20);
        EXPECT_EQ(label.color, FactionColor::grey);
    }
    EXPECT_EQ(labels[3].position.column, 28);
    EXPECT_EQ(labels[15].position, (GalacticCoordinates{3, -2, 28, 35}));
}

TEST(SubsectorNameLabels, TrimNamesAndReadOnlyTheIndexsFirstLetter) {
    SectorMetadata metadata;
    // A lower-case index works like a capital, and "Cx" counts as C, the third place, at column
    // 20. The letter q lies past P, the last of the 16 subsectors, so that entry is dropped, as
    // are the blank name and the empty index.
    metadata.subsectors = {
        {" \tRegina\xC2\xA0 ", "a"},
        {"Lanth", "Cx"},
        {"Too far", "q"},
        {"   ", "B"},
        {"No index", ""},
        {"Line\n", "D"},
    };
    const auto labels = subsectorNameLabels(metadata, 0, 0);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "Regina");
    EXPECT_EQ(labels[0].position, (GalacticCoordinates{0, 0, 4, 5}));
    EXPECT_EQ(labels[1].text, "Lanth");
    EXPECT_EQ(labels[1].position, (GalacticCoordinates{0, 0, 20, 5}));
    EXPECT_EQ(labels[2].text, "Line\n");  // line breaks are not blanks
}

TEST(TrimBlanksAndTabs, KeepsLineBreaksAndInnerSpace) {
    EXPECT_EQ(trimBlanksAndTabs("  Spinward Marches\t"), "Spinward Marches");
    // Blanks beyond ASCII are trimmed too: the ideographic, em and no-break spaces.
    EXPECT_EQ(trimBlanksAndTabs("\u3000\u2003x\u00A0"), "x");
    EXPECT_EQ(trimBlanksAndTabs("\nx\n"), "\nx\n");
    EXPECT_EQ(trimBlanksAndTabs(" \t "), "");
    EXPECT_EQ(trimBlanksAndTabs(""), "");
}

}  // namespace
}  // namespace orv::TravellerMapImporter
