#include "core/model/ExtendedHex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace orv {
namespace {

TEST(ExtendedHex, DigitsSkipIAndO) {
    struct Case {
        std::int64_t value;
        std::string digit;
    };
    // The offset to the character code grows by one at each skipped letter: 17 + 55 is H, 18 + 56
    // is J and 23 + 57 is P. The NUL digit needs an explicit length, because a plain literal would
    // give an empty string.
    const Case cases[] = {
        {0, "0"},  {9, "9"},  {10, "A"}, {17, "H"},  {18, "J"}, {22, "N"},
        {23, "P"}, {33, "Z"}, {34, "["}, {35, "\\"}, {-1, "/"}, {-48, std::string(1, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.digit, eHexDigit(c.value));
    }
}

TEST(ExtendedHex, ValuesWithoutACharacterGiveAQuestionMark) {
    // Past 127 the digit is a multi-byte character; surrogates and beyond U+10FFFF have none.
    EXPECT_EQ("\u00E9", eHexDigit(0xE9 - 57));
    EXPECT_EQ("?", eHexDigit(-49));
    EXPECT_EQ("?", eHexDigit(INT64_MIN));
    EXPECT_EQ("?", eHexDigit(0xD800 - 57));
    EXPECT_EQ("?", eHexDigit(0x110000 - 57));
    // Adding 57 to this value would overflow, so the range has to be checked before the sum.
    EXPECT_EQ("?", eHexDigit(INT64_MAX));
    EXPECT_EQ("\U0010FFFF", eHexDigit(0x10FFFF - 57));
}

TEST(ExtendedHex, ValueIsTheInverseOfDigitUpTo33) {
    for (std::int64_t v = 0; v <= 33; ++v) {
        SCOPED_TRACE(v);
        std::string digit = eHexDigit(v);
        ASSERT_EQ(1u, digit.size());
        EXPECT_EQ(v, eHexValue(digit[0]));
    }
    EXPECT_EQ(17, eHexValue('I'));
    EXPECT_EQ(22, eHexValue('O'));
    EXPECT_EQ(0, eHexValue('a'));
    // 34 is written as [ but does not read back, which is why the round trip above stops at 33.
    EXPECT_EQ(0, eHexValue('['));
}

}  // namespace
}  // namespace orv
