/*
 * Checks both sides of keeping a file name inside its folder: building one plain name from an
 * arbitrary stem, and judging whether a given name is plain. Each test walks a table whose rows
 * stand alone, so their order does not matter. Sizes are counted in bytes, not characters, and 255
 * is the most a name may take.
 */
#include "core/util/FileNames.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

TEST(PlainFileName, MakesOnePlainNameThatFits) {
    const std::string e = "\u00e9";         // two bytes
    const std::string flag = "\U0001F1E9";  // four bytes
    const struct {
        const char* name;
        // A std::string, because a C string would end at the NUL that one row holds.
        std::string stem;
        std::string expected;
    } cases[] = {
        {"plain", "Spinward Marches", "Spinward Marches.sec"},
        {"slashes and NUL", std::string("a/b\0c", 5), "a-b-c.sec"},
        {"leading dots", "..hidden", "hidden.sec"},
        {"only dots", "...", "sector.sec"},
        {"empty", "", "sector.sec"},
        {"ASCII at the cut", std::string(300, 'x'), std::string(251, 'x') + ".sec"},
        {"two-byte character across the cut", std::string(250, 'x') + e + "yy",
         std::string(250, 'x') + ".sec"},
        {"two-byte character ending at the cut", std::string(249, 'x') + e + "yy",
         std::string(249, 'x') + e + ".sec"},
        {"four-byte character across the cut", std::string(249, 'x') + flag + "y",
         std::string(249, 'x') + ".sec"},
        {"four-byte character ending at the cut", std::string(247, 'x') + flag + "y",
         std::string(247, 'x') + flag + ".sec"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The four bytes of .sec leave 251 for the stem. A two-byte character after 250 bytes
        // would end at byte 252, so it is dropped whole and the name comes to 254 bytes; keeping
        // half of it would leave broken UTF-8.
        const std::string name = plainFileName(c.stem, ".sec", "sector");
        EXPECT_EQ(name, c.expected);
        EXPECT_LE(name.size(), kMaxFileNameBytes);
    }
}

// A name read from a file is joined to a folder only when it is one plain file name.
TEST(IsPlainFileName, AcceptsOneComponentAndNothingThatCouldLeaveTheFolder) {
    // .hidden and x..y pass, since dots name another folder only when they are the whole
    // component.
    const struct {
        std::string name;
        bool plain;
    } cases[] = {
        {"deck.png", true},
        {"0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9.PNG", true},
        {".hidden", true},
        {"x..y", true},
        {std::string(255, 'x'), true},
        {std::string(256, 'x'), false},
        {"", false},
        {".", false},
        {"..", false},
        {"../../x", false},
        {"/etc/passwd", false},
        {"a/b", false},
        {"a\\b", false},
        {std::string("a\0b", 3), false},
        {".deck.png.0123456789abcdef.tmp", false},  // a temporary file of a write under way
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isPlainFileName(c.name), c.plain);
    }
}

}  // namespace
}  // namespace orv
