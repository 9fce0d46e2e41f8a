/*
 * Checks how a rutter is read from JSON, compared and written back. A rutter names its owner by
 * factionID, while older data embeds the whole faction. The reader accepts both forms, takes the
 * id from the embedded faction when no factionID is given and keeps that faction in legacyFaction,
 * and the writer puts out the id alone. Equality ignores legacyFaction, so a rutter read from the
 * old form still equals itself after being written and read again.
 */
#include "core/travel/Rutter.h"

#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

using orv::testing::expectRoundTrip;
using orv::testing::jsonText;
using orv::testing::readJsonText;

// Members without the outer braces, so that each case can add its own. The missing sector numbers
// are deliberate: the end gives no sectorY and must read as 0.
const std::string kCommon =
    R"("id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","start":{"column":1,"row":2},)"
    R"("end":{"sectorX":-1,"column":32,"row":40},"mainTradeRoute":true,"age":"fivePlus")";
const std::string kFactionID = "11111111-2222-4333-8444-555555555555";
// Differs from kFactionID so that a test can see which source won. The capitals matter, since the
// text is compared directly with what toString() returns.
const std::string kLegacyID = "AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE";
// Must stay below kLegacyID: globals in one source file are initialised from top to bottom, and
// this one is built from that string.
const std::string kLegacy = R"({"id":")" + kLegacyID + R"(","name":"Old Guard","color":"teal"})";

// A missing or null factionID falls back to the embedded faction, but a malformed one fails the
// read even when a good faction stands beside it. When both are usable, the embedded faction is
// dropped and legacyFaction stays empty.
TEST(RutterTest, FactionIdOrTheOldEmbeddedFaction) {
    struct Case {
        const char* name;
        std::string members;
        std::optional<std::string> factionID;  // none: the read fails
        bool legacy;
    };
    const Case cases[] = {
        {"id only", R"("factionID":")" + kFactionID + R"(")", kFactionID, false},
        {"both: the id wins", R"("factionID":")" + kFactionID + R"(","faction":)" + kLegacy, kFactionID,
         false},
        {"null id, old faction", R"("factionID":null,"faction":)" + kLegacy, kLegacyID, true},
        {"old faction only", R"("faction":)" + kLegacy, kLegacyID, true},
        {"neither", "", std::nullopt, false},
        {"null id and no faction", R"("factionID":null)", std::nullopt, false},
        {"bad id", R"("factionID":"nope","faction":)" + kLegacy, std::nullopt, false},
        {"old faction without id", R"("faction":{"name":"x"})", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The comma goes in only when there are members to add. For "neither" a trailing comma
        // would make the JSON itself invalid, and the read would fail for the wrong reason.
        const std::string text = "{" + kCommon + (c.members.empty() ? "" : "," + c.members) + "}";
        auto r = readJsonText(text, readRutter);
        // Stops the test on a mismatch, because the lines below use the value of r and of
        // c.factionID.
        ASSERT_EQ(r.ok(), c.factionID.has_value()) << r.error();
        if (!r.ok())
            continue;
        EXPECT_EQ(r->factionID.toString(), *c.factionID);
        EXPECT_EQ(r->legacyFaction.has_value(), c.legacy);
        if (c.legacy) {
            EXPECT_EQ(r->legacyFaction->name, "Old Guard");
        }
        EXPECT_EQ(r->age, RutterAge::fivePlus);
        EXPECT_EQ(r->end, (GalacticCoordinates{-1, 0, 32, 40}));

        // Written again, only the id remains.
        const std::string written = jsonText(*r);
        // The closing quote is part of the search text, so "factionID" does not count as a hit for
        // "faction".
        EXPECT_EQ(written.find("\"faction\""), std::string::npos) << written;
        EXPECT_NE(written.find("\"factionID\": \"" + *c.factionID + "\""), std::string::npos) << written;
    }
}

TEST(RutterTest, RequiredKeysAndAges) {
    // One departure per text, in order: no id, no start, no end, no mainTradeRoute, a number in
    // place of the boolean, no age, an age with a wrong capital, and an age with a space. Neither
    // number nor spelling is converted leniently.
    const char* bad[] = {
        R"({"start":{},"end":{},"mainTradeRoute":false,"age":"recent","factionID":"11111111-2222-4333-8444-555555555555"})",
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","end":{},"mainTradeRoute":false,"age":"recent","factionID":"11111111-2222-4333-8444-555555555555"})",
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","start":{},"mainTradeRoute":false,"age":"recent","factionID":"11111111-2222-4333-8444-555555555555"})",
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","start":{},"end":{},"age":"recent","factionID":"11111111-2222-4333-8444-555555555555"})",
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","start":{},"end":{},"mainTradeRoute":0,"age":"recent","factionID":"11111111-2222-4333-8444-555555555555"})",
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","start":{},"end":{},"mainTradeRoute":false,"factionID":"11111111-2222-4333-8444-555555555555"})",
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","start":{},"end":{},"mainTradeRoute":false,"age":"FivePlus","factionID":"11111111-2222-4333-8444-555555555555"})",
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","start":{},"end":{},"mainTradeRoute":false,"age":"five plus","factionID":"11111111-2222-4333-8444-555555555555"})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readJsonText(text, readRutter).ok());
    }
    // The size check keeps the loop from passing on a list that is empty or too short. Names for
    // storage and texts for display are separate: parseRutterAge has to undo toString, not
    // displayText.
    ASSERT_EQ(allRutterAges().size(), 5u);
    for (RutterAge a : allRutterAges())
        EXPECT_EQ(parseRutterAge(toString(a)), a);
    EXPECT_EQ(displayText(RutterAge::recent), "Recent (< 1 month)");
    EXPECT_EQ(displayText(RutterAge::fivePlus), "More than five years");
}

TEST(RutterTest, RoundTripEqualityAndHash) {
    Rutter r;
    r.factionID = Uuid::random();
    r.start = {0, 0, 10, 10};
    r.end = {-2, 1, 3, 4};
    r.mainTradeRoute = true;
    r.age = RutterAge::lessThanOne;
    expectRoundTrip(r, readRutter);

    // A change in a single nested coordinate is enough to make two rutters differ.
    Rutter moved = r;
    moved.end.row = 5;
    EXPECT_NE(moved, r);

    Rutter withLegacy = r;
    withLegacy.legacyFaction = Faction{};
    EXPECT_EQ(withLegacy, r);
}

}  // namespace
}  // namespace orv
