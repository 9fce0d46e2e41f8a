/*
 * Checks that the values which tell windows apart survive being written as JSON and read back, and
 * that this JSON text can serve as their key. Readers report malformed text as a failed result.
 * WindowValue wraps any of these types and gives the original back only when asked for the same
 * type.
 */
#include "core/app/WindowValue.h"
#include "core/ships/ShipImageReference.h"
#include "core/systems/WorldInfoTarget.h"
#include "core/travel/InterplanetaryTravelTarget.h"
#include "core/travellers/TravellerImageReference.h"
#include "core/util/JsonReader.h"
#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace orv {
namespace {

TEST(WindowValues, RoundTripThroughJsonWithOptionalIdsLeftOut) {
    const Uuid world = Uuid::random();
    // Four different numbers, one of them negative, so that swapped coordinates or a lost sign
    // would break the round trip.
    const GalacticCoordinates hex{1, -2, 3, 40};
    for (const auto& target : {WorldInfoTarget{hex, world}, WorldInfoTarget{hex, std::nullopt}})
        testing::expectRoundTrip(target, readWorldInfoTarget);
    for (const auto& target : {InterplanetaryTravelTarget{hex, world}, InterplanetaryTravelTarget{hex, std::nullopt}})
        testing::expectRoundTrip(target, readInterplanetaryTravelTarget);
    const ShipImageReference ship{Uuid::random(), "deck plan.png"};
    testing::expectRoundTrip(ship, readShipImageReference);
    const TravellerImageReference portrait{Uuid::random(), "face.jpg"};
    testing::expectRoundTrip(portrait, readTravellerImageReference);

    // An absent world id is not written at all.
    EXPECT_EQ(WindowValue::of(WorldInfoTarget{hex, std::nullopt}).key().find("worldID"), std::string::npos);
}

TEST(WindowValues, ReadersRefuseMalformedMembers) {
    const char* bad[] = {
        R"({"coordinates": {"sectorX": 0}, "worldID": "not-a-uuid"})",
        R"({"worldID": null})",
        R"([])",
    };
    // Only the refusal is checked, not which member caused it or how the error is worded.
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(decodeJson(text, readWorldInfoTarget).ok());
    }
    EXPECT_FALSE(decodeJson(R"({"designID": "x", "filename": "a.png"})", readShipImageReference).ok());
    EXPECT_FALSE(decodeJson(R"({"travellerID": "00000000-0000-0000-0000-000000000000"})",
                            readTravellerImageReference)
                     .ok());
}

TEST(WindowValues, EqualValuesShareTheirKey) {
    const Uuid world = Uuid::random();
    const WorldInfoTarget a{{0, 0, 5, 6}, world};
    const WorldInfoTarget b{{0, 0, 5, 6}, world};
    // Differs from the others in the last coordinate alone, 7 instead of 6, which must be enough
    // for another key. `a` and `b` are separate objects, so their shared key comes from content,
    // not identity.
    const WorldInfoTarget c{{0, 0, 5, 7}, world};
    EXPECT_EQ(WindowValue::of(a).key(), WindowValue::of(b).key());
    EXPECT_NE(WindowValue::of(a).key(), WindowValue::of(c).key());
    // Kept in a variable so that the holder outlives the pointer taken from it.
    const WindowValue value = WindowValue::of(a);
    const WorldInfoTarget* held = value.get<WorldInfoTarget>();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(*held, a);
    // Asking for a type that isn't held gives null, not a failure.
    EXPECT_EQ(value.get<ShipImageReference>(), nullptr);
}

}  // namespace
}  // namespace orv
