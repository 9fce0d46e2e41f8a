/*
 * Fixes how a stardate is displayed, compared and stored as JSON, the last by a round trip and by
 * texts that must be rejected.
 */
#include "core/factions/Stardate.h"

#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using orv::testing::jsonText;
using orv::testing::readJsonText;

TEST(StardateTest, DisplayEqualityAndJson) {
    const Stardate s{1105, 7, 3, 5};
    // The day is padded to three digits, hour and minute to two; the year is left as it is.
    EXPECT_EQ(s.displayString(), "1105.007.03:05");
    EXPECT_EQ((Stardate{1105, 12, 5, 7}).displayString(), "1105.012.05:07");
    EXPECT_EQ((Stardate{-3, 120, 23, 59}).displayString(), "-3.120.23:59");

    EXPECT_EQ(s, (Stardate{1105, 7, 3, 5}));
    EXPECT_NE(s, (Stardate{1105, 7, 3, 6}));

    orv::testing::expectRoundTrip(s, readStardate);
    EXPECT_EQ(jsonText(s), jsonText(Stardate{1105, 7, 3, 5}));
    // All parts are required here, and null does not stand for zero.
    EXPECT_FALSE(readJsonText(R"({"year":1105,"day":7,"hour":3})", readStardate).ok());
    EXPECT_FALSE(readJsonText(R"({"year":1105,"day":7,"hour":3,"minute":null})", readStardate).ok());
}

}  // namespace
}  // namespace orv
