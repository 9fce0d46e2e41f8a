/*
 * Checks how faction notes and faction lists are written as JSON and read back. Each type goes
 * through a round trip and a comparison by value, and then its reader is given texts with one
 * fault each, which it must refuse. The note reader also has to ignore a key it does not know.
 */
#include "core/factions/FactionList.h"
#include "core/factions/FactionNote.h"

#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

using orv::testing::expectRoundTrip;
using orv::testing::jsonText;
using orv::testing::readJsonText;

FactionNote sampleNote() {
    // The closing line break makes the written text show its escape.
    return FactionNote{42, "Raid on Regina", Stardate{1105, 7, 3, 5}, "Two ships lost.\n"};
}

TEST(FactionNoteTest, RoundTripAndEquality) {
    expectRoundTrip(sampleNote(), readFactionNote);
    // Fixes the exact layout: key order, two-space indents and the date as a nested object.
    EXPECT_EQ(jsonText(sampleNote()),
              "{\n  \"id\": 42,\n  \"title\": \"Raid on Regina\",\n  \"date\": {\n    \"year\": 1105,\n"
              "    \"day\": 7,\n    \"hour\": 3,\n    \"minute\": 5\n  },\n  \"content\": \"Two ships "
              "lost.\\n\"\n}");

    FactionNote other = sampleNote();
    other.content = "Three ships lost.";
    EXPECT_NE(other, sampleNote());
    EXPECT_EQ(sampleNote(), sampleNote());
}

TEST(FactionNoteTest, EveryKeyIsRequired) {
    // One fault per text: a key left out, a wrong type, a null, or a date without its minute.
    const char* bad[] = {
        R"({"title":"t","date":{"year":1,"day":2,"hour":3,"minute":4},"content":"c"})",
        R"({"id":"7","title":"t","date":{"year":1,"day":2,"hour":3,"minute":4},"content":"c"})",
        R"({"id":7,"title":null,"date":{"year":1,"day":2,"hour":3,"minute":4},"content":"c"})",
        R"({"id":7,"title":"t","content":"c"})",
        R"({"id":7,"title":"t","date":{"year":1,"day":2,"hour":3},"content":"c"})",
        R"({"id":7,"title":"t","date":{"year":1,"day":2,"hour":3,"minute":4}})",
        R"({"id":7,"title":"t","date":{"year":1,"day":2,"hour":3,"minute":4},"content":5})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readJsonText(text, readFactionNote).ok());
    }
    auto ok = readJsonText(
        R"({"id":7,"title":"t","date":{"year":1,"day":2,"hour":3,"minute":4},"content":"c","x":1})",
        readFactionNote);
    // Stops the test before ok-> is used on a failed result.
    ASSERT_TRUE(ok.ok()) << ok.error();
    EXPECT_EQ(ok->date, (Stardate{1, 2, 3, 4}));
}

TEST(FactionListTest, RoundTripOrderAndRequiredKeys) {
    FactionList list;
    list.name = "Core powers";
    list.factionIDs = {Uuid::random(), Uuid::random(), Uuid::random()};
    expectRoundTrip(list, readFactionList);

    FactionList empty;
    expectRoundTrip(empty, readFactionList);
    // An empty list must be written as [], since the reader refuses both a null and an absent
    // factionIDs.
    EXPECT_NE(jsonText(empty).find("\"factionIDs\": []"), std::string::npos);

    FactionList reordered = list;
    // Same ids in another order: the lists must differ, since order is part of a list's value.
    std::swap(reordered.factionIDs[0], reordered.factionIDs[2]);
    EXPECT_NE(reordered, list);

    const char* bad[] = {
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","name":"n"})",
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","name":"n","factionIDs":null})",
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","name":"n","factionIDs":["nope"]})",
        R"({"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","factionIDs":[]})",
        R"({"name":"n","factionIDs":[]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readJsonText(text, readFactionList).ok());
    }
}

}  // namespace
}  // namespace orv
