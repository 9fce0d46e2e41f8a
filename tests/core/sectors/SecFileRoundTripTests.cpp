// Sector files in the layouts they are published in, each through the "SEC Files" screen's path:
// imported into a new universe, exported, and imported again, every carried field compared world
// by world and both result lines checked.
#include "SecFilesSessionFixture.h"
#include "SectorRoundTrip.h"
#include "core/factions/Faction.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv {
namespace {

// The legend and column header of a classic SEC file; the rule line shows the SEC layout.
const std::string kClassicHead =
    "Fixture Sector Data\n"
    "\n"
    "Bases:\n"
    "N = Naval\n"
    "S = Scout\n"
    "\n"
    "Allegiance:\n"
    "01 Na = Non-Aligned\n"
    "02 Va = Vargr\n"
    "\n"
    "@SUB-SECTOR A: Fixture SECTOR: Fixture\n"
    "#\n"
    "#--------1---------2---------3---------4---------5---------6-----\n"
    "#PlanetName   Loc. UPP Code   B   Notes         Z  PBG Al LRX *\n"
    "#----------   ---- ---------  - --------------- -  --- -- --- ---\n";

// Seventeen tab-separated columns; tabLine must fill them in this order, empty ones included, or
// the later values land under the wrong heading.
const std::string kTabHead =
    "Sector\tSS\tHex\tName\tUWP\tBases\tRemarks\tZone\tPBG\tAllegiance\tStars\t{Ix}\t(Ex)\t[Cx]"
    "\tNobility\tW\tRU\n";

// A classic system line: name 0, hex 14, UWP 19, bases 30, remarks 32, zone 48, PBG 51,
// allegiance 55, stars 58; empty fields stay blank.
std::string classicLine(std::initializer_list<std::pair<std::size_t, std::string>> fields) {
    // Fields must come in ascending column order, because the line only ever grows to the right.
    std::string line;
    for (const auto& [column, text] : fields) {
        // An empty field adds nothing, not even padding. The next field that has text pads over
        // the gap, and a line whose last fields are empty simply ends early.
        if (text.empty())
            continue;
        // Pads up to the field's column: after the name "Dark" (4 characters), 10 blanks bring the
        // hex to column 14. A text that runs past the next column gets no padding and pushes what
        // follows to the right.
        if (line.size() < column)
            line.append(column - line.size(), ' ');
        line += text;
    }
    return line + "\n";
}

// The zone is not a parameter, so column 48 stays blank in each line built here.
std::string classic(const char* name, const char* hex, const char* uwp, const char* bases,
                    const char* remarks, const char* pbg, const char* allegiance, const char* stars) {
    return classicLine({{0, name},
                        {14, hex},
                        {19, uwp},
                        {30, bases},
                        {32, remarks},
                        {51, pbg},
                        {55, allegiance},
                        {58, stars}});
}

// Bases, zone and nobility are left empty, and the remark is "Ni" for each row. The allegiance and
// stars go in unchanged, so a test can pass a blank or "--" to see how the reader takes it.
std::string tabLine(const char* hex, const char* name, const char* uwp, const char* pbg,
                    const char* allegiance, const char* stars) {
    return std::string("Fixt\tA\t") + hex + "\t" + name + "\t" + uwp + "\t\tNi\t\t" + pbg + "\t" +
           allegiance + "\t" + stars + "\t{ 0 }\t(100+1)\t[1111]\t\t5\t0\n";
}

// Runs a file through import, export and a second import with one session and one manager, keeping
// a snapshot after each import. The snapshots hold copies of the hexes, so the first reading can
// still be compared once the second import has made another universe current.
struct RoundTripFixture : SessionFixture {
    struct Imported {
        std::optional<std::string> result;  // the green line, or the red one after "error: "
        std::vector<HexData> hexes;
        // Runs parallel to hexes: entry i belongs to hexes[i], and is empty when no faction was
        // found.
        std::vector<std::string> allegiances;  // the short name of each main world's faction
        // The list points into hexes, so it must not outlive this object or be used after hexes
        // changes.
        std::vector<test::CarriedWorld> carried() const {
            std::vector<test::CarriedWorld> list;
            for (std::size_t i = 0; i < hexes.size(); ++i)
                list.push_back({&hexes[i], allegiances[i]});
            return list;
        }
    };

    Imported importIntoNewUniverse(const std::filesystem::path& file, const std::string& name) {
        session->setDestination(ImportDestination::newUniverse);
        session->setSectorName(name);
        session->importFile(file);
        Imported out;
        // The error is looked at first, so a refused import shows up in result as text starting
        // with "error: " and fails a comparison with the expected line.
        if (session->importError())
            out.result = "error: " + *session->importError();
        else
            out.result = session->importResult();
        const auto universe = manager->current();
        out.hexes.assign(universe->data().begin(), universe->data().end());
        for (const HexData& hex : out.hexes) {
            const auto world = hex.starSystem.mainWorld();
            // A hex without a main world, a world without factions and an id the universe does not
            // know all end as a null faction, and so as an empty short name. Only the first
            // faction of a world counts.
            const Faction* faction =
                world && !world->factionIDs.empty() ? universe->find<Faction>(world->factionIDs[0]) : nullptr;
            out.allegiances.push_back(faction ? faction->short_ : std::string());
        }
        return out;
    }

    // Imported as "First", exported, imported again as "Back": both readings, fields compared.
    std::pair<Imported, Imported> roundTrip(const std::string& fileName, const std::string& text) {
        Imported first = importIntoNewUniverse(writeFile(fileName, text), "First");
        // The ending .sec is added to the full name, so "Blank.tab" is exported as "Exported
        // Blank.tab.sec" and the input file is not overwritten.
        const std::filesystem::path exported = documents.path() / ("Exported " + fileName + ".sec");
        // The scripted answer must be in place before exportSEC asks for a path. The export must
        // also come before the second import, while "First" is still the current universe.
        dialogs.choosePath(exported);
        session->exportSEC();
        Imported back = importIntoNewUniverse(exported, "Back");
        // Must run before the return below moves both readings away.
        test::expectCarriedFieldsKept(first.carried(), back.carried());
        return {std::move(first), std::move(back)};
    }
};

// Takes the first world of the first star. Each at() throws when a level is missing, so a badly
// read line fails the test instead of reading past the end. The reference lives only as long as
// the vector passed in.
const WorldData& mainWorldAt(const std::vector<HexData>& hexes, std::size_t i) {
    return hexes.at(i).starSystem.stars.at(0).worlds.at(0);
}

TEST_F(RoundTripFixture, AllegianceCodesWhoseNamesHoldParenthesesComeBack) {
    const std::string text = kTabHead + tabLine("0101", "Ulfang", "B555555-8", "203", "Va", "M2 V") +
                             tabLine("0102", "Kirrgh", "C666666-7", "102", "Kk", "F5 V") +
                             tabLine("0103", "Rim", "A788899-C", "703", "ImDd", "G2 V") +
                             tabLine("0104", "Drift", "E000000-0", "010", "NaHu", "K1 V");
    const auto [first, back] = roundTrip("Allegiances.tab", text);
    EXPECT_EQ(first.result, "Created universe \"First\" with 4 worlds.");
    EXPECT_EQ(back.result, "Created universe \"Back\" with 4 worlds.");
    EXPECT_EQ(first.allegiances, (std::vector<std::string>{"Va", "Kk", "ImDd", "NaHu"}));
    // The exported file brings back two letters of each code: "ImDd" returns as "Im" and "NaHu" as
    // "Na", while "Va" and "Kk" are unchanged. The tab file before it kept all four letters.
    EXPECT_EQ(back.allegiances, (std::vector<std::string>{"Va", "Kk", "Im", "Na"}));
}

TEST_F(RoundTripFixture, WhiteDwarfCompanionsKeepTheirType) {
    const std::string text = kClassicHead +
                             classic("Twofold", "0101", "A788899-C", "N", "Ri", "703", "Na", "G2 V M5 D") +
                             classic("Lonely", "0102", "B646930-D", "", "Lo", "100", "Na", "G2 V D") +
                             classic("Crowd", "0103", "C555555-7", "S", "Ag", "212", "Va", "K3 V M5 D D");
    const auto [first, back] = roundTrip("Dwarfs.sec", text);
    EXPECT_EQ(first.result, "Created universe \"First\" with 3 worlds.");
    EXPECT_EQ(test::carriedStars(first.hexes.at(0).starSystem), "G2 V;M5 D;");
    // A "D" directly after a spectral type belongs to it, so "M5 D" is one star. The second "D"
    // stands alone and still becomes a star of its own, given the type K0.
    EXPECT_EQ(test::carriedStars(first.hexes.at(2).starSystem), "K3 V;M5 D;K0 D;");
    EXPECT_EQ(test::carriedStars(back.hexes.at(0).starSystem), "G2 V;M5 D;");
}

TEST_F(RoundTripFixture, LinesWithUnknownValuesBecomeWorldsThatSaySo) {
    // The escaped question mark before the hyphen keeps the two question marks and the hyphen from
    // forming a trigraph, which older C++ standards replace with a tilde. The UWP text is still
    // nine characters long.
    const std::string text = kClassicHead +
                             classic("Dark", "0101", "??????\?-?", "", "", "?15", "Na", "G2 V") +
                             classic("Unseen", "0102", "XXXXXXX-X", "", "", "XXX", "Na", "") +
                             classic("Giant", "0103", "A867954-B", "", "Hi In", "00A", "Na", "G3 V") +
                             classic("Faint", "0104", "E?????\?-?", "", "", "10?", "Va", "M1 V");
    const auto [first, back] = roundTrip("Unknown.sec", text);
    // "Dark", "Unseen" and "Faint" make the three. "Giant" is not counted, since the A in its PBG
    // is a digit. The same count after the export shows that unknown values are not written out as
    // zeros.
    EXPECT_EQ(first.result, "Created universe \"First\" with 4 worlds; 3 with unknown values.");
    EXPECT_EQ(back.result, "Created universe \"Back\" with 4 worlds; 3 with unknown values.");
    ASSERT_EQ(first.hexes.size(), 4u);

    const WorldData& dark = mainWorldAt(first.hexes, 0);
    // When the whole UWP is unknown it is named once instead of digit by digit, and of the PBG
    // "?15" only the first digit is reported.
    EXPECT_EQ(dark.notes, "Unknown values: UWP, population multiplier");
    EXPECT_EQ(dark.type, WorldType::planet);  // a size nobody knows is no belt
    EXPECT_TRUE(dark.tradeClasses.empty());   // nor does it make the world "Asteroid" or "Vacuum"
    // The known digits of "?15" are still used: 1 belt and 5 gas giants.
    EXPECT_EQ(first.hexes[0].starSystem.planetoidBelts, 1);
    EXPECT_EQ(first.hexes[0].starSystem.gasGiant, 5);
    EXPECT_EQ(mainWorldAt(first.hexes, 1).notes, "Unknown values: UWP, PBG");
    EXPECT_EQ(mainWorldAt(first.hexes, 1).uwp.size, 0);  // not "X" read as 31
    EXPECT_EQ(first.hexes[2].starSystem.gasGiant, 10);   // a letter digit is a known value
    EXPECT_EQ(mainWorldAt(first.hexes, 2).notes, "");
    EXPECT_EQ(mainWorldAt(first.hexes, 3).uwp.starport, Starport::typeE);
    // The starport E is known, so the other seven UWP values are named one by one. In the PBG
    // "10?" only the gas giants are missing.
    EXPECT_EQ(
        mainWorldAt(first.hexes, 3).notes,
        "Unknown values: size, atmosphere, hydrographics, population, government, law level, tech level, "
        "gas giants");
}

// Each name holds four digits in a row that could pass for a hex, and "2426" even differs from the
// world's real hex, 0305. The world must be placed by the hex column, and the name must come back
// whole.
TEST_F(RoundTripFixture, NamesHoldingFourDigitsKeepTheirWorlds) {
    const std::string text = kClassicHead +
                             classic("DM19 2426", "0305", "C555555-7", "", "Ag", "212", "Na", "M2 V") +
                             classic("Base 1903", "1903", "B646930-D", "S", "Lo", "100", "Na", "G2 V") +
                             classic("0101", "0101", "A788899-C", "", "Ri", "703", "Na", "F5 V");
    const auto [first, back] = roundTrip("Numbered.sec", text);
    EXPECT_EQ(first.result, "Created universe \"First\" with 3 worlds.");
    ASSERT_EQ(back.hexes.size(), 3u);
    std::vector<std::string> names;
    for (const HexData& hex : back.hexes)
        names.push_back(hex.coordinates.hexCode() + " " + hex.starSystem.name);
    // The file lists 0305, 1903 and 0101, but the worlds come back in hex order. The first entry
    // is hex 0101 with a world named "0101".
    EXPECT_EQ(names, (std::vector<std::string>{"0101 0101", "0305 DM19 2426", "1903 Base 1903"}));
}

TEST_F(RoundTripFixture, TextInWindows1252IsRead) {
    // The literal is split after the \xe9 escape because a hex escape takes in every hex digit
    // that follows, and the next letter, e, is one. The bytes \xe9, \x96 and \x92 are an accented
    // e, a dash and a curly apostrophe in Windows-1252, but they are not valid UTF-8 here.
    const std::string text =
        "# Compiled by Ren\xe9"
        "e \x96 a comment typed on Windows\n" +
        kClassicHead + classic("Shatir\x92Le", "0701", "C100555-A", "", "Lo Ni", "610", "Na", "M3 V") +
        classic("Caf\xe9", "0702", "B646930-D", "", "", "100", "Na", "G2 V");
    const auto [first, back] = roundTrip("Windows.sec", text);
    EXPECT_EQ(
        first.result,
        "Created universe \"First\" with 2 worlds. Read as Windows-1252 text, since the file isn't UTF-8.");
    // The note about Windows-1252 is gone, so the exported file was read as UTF-8.
    EXPECT_EQ(back.result, "Created universe \"Back\" with 2 worlds.");
    ASSERT_EQ(back.hexes.size(), 2u);
    // Byte 0x92 has become U+2019. Taken over as a code point without conversion, it would be a
    // control character.
    EXPECT_EQ(back.hexes[0].starSystem.name, "Shatir\u2019Le");
    EXPECT_EQ(back.hexes[1].starSystem.name, "Caf\u00e9");
}

// An allegiance that is empty, made of blanks or "--" must still take up its place in the exported
// line. Otherwise the star text would move into the allegiance columns and its first letters would
// be read as a code.
TEST_F(RoundTripFixture, ABlankAllegianceKeepsItsColumn) {
    const std::string tab = kTabHead + tabLine("0101", "Empty", "B555555-8", "203", "", "M2 V K1 V") +
                            tabLine("0102", "Spaces", "C666666-7", "102", "  ", "F5 V M0 V") +
                            tabLine("0103", "Dashes", "A788899-C", "703", "--", "G2 V");
    const auto [first, back] = roundTrip("Blank.tab", tab);
    EXPECT_EQ(back.result, "Created universe \"Back\" with 3 worlds.");
    EXPECT_EQ(back.allegiances, (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(manager->current()->factions().empty());  // no faction named "--"

    // A classic file that leaves the allegiance columns blank: the stars are still stars.
    const std::string columns =
        kClassicHead + classic("Quiet", "0105", "C555555-7", "", "Ag", "303", "", "G2 V M1 V");
    const auto [classicFirst, classicBack] = roundTrip("Blank.sec", columns);
    ASSERT_EQ(classicFirst.hexes.size(), 1u);
    EXPECT_EQ(classicFirst.allegiances, std::vector<std::string>{""});
    EXPECT_EQ(test::carriedStars(classicFirst.hexes[0].starSystem), "G2 V;M1 V;");
}

// "+1-1" and "-9-9" are four characters long like a real hex, and a number parser that accepts
// signs would read them as pairs of numbers. "9999" is all digits but out of range, and "3240" is
// the last hex still accepted.
TEST_F(RoundTripFixture, HexesOutsideTheSectorAreRefusedByLine) {
    const std::string text = "# Signed hexes\n" + kTabHead +                                  // lines 1 and 2
                             tabLine("0101", "Inside", "A788899-C", "703", "Im", "G2 V") +    // 3
                             tabLine("+1-1", "Signed", "B788899-C", "703", "Im", "G2 V") +    // 4
                             tabLine("-9-9", "Negative", "B788899-C", "703", "Im", "G2 V") +  // 5
                             "\n" +                                                           // 6
                             tabLine("9999", "Far", "B788899-C", "703", "Im", "G2 V") +       // 7
                             tabLine("3240", "Corner", "C788899-C", "703", "Im", "G2 V");     // 8
    const auto [first, back] = roundTrip("Signed.tab", text);
    EXPECT_EQ(first.result,
              "Created universe \"First\" with 2 worlds. Lines 4, 5 and 7 refused: their hexes "
              "are outside 0101\u20133240.");
    EXPECT_EQ(back.result, "Created universe \"Back\" with 2 worlds.");
}

TEST_F(RoundTripFixture, AnotherColumnLayoutIsRefused) {
    const std::string header =
        "Hex  Name                 UWP       Remarks              {Ix}   (Ex)    [Cx]   N  B  Z PBG W  A    "
        "Stellar\n"
        "---- -------------------- --------- -------------------- ------ ------- ------ -- -- - --- -- ---- "
        "-------\n";
    const std::string rows =
        "0101 Zeycude              C430698-9 De Na Ni Po          { -1 } (C53-1) [6559] -  -  - 613 8  ZhCo "
        "K9 V\n"
        "0102 Reno                 C4207B9-A He Na Po             { 1 }  (C6A+2) [9A7A] -  -  - 603 11 ZhCo "
        "G0 V\n";
    // Counted before the loop so that each refusal can be shown to have created no universe.
    const std::size_t universes = manager->headers().size();
    // The second text has the same table with both header lines commented out: the header is cut
    // after its first newline and a "#" is put before each half. The layout must be recognised
    // either way.
    for (const std::string& text :
         {header + rows, "# Generated\n#" + header.substr(0, header.find('\n') + 1) + "#" +
                             header.substr(header.find('\n') + 1) + rows}) {
        session->setDestination(ImportDestination::newUniverse);
        session->importFile(writeFile("Survey.sec", text));
        EXPECT_EQ(session->importError(), std::string(SecFilesSession::kOtherLayoutText));
        EXPECT_FALSE(session->importResult());
        EXPECT_EQ(manager->headers().size(), universes);
        // The current universe is still the empty one from SetUp, so no row was imported before
        // the refusal.
        EXPECT_TRUE(manager->current()->data().empty());
    }
}

}  // namespace
}  // namespace orv
