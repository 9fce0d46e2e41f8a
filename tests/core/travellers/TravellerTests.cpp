/*
 * Checks how a Traveller is read from JSON, written back and turned into display text, and how
 * training weeks and skill lookups behave. The reading tests pass small JSON texts through
 * readTraveller and look at the resulting value or at whether the read succeeded, while the round
 * trip starts from a filled value and writes it out first. Most rules sit in tables of cases run
 * in a loop, with SCOPED_TRACE naming the case that failed. The tests that compare names or build
 * subtitles set the locale before they do so.
 */
#include "core/travellers/Traveller.h"

#include "support/RecordJson.h"

#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

using orv::testing::expectRoundTrip;
using orv::testing::jsonText;
using orv::testing::readJsonText;

// Sets the base values only, so currentSTR and the other current values keep the defaults of a new
// Traveller whatever is passed here. A test that needs a current value must assign it afterwards.
Traveller withCharacteristics(std::int64_t str, std::int64_t dex, std::int64_t end, std::int64_t intl,
                              std::int64_t edu, std::int64_t soc, std::int64_t psi) {
    Traveller t;
    t.str = str;
    t.dex = dex;
    t.end = end;
    t.int_ = intl;
    t.edu = edu;
    t.soc = soc;
    t.psi = psi;
    return t;
}

TEST(TravellerTest, EmptyObjectReadsAsDefaults) {
    auto t = readJsonText("{}", readTraveller);
    ASSERT_TRUE(t.ok()) << t.error();
    // Ids absent from the text are made up during the read, so both are copied over before the
    // comparison; without that, two otherwise equal travellers would differ.
    Traveller expected;
    expected.id = t->id;
    expected.training.id = t->training.id;
    EXPECT_EQ(*t, expected);
    EXPECT_EQ(t->species, "Human");
    EXPECT_EQ(t->age, 18);
    EXPECT_EQ(t->currentINT, 7);
    EXPECT_EQ(t->training.name, "");
    EXPECT_FALSE(t->tasMembership);

    auto other = readJsonText("{}", readTraveller);
    ASSERT_TRUE(other.ok());
    EXPECT_NE(other->id, t->id);
}

// A current value missing from the text takes the base value that was read: str 9 gives currentSTR
// 9. One that is present wins, so int 11 with currentINT 4 stays 4, and with neither given, as for
// DEX, the default 7 remains.
TEST(TravellerTest, CurrentValuesFollowTheBaseValuesRead) {
    auto t = readJsonText(R"({"str":9,"psi":2,"int":11,"currentINT":4})", readTraveller);
    ASSERT_TRUE(t.ok()) << t.error();
    EXPECT_EQ(t->currentSTR, 9);
    EXPECT_EQ(t->currentPSI, 2);
    EXPECT_EQ(t->currentDEX, 7);
    EXPECT_EQ(t->int_, 11);
    EXPECT_EQ(t->currentINT, 4);
}

TEST(TravellerTest, ReadingRules) {
    struct Case {
        const char* text;
        bool reads;
    };
    // For age and training, null counts as absent, while a value of the wrong type fails the whole
    // read. The old jtas key is the exception, since a string there is tolerated. List entries
    // differ too: an empty weapon reads, but a skill with just a name does not. A whole number in
    // exponent form, 1e3, is refused for cash.
    const Case cases[] = {
        {R"({"age":null})", true},
        {R"({"age":"20"})", false},
        {R"({"name":5})", false},
        {R"({"npc":"yes"})", false},
        {R"({"skills":[{"name":"Pilot"}]})", false},
        {R"({"skills":{}})", false},
        {R"({"equipment":[{"id":"6F9619FF-8B86-4011-B42D-00C04FC964FF","name":"Kit","effect":""}]})", false},
        {R"({"weapons":[{}],"armour":[{"name":"Mesh"}]})", true},
        {R"({"training":{"name":"Pilot"}})", false},
        {R"({"training":null})", true},
        {R"({"tasMembership":"yes"})", false},
        {R"({"jtas":"yes"})", true},
        {R"({"cash":1e3})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readJsonText(c.text, readTraveller).ok(), c.reads);
    }
}

TEST(TravellerTest, LegacyMembershipIsReadButNeverWritten) {
    struct Case {
        const char* text;
        bool member;
    };
    // A boolean tasMembership decides the result even when it is false; jtas counts only if
    // tasMembership is missing or null, and then only as a real boolean, so 1 and "yes" both give
    // false.
    const Case cases[] = {
        {R"({"jtas":true})", true},
        {R"({"tasMembership":null,"jtas":true})", true},
        {R"({"tasMembership":false,"jtas":true})", false},
        {R"({"tasMembership":true,"jtas":false})", true},
        {R"({"jtas":"yes"})", false},
        {R"({"jtas":1})", false},
        {R"({})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto t = readJsonText(c.text, readTraveller);
        ASSERT_TRUE(t.ok()) << t.error();
        EXPECT_EQ(t->tasMembership, c.member);
        const std::string written = jsonText(*t);
        EXPECT_EQ(written.find("jtas"), std::string::npos);
        EXPECT_NE(written.find("\"tasMembership\": " + std::string(c.member ? "true" : "false")),
                  std::string::npos);
    }
}

// The values include ones a careless writer could damage: a current value unlike its base,
// non-ASCII text, trailing spaces around a line break, a negative amount and one too large for 32
// bits.
TEST(TravellerTest, RoundTripWithEveryList) {
    Traveller t = withCharacteristics(7, 10, 15, 8, 12, 18, 9);
    t.name = "Marc Hault-Oberlindes";
    t.title = "Baron";
    t.species = "Vargr";
    t.gender = "—";
    t.age = 34;
    t.currentEND = 3;
    t.skills = {Skill{Uuid::random(), "Pilot", "Spacecraft", 2, ""},
                Skill{Uuid::random(), "Broker", "", 1, "x"}};
    t.weapons = {Weapon{Uuid::random(), "Cutlass", "", "3D"}};
    t.armour = {Armour{Uuid::random(), "Cloth", "", "+5"}};
    t.equipment = {Equipment{Uuid::random(), "Medkit", "", 1000}};
    t.augments = {Augment{Uuid::random(), "Neural Comm", "", 5000}};
    t.resources = {Resource{Uuid::random(), "Ship share", 2}};
    t.cash = -20;
    t.bank = 1'000'000'000'000;
    t.training = Skill{Uuid::random(), "Engineer", "J-drive", 0, ""};
    t.weeks = 5;
    t.pendingEDUCheck = true;
    t.notes = "Line one  \nline two  ";
    t.pictureName = "portrait.png";
    t.tasMembership = true;
    t.npc = true;
    t.navalRank = 3;
    t.salary = 1200;
    expectRoundTrip(t, readTraveller);
    const std::string written = jsonText(t);
    EXPECT_NE(written.find("\"int\": 8"), std::string::npos);

    // Equality sees the changed notes but the ordering does not, so two travellers can be unequal
    // with neither sorting before the other.
    Traveller changed = t;
    changed.notes += ".";
    EXPECT_NE(changed, t);
    EXPECT_FALSE(changed < t);  // same name
    EXPECT_FALSE(t < changed);
}

TEST(TravellerTest, UppAndSubtitle) {
    TextServices::setLocale("en_US");
    EXPECT_EQ(uppString(withCharacteristics(7, 10, 15, 8, 12, 18, 0)), "UPP 7AF8CJ");
    EXPECT_EQ(uppString(withCharacteristics(7, 10, 15, 8, 12, 18, 9)), "UPP 7AF8CJ-9");
    EXPECT_EQ(uppString(withCharacteristics(7, 10, 15, 8, 12, 18, -2)), "UPP 7AF8CJ");
    // The lowered current value must not show, because the string is built from base values.
    Traveller current = withCharacteristics(7, 7, 7, 7, 7, 7, 0);
    current.currentSTR = 2;
    EXPECT_EQ(uppString(current), "UPP 777777");

    struct Case {
        const char* species;
        const char* title;
        bool npc;
        const char* subtitle;
    };
    // An empty species or Human in any letter case is left out. A title of up to 14 characters
    // stands before NPC; at 15 it moves to the end, on a line of its own after the last separator.
    const Case cases[] = {
        {"Human", "", false, "UPP 777777"},
        {"HUMAN", "", false, "UPP 777777"},
        {"", "", true, "UPP 777777 \u00B7 NPC"},
        {"Vargr", "Captain", true, "UPP 777777 \u00B7 Vargr \u00B7 Captain \u00B7 NPC"},
        {"Human", "Fourteen chars", false, "UPP 777777 \u00B7 Fourteen chars"},
        {"Human", "Fifteen charsss", true, "UPP 777777 \u00B7 NPC \u00B7 \nFifteen charsss"},
        // 14 characters in 17 bytes stay inline.
        {"Aslan", "Ch\u00E2telaine \u00C9t\u00E9", false,
         "UPP 777777 \u00B7 Aslan \u00B7 Ch\u00E2telaine \u00C9t\u00E9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subtitle);
        Traveller t;
        t.species = c.species;
        t.title = c.title;
        t.npc = c.npc;
        EXPECT_EQ(travellerSubtitle(t), c.subtitle);
    }
}

TEST(TravellerTest, TrainingWeeks) {
    struct Case {
        const char* name;
        const char* training;
        std::int64_t weeks;
        bool pending;
        std::int64_t weeksAfter;
        bool pendingAfter;
    };
    // A period is eight weeks and the excess carries over: 7 + 1 leaves 0, and 8 + 1 leaves 1,
    // both with a check pending. Nothing is added while a check is outstanding or when the
    // training has no name.
    const Case cases[] = {
        {"banks a week", "Pilot", 6, false, 7, false},    {"completes a period", "Pilot", 7, false, 0, true},
        {"an overfull bank", "Pilot", 8, false, 1, true}, {"check outstanding", "Pilot", 3, true, 3, true},
        {"nothing in training", "", 3, false, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Traveller t;
        t.training.name = c.training;
        t.weeks = c.weeks;
        t.pendingEDUCheck = c.pending;
        t.studyPeriod = 2;
        addTrainingWeek(t);
        EXPECT_EQ(t.weeks, c.weeksAfter);
        EXPECT_EQ(t.pendingEDUCheck, c.pendingAfter);
        EXPECT_EQ(t.studyPeriod, 2);
    }
}

TEST(TravellerTest, SkillLevelLookup) {
    TextServices::setLocale("en_US");
    Traveller t;
    EXPECT_EQ(t.skillLevel("Broker"), -3);
    // Two Broker entries show that the first in list order wins, giving 1 and not the higher 3.
    // Names match regardless of case, and an unknown or empty name gives -3.
    t.skills = {Skill{Uuid::random(), "Pilot", "", 2, ""}, Skill{Uuid::random(), "Broker", "Ship", 1, ""},
                Skill{Uuid::random(), "Broker", "", 3, ""}};
    EXPECT_EQ(t.skillLevel("broker"), 1);
    EXPECT_EQ(t.skillLevel("PILOT"), 2);
    EXPECT_EQ(t.skillLevel("Steward"), -3);
    EXPECT_EQ(t.skillLevel(""), -3);
}

}  // namespace
}  // namespace orv
