/*
 * Covers where a trade's skill levels come from: a player on the roster, looked up among the
 * travellers, or a set of levels typed in for an outsider. The resolving test runs both kinds
 * against rosters that do and do not hold the player. The JSON tests write each kind, read it back
 * and then feed the reader malformed sources. The last test puts sources in a hash set to show
 * that equal ones fall together and the two kinds stay apart.
 */
#include "core/trade/TradeSkillSource.h"

#include "core/travellers/Traveller.h"
#include "core/util/TextServices.h"
#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace orv {
namespace {

using orv::testing::jsonText;
using orv::testing::readJsonText;

// Shared by the traveller, the roster and the expected JSON text, where it is spelled in capitals.
const Uuid kId = *Uuid::parse("0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9");

Skill skill(std::string name, std::int64_t rank, std::string speciality = {}) {
    Skill s;
    s.name = std::move(name);
    s.rank = rank;
    s.speciality = std::move(speciality);
    return s;
}

// Built to show which value wins: broker appears twice with different case and rank, Admin has
// rank 0 and a speciality, Carouse is missing, and the current SOC of 4 differs from the base 11.
Traveller trader() {
    Traveller t;
    t.id = kId;
    t.skills = {skill("Streetwise", 1), skill("broker", 2), skill("Broker", 3), skill("Admin", 0, "Ledger"),
                skill("Steward", 4)};
    t.soc = 11;
    t.currentSOC = 4;
    t.navalRank = 2;
    t.scoutRank = 1;
    return t;
}

TEST(TradeSkillSource, ResolvesPlayersOnTheRosterOnly) {
    TextServices::setLocale("en_US");
    // The wanted traveller and the wanted roster entry both come second, so a lookup that simply
    // took the first would be caught.
    const std::vector<Traveller> travellers = {Traveller{}, trader()};
    const std::vector<Uuid> roster = {Uuid::random(), kId};
    const std::vector<Uuid> otherRoster = {Uuid::random()};
    const TradeSkillSource player = TradeSkillSource::player(kId);

    const TradeSkillSet resolved = resolveTradeSkills(player, roster, travellers);
    // The first skill of a name counts, compared without case; no skill gives −3; the base SOC.
    EXPECT_EQ(resolved, (TradeSkillSet{2, 1, -3, 4, 0, 11, 2, 1}));

    // Three ways to miss: the id is not on the roster, there is no roster, or no traveller has the
    // id. Each gives the whole untrained set, and in the first two this holds although the
    // traveller exists.
    EXPECT_EQ(resolveTradeSkills(player, otherRoster, travellers), TradeSkillSet::untrained());
    EXPECT_EQ(resolveTradeSkills(player, std::nullopt, travellers), TradeSkillSet::untrained());
    EXPECT_EQ(resolveTradeSkills(player, roster, {}), TradeSkillSet::untrained());
    EXPECT_EQ(TradeSkillSet::untrained(), (TradeSkillSet{-3, -3, -3, -3, -3, 7, 0, 0}));

    const TradeSkillSet typed{2, 0, 1, -3, 1, 9, 0, 3};
    // Typed levels come back unchanged with a roster and without one, since an outsider is not
    // looked up.
    for (const auto& rosterIds :
         {std::optional<std::span<const Uuid>>(roster), std::optional<std::span<const Uuid>>()})
        EXPECT_EQ(resolveTradeSkills(TradeSkillSource::outside(typed), rosterIds, travellers), typed);
}

TEST(TradeSkillSource, SocialStandingBands) {
    // From 1 to 15 the bands follow soc / 3 − 2 in whole numbers: 11 / 3 is 3, which gives 1. Zero
    // and below drop to −3, and above 15 the DM stays at 3.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {INT64_MIN, -3}, {-1, -3}, {0, -3}, {1, -2}, {2, -2}, {3, -1}, {5, -1}, {6, 0},
        {8, 0},          {9, 1},   {11, 1}, {12, 2}, {14, 2}, {15, 3}, {99, 3}, {INT64_MAX, 3}};
    for (const auto& [soc, dm] : cases) {
        TradeSkillSet set;
        set.socialStanding = soc;
        EXPECT_EQ(set.socialStandingDM(), dm) << soc;
    }
}

TEST(TradeSkillSource, JsonCarriesThePayloadUnderUnderscoreZero) {
    const TradeSkillSource player = TradeSkillSource::player(kId);
    EXPECT_EQ(jsonText(player, JsonWriter::KeyOrder::AsWritten),
              "{\n  \"player\": {\n    \"_0\": \"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9\"\n  }\n}");
    orv::testing::expectRoundTrip(player, &readTradeSkillSource);
    const TradeSkillSource outside = TradeSkillSource::outside({1, 2, 3, 4, 5, 6, 7, 8});
    orv::testing::expectRoundTrip(outside, &readTradeSkillSource);
    auto keys = JsonDocument::parse(jsonText(outside));
    ASSERT_TRUE(keys.ok());
    std::vector<std::string> order;
    const JsonValue levels = keys->root().asObject().require("outside").asObject().require("_0");
    for (const auto& [key, value] : levels.asObject())
        order.emplace_back(key);
    // The same order as the levels in a braced TradeSkillSet, not the alphabetical one.
    EXPECT_EQ(order, (std::vector<std::string>{"broker", "streetwise", "carouse", "steward", "admin",
                                               "socialStanding", "navalRank", "scoutRank"}));

    // Other keys beside the one case are ignored.
    auto extra = readJsonText(R"({"player":{"_0":"0a1b2c3d-4e5f-4061-8273-94a5b6c7d8e9"},"note":1})",
                              &readTradeSkillSource);
    // The id was given in lower case this time, so UUID text reads the same in either case.
    ASSERT_TRUE(extra.ok()) << extra.error();
    EXPECT_EQ(*extra, player);
}

TEST(TradeSkillSource, MalformedSourcesFail) {
    const std::string set =
        R"({"broker":1,"streetwise":2,"carouse":3,"steward":4,"admin":5,"socialStanding":6,)"
        R"("navalRank":7,"scoutRank":8})";
    struct Case {
        const char* name;
        std::string text;
        std::string message;  // empty: any reason
    };
    // Only the two known keys are counted: an unknown key alone leaves none and both cases
    // together make two, and each time the message is the same. The other rows accept any reason.
    const Case cases[] = {
        {"no case", "{}", "Invalid number of keys found, expected one."},
        {"only other keys", R"({"npc":{"_0":1}})", "Invalid number of keys found, expected one."},
        {"both cases",
         R"({"player":{"_0":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9"},"outside":{"_0":)" + set + "}}",
         "Invalid number of keys found, expected one."},
        {"no payload", R"({"player":{}})", ""},
        {"a null payload", R"({"outside":{"_0":null}})", ""},
        {"a null case", R"({"player":null})", ""},
        {"not a UUID", R"({"player":{"_0":"trader"}})", ""},
        {"the payload bare", R"({"player":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9"})", ""},
        {"a level missing",
         R"({"outside":{"_0":{"broker":1,"streetwise":2,"carouse":3,"steward":4,)"
         R"("socialStanding":6,"navalRank":7,"scoutRank":8}}})",
         ""},
        {"a level not whole",
         R"({"outside":{"_0":{"broker":1.5,"streetwise":2,"carouse":3,"steward":4,)"
         R"("admin":5,"socialStanding":6,"navalRank":7,"scoutRank":8}}})",
         ""},
        {"not an object", "[]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = readJsonText(c.text, &readTradeSkillSource);
        // Stops here if a source was read after all, since the lines below ask for its error.
        ASSERT_FALSE(read.ok());
        EXPECT_FALSE(read.error().empty());
        if (!c.message.empty()) {
            EXPECT_EQ(read.error(), c.message);
        }
    }
}

TEST(TradeSkillSource, EqualityAndHashKeepTheCasesApart) {
    const TradeSkillSource a = TradeSkillSource::player(kId);
    EXPECT_EQ(a, TradeSkillSource::player(kId));
    EXPECT_NE(a, TradeSkillSource::player(Uuid::random()));
    EXPECT_NE(a, TradeSkillSource::outside({}));
    EXPECT_EQ(TradeSkillSource(), TradeSkillSource::outside(TradeSkillSet::untrained()));
    EXPECT_EQ(a.kind(), TradeSkillSource::Kind::player);
    EXPECT_EQ(TradeSkillSource().kind(), TradeSkillSource::Kind::outside);
    // Five go in and three stay: the player given twice, the default source together with
    // outside({}), and the set with broker 1. Levels left out of the braces take their untrained
    // values.
    std::unordered_set<TradeSkillSource> set = {a, TradeSkillSource::player(kId), TradeSkillSource(),
                                                TradeSkillSource::outside({}),
                                                TradeSkillSource::outside({1})};
    EXPECT_EQ(set.size(), 3u);
}

}  // namespace
}  // namespace orv
