/*
 * Checks that text is shortened by counting UTF-8 characters, not bytes, so that no character is
 * split. displayPrefix gives the kept part and whether something was cut, and displayText gives
 * the same part with an ellipsis added after a cut.
 */
#include "core/util/DisplayText.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

TEST(DisplayPrefix, KeepsWholeCharactersUpToTheLimit) {
    const std::string e = "\u00e9";         // two bytes
    const std::string star = "\u2605";      // three bytes
    const std::string flag = "\U0001F1E9";  // four bytes
    // The limit counts characters: four two-byte characters cut at 3 keep six bytes, and ab plus a
    // star keeps five.
    const struct {
        const char* name;
        std::string text;
        std::size_t limit;
        std::string expected;
        bool cut;
    } cases[] = {
        {"empty", "", 3, "", false},
        {"shorter than the limit", "ab", 3, "ab", false},
        {"exactly the limit", "abc", 3, "abc", false},
        {"ASCII over the limit", "abcd", 3, "abc", true},
        {"two-byte characters", e + e + e + e, 3, e + e + e, true},
        {"three-byte character at the cut", "ab" + star + "c", 3, "ab" + star, true},
        {"four-byte character after the cut", "abc" + flag, 3, "abc", true},
        {"four-byte characters only", flag + flag, 1, flag, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DisplayPrefix prefix = displayPrefix(c.text, c.limit);
        EXPECT_EQ(std::string(prefix.text), c.expected);
        EXPECT_EQ(prefix.cut, c.cut);
        // The ellipsis comes on top of the limit, so abcd cut at 3 shows four characters.
        EXPECT_EQ(displayText(c.text, c.limit), c.expected + (c.cut ? "\u2026" : ""));
    }
}

TEST(DisplayPrefix, AHugeNameIsCutAtTheMeasuredLength) {
    const std::string huge(50'000'000, 'n');
    const DisplayPrefix prefix = displayPrefix(huge);
    // With one byte per character, the byte size of the prefix equals the number of characters
    // kept under the default limit.
    EXPECT_EQ(prefix.text.size(), kMeasuredCharacters);
    EXPECT_TRUE(prefix.cut);
}

}  // namespace
}  // namespace orv
