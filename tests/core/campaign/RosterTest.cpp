/*
 * Checks the records of the people in a campaign: how they are read from JSON and written back,
 * how crew roles are parsed and assigned, and how players compare and sort. Reading is strict
 * about types and required keys but fills in defaults for the rest, so each reader is tried with
 * the smallest accepted text, with texts it must refuse and with a full record sent through a
 * round trip. The comparison tests tie equality to hashing, and keep it apart from the sort order,
 * which ignores case.
 */
#include "core/campaign/CampaignPlayer.h"
#include "core/campaign/CrewRole.h"
#include "core/campaign/PlayerInfo.h"

#include "core/campaign/CampaignTestData.h"
#include "core/util/TextServices.h"
#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_set>

namespace orv {
namespace {

using namespace testing;

// Already in quotes, so it can be placed between raw string pieces as a complete JSON value.
const std::string kTraveller = std::string("\"") + kTravellerId + "\"";

TEST(CampaignPlayer, ReadsOnlyTheTravellerIdAsRequiredAndWritesAllSixKeys) {
    auto only = readJsonText(R"({"travellerID": )" + kTraveller + "}", readCampaignPlayer);
    ASSERT_TRUE(only.ok()) << only.error();
    EXPECT_EQ(*only, (CampaignPlayer{"", *Uuid::parse(kTravellerId), -1, -1, -1, -1}));
    // The exact text fixes the key order and the indentation, and shows that an unset month is
    // written as -1 rather than left out.
    EXPECT_EQ(jsonText(*only),
              "{\n  \"playerName\": \"\",\n  \"travellerID\": \"" + std::string(kTravellerId) +
                  "\",\n  \"pensionAccruedMonth\": -1,\n  \"monthlyPaymentAccruedMonth\": -1,\n"
                  "  \"livingExpensesAccruedMonth\": -1,\n  \"salaryAccruedMonth\": -1\n}");
    // Four different months make a mix-up between two of them show.
    expectRoundTrip(CampaignPlayer{"Ann", Uuid::random(), 1, 2, 3, 4}, readCampaignPlayer);

    // An optional key may be absent, but a present one must have the right type: text and
    // fractions are refused for a month. The id may be neither absent nor null.
    const std::string refused[] = {
        R"({"playerName": "Ann"})",
        R"({"travellerID": null})",
        R"({"travellerID": "Ann"})",
        R"({"travellerID": )" + kTraveller + R"(, "playerName": 7})",
        R"({"travellerID": )" + kTraveller + R"(, "salaryAccruedMonth": "12"})",
        R"({"travellerID": )" + kTraveller + R"(, "pensionAccruedMonth": 1.5})",
        "[]",
    };
    for (const auto& text : refused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readJsonText(text, readCampaignPlayer).ok());
    }
    // Null markers read as missing.
    auto nulls = readJsonText(R"({"travellerID": )" + kTraveller + R"(, "salaryAccruedMonth": null})",
                              readCampaignPlayer);
    ASSERT_TRUE(nulls.ok());
    EXPECT_EQ(nulls->salaryAccruedMonth, -1);
}

TEST(CampaignPlayer, EntriesAreEqualOnlyInAllSixFields) {
    const CampaignPlayer a{"Ann", Uuid::random(), 1, 2, 3, 4};
    CampaignPlayer b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<CampaignPlayer>{}(a), std::hash<CampaignPlayer>{}(b));
    b.livingExpensesAccruedMonth = 5;
    EXPECT_NE(a, b);
    // The second a is a duplicate and is dropped, while b differs in one month and stays, which
    // leaves two entries.
    const std::unordered_set<CampaignPlayer> set = {a, b, a};
    EXPECT_EQ(set.size(), 2u);
}

TEST(CrewRole, RawValuesAreExactAndListedInOrder) {
    const auto& all = allCrewRoles();
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all.front(), CrewRole::administrator);
    EXPECT_EQ(all.back(), CrewRole::steward);
    for (CrewRole role : all) {
        EXPECT_EQ(parseCrewRole(toString(role)), role);
        EXPECT_EQ(displayName(role), TextServices::capitalized(toString(role))) << toString(role);
    }
    // Matching is exact, with no trimming or change of case. The raw value can differ from the
    // enumerator, as in "Sensor Operator", and then the enumerator's own spelling is not accepted.
    const std::pair<const char*, std::optional<CrewRole>> cases[] = {
        {"Sensor Operator", CrewRole::sensorOperator},
        {"pilot", CrewRole::pilot},
        {"sensorOperator", std::nullopt},
        {"sensor operator", std::nullopt},
        {"Pilot", std::nullopt},
        {"pilot ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, role] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseCrewRole(text), role);
    }
}

TEST(CrewRole, EveryMemberAtTheHighestLevelIsMarkedHighest) {
    // A tie has no single winner: both members at level 2 are marked, and the order of the input
    // is kept.
    EXPECT_EQ(roleAssignments({{"Ann", 2}, {"Bo", 2}, {"Cy", 1}}),
              (std::vector<RoleAssignment>{{"Ann", 2, true}, {"Bo", 2, true}, {"Cy", 1, false}}));
    // The highest level is taken from the members themselves. A search that started at 0 would
    // leave a lone member at -3 unmarked.
    EXPECT_EQ(roleAssignments({{"Ann", -3}}), (std::vector<RoleAssignment>{{"Ann", -3, true}}));
    EXPECT_EQ(roleAssignments({{"Ann", INT64_MIN}, {"Bo", INT64_MAX}}),
              (std::vector<RoleAssignment>{{"Ann", INT64_MIN, false}, {"Bo", INT64_MAX, true}}));
    EXPECT_TRUE(roleAssignments({}).empty());
}

TEST(PlayerInfo, ReadsThreeRequiredKeysAndGivesEveryOtherItsDefault) {
    // The object is left open so that each case can add keys before closing it. An empty
    // characterName is enough, since the key only has to be present.
    const std::string base = R"({"id": )" + kTraveller + R"(, "name": "Ann", "characterName": "")";
    auto only = readJsonText(base + "}", readPlayerInfo);
    ASSERT_TRUE(only.ok()) << only.error();
    PlayerInfo expected;
    expected.id = *Uuid::parse(kTravellerId);
    expected.name = "Ann";
    EXPECT_EQ(*only, expected);
    // The defaults are spelled out because `expected` takes them from the same type, so the
    // comparison above would still pass if one of them changed.
    EXPECT_EQ(only->socialStanding, 7);
    EXPECT_EQ(only->trainingSkillLevel, -1);
    EXPECT_EQ(only->salaryAccruedMonth, -1);
    EXPECT_EQ(only->cash, 0);
    EXPECT_FALSE(only->jtas);

    // The first three texts each lack one required key. The others have all three and give an
    // optional key the wrong type.
    const std::string refused[] = {
        R"({"id": )" + kTraveller + R"(, "name": "Ann"})",
        R"({"id": )" + kTraveller + R"(, "characterName": "K"})",
        R"({"name": "Ann", "characterName": "K"})",
        base + R"(, "broker": "2"})",
        base + R"(, "jtas": 1})",
        base + R"(, "notes": false})",
        base + R"(, "salary": 1.5})",
    };
    for (const auto& text : refused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readJsonText(text, readPlayerInfo).ok());
    }

    // Every key is read under its own name.
    PlayerInfo full;
    full.id = Uuid::random();
    full.name = "Ann";
    full.characterName = "Kira";
    full.role = "Pilot";
    full.training = "Pilot";
    full.weeks = 3;
    full.period = 1;
    full.trainingSkillLevel = 2;
    full.pendingEDUCheck = true;
    full.cash = 1;
    full.bank = 2;
    full.pension = 3;
    full.debt = 4;
    full.monthlyPayment = 5;
    full.livingExpenses = 6;
    full.jtas = true;
    full.notes = "n";
    full.broker = 1;
    full.streetwise = 2;
    full.carouse = 3;
    full.steward = 4;
    full.admin = 5;
    full.socialStanding = 10;
    full.navalRank = 2;
    full.scoutRank = 3;
    full.isNPC = true;
    full.salary = 900;
    full.pensionAccruedMonth = 10;
    full.monthlyPaymentAccruedMonth = 11;
    full.livingExpensesAccruedMonth = 12;
    full.salaryAccruedMonth = 13;
    expectRoundTrip(full, readPlayerInfo);
    // A round trip alone would also pass if reader and writer shared a misspelt key, so one key is
    // looked up in the text itself.
    EXPECT_NE(jsonText(full).find("\"livingExpensesAccruedMonth\": 12"), std::string::npos);
}

TEST(PlayerInfo, RecordsDifferInAnyFieldAndOrderByNameWithoutCase) {
    PlayerInfo a;
    a.name = "alice";
    PlayerInfo b = a;
    EXPECT_EQ(std::hash<PlayerInfo>{}(a), std::hash<PlayerInfo>{}(b));
    b.jtas = true;
    EXPECT_NE(a, b);

    PlayerInfo zed;
    zed.name = "Zed";
    PlayerInfo upper;
    upper.name = "ALICE";
    // A plain byte comparison would put "Zed" first, because capital letters come before small
    // ones in ASCII.
    EXPECT_TRUE(byName(a, zed));
    EXPECT_FALSE(byName(zed, a));
    // Neither name comes before the other, so the two are equivalent for sorting although the
    // records are not equal.
    EXPECT_FALSE(byName(a, upper));
    EXPECT_FALSE(byName(upper, a));
    std::vector<PlayerInfo> list = {zed, a, upper};
    // The stable sort keeps equivalent names in their input order, so "alice" stays ahead of
    // "ALICE".
    std::stable_sort(list.begin(), list.end(), byName);
    EXPECT_EQ(list[0].name, "alice");
    EXPECT_EQ(list[1].name, "ALICE");
    EXPECT_EQ(list[2].name, "Zed");
}

}  // namespace
}  // namespace orv
