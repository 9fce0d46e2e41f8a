/*
 * Runs two trimming functions over the same inputs, including Unicode spaces and broken UTF-8, to
 * pin down where they differ: at line breaks.
 */
#include "core/universe/TrimWhitespace.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(Trimming, WhitespaceTakesLineBreaksBlanksKeepThemAndBadBytesStay) {
    struct Case {
        const char* in;
        const char* whitespace;  // trimWhitespaceAndNewlines
        const char* blanks;      // trimBlanksAndTabs
    };
    // Trimming blanks stops at a line break on either side, so in the third row U+2028 and U+0085
    // shield the U+3000 and U+00A0 behind them.
    const Case cases[] = {
        {"  Regina\t", "Regina", "Regina"},
        {"\r\n Regina \n", "Regina", "\r\n Regina \n"},
        {"\u2028\u3000x y\u00A0\u0085", "x y", "\u2028\u3000x y\u00A0\u0085"},
        {"\u2003\u2009x\u202F", "x", "x"},
        {" \xC3 ", "\xC3", "\xC3"},  // a cut-off character is text
        {"\xE2\x80 \xFF", "\xE2\x80 \xFF", "\xE2\x80 \xFF"},
        {" \t\n ", "", "\n"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(trimWhitespaceAndNewlines(c.in), c.whitespace);
        EXPECT_EQ(trimBlanksAndTabs(c.in), c.blanks);
    }
}

}  // namespace
}  // namespace orv
