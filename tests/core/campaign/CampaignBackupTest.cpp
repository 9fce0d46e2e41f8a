/*
 * Checks that a single campaign written as a backup is read back unchanged, that its keys come in
 * a fixed order, and that bad input ends in an error sentence. Campaigns come from a stored list,
 * read by the list's own decoder, and are then encoded and decoded in memory; the last test also
 * goes through files in a temporary folder. A backup holds `created` as a number of seconds,
 * unlike the list, which holds it as date text.
 */
#include "core/campaign/CampaignBackup.h"

#include "core/campaign/CampaignList.h"
#include "core/campaign/StoreTestData.h"
#include "core/util/JsonReader.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace orv {
namespace {

using testing::TempFolder;

// Every object in `value`, at every level, has its keys in byte order.
void expectSortedKeys(const JsonValue& value, const std::string& where) {
    // Elements may stand in any order; they are only searched for objects, with the index added to
    // the path shown on failure.
    if (value.isArray()) {
        std::size_t i = 0;
        for (const JsonValue element : value.asArray())
            expectSortedKeys(element, where + "[" + std::to_string(i++) + "]");
        return;
    }
    if (!value.isObject())
        return;
    std::string_view previous;
    bool first = true;
    for (const auto [key, member] : value.asObject()) {
        // The strict comparison also rejects a repeated key. The first key has nothing before it
        // and is exempt.
        EXPECT_TRUE(first || previous < key) << where << ": \"" << previous << "\" before \"" << key << "\"";
        previous = key;
        first = false;
        expectSortedKeys(member, where + "." + std::string(key));
    }
}

std::vector<Campaign> fixtureCampaigns() {
    const auto text = TempFolder::read(std::filesystem::path(ORV_TESTS_DIR) /
                                       "core/campaign/fixtures/written-by-earlier-store.json");
    auto read = decodeCampaignList(text, testing::readingAt());
    EXPECT_TRUE(read) << read.error();
    // A failed read is recorded and gives an empty list, so callers must check the size or use
    // at() before taking a campaign.
    return read ? read->campaigns.toVector() : std::vector<Campaign>{};
}

TEST(CampaignBackup, WritingThenReadingGivesBackEveryField) {
    std::vector<Campaign> campaigns = fixtureCampaigns();
    ASSERT_EQ(campaigns.size(), 4u);
    campaigns[3].created = RealTime{123456789.25};  // a backup keeps the fraction
    for (const Campaign& campaign : campaigns) {
        SCOPED_TRACE(campaign.code);
        auto bytes = encodeCampaignBackup(&campaign);
        ASSERT_TRUE(bytes) << bytes.error();
        // The reading time of 1 is only a fallback for a missing `created`. The byte comparison
        // below would show it if it replaced the stored one.
        auto back = decodeCampaignBackup(*bytes, RealTime{1});
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(campaignDifferences(*back, campaign).fields(), std::vector<CampaignField>{});
        // Keys the program doesn't know are kept too, and are compared apart from the known
        // fields.
        EXPECT_EQ(back->unknownKeys, campaign.unknownKeys);
        // And written again, the same bytes.
        EXPECT_EQ(*encodeCampaignBackup(&*back), *bytes);
    }
}

TEST(CampaignBackup, KeysAreSortedAtEveryLevelAndCreatedIsSecondsSince2001) {
    Campaign campaign = fixtureCampaigns().at(0);
    // This moment is the zero point of the stored number, hence the plain 0 expected below.
    campaign.created = *parseInternetDateTime("2001-01-01T00:00:00Z");
    auto bytes = encodeCampaignBackup(&campaign);
    ASSERT_TRUE(bytes) << bytes.error();
    EXPECT_EQ(testing::memberJson(*bytes, "created"), "0");
    // The line break and two spaces limit the search to top-level members, so the same name deeper
    // down can't match. The order is code, commonCredits, created, as "d" comes before "m" and "o"
    // before "r".
    const std::size_t code = bytes->find("\n  \"code\"");
    const std::size_t credits = bytes->find("\n  \"commonCredits\"");
    const std::size_t created = bytes->find("\n  \"created\"");
    EXPECT_LT(code, credits);
    EXPECT_LT(credits, created);
    auto document = JsonDocument::parse(*bytes);
    ASSERT_TRUE(document);
    expectSortedKeys(document->root(), "backup");
}

TEST(CampaignBackup, AnObjectOfTheListIsNoBackupUntilItsCreatedGoes) {
    // The date text that is right in a list must be refused in a backup, with an error that names
    // the member.
    const std::string listed = testing::campaignJson(R"(, "created": "2024-05-06T07:08:09Z")");
    auto refused = decodeCampaignBackup(listed);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error().find("created"), std::string::npos) << refused.error();
    auto read = decodeCampaignBackup(testing::campaignJson(), RealTime{testing::kReadingTime + 0.5});
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->created, RealTime{testing::kReadingTime + 0.5});  // the time of reading
    EXPECT_EQ(read->code, "SPIN");
}

TEST(CampaignBackup, WhatCannotBeWrittenOrReadFailsWithItsSentence) {
    EXPECT_EQ(encodeCampaignBackup(nullptr).error(), "The file couldn't be saved.");
    Campaign campaign;
    // JSON has no way to write infinity, so encoding must fail instead of producing an unreadable
    // file.
    campaign.hoursToLocation = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(encodeCampaignBackup(&campaign).error().starts_with("The file couldn't be saved. "));

    TempFolder folder;
    const std::string corrupt = "The file couldn't be opened because it isn't in the correct format.";
    // A folder and a missing file can't be read as a file at all and share one general sentence.
    // The empty file below can be read, so its error comes from the JSON parser.
    EXPECT_EQ(readCampaignBackup(folder.path()).error(), corrupt);
    EXPECT_EQ(readCampaignBackup(folder / "missing.json").error(), corrupt);
    TempFolder::write(folder / "empty.json", "");
    EXPECT_TRUE(readCampaignBackup(folder / "empty.json").error().starts_with("The data isn't valid JSON"));
    // Valid JSON, but without the other members a campaign needs.
    TempFolder::write(folder / "keys.json", R"({"name": "A", "code": "A"})");
    EXPECT_FALSE(readCampaignBackup(folder / "keys.json"));
    // The temporary list lives until the end of this statement, so the pointer into it stays valid
    // while encoding.
    TempFolder::write(folder / "good.json", *encodeCampaignBackup(&fixtureCampaigns().at(1)));
    auto good = readCampaignBackup(folder / "good.json");
    ASSERT_TRUE(good) << good.error();
    EXPECT_EQ(good->code, "OLD");
}

}  // namespace
}  // namespace orv
