// The published sector files in the shared data folder: every system line becomes a world, and
// an export of those worlds reads back with the fields the format carries.
#include "SectorFixtures.h"
#include "SectorRoundTrip.h"
#include "core/sectors/ColumnRows.h"
#include "core/sectors/Graphemes.h"
#include "core/sectors/ImportedWorld.h"
#include "core/sectors/SecRows.h"
#include "core/sectors/SecWriter.h"
#include "core/sectors/SectorText.h"
#include "core/sectors/TabDelimitedRows.h"
#include "core/sectors/WorldRowFields.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace orv {
namespace {

using namespace TravellerMapImporter;

const AllegianceDictionary kNoNames;

// Why a line that the file itself lays out as a system gave no world, or "" when it gave one.
std::string dropReason(const SectorRow& row) {
    if (row.empty())
        return "the reader found no hex, UWP or PBG in it";
    if (!importedWorld(row, 0, 0, kNoNames))
        return "its hex or UWP is unusable";
    return "";
}

void expectNoDroppedLines(const std::map<std::string, std::string>& dropped) {
    for (const auto& [line, reason] : dropped)
        ADD_FAILURE() << "dropped: \"" << line << "\": " << reason;
    EXPECT_TRUE(dropped.empty());
}

TEST(RealSectorFiles, ClassicFileWithLegendGivesAWorldPerSystemLine) {
    const std::string text = test::readSectorFile("Tsadra.sec");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(sectorTextLayout(text), SectorTextLayout::columns);

    // The file's own layout: a system line has its hex in columns 14-17 and a blank after it.
    std::size_t systemLines = 0;
    std::map<std::string, std::string> dropped;
    for (std::string_view line : splitSectorLines(text)) {
        const bool isSystem = line.size() > 18 && line[0] != '#' && line[18] == ' ' &&
                              line.substr(14, 4).find_first_not_of("0123456789") == std::string_view::npos;
        const SectorRow row = parseColumnRow(line);
        if (!isSystem) {
            EXPECT_TRUE(row.empty()) << "a legend line read as a system: " << line;
            continue;
        }
        ++systemLines;
        if (std::string reason = dropReason(row); !reason.empty())
            dropped.emplace(line, reason);
    }
    expectNoDroppedLines(dropped);
    EXPECT_EQ(systemLines, 397u);
    EXPECT_EQ(parseSectorWorlds(text, 0, 0).size(), systemLines);
}

TEST(RealSectorFiles, TabFileGivesAWorldPerRow) {
    const std::string text = test::readSectorFile("Deneb.tab");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(sectorTextLayout(text), SectorTextLayout::tabDelimited);
    const SectorRows rows = parseTabDelimitedRows(text);
    EXPECT_EQ(rows.size(), 386u);
    std::map<std::string, std::string> dropped;
    for (const SectorRow& row : rows) {
        EXPECT_EQ(row.size(), 17u);
        if (std::string reason = dropReason(row); !reason.empty())
            dropped.emplace(
                std::string(rowValue(row, RowField::hex)) + " " + std::string(rowValue(row, RowField::name)),
                reason);
    }
    expectNoDroppedLines(dropped);

    const std::vector<ImportedWorld> worlds = parseSectorWorlds(text, -4, 1);
    ASSERT_EQ(worlds.size(), rows.size());
    EXPECT_EQ(worlds[0].hexData.starSystem.name, "New Ramma");
    EXPECT_EQ(worlds[0].hexData.notes, "Allegiance: Domain of Deneb (ImDd)");
    EXPECT_EQ(worlds[0].hexData.starSystem.stars.size(), 3u);
    EXPECT_NE(worlds[0].hexData.starSystem.stars[0].worlds[0].notes.find("Nobility: BcC"), std::string::npos);
}

std::vector<test::CarriedWorld> carried(const std::vector<ImportedWorld>& worlds) {
    std::vector<test::CarriedWorld> list;
    for (const ImportedWorld& world : worlds)
        list.push_back({&world.hexData, world.allegiance});
    return list;
}

// Exports the worlds and reads them back; compares every field the format carries, world by
// world; returns the worlds with two or more base kinds among them.
std::size_t expectExportReadsBack(const std::vector<ImportedWorld>& worlds) {
    std::vector<HexData> hexes;
    for (const ImportedWorld& world : worlds)
        hexes.push_back(world.hexData);
    const std::string text = secExportText(hexes, SectorInfo{-4, 1, "Sector", "Sect"}, {});
    const std::vector<ImportedWorld> back = parseSectorWorlds(text, -4, 1);
    test::expectCarriedFieldsKept(carried(worlds), carried(back));
    std::size_t severalBases = 0;
    for (const ImportedWorld& world : worlds)
        if (world.hexData.starSystem.mainWorld()->uwp.bases.size() >= 2)
            ++severalBases;
    return severalBases;
}

TEST(RealSectorFiles, ClassicFileExportReadsBack) {
    const std::vector<ImportedWorld> worlds = parseSectorWorlds(test::readSectorFile("Tsadra.sec"), -4, 1);
    ASSERT_FALSE(worlds.empty());
    expectExportReadsBack(worlds);
}

TEST(RealSectorFiles, TabFileExportReadsBackWithItsTwoBaseWorlds) {
    const std::vector<ImportedWorld> worlds = parseSectorWorlds(test::readSectorFile("Deneb.tab"), -4, 1);
    ASSERT_FALSE(worlds.empty());
    EXPECT_EQ(expectExportReadsBack(worlds), 15u);
}

}  // namespace
}  // namespace orv
