/*
 * Checks that a whole number is read only if the entire text is an optional sign and ASCII digits
 * of the given base, with no value for anything else or for a result outside int64.
 */
#include "core/util/WholeNumber.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

TEST(WholeNumber, ReadsASignAndDigitsOfTheBaseAndNothingElse) {
    struct Case {
        std::string text;
        int base;
        std::optional<std::int64_t> value;
    };
    // In base 16 the letters must be lower case, so "ff00a0" is read and "FF" is not. The negative
    // range reaches one further than the positive: 8000000000000000 in base 16 is 2^63, which fits
    // only with a minus sign.
    const Case cases[] = {
        {"12", 10, 12},
        {"+7", 10, 7},
        {"-3", 10, -3},
        {"00", 10, 0},
        {"", 10, std::nullopt},
        {"-", 10, std::nullopt},
        {"+-1", 10, std::nullopt},
        {" 1", 10, std::nullopt},
        {"1a", 10, std::nullopt},
        {"\u0661\u0662", 10, std::nullopt},
        {"-9223372036854775808", 10, INT64_MIN},
        {"9223372036854775807", 10, INT64_MAX},
        {"9223372036854775808", 10, std::nullopt},
        {"99999999999999999999", 10, std::nullopt},
        {"ff00a0", 16, 0xff00a0},
        {"-10", 16, -16},
        {"FF", 16, std::nullopt},
        {"fg", 16, std::nullopt},
        {"-8000000000000000", 16, INT64_MIN},
        {"8000000000000000", 16, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " in base " + std::to_string(c.base));
        EXPECT_EQ(parseWholeNumber(c.text, c.base), c.value);
    }
}

}  // namespace
}  // namespace orv
