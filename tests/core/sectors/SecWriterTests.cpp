/*
 * Checks how a hex's main world is written as one line of column-aligned SEC text, and that the
 * import parsers read the same fields back. Most tests take a hex from the fixtures, change one
 * part of it, and compare either exact columns of the line from secSystemLine or the row that
 * parseColumnRow makes of it. The helpers for allegiance, zone and stars are also tested on their
 * own, and secExportText is tested for its header, sort order and region block. Columns count from
 * 0, so the offsets given to substr and slice are the layout itself.
 */
#include "core/sectors/SecWriter.h"

#include "SectorFixtures.h"
#include "core/sectors/AllegianceNames.h"
#include "core/sectors/ColumnRows.h"
#include "core/sectors/Graphemes.h"
#include "core/sectors/ImportedWorld.h"
#include "core/sectors/SecRegionBlock.h"
#include "core/sectors/SectorText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using test::atColumns;
using test::hexWithMainWorld;
using test::mainWorldOf;
using test::sectorStar;

// Replaces the plain profile of the fixture hex and adds two stars after its G2 V one. The profile
// comes out as A788899-C, tech level 12 being written as C, and the stars as "G2 V M0 V D".
HexData reginaLike() {
    HexData hex = hexWithMainWorld("Regina", {0, 0, 19, 10});
    // This reference points into the hex's star list, so don't use it after the push_back calls
    // below, which may move the stars.
    WorldData& world = mainWorldOf(hex);
    world.uwp = UWP{};
    world.uwp.starport = Starport::typeA;
    world.uwp.size = 7;
    world.uwp.atmosphere = 8;
    world.uwp.hydrographics = 8;
    world.uwp.population = 8;
    world.uwp.government = 9;
    world.uwp.lawLevel = 9;
    world.uwp.techLevel = TechnologyLevel::ttl12;
    world.uwp.bases = {Base::navalBase};
    world.uwp.populationMultiplier = 7;
    world.tradeClasses = {TradeClass::rich, TradeClass::preAgricultural, TradeClass::preHighPopulation};
    world.worldTags = {WorldTag::amberZone};
    // Last digit of the PBG: population multiplier 7, no planetoid belts and 3 gas giants give
    // "703".
    hex.starSystem.gasGiant = 3;
    hex.notes = "Allegiance: Domain of Deneb (ImDd)";
    hex.starSystem.stars.push_back(sectorStar(SpectralType::M, 0, LuminosityClass::V));
    hex.starSystem.stars.push_back(sectorStar(SpectralType::K, 0, LuminosityClass::D));
    return hex;
}

TEST(SecSystemLine, EveryFieldStartsAtItsColumn) {
    const auto line = secSystemLine(reginaLike());
    ASSERT_TRUE(line);
    // The whole line is compared, and atColumns fills the gaps with blanks, so stray text between
    // two fields fails here as well.
    EXPECT_EQ(*line, atColumns({{0, "Regina"},
                                {14, "1910"},
                                {19, "A788899-C"},
                                {30, "K"},
                                {32, "Ri Pa Ph"},
                                {48, "A"},
                                {51, "703"},
                                {55, "Im"},
                                {58, "G2 V M0 V D"}}));
    // The allegiance takes columns 55 and 56, so this blank is what keeps it apart from the stars
    // at 58.
    EXPECT_EQ(line->at(57), ' ');
}

// Whatever a name holds, its line stays a system line of the column layout.
TEST(SecSystemLine, NamesThatWouldMakeTheLineSomethingElse) {
    // A name starting with # or $ gets a blank in front, which uses up a column: "#1 Relay Base"
    // has 13 characters, so its last letter is lost. A tab turns into a blank.
    const struct {
        const char* name;
        const char* written;
    } cases[] = {
        {"#1 Relay Base", " #1 Relay Bas"},
        {"$ Exchange", " $ Exchange"},
        {"Hex\tName", "Hex Name"},
        {"\u0301Mark first", "\u0301Mark first"},  // at the line's start nothing comes before it
        {"Arabic\u0600", "Arabic"},                // would take the blank after it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HexData hex = hexWithMainWorld(c.name, {0, 0, 3, 4});
        // The full export is parsed rather than the single line, so the header lines must be
        // passed over and exactly one world found.
        const std::string text = secExportText({hex}, std::nullopt, {});
        const auto line = secSystemLine(hex);
        ASSERT_TRUE(line);
        // substr counts bytes, so the expected name is padded with blanks and cut to 14 bytes.
        // This also checks the blanks that fill up the name field.
        EXPECT_EQ(line->substr(0, 14), (std::string(c.written) + "              ").substr(0, 14));
        const auto back = TravellerMapImporter::parseSectorWorlds(text, 0, 0);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].coordinates.hexCode(), "0304");
    }
    // An allegiance that begins with a combining mark would join the blank after the PBG.
    HexData hex = hexWithMainWorld("Marked", {0, 0, 3, 4});
    hex.notes = "Allegiance: Odd (\u0301Xy)";
    const auto back = TravellerMapImporter::parseSectorWorlds(*secSystemLine(hex), 0, 0);
    ASSERT_EQ(back.size(), 1u);
    // The combining mark is gone and the y does not move up into its place, so one letter is left
    // of the code.
    EXPECT_EQ(back[0].allegiance, "X");
}

TEST(SecSystemLine, FieldsAreCutToTheirWidths) {
    HexData hex = reginaLike();
    hex.starSystem.name = "Aaaaaaaaaabbbbbbbbbb";
    // Six two-letter codes with blanks between them need 17 characters, but the zone starts 16
    // columns after the remarks, so the last code, De, drops out.
    mainWorldOf(hex).tradeClasses = {TradeClass::agricultural, TradeClass::nonIndustrial, TradeClass::rich,
                                     TradeClass::garden,       TradeClass::water,         TradeClass::desert};
    hex.starSystem.stars.resize(1);
    const auto line = secSystemLine(hex);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->substr(0, 14), "Aaaaaaaaaabbb ");
    EXPECT_EQ(line->substr(32, 16), "Ag Ni Ri Ga Wa  ");
    // Nothing follows the stars: the line ends with the last star and is not padded.
    EXPECT_EQ(line->substr(58), "G2 V");
}

TEST(SecFieldTexts, AllegianceCodeEndsTheAllegianceLine) {
    // On an allegiance line the last complete pair of parentheses gives the code, so names with
    // parentheses of their own still yield Va or Kk. The result is cut to two characters, ImDd
    // becoming Im, and "--" stands in when no usable code is found.
    const struct {
        const char* notes;
        const char* code;
    } cases[] = {
        {"Allegiance: Domain of Deneb (ImDd)", "Im"},
        {"Allegiance: Vargr (Non-Aligned) (Va)", "Va"},
        {"Allegiance: Two Thousand Worlds (K'kree) (Kk)", "Kk"},
        {"Berthing roll: 7 (rolled)\nAllegiance: Vargr (Non-Aligned) (Va)\nmore (notes)", "Va"},
        {"Allegiance: (Im) a code the referee moved (unclosed", "Im"},
        {"Allegiance:    (  )", "--"},  // a blank code would leave its column blank
        // Notes without an allegiance line: the first parentheses, as before.
        {"", "--"},
        {"no parentheses at all", "--"},
        {"only an opening ( here", "--"},
        {"empty () first", "--"},
        {"(Zh) then (ImDd)", "Zh"},
        {"closing ) before (Va)", "Va"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notes);
        EXPECT_EQ(secAllegianceCode(c.notes), c.code);
    }
}

TEST(SecFieldTexts, ZoneAndStars) {
    WorldData world;
    // No zone is a blank rather than an empty string, so the column stays filled.
    EXPECT_EQ(secZoneCode(world), " ");
    world.worldTags = {WorldTag::amberZone};
    EXPECT_EQ(secZoneCode(world), "A");
    // Red outranks amber, even with amber first in the list.
    world.worldTags = {WorldTag::amberZone, WorldTag::redZone};
    EXPECT_EQ(secZoneCode(world), "R");

    StarSystem system;
    system.stars = {sectorStar(SpectralType::G, 2, LuminosityClass::V),
                    sectorStar(SpectralType::M, 0, LuminosityClass::V),
                    sectorStar(SpectralType::B, 3, LuminosityClass::Ia),
                    sectorStar(SpectralType::K, 0, LuminosityClass::D)};
    EXPECT_EQ(secStarsText(system), "G2 V M0 V B3 Ia D");
    // A white dwarf with a type of its own keeps it; a bare "D" reads back as K0 D.
    system.stars = {sectorStar(SpectralType::G, 2, LuminosityClass::V),
                    sectorStar(SpectralType::M, 5, LuminosityClass::D),
                    sectorStar(SpectralType::K, 1, LuminosityClass::D)};
    EXPECT_EQ(secStarsText(system), "G2 V M5 D K1 D");
}

// Every name of the fallback table, parentheses of its own or not, writes its code back.
TEST(SecFieldTexts, EveryFallbackAllegianceComesBack) {
    using namespace TravellerMapImporter;
    // The code makes a round trip through the hex's notes: importedWorld stores the allegiance
    // there and secSystemLine takes the code out again. The empty map passed in means no service
    // name is available, which leaves the fallback table to supply one.
    for (const auto& [code, name] : fallbackAllegianceNames()) {
        SCOPED_TRACE(std::string(code) + " " + std::string(name));
        const SectorRow row{
            {"Hex", "0101"}, {"UWP", "A788899-C"}, {"PBG", "100"}, {"Allegiance", std::string(code)}};
        const auto world = importedWorld(row, 0, 0, {});
        ASSERT_TRUE(world);
        const auto line = secSystemLine(world->hexData);
        ASSERT_TRUE(line);
        // The column holds two characters, so a longer code comes back as its first two.
        EXPECT_EQ(parseColumnRow(*line).at("Allegiance"), Graphemes::prefix(code, 2));
    }
    // The service's own names may hold parentheses too.
    const auto named = importedWorld({{"Hex", "0101"}, {"UWP", "A788899-C"}, {"Allegiance", "VaEx"}}, 0, 0,
                                     {{"VaEx", "Vargr (Extents) (Outer)"}});
    // Neither Extents nor Outer is taken for the code, although both stand in parentheses within
    // the name.
    EXPECT_EQ(secAllegianceCode(named->hexData.notes), "Va");
}

// What a file left unknown is written "?" while it still holds 0; a value set since is written.
TEST(SecSystemLine, UnknownPlacesAreWrittenAsUnknown) {
    HexData hex = hexWithMainWorld("Dark", {0, 0, 1, 1});
    WorldData& world = mainWorldOf(hex);
    world.uwp = UWP{};
    world.uwp.size = 0;
    world.uwp.atmosphere = 6;  // filled in by the referee since
    world.notes = "Unknown values: UWP, planetoid belts";
    hex.starSystem.gasGiant = 2;
    const auto line = secSystemLine(hex);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->substr(19, 9), "?\?6???\?-?");
    // The notes don't list the population multiplier as unknown, so its 0 is written as a digit,
    // followed by the unknown belts and 2 gas giants.
    EXPECT_EQ(line->substr(51, 3), "0?2");  // no belt counted for a size nobody knows
    // secUWPText gets the profile without the notes, so here the same zeros are written as plain
    // values.
    EXPECT_EQ(secUWPText(world.uwp), "X060000-0");
}

// Grapheme columns: an accented name (combining mark) and a flag keep the later columns in place.
TEST(SecSystemLine, ColumnsCountUserPerceivedCharacters) {
    for (const std::string& name :
         {std::string("Cafe\u0301 Noir"), std::string("\U0001F1E9\U0001F1EA Deneb"),
          std::string("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e"
                      "\u0301e\u0301e\u0301e\u0301e\u0301")}) {
        SCOPED_TRACE(name);
        HexData hex = reginaLike();
        hex.starSystem.name = name;
        const auto line = secSystemLine(hex);
        ASSERT_TRUE(line);
        // Byte offsets don't work here. "Café Noir" with its combining mark has 9 characters in 11
        // bytes, so the hex code starts at column 14 but at byte 16.
        const Graphemes columns(*line);
        EXPECT_EQ(columns.slice(14, 4), "1910");
        EXPECT_EQ(columns.slice(19, 9), "A788899-C");
        EXPECT_EQ(columns[30], "K");
        EXPECT_EQ(columns.slice(51, 3), "703");
        EXPECT_EQ(columns.slice(58), "G2 V M0 V D");
        const SectorRow row = TravellerMapImporter::parseColumnRow(*line);
        // The name field keeps at most 13 characters, counted as the reader sees them, so a letter
        // is never cut off from its mark.
        EXPECT_EQ(row.at("Name"), std::string(Graphemes(name).slice(0, 13)));
        EXPECT_EQ(row.at("Hex"), "1910");
    }
}

// Several bases: the letters start at column 30 and push the later fields right, so the column
// reader still finds every field.
TEST(SecSystemLine, SeveralBasesReadBack) {
    HexData hex = reginaLike();
    mainWorldOf(hex).uwp.bases = {Base::imperialNavalBase, Base::scoutBase, Base::wayStation};
    const auto line = secSystemLine(hex);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->substr(30, 4), "NSW ");
    // The reader gets nothing but this line, with no header to guide it, so it has to work out the
    // shift from the line itself. With one base the remarks start at column 32; here that column
    // still holds a base letter.
    const SectorRow row = TravellerMapImporter::parseColumnRow(*line);
    EXPECT_EQ(row.at("Bases"), "NSW");
    EXPECT_EQ(row.at("Remarks"), "Ri Pa Ph");
    EXPECT_EQ(row.at("Zone"), "A");
    EXPECT_EQ(row.at("PBG"), "703");
    EXPECT_EQ(row.at("Allegiance"), "Im");
    EXPECT_EQ(row.at("Stars"), "G2 V M0 V D");
}

TEST(SecSystemLine, BeltMainWorldCountsInThePBG) {
    HexData hex = reginaLike();
    // A main world of size 0 is itself a belt and is added to the one recorded for the system, so
    // 7, 1 + 1 and 3 give "723".
    mainWorldOf(hex).uwp.size = 0;
    hex.starSystem.planetoidBelts = 1;
    const auto line = secSystemLine(hex);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->substr(51, 3), "723");
}

TEST(SecExportText, SortsByColumnThenRowAndSkipsSystemsWithoutMainWorld) {
    // The sort looks at column and row within the sector and ignores the sector: First lies in
    // sector 5,5 but leads with hex 0109, ahead of 0201 and 0203. Third and Twin share 0203, so
    // they stay in the order they were passed in.
    HexData a = hexWithMainWorld("Second", {0, 0, 2, 1});
    HexData b = hexWithMainWorld("First", {5, 5, 1, 9});
    HexData c = hexWithMainWorld("Third", {0, 0, 2, 3});
    HexData d = hexWithMainWorld("Twin", {1, 0, 2, 3});
    HexData empty = hexWithMainWorld("Nothing", {0, 0, 1, 1});
    // The world and its star are still there, but without a main world the system gets no line:
    // four header lines and four systems make the 8 lines below.
    mainWorldOf(empty).mainWorld = false;
    const std::string text =
        secExportText({a, c, d, b, empty}, SectorInfo{0, 0, "Spinward Marches", "Spin"}, {});
    const std::vector<std::string_view> lines = splitSectorLines(text);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "# Spinward Marches");
    EXPECT_EQ(lines[1], "# Generated by Orvandel");
    EXPECT_EQ(lines[2], kSecHeaderLine);
    EXPECT_EQ(lines[2].size(), 67u);
    EXPECT_EQ(lines[3], "#");
    EXPECT_TRUE(lines[4].starts_with("First "));
    EXPECT_TRUE(lines[5].starts_with("Second "));
    EXPECT_TRUE(lines[6].starts_with("Third "));
    EXPECT_TRUE(lines[7].starts_with("Twin "));  // equal keys keep their order
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
}

TEST(SecExportText, HeaderWithoutSectorRecord) {
    EXPECT_TRUE(secExportText({}, std::nullopt, {}).starts_with("# Unknown Sector\n"));
    // A record with an empty name is not the same as no record: the name is written as it is, and
    // "Unknown Sector" is not used.
    EXPECT_TRUE(secExportText({}, SectorInfo{3, 4, "", ""}, {}).starts_with("# \n"));
    // The region's anchors lie in sector 7,7, yet without a sector record the block is written for
    // sector 0 0.
    const std::string withRegions = secExportText({}, std::nullopt, {test::sampleRegion("Border", 7, 7)});
    EXPECT_NE(
        withRegions.find("\n#\n" + std::string(kSecRegionBanner) + "\n# [REGION_SECTOR] 0 0\n# [REGION] {"),
        std::string::npos);
}

}  // namespace
}  // namespace orv
