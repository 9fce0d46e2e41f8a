/*
 * Pins down how sector text becomes rows of named fields. The text is split into lines, the first
 * line that is neither empty nor a comment tells tab-delimited text from columns, and parseSECRows
 * returns the rows for that layout. Tab-delimited rows take their names from the header, while
 * column rows are found by the hex's place in the line or, if no hex stands there, by the content
 * of the words. Most tests run tables of cases, and SCOPED_TRACE names the case that failed.
 */
#include "SectorFixtures.h"
#include "core/sectors/ColumnLayout.h"
#include "core/sectors/ColumnRows.h"
#include "core/sectors/SecRows.h"
#include "core/sectors/SectorText.h"
#include "core/sectors/TabDelimitedRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using namespace TravellerMapImporter;

TEST(SectorLines, SplitAtEveryNewlineCharacter) {
    // The literal is cut after \x0b and \x0c because a hex escape takes as many hex digits as
    // follow, and the next letters, e and f, are hex digits.
    const std::string text =
        "a\r\nb\rc\nd\x0b"
        "e\x0c"
        "f\u0085g\u2028h\u2029i\n\n\r\n  \nj";
    // Empty lines vanish, so the run of breaks after "i" adds nothing, but the line of two blanks
    // is kept: only lines without characters are dropped.
    const std::vector<std::string_view> expected{"a", "b", "c", "d", "e", "f", "g", "h", "i", "  ", "j"};
    EXPECT_EQ(splitSectorLines(text), expected);
    EXPECT_TRUE(splitSectorLines("\n\r\n\u2028").empty());
    // A CR LF pair is one break, an LF CR pair two: no empty line either way.
    EXPECT_EQ(splitSectorLines("x\n\ry"), (std::vector<std::string_view>{"x", "y"}));
}

TEST(SectorLines, BlankSeparatedPieces) {
    // Only the blank separates, so "Ni\tHi" stays one piece. Leading, trailing and doubled blanks
    // give no empty pieces.
    EXPECT_EQ(splitAtBlanks("  Ag  Ni\tHi "), (std::vector<std::string_view>{"Ag", "Ni\tHi"}));
    // A blank followed by a combining mark is one character and does not separate.
    EXPECT_EQ(splitAtBlanks("a \u0301b c"), (std::vector<std::string_view>{"a \u0301b", "c"}));
}

TEST(SecRowsChooser, FirstSystemLineDecides) {
    // A TAB counts only together with "Hex" or "hex" in the same line. Without a TAB, a line of
    // labels beginning with the hex gives otherColumns, but "Hexes" is not such a label. Text that
    // offers no line to decide by is treated as columns.
    const struct {
        const char* name;
        std::string text;
        SectorTextLayout layout;
    } cases[] = {
        {"tab header", "# comment\n\nSector\tSS\tHex\tName\nSpin\tA\t0101\tAlpha\n",
         SectorTextLayout::tabDelimited},
        {"column file with TAB and hex", "Old hex\tbase 0101 A788899-C  Ri 703 Im G2 V\n",
         SectorTextLayout::tabDelimited},
        {"TAB without hex", "Name\tUWP\n", SectorTextLayout::columns},
        {"column labels that begin with the hex", "Hex Name UWP\n", SectorTextLayout::otherColumns},
        {"hex and UWP among other words", "Hexes of the UWP kind\n", SectorTextLayout::columns},
        {"column file", "# Name Hex\nRegina 1910 A788899-C K Ri 703 Im G2 V\n", SectorTextLayout::columns},
        {"comments only", "# Hex\tName\n", SectorTextLayout::columns},
        {"empty", "", SectorTextLayout::columns},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sectorTextLayout(c.text), c.layout);
    }
    // The same call must reach both parsers: tab-delimited text gives the header's names as keys,
    // and the column line below gives the fixed field names.
    EXPECT_EQ(parseSECRows("Sector\tSS\tHex\tName\nSpin\tA\t0101\tAlpha\n"),
              (SectorRows{{{"Sector", "Spin"}, {"SS", "A"}, {"Hex", "0101"}, {"Name", "Alpha"}}}));
    EXPECT_EQ(parseSECRows("Regina 1910 A788899-C K Ri 703 Im G2 V\n").at(0).at("Hex"), "1910");
}

TEST(TabDelimitedRows, HeaderNamesMapTheFieldsOfEachLine) {
    const std::string text =
        "# Generated\n"
        "Hex\tName\tUWP\tHex\n"
        "# a comment between rows\n"
        "0101\t Alpha \tA788899-C\t0202\textra\tmore\n"
        "0303\n"
        "\t\t\n";
    // Three rows, because the comment between them is skipped while the line of two TABs still
    // counts as a row.
    const SectorRows rows = parseTabDelimitedRows(text);
    ASSERT_EQ(rows.size(), 3u);
    // The repeated name takes the later column; fields beyond the header are dropped; nothing is trimmed.
    EXPECT_EQ(rows[0], (SectorRow{{"Hex", "0202"}, {"Name", " Alpha "}, {"UWP", "A788899-C"}}));
    // A short line leaves the missing names out of the row altogether, so a reader of these rows
    // cannot count on a key being there.
    EXPECT_EQ(rows[1], (SectorRow{{"Hex", "0303"}}));
    // Two TABs make three empty fields. The fourth column, the second "Hex", has no field here and
    // so does not replace the first.
    EXPECT_EQ(rows[2], (SectorRow{{"Hex", ""}, {"Name", ""}, {"UWP", ""}}));
    EXPECT_TRUE(parseTabDelimitedRows("Hex\tName\n").empty());
    EXPECT_TRUE(parseTabDelimitedRows("").empty());
}

TEST(TabDelimitedRows, AnswerWrappedInAJsonString) {
    // The doubled backslashes put the escapes themselves into the text, so there is no real TAB
    // until the JSON string is decoded. The blanks and line breaks around the quotes must not
    // prevent that.
    const std::string wrapped = "  \n\"Hex\\tName\\n0101\\tAlpha \\u00e9\\r\\n0102\\tBeta\"\n";
    EXPECT_EQ(parseTabDelimitedRows(wrapped),
              (SectorRows{{{"Hex", "0101"}, {"Name", "Alpha \u00e9"}}, {{"Hex", "0102"}, {"Name", "Beta"}}}));
    // Not a JSON string after all: read as it came, the quote included.
    EXPECT_EQ(parseTabDelimitedRows("\"Hex\tName\n0101\tAlpha\n"),
              (SectorRows{{{"\"Hex", "0101"}, {"Name", "Alpha"}}}));
    // The quoted part is closed but more text follows, so the whole is not a JSON string and the
    // line serves as a header with a single name.
    EXPECT_EQ(parseTabDelimitedRows("\"Hex\" trailing\n0101\n"),
              (SectorRows{{{"\"Hex\" trailing", "0101"}}}));
}

// Fills in all nine fields, since a column row holds an empty string for a field it did not find,
// unlike a tab-delimited row, which lacks the key.
SectorRow columnRow(const char* name, const char* hex, const char* uwp, const char* bases,
                    const char* remarks, const char* zone, const char* pbg, const char* allegiance,
                    const char* stars) {
    return {{"Name", name},       {"Hex", hex},   {"UWP", uwp}, {"Bases", bases},
            {"Remarks", remarks}, {"Zone", zone}, {"PBG", pbg}, {"Allegiance", allegiance},
            {"Stars", stars}};
}

TEST(ColumnRows, ReadsFieldsByContent) {
    const struct {
        const char* name;
        const char* line;
        SectorRow row;  // empty: the line is skipped
    } cases[] = {
        {"written line", "Regina        1910 A788899-C  K Ri Pa Ph        A  703 Im G2 V M0 V D",
         columnRow("Regina", "1910", "A788899-C", "K", "Ri Pa Ph", "A", "703", "Im", "G2 V M0 V D")},
        {"classic line", "ADRABLAR      0505 A867954-B  A Ag Hi In Cp        202 Na G3IV",
         columnRow("ADRABLAR", "0505", "A867954-B", "A", "Ag Hi In Cp", "", "202", "Na", "G3IV")},
        {"no name, no bases, tabs trimmed", "\t   0102 X8A3000-0    Ba Fl Ni           313 Na G4V",
         columnRow("", "0102", "X8A3000-0", "", "Ba Fl Ni", "", "313", "Na", "G4V")},
        {"name ending in four digits takes them as hex", "Outpost 1234 A788899-C Ri 703 Im",
         columnRow("Outpost", "1234", "A788899-C", "", "Ri", "", "703", "Im", "")},
        {"unless a system follows a later hex", "Outpost 1234 0101 A788899-C Ri 703 Im",
         columnRow("Outpost 1234", "0101", "A788899-C", "", "Ri", "", "703", "Im", "")},
        {"five digits are no hex", "Big 12345 9999 A788899-C Ri 703",
         columnRow("Big 12345", "9999", "A788899-C", "", "Ri", "", "703", "", "")},
        {"lone zone letter reads as bases", "Quiet 0101 A788899-C A 703 Im",
         columnRow("Quiet", "0101", "A788899-C", "A", "", "", "703", "Im", "")},
        {"several base letters", "Base 0101 A788899-C NS Ri R 703 Im G2 V",
         columnRow("Base", "0101", "A788899-C", "NS", "Ri", "R", "703", "Im", "G2 V")},
        {"PBG with a letter digit", "Giant 0101 A788899-C Ri A1B Im",
         columnRow("Giant", "0101", "A788899-C", "", "Ri", "", "A1B", "Im", "")},
        {"PBG with unknown digits", "Dark 0101 ??????\?-? ?1X Im",
         columnRow("Dark", "0101", "??????\?-?", "", "", "", "?1X", "Im", "")},
        {"PBG of lower-case letters is none", "Giant 0101 A788899-C Ri a1b Im", {}},
        {"only name, hex and UWP", "Lonely 0101 A788899-C", {}},
        {"UWP too short", "Short 0101 A7888 Ri 703", {}},
        {"UWP with a non-ASCII character", "Odd 0101 A78\u00e9899-C Ri 703 Im", {}},
        {"no hex", "Nowhere A788899-C Ri 703 Im", {}},
        {"nothing after the hex", "Blank 0101   ", {}},
        {"comment", "# Regina 1910 A788899-C K Ri 703 Im", {}},
        {"dollar line", "$ Regina 1910 A788899-C K Ri 703 Im", {}},
        {"fewer than four characters", "123", {}},
        {"legend line", "01 Zh = Zhodani", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A skipped line must give a row without keys, which is not the same as a row of nine
        // empty strings.
        EXPECT_EQ(parseColumnRow(c.line), c.row);
    }
}

// A line laid out at the layout's places: the hex's place wins over digits in the name, and blank
// allegiance columns leave the stars alone.
TEST(ColumnRows, AtTheHexPlace) {
    // Builds a line with each field at a column counted from 0: the hex at 14, the UWP at 19, the
    // allegiance at 55 and the stars at 58.
    const auto line = [](std::string name, std::string hex, std::string allegiance, std::string stars) {
        return test::atColumns({{0, std::move(name)},
                                {14, std::move(hex)},
                                {19, "C555555-7"},
                                {32, "Ag"},
                                {51, "212"},
                                {55, std::move(allegiance)},
                                {58, std::move(stars)}});
    };
    const struct {
        const char* name;
        std::string line;
        SectorRow row;
    } cases[] = {
        {"name with digits", line("DM19 2426", "0305", "Na", "M2 V"),
         columnRow("DM19 2426", "0305", "C555555-7", "", "Ag", "", "212", "Na", "M2 V")},
        {"named after its hex", line("0101", "0101", "Na", ""),
         columnRow("0101", "0101", "C555555-7", "", "Ag", "", "212", "Na", "")},
        {"blank allegiance columns", line("Quiet", "0105", "", "G2 V M1 V"),
         columnRow("Quiet", "0105", "C555555-7", "", "Ag", "", "212", "", "G2 V M1 V")},
        {"nothing at the place: the content decides", "Quiet 0105 C555555-7 Ag 212    G2 V",
         columnRow("Quiet", "0105", "C555555-7", "", "Ag", "", "212", "G2", "V")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the third case columns 55 to 57 are blank, so the allegiance stays empty and the
        // stars keep "G2 V M1 V". In the last case no hex stands at column 14, so words are taken
        // in order and "G2" becomes the allegiance.
        EXPECT_EQ(parseColumnRow(c.line), c.row);
    }
    // A rule line that puts the hex elsewhere moves the place: read by content alone, "1234"
    // would be the hex and "Outpost" the UWP.
    const std::string wide =
        "#-------------------- ---- --------- -\n"
        "Gate 1234 Outpost     0101 A788899-C N Ri 703 Im\n";
    // The rule line has "#", 20 dashes and a blank before its second run, so the hex belongs at
    // column 22, which is where "0101" begins.
    const SectorRow gate = parseColumnRows(wide).at(0);
    EXPECT_EQ(gate.at("Name"), "Gate 1234 Outpost");
    EXPECT_EQ(gate.at("Hex"), "0101");
}

TEST(ColumnLayout, TheRuleLineOrTheLabelsTellIt) {
    // The flag in a layout is false when the lines begin with the hex or no nine-wide run follows
    // it, and the place then stays at 14. The place is the start of the rule's second run: "#", 10
    // dashes and 3 blanks give 14. Fewer than three runs do not make a rule.
    const struct {
        const char* name;
        const char* text;
        ColumnLayout layout;
    } cases[] = {
        {"classic rule", "#----------   ---- ---------  - --------------- -  --- -- --- ---\n", {true, 14}},
        {"rule with a wider name", "#-------------------- ---- --------- -\n", {true, 22}},
        {"rule that begins with the hex", "---- -------------------- --------- ----\n", {false, 14}},
        {"commented rule that begins with the hex",
         "#---- -------------------- --------- ---\n",
         {false, 14}},
        {"no nine-wide UWP after the hex", "#---------- ---- ------ -\n", {false, 14}},
        {"a ruler is no rule", "#--------1---------2---------3\n", {true, 14}},
        {"two runs are no rule", "#---------- ----\n", {true, 14}},
        {"labels that begin with the hex", "Hex  Name   UWP\n0101 Alpha  A788899-C\n", {false, 14}},
        {"commented labels tell nothing", "# Hex Name UWP\n", {true, 14}},
        {"a system named like labels", "Hex UWP       0101 A788899-C    Ri 703 Im\n", {true, 14}},
        {"no header", "Regina 1910 A788899-C K Ri 703 Im\n", {true, 14}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(columnLayout(c.text), c.layout);
    }
    // A layout whose flag is false yields no rows at all, even though this line holds a hex, a UWP
    // and a PBG.
    EXPECT_TRUE(parseSECRows("Hex  Name   UWP\n0101 Alpha  A788899-C Ri 703 Im\n").empty());
}

TEST(ColumnRows, NumericCharactersAndColumnsAreUnicode) {
    // Arabic-Indic digits are numeric characters: they make a hex (which the world rows then refuse).
    const SectorRow arabic =
        parseColumnRow("Far \u0660\u0661\u0660\u0662 A788899-C Ri \u0667\u0660\u0663 Im");
    // The digits are kept as written and not turned into ASCII.
    EXPECT_EQ(arabic.at("Hex"), "\u0660\u0661\u0660\u0662");
    EXPECT_EQ(arabic.at("PBG"), "\u0667\u0660\u0663");
    // A name of accented and flag characters keeps the fields after it.
    const SectorRow named = parseColumnRow("\U0001F1E9\U0001F1EA Cafe\u0301 1910 A788899-C K Ri 703 Im G2 V");
    // The flag is two code points and the accented letter a base plus a combining mark; both must
    // come through whole.
    EXPECT_EQ(named.at("Name"), "\U0001F1E9\U0001F1EA Cafe\u0301");
    EXPECT_EQ(named.at("Stars"), "G2 V");
    // The first break is CR LF and the last a plain LF, and the "$" line between the two systems
    // gives no row.
    EXPECT_EQ(
        parseColumnRows("Regina 1910 A788899-C K Ri 703 Im\r\n$ skip\r\nJewell 1106 A886949-C Hi 603 Im\n")
            .size(),
        2u);
}

}  // namespace
}  // namespace orv
