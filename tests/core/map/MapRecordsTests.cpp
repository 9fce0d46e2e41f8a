/*
 * Checks how a map transform and a view mode are read from their stored forms, and that malformed
 * ones are refused rather than filled with defaults.
 */
#include "core/map/MapTransform.h"
#include "core/map/MapViewMode.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

TEST(MapTransform, RoundTripsAndRequiresBothKeys) {
    const MapTransform t{2.5, {-12.25, 300}};
    testing::expectRoundTrip(t, readMapTransform);

    // The offset has to be an array of exactly two numbers, and both keys must be there; a numeric
    // string or a width/height object is refused too.
    for (const char* bad : {R"({"scale":1})", R"({"offset":[1,2]})", R"({"scale":1,"offset":[1]})",
                            R"({"scale":1,"offset":[1,2,3]})", R"({"scale":"1","offset":[1,2]})",
                            R"({"scale":1,"offset":{"width":1,"height":2}})", "[]"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(decodeJson(bad, [](const JsonValue& v) { return readMapTransform(v); }).ok());
    }
}

TEST(MapViewMode, ReadsOnlyItsTwoRawValues) {
    EXPECT_EQ(parseMapViewMode("referee"), MapViewMode::referee);
    EXPECT_EQ(parseMapViewMode("player"), MapViewMode::player);
    EXPECT_EQ(toString(MapViewMode::player), "player");
    // Matching is case-sensitive, and unknown text gives no value.
    for (const char* bad : {"Player", "", "spectator"})
        EXPECT_FALSE(parseMapViewMode(bad).has_value()) << bad;
}

}  // namespace
}  // namespace orv
