// The saved ship's file: nine keys in sorted order, read strictly, and the header read from the
// same text without the design.

#include "core/ships/model/SavedShipDesign.h"

#include "EveryFieldDesign.h"
#include "JsonEdit.h"
#include "ShipFixtures.h"

#include "core/util/JsonReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;
using testing::editedJson;
using testing::JsonPath;

WholeSeconds at(std::string_view text) {
    return parseInternetDate(text).value();
}

// A record with a value chosen for each of the nine keys, built anew on each call, so a test can
// change its copy and compare it with a fresh one.
SavedShipDesign scout() {
    SavedShipDesign record;
    record.id = Uuid::parse("0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9").value();
    record.configurationName = "Type-S";
    record.typeLabel = "TYPE: S (SCOUT/COURIER)";
    // The quotes and the line break must be escaped in JSON, and the accented letter lies outside
    // ASCII.
    record.shipName = "Wandering \"Star\" \u00E9\n";
    record.description = "**Fast**, *cheap*.";
    record.design = testing::everyFieldDesign();
    // Not in alphabetical order, so a codec that sorted the names would fail the round trip.
    record.imageFilenames = {"B.png", "A.jpg"};
    record.createdDate = at("1999-12-31T23:59:59Z");
    record.modifiedDate = at("2025-02-03T09:05:07Z");
    return record;
}

// A failed encode is recorded here and gives an empty string, which the decoders then refuse.
std::string encoded(const SavedShipDesign& record) {
    auto text = encodeSavedShipDesign(record);
    EXPECT_TRUE(text.ok()) << text.error();
    return text.ok() ? *text : std::string();
}

TEST(SavedShipDesignTest, RoundTripsEqualWithTheSameBytesAndTheNineKeysInSortedOrder) {
    const SavedShipDesign record = scout();
    const std::string text = encoded(record);
    auto back = decodeSavedShipDesign(text);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, record);
    EXPECT_EQ(std::hash<SavedShipDesign>{}(*back), std::hash<SavedShipDesign>{}(record));
    // Equal records could still be written differently; comparing the bytes shows that a save
    // after a load leaves the file as it was.
    EXPECT_EQ(encoded(*back), text);

    auto doc = JsonDocument::parse(text);
    ASSERT_TRUE(doc.ok());
    std::vector<std::string> keys;
    for (const auto& [key, value] : doc->root().asObject())
        keys.emplace_back(key);
    // The list is in the order read from the text, so it checks the sorting as well as the names.
    // The outer parentheses keep the commas from splitting the macro's arguments.
    EXPECT_EQ(keys, (std::vector<std::string>{"configurationName", "createdDate", "description", "design", "id",
                                              "imageFilenames", "modifiedDate", "shipName", "typeLabel"}));
    EXPECT_NE(text.find("\"createdDate\": \"1999-12-31T23:59:59Z\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"id\": \"0B1C2D3E-4F50-4617-8293-A4B5C6D7E8F9\""), std::string::npos);
}

// The dates come from the record's own defaults here. The file format has no fraction of a second,
// so a default that kept one would be lost in writing and the two records would differ.
TEST(SavedShipDesignTest, ANewRecordIsDatedInWholeSecondsSoItReadsBackEqual) {
    SavedShipDesign fresh;
    fresh.design = testing::standardTrader();
    EXPECT_EQ(fresh.createdDate, fresh.modifiedDate);
    auto back = decodeSavedShipDesign(encoded(fresh));
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, fresh);
}

TEST(SavedShipDesignTest, EqualityAndTheHeaderFollowTheFields) {
    SavedShipDesign reordered = scout();
    std::swap(reordered.imageFilenames[0], reordered.imageFilenames[1]);
    EXPECT_NE(reordered, scout()) << "the image order counts";
    const SavedShipDesign::Header header = scout().header();
    EXPECT_EQ(header.id, scout().id);
    EXPECT_EQ(header.shipName, scout().shipName);
    EXPECT_EQ(header.modifiedDate, scout().modifiedDate);

    SavedShipDesign unnamed = scout();
    // Only an empty ship name falls back to the configuration name; a single space counts as a
    // name.
    unnamed.shipName.clear();
    EXPECT_EQ(unnamed.displayName(), "Type-S");
    unnamed.shipName = " ";
    EXPECT_EQ(unnamed.displayName(), " ") << "not trimmed";
}

// Every key missing, null or of the wrong type fails the record. The header's five keys fail the
// header too; the other four do not, so such a ship still lists.
TEST(SavedShipDesignTest, AKeyMissingOrWrongFailsTheRecordAndOnlyTheHeadersOwnKeysFailTheHeader) {
    const std::string text = encoded(scout());
    struct Case {
        const char* key;
        bool inHeader;
    };
    const Case cases[] = {{"id", true},          {"configurationName", true}, {"typeLabel", true},
                          {"shipName", true},    {"modifiedDate", true},      {"description", false},
                          {"design", false},     {"imageFilenames", false},   {"createdDate", false}};
    for (const Case& c : cases) {
        // The three ways to spoil a key: nullopt removes it, and null and 5 replace it. The number
        // is the wrong type for all nine, which hold strings, an object and an array.
        for (const std::optional<std::string>& replacement :
             {std::optional<std::string>{}, std::optional<std::string>{"null"}, std::optional<std::string>{"5"}}) {
            SCOPED_TRACE(std::string(c.key) + " as " + replacement.value_or("missing"));
            const std::string edited = editedJson(text, {c.key}, replacement);
            auto record = decodeSavedShipDesign(edited);
            EXPECT_FALSE(record.ok());
            EXPECT_FALSE(record.error().empty());
            auto header = decodeSavedShipDesignHeader(edited);
            // Holds in both directions: a header key must fail the header, and any other key must
            // leave it readable and, as checked next, unchanged.
            EXPECT_EQ(header.ok(), !c.inHeader);
            if (header.ok()) {
                EXPECT_EQ(*header, scout().header());
            }
        }
    }
}

// These values get past a check of the JSON type, so it is the parsing of dates, ids, lists and
// the design that has to refuse them. 2025-02-29 has the right shape, but 2025 is not a leap year.
TEST(SavedShipDesignTest, ValuesOfTheRightTypeButTheWrongFormAreRefused) {
    const std::string text = encoded(scout());
    struct Case {
        const char* name;
        JsonPath path;
        const char* json;
    };
    const Case cases[] = {
        {"a date with a fraction", {"createdDate"}, "\"1999-12-31T23:59:59.5Z\""},
        {"a date with an offset", {"modifiedDate"}, "\"2025-02-03T09:05:07+01:00\""},
        {"a date in lower case", {"modifiedDate"}, "\"2025-02-03t09:05:07z\""},
        {"a day that does not exist", {"modifiedDate"}, "\"2025-02-29T09:05:07Z\""},
        {"a leap second", {"modifiedDate"}, "\"2016-12-31T23:59:60Z\""},
        {"an id that is no UUID", {"id"}, "\"0B1C2D3E\""},
        {"an image name that is no string", {"imageFilenames"}, "[\"a.png\", 3]"},
        {"a design the design's reader refuses", {"design", "tonnage"}, "\"big\""},
        {"the whole file an array", {}, "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty path needs its own branch, because editedJson with no path returns the
        // document unchanged and ignores the replacement.
        const std::string edited = c.path.empty() ? std::string(c.json) : editedJson(text, c.path, c.json);
        EXPECT_FALSE(decodeSavedShipDesign(edited).ok());
    }
    // A damaged design still lists; a damaged header date does not.
    EXPECT_TRUE(decodeSavedShipDesignHeader(editedJson(text, {"design", "tonnage"}, "\"big\"")).ok());
    EXPECT_FALSE(decodeSavedShipDesignHeader(editedJson(text, {"modifiedDate"}, "\"2025-02-29T09:05:07Z\"")).ok());
    // typeLabel is the last key in sorted order, so a file cut in half has lost a key the header
    // needs.
    EXPECT_FALSE(decodeSavedShipDesignHeader(text.substr(0, text.size() / 2)).ok()) << "a cut file";
}

TEST(SavedShipDesignTest, AnExtraKeyIsReadPastAndNotWrittenAgain) {
    // The key is not in the record, so editedJson adds it at the top level of the file.
    const std::string text = editedJson(encoded(scout()), {"aNewerField"}, "{\"x\": [1, 2]}");
    auto record = decodeSavedShipDesign(text);
    ASSERT_TRUE(record.ok()) << record.error();
    EXPECT_EQ(*record, scout());
    // Loading and saving therefore drops a key the record does not know.
    EXPECT_EQ(encoded(*record).find("aNewerField"), std::string::npos);
    EXPECT_TRUE(decodeSavedShipDesignHeader(text).ok());
}

TEST(SavedShipDesignTest, TheHeaderReadsEscapesAsTheRecordDoesAndALowerCaseIdAlike) {
    std::string text = encoded(scout());
    text = editedJson(text, {"shipName"}, "\"\\u0057andering \\\"Star\\\" \\u00e9\\n\"");
    // Only the spelling of the id changes: the Uuid read from it must equal the upper-case one in
    // scout().
    text = editedJson(text, {"id"}, "\"0b1c2d3e-4f50-4617-8293-a4b5c6d7e8f9\"");
    auto record = decodeSavedShipDesign(text);
    auto header = decodeSavedShipDesignHeader(text);
    ASSERT_TRUE(record.ok()) << record.error();
    ASSERT_TRUE(header.ok()) << header.error();
    EXPECT_EQ(*header, record->header());
    EXPECT_EQ(*header, scout().header());
}

TEST(SavedShipDesignTest, ARecordThatCannotBeWrittenSaysWhy) {
    SavedShipDesign record = scout();
    // JSON has no way to write an infinite number, so the encoder has to fail.
    record.design.carriedCraftPrice = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(encodeSavedShipDesign(record).ok());
    // Starts again from a good record; otherwise the infinite price would still be there and could
    // be the cause of the second refusal.
    record = scout();
    // 24 × 366 × 2000 is 17,568,000 hours, about 2,004 years, which puts the date before the year
    // 0, where a four-digit year cannot express it.
    record.createdDate = WholeSeconds{} - std::chrono::hours(24 * 366 * 2000);  // the year -30 or so
    auto refused = encodeSavedShipDesign(record);
    ASSERT_FALSE(refused.ok());
    // The message must name the key at fault, not only report a failure.
    EXPECT_NE(refused.error().find("createdDate"), std::string::npos) << refused.error();
}

}  // namespace
}  // namespace orv
