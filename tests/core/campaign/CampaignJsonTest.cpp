/*
 * Checks how the text of one campaign record becomes a Campaign and then text again. campaignJson
 * supplies a minimal record with extra members added, readCampaignText turns it into a campaign or
 * an error, campaignText writes it back, and memberJson and keysOf take the written text apart for
 * comparison. Between them the tests set out which keys are required, what a missing or null key
 * becomes, how retired keys and older player records are taken over, and in which order keys are
 * written. Members without a field of their own travel through the campaign and come out at the
 * end.
 */
#include "core/campaign/CampaignJson.h"

#include "core/campaign/CampaignTestData.h"
#include "core/util/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using namespace testing;

// Gives the top-level keys in the order they stand in the text, without the keys of nested
// objects. Text that does not decode gives an empty list, so a comparison with expected keys fails
// and the test does not stop on a missing value.
std::vector<std::string> keysOf(const std::string& text) {
    auto keys = decodeJson(text, [](const JsonValue& v) {
        std::vector<std::string> list;
        for (const auto [key, value] : v.asObject())
            list.emplace_back(key);
        return list;
    });
    return keys.ok() ? *keys : std::vector<std::string>{};
}

TEST(CampaignJson, AMinimalRecordReadsWithEveryDefault) {
    auto campaign = readCampaignText(campaignJson());
    ASSERT_TRUE(campaign.ok()) << campaign.error();

    // Only what the minimal record states is set here, with the time of reading. The other fields
    // keep what a default Campaign has, so the comparison shows that the reader fills gaps with
    // the same defaults as the type.
    Campaign expected;
    expected.id = *Uuid::parse(kCampaignId);
    // The record has no "created", so the campaign takes the fixed time the test helper reads at.
    expected.created = RealTime{kReadingTime};
    expected.name = "Spinward Run";
    expected.code = "SPIN";
    // Day 12 of the year 1105 at 5:07, the moment in the minimal record.
    expected.date = UniverseDate{Uuid(), 12, 1105, 5, 7};
    EXPECT_EQ(*campaign, expected);
    // The defaults a new campaign has, spelled out.
    EXPECT_TRUE(campaign->isActive);
    // The comparison above takes its defaults from Campaign itself and would follow a change there
    // unnoticed. These literal values would not, and files that leave the keys out depend on them.
    EXPECT_TRUE(campaign->players.empty());
    EXPECT_FALSE(campaign->legacyPlayers.has_value());
    EXPECT_EQ(campaign->travelState, TravelState::landed);
    EXPECT_EQ(campaign->tradeSupplierBrokerSkill, 2);
    EXPECT_EQ(campaign->maintenanceAccruedMonth, -1);
    // -1 marks a month not yet accrued here, and differs from 0, which a file could hold as a
    // value of its own.
    EXPECT_EQ(campaign->lifeSupportAccruedMonth, -1);
    EXPECT_EQ(campaign->manifest, emptyManifest());
    // Both trade sources an outside person: the five skills at -3, social standing 7, no ranks.
    const TradeSkillSource untrained = TradeSkillSource::outside(TradeSkillSet{-3, -3, -3, -3, -3, 7, 0, 0});
    EXPECT_EQ(campaign->tradeNegotiator, untrained);
    EXPECT_EQ(campaign->tradeSteward, untrained);
}

TEST(CampaignJson, TheFourRequiredKeysFailTheCampaignWhenMissingNullOrMistyped) {
    const std::string date = kDateJson;
    const std::string id = std::string("\"") + kCampaignId + "\"";
    // The rows spell out whole records, because campaignJson puts the required keys in by itself.
    // Each leaves out or spoils one thing, so a row that is refused points to a single cause. The
    // date without a minute shows that a required key inside the date counts as well.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"no id", R"({"name": "A", "code": "A", "date": )" + date + "}"},
        {"null id", R"({"id": null, "name": "A", "code": "A", "date": )" + date + "}"},
        {"id not a UUID", R"({"id": "123", "name": "A", "code": "A", "date": )" + date + "}"},
        {"no name", R"({"id": )" + id + R"(, "code": "A", "date": )" + date + "}"},
        {"null name", R"({"id": )" + id + R"(, "name": null, "code": "A", "date": )" + date + "}"},
        {"name a number", R"({"id": )" + id + R"(, "name": 4, "code": "A", "date": )" + date + "}"},
        {"no code", R"({"id": )" + id + R"(, "name": "A", "date": )" + date + "}"},
        {"no date", R"({"id": )" + id + R"(, "name": "A", "code": "A"})"},
        {"date a text", R"({"id": )" + id + R"(, "name": "A", "code": "A", "date": "1105"})"},
        {"date without its minute", R"({"id": )" + id + R"(, "name": "A", "code": "A", "date": {"id": )" +
                                        id + R"(, "day": 1, "year": 1, "hour": 1}})"},
        {"not an object", "[1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(readCampaignText(c.text).ok());
    }
}

// Null reads as missing; a present value of the wrong type fails the whole campaign.
TEST(CampaignJson, OptionalKeysReadNullAsMissingAndRefuseTheWrongType) {
    // What null has to be equal to in every row below: the same record without the key.
    const auto minimal = readCampaignText(campaignJson());
    ASSERT_TRUE(minimal.ok());
    // Each row has a key and a value it must refuse, and some keys come more than once to separate
    // the wrong type from a bad value of the right type. An orbit of 21 is a number outside the
    // known orbits, "Landed" shows that the stored forms are matched with their case, and the ship
    // design id shows that a UUID needs its hyphens. A nested fault, such as a number among the
    // feedback texts, is refused like one at the top.
    const struct {
        const char* key;
        const char* wrong;
    } cases[] = {
        {"created", "5"},
        {"description", "5"},
        {"isActive", "\"yes\""},
        {"commonCredits", "\"1500\""},
        {"commonCredits", "1.5"},
        {"hex", "[1]"},
        {"hex", R"({"id": "x"})"},
        {"orbit", "\"3\""},
        {"orbit", "21"},
        {"planetOrbit", "3"},
        {"planetOrbit", "\"a\""},
        {"starIndex", "1.5"},
        {"travelState", "3"},
        {"travelState", "\"flying\""},
        {"travelState", "\"Landed\""},
        {"hoursToLocation", "\"2\""},
        {"notes", "{}"},
        {"notes", "[1]"},
        {"universeID", "5"},
        {"universeID", "\"not-a-uuid\""},
        {"shipDesignID", "\"0D7C3B7E4E3A4B0B9C526B2F4F3B8A11\""},
        {"manifest", "[]"},
        {"tradeNegotiator", "7"},
        {"tradeNegotiator", R"({"player": {"_0": "Ann"}})"},
        {"tradeSteward", "\"outside\""},
        {"tradeSteward", R"({"outside": {"_0": {"broker": 1}}})"},
        {"tradeSupplierBrokerSkill", "true"},
        {"departureLocationDescription", "1"},
        {"maintenanceAccruedMonth", "\"1\""},
        {"lifeSupportAccruedMonth", "2.5"},
        {"feedbackHistory", "\"Docked\""},
        {"feedbackHistory", "[1]"},
        {"lastFeedback", "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Starts with a comma because campaignJson places the members after those it already has.
        const std::string key = std::string(", \"") + c.key + "\": ";
        auto withNull = readCampaignText(campaignJson(key + "null"));
        ASSERT_TRUE(withNull.ok()) << withNull.error();
        // Both records are read at the same fixed time, so even a null "created" compares equal.
        EXPECT_EQ(*withNull, *minimal);
        EXPECT_FALSE(readCampaignText(campaignJson(key + c.wrong)).ok()) << c.wrong;
    }
}

TEST(CampaignJson, RetiredKeysBecomeTheTravelStateAndHoursAndAreNeverWritten) {
    // A present "travelState" decides alone and "hyperspace" is then not even checked, which is
    // why the text "not read" does no harm in its row. Hours win over days in the same way, but a
    // null counts as missing: 10 days then become 10 * 24 = 240 hours, and 1.5 days become 36.
    const struct {
        const char* members;
        TravelState state;
        double hours;
    } cases[] = {
        {"", TravelState::landed, 0},
        {R"(, "hyperspace": true)", TravelState::hyperspace, 0},
        {R"(, "hyperspace": false)", TravelState::landed, 0},
        {R"(, "travelState": "docked", "hyperspace": true)", TravelState::docked, 0},
        {R"(, "travelState": "transit", "hyperspace": "not read")", TravelState::transit, 0},
        {R"(, "daysToLocation": 1.5)", TravelState::landed, 36.0},
        {R"(, "hoursToLocation": 2, "daysToLocation": 10)", TravelState::landed, 2.0},
        {R"(, "hoursToLocation": null, "daysToLocation": 10)", TravelState::landed, 240.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        auto campaign = readCampaignText(campaignJson(c.members));
        ASSERT_TRUE(campaign.ok()) << campaign.error();
        EXPECT_EQ(campaign->travelState, c.state);
        EXPECT_EQ(campaign->hoursToLocation, c.hours);
        const std::string written = campaignText(*campaign);
        // The colon belongs to the search. "hyperspace" is also a value of "travelState", and
        // without the colon the second row would find that value and fail.
        EXPECT_EQ(written.find("hyperspace\":"), std::string::npos);
        EXPECT_EQ(written.find("daysToLocation"), std::string::npos);
    }
    // Without "travelState", "hyperspace" is read and must be a Boolean.
    EXPECT_FALSE(readCampaignText(campaignJson(R"(, "hyperspace": "yes")")).ok());
    // Every stored form reads back as itself.
    for (TravelState state : allTravelStates()) {
        auto campaign =
            readCampaignText(campaignJson(R"(, "travelState": ")" + std::string(toString(state)) + "\""));
        ASSERT_TRUE(campaign.ok());
        EXPECT_EQ(campaign->travelState, state);
    }
}

TEST(CampaignJson, TheRosterFallsBackToLegacyRecordsAndKeepsWhatReadsInNeitherForm) {
    // A roster entry names its player by "travellerID", while the legacy record below uses "id"
    // and carries fields of its own, which is how the two forms are told apart.
    const std::string entry =
        std::string(R"({"travellerID": ")") + kTravellerId + R"(", "playerName": "Ann"})";
    // "extra" is nested and belongs to no known field; it is there to show that saving does not
    // thin out an older record.
    const std::string legacy =
        std::string(R"({"id": ")") + kTravellerId +
        R"(", "name": "Ann", "characterName": "Kira", "cash": 200, "extra": [1, {"a": 2}]})";
    // The list is taken as a whole. If every element is a roster entry it becomes the players; if
    // every element is a legacy record it becomes legacyPlayers; a mixture or anything else fills
    // neither. What is not a roster is kept as it was read, and unlike the other optional keys a
    // wrong type here does not refuse the campaign.
    const struct {
        const char* name;
        std::string players;
        std::size_t entries;
        std::size_t legacyRecords;  // none when SIZE_MAX
        bool keptAsRead;
    } cases[] = {
        {"roster entries", "[" + entry + "]", 1, SIZE_MAX, false},
        {"empty roster", "[]", 0, SIZE_MAX, false},
        {"missing", "", 0, SIZE_MAX, false},
        {"null", "null", 0, SIZE_MAX, false},
        {"legacy records", "[" + legacy + ", " + legacy + "]", 0, 2, true},
        {"an entry and a legacy record", "[" + entry + ", " + legacy + "]", 0, SIZE_MAX, true},
        {"numbers", "[1, 2]", 0, SIZE_MAX, true},
        {"an object", R"({"travellerID": "x"})", 0, SIZE_MAX, true},
        {"a text", R"("Ann, Bo")", 0, SIZE_MAX, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty string stands for a record without the key, which is a different row from the
        // text null.
        const std::string original = campaignJson(c.players.empty() ? "" : ", \"players\": " + c.players);
        auto campaign = readCampaignText(original);
        ASSERT_TRUE(campaign.ok()) << campaign.error();
        EXPECT_EQ(campaign->players.size(), c.entries);
        EXPECT_EQ(campaign->legacyPlayers.has_value(), c.legacyRecords != SIZE_MAX);
        if (campaign->legacyPlayers) {
            EXPECT_EQ(campaign->legacyPlayers->size(), c.legacyRecords);
            EXPECT_EQ(campaign->legacyPlayers->front().characterName, "Kira");
        }
        EXPECT_EQ(campaign->playersAsRead.has_value(), c.keptAsRead);
        // Saved before any change, "players" comes back as it was read.
        const std::string written = campaignText(*campaign);
        if (c.keptAsRead) {
            // Writing the empty players list here would erase the older records from the file, so
            // the value kept at reading is written in its place.
            EXPECT_EQ(memberJson(written, "players"), memberJson(original, "players"));
            auto again = readCampaignText(written);
            ASSERT_TRUE(again.ok());
            // A second pass over the written file must change nothing more, or repeated saving
            // would slowly alter it.
            EXPECT_EQ(campaignText(*again), written);
        }
        // legacyPlayers is a field worked out while reading and has no key in the file.
        EXPECT_EQ(written.find("legacyPlayers"), std::string::npos);
    }
}

TEST(CampaignJson, KeysAreWrittenInFieldOrderWithNullsOmissionsAndUnknownKeysLast) {
    // "zeta" stands before "alpha", and "b" before "a" inside it, so any sorting of unknown
    // members would show.
    auto bare = readCampaignText(campaignJson(R"(, "zeta": {"b": 1, "a": [true, null]}, "alpha": "kept")"));
    ASSERT_TRUE(bare.ok());
    // "hex", "orbit" and "planetOrbit" are in this list although they have no value, since they
    // are written as null. "universeID", "shipDesignID" and "departureLocationDescription" are
    // left out while empty and appear only in the second half of the test.
    const std::vector<std::string> bareKeys = {"id",
                                               "created",
                                               "name",
                                               "code",
                                               "description",
                                               "isActive",
                                               "players",
                                               "commonCredits",
                                               "date",
                                               "hex",
                                               "orbit",
                                               "planetOrbit",
                                               "starIndex",
                                               "travelState",
                                               "hoursToLocation",
                                               "notes",
                                               "manifest",
                                               "tradeNegotiator",
                                               "tradeSteward",
                                               "tradeSupplierBrokerSkill",
                                               "maintenanceAccruedMonth",
                                               "lifeSupportAccruedMonth",
                                               "feedbackHistory",
                                               "lastFeedback",
                                               "zeta",
                                               "alpha"};
    const std::string text = campaignText(*bare);
    EXPECT_EQ(keysOf(text), bareKeys);
    EXPECT_EQ(memberJson(text, "hex"), "null");
    EXPECT_EQ(memberJson(text, "orbit"), "null");
    EXPECT_EQ(memberJson(text, "planetOrbit"), "null");
    EXPECT_EQ(memberJson(text, "created"), "\"2025-02-03T09:00:00Z\"");
    // The spaces of the source go, while the order of keys and the null inside the array stay.
    EXPECT_EQ(memberJson(text, "zeta"), R"({"b":1,"a":[true,null]})");

    // Starting from the bare campaign keeps its unknown members, so they must still come last once
    // the optional fields are filled.
    Campaign full = *bare;
    full.hex = *decodeJson(hexJson(), readHexData);
    full.orbit = Orbits::starOrbit3;
    full.planetOrbit = PlanetOrbits::planetOrbitB;
    full.universeID = Uuid::random();
    full.shipDesignID = Uuid::random();
    full.departureLocationDescription = "Regina Highport";
    std::vector<std::string> fullKeys = bareKeys;
    // Index 16 is "manifest" in the bare list, so the two ids go between "notes" and "manifest".
    fullKeys.insert(fullKeys.begin() + 16, {"universeID", "shipDesignID"});
    // This index counts the two keys just inserted: "maintenanceAccruedMonth" has moved from 20 to
    // 22, and the description goes right before it. Swapping the two insertions would put it in
    // the wrong place.
    fullKeys.insert(fullKeys.begin() + 22, "departureLocationDescription");
    const std::string fullText = campaignText(full);
    EXPECT_EQ(keysOf(fullText), fullKeys);
    // The two kinds of orbit are stored differently, the star's as a number and the planet's as a
    // letter.
    EXPECT_EQ(memberJson(fullText, "orbit"), "3");
    EXPECT_EQ(memberJson(fullText, "planetOrbit"), "\"B\"");
}

}  // namespace
}  // namespace orv
