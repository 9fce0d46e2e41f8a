/*
 * Checks how a ship design is written to JSON and read back, and that equality and hash notice its
 * fields. The tests lean on one fixture in two forms, the design everyFieldDesign() and the text
 * everyFieldFixtureText(), which have to describe the same ship. The negative tests parse that
 * text, list its members with their JSON types, change one member at a time through editedJson()
 * and decode the result. A rejected member must be named in the error by its quoted key. The
 * expected member counts have to be raised together with the fixture when a field is added.
 */
#include "core/ships/model/ShipDesign.h"

#include "EveryFieldDesign.h"
#include "JsonEdit.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::canonicalJson;
using testing::editedJson;
using testing::everyFieldDesign;
using testing::everyFieldFixtureText;
using testing::JsonPath;
using testing::pathText;

// Encodes a design that is expected to be writable. On failure it records the error and returns an
// empty string, so the caller goes on; an ASSERT can't stand here because it returns without a
// value.
std::string encoded(const ShipDesign& design) {
    auto text = encodeShipDesign(design);
    EXPECT_TRUE(text.ok()) << text.error();
    return text.ok() ? *text : std::string();
}

// Write, read, compare, write again: the same value, the same hash, the same bytes.
void expectRoundTrip(const ShipDesign& design) {
    // An ASSERT in this helper ends the helper, not the test that called it. Its purpose is to
    // keep *back from being read when decoding failed.
    const std::string text = encoded(design);
    auto back = decodeShipDesign(text);
    ASSERT_TRUE(back.ok()) << back.error() << "\n" << text;
    EXPECT_EQ(*back, design);
    // Equal designs must have equal hashes; otherwise an unordered container would not find a
    // design that was read back.
    EXPECT_EQ(std::hash<ShipDesign>{}(*back), std::hash<ShipDesign>{}(design));
    EXPECT_EQ(encoded(*back), text);
}

// A round trip alone would pass if reader and writer mixed up the same two keys. The handwritten
// fixture text breaks that symmetry, as it is compared with a design built in code in both
// directions.
TEST(ShipDesignJsonTest, RoundTripsTheDefaultAndTheEveryFieldFixture) {
    expectRoundTrip(ShipDesign{});
    expectRoundTrip(everyFieldDesign());

    auto fixture = decodeShipDesign(everyFieldFixtureText());
    ASSERT_TRUE(fixture.ok()) << fixture.error();
    // The reader puts each key into its own field (the fixture's Ints are all different) ...
    EXPECT_EQ(*fixture, everyFieldDesign());
    // ... and the writer writes each field under its own key; mount ids come out in upper case.
    std::string upperIds = everyFieldFixtureText();
    const std::string lower = "9b2c6d1e-7a44-4c1f-8e2d-5f6a7b8c9d0e";
    // Both spellings of the id have the same length, and the lower-case one must occur in the
    // fixture: with npos as the position, replace() would throw.
    upperIds.replace(upperIds.find(lower), lower.size(), "9B2C6D1E-7A44-4C1F-8E2D-5F6A7B8C9D0E");
    EXPECT_EQ(encoded(everyFieldDesign()), canonicalJson(upperIds));
}

// Keeps the fixture useful: if a field had its default value there, a reader that forgot the field
// would still produce an equal design.
TEST(ShipDesignJsonTest, TheFixtureSetsEveryFieldToAnotherValueThanTheDefault) {
    auto fixture = JsonDocument::parse(encoded(everyFieldDesign()));
    auto plain = JsonDocument::parse(encoded(ShipDesign{}));
    ASSERT_TRUE(fixture.ok() && plain.ok());
    const JsonObject every = fixture->root().asObject();
    const JsonObject none = plain->root().asObject();
    for (auto [key, value] : every) {
        SCOPED_TRACE(std::string(key));
        auto other = none.find(key);
        if (!other)
            continue;  // an optional member the default leaves out
        // The nested objects are compared member by member. Compared as a whole, a single changed
        // member would be enough to make them differ and would hide the others.
        if (key == "highGuard" || key == "software") {
            for (auto [inner, innerValue] : value.asObject()) {
                SCOPED_TRACE(std::string(inner));
                EXPECT_NE(innerValue.toJson(), other->asObject().require(inner).toJson());
            }
        } else {
            EXPECT_NE(value.toJson(), other->toJson());
        }
    }
    // The difference of 4 is the optional members, which the default design leaves out.
    EXPECT_EQ(every.size(), 68u);
    EXPECT_EQ(none.size(), 64u);
}

// The members of the fixture's objects, with the JSON type of each.
struct Member {
    // The keys from the root down to the member, with list positions as text, such as
    // weaponMounts, 0, id.
    JsonPath path;
    std::string json;  // the fixture's value
    // The type flags choose the wrong values to try. An integer sets integer alone; number is kept
    // for values with a fraction.
    bool integer, boolean, string, number, object, array;
};

// Lists one object's direct members without descending. The prefix is copied for each member, so
// {"highGuard"} and batteryTier give the path {"highGuard", "batteryTier"}.
std::vector<Member> membersOf(const JsonValue& object, const JsonPath& at) {
    std::vector<Member> members;
    for (auto [key, value] : object.asObject()) {
        JsonPath path = at;
        path.emplace_back(key);
        members.push_back({path, value.toJson(), value.isInt(), value.isBool(), value.isString(),
                           value.isNumber() && !value.isInt(), value.isObject(), value.isArray()});
    }
    return members;
}

// Values of another JSON type than the member's (and, for raw values and ids, strings that are none).
std::vector<std::string> wrongValues(const Member& m) {
    // 5.0 is on the list too: an integer member must be written without a fraction, even if the
    // value is whole.
    if (m.integer)
        return {"\"7\"", "1.5", "5.0", "true"};
    if (m.boolean)
        return {"1", "\"true\""};
    if (m.number)
        return {"\"1.5\"", "true"};
    if (m.object)
        return {"1", "[]"};
    // [1] is a list, but its element is no object, so this one has to be refused inside the list.
    if (m.array)
        return {"{}", "1", "[1]"};
    std::vector<std::string> wrong{"1"};
    if (m.path.back() == "carriedCraftName")
        return wrong;  // any text is a name
    // The stored value is JSON text, so its quotes are cut off before the variants are built.
    const std::string text = m.json.substr(1, m.json.size() - 2);
    wrong.push_back("\"" + text + " \"");
    std::string capital = text;
    // toupper() is undefined for negative values, which a plain char can have, hence the cast to
    // unsigned char.
    capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
    // A text starting with a digit or a capital comes out unchanged. It would still be valid and
    // must not be listed as wrong.
    if (capital != text)
        wrong.push_back("\"" + capital + "\"");  // "Streamlined": a display text, not a raw value
    return wrong;
}

// The members of the fixture's design, its High Guard and software objects and its first mount.
struct FixtureMembers {
    std::vector<Member> design, highGuard, software, mount;
};

// Takes the first mount as the sample for the list, so the fixture needs at least one.
FixtureMembers fixtureMembers(const JsonDocument& document) {
    const JsonObject root = document.root().asObject();
    return {membersOf(document.root(), {}), membersOf(root.require("highGuard"), {"highGuard"}),
            membersOf(root.require("software"), {"software"}),
            membersOf(*root.require("weaponMounts").asArray().begin(), {"weaponMounts", "0"})};
}

// These keys are looked up among the design's own members only; those of the nested objects and of
// the mount all count as required.
const std::set<std::string> kOptionalKeys{"weaponMounts", "carriedCraftName", "carriedCraftTonnage",
                                          "carriedCraftPrice"};

TEST(ShipDesignJsonTest, EveryRequiredKeyMissingNullOrOfAnotherTypeFailsNamingIt) {
    const std::string fixture = everyFieldFixtureText();
    auto document = JsonDocument::parse(fixture);
    ASSERT_TRUE(document.ok());
    const auto [design, highGuard, software, mount] = fixtureMembers(*document);

    std::vector<Member> required;
    std::size_t optional = 0;
    for (const Member& m : design) {
        if (kOptionalKeys.count(m.path.back()))
            ++optional;
        else
            required.push_back(m);
    }
    // The counts keep the loops below from passing on an incomplete list. They add up to 64 + 76 +
    // 18 + 7 = 165 required members.
    EXPECT_EQ(optional, 4u);
    EXPECT_EQ(required.size(), 64u);
    EXPECT_EQ(highGuard.size(), 76u);
    EXPECT_EQ(software.size(), 18u);
    EXPECT_EQ(mount.size(), 7u);
    for (const auto* group : {&highGuard, &software, &mount})
        required.insert(required.end(), group->begin(), group->end());

    for (const Member& m : required) {
        // The quotes belong to the search, so that a key which is part of a longer one is not
        // taken for it.
        const std::string quotedKey = "\"" + m.path.back() + "\"";
        // No value removes the key, "null" keeps it with a null. With the four wrong values of an
        // integer that makes six edits for such a member.
        std::vector<std::optional<std::string>> edits{std::nullopt, std::string("null")};
        for (const std::string& wrong : wrongValues(m))
            edits.emplace_back(wrong);
        for (const auto& edit : edits) {
            SCOPED_TRACE(pathText(m.path) + " = " + edit.value_or("(missing)"));
            auto read = decodeShipDesign(editedJson(fixture, m.path, edit));
            ASSERT_FALSE(read.ok());
            EXPECT_NE(read.error().find(quotedKey), std::string::npos) << read.error();
        }
    }

    for (const Member& m : design) {
        if (!kOptionalKeys.count(m.path.back()))
            continue;
        SCOPED_TRACE(pathText(m.path));
        // For an optional member a missing key and a null mean the same: it reads as absent and
        // the rest of the design is untouched.
        for (const auto& edit : {std::optional<std::string>(), std::optional<std::string>("null")}) {
            auto read = decodeShipDesign(editedJson(fixture, m.path, edit));
            ASSERT_TRUE(read.ok()) << read.error();
            ShipDesign expected = everyFieldDesign();
            if (m.path.back() == "weaponMounts")
                expected.weaponMounts.reset();
            else if (m.path.back() == "carriedCraftName")
                expected.carriedCraftName.reset();
            else if (m.path.back() == "carriedCraftTonnage")
                expected.carriedCraftTonnage.reset();
            else
                expected.carriedCraftPrice.reset();
            EXPECT_EQ(*read, expected);
        }
        // Being optional excuses absence, not a wrong type.
        for (const std::string& wrong : wrongValues(m)) {
            SCOPED_TRACE(wrong);
            auto read = decodeShipDesign(editedJson(fixture, m.path, wrong));
            ASSERT_FALSE(read.ok());
            EXPECT_NE(read.error().find("\"" + m.path.back() + "\""), std::string::npos) << read.error();
        }
    }
}

// Changes one integer or flag at a time and expects both the comparison and the hash to notice. A
// field left out of either would show up here under its path.
TEST(ShipDesignJsonTest, EqualityAndHashCoverEveryIntAndBoolField) {
    const std::string fixture = everyFieldFixtureText();
    auto document = JsonDocument::parse(fixture);
    ASSERT_TRUE(document.ok());
    const FixtureMembers fixtureParts = fixtureMembers(*document);
    std::vector<Member> members;
    for (const auto* group :
         {&fixtureParts.design, &fixtureParts.highGuard, &fixtureParts.software, &fixtureParts.mount})
        members.insert(members.end(), group->begin(), group->end());

    const ShipDesign original = everyFieldDesign();
    const std::size_t originalHash = std::hash<ShipDesign>{}(original);
    std::size_t checked = 0;
    for (const Member& m : members) {
        if (!m.integer && !m.boolean)
            continue;
        SCOPED_TRACE(pathText(m.path));
        // A flag is turned over; an integer gets a digit appended, so 7 becomes 71. This needs
        // fixture integers that are not zero, as 01 is no JSON number, and that have room for
        // another digit.
        const std::string other = m.boolean ? (m.json == "true" ? "false" : "true") : m.json + "1";
        std::string text = editedJson(fixture, m.path, other);
        // The computers accept just the raw values of their models, so an appended digit could
        // make the text unreadable. 100 is a model and has to differ from the fixture's own two.
        if (m.path.back() == "primaryComputer" || m.path.back() == "backupComputer")
            text = editedJson(fixture, m.path, std::string("100"));
        auto changed = decodeShipDesign(text);
        ASSERT_TRUE(changed.ok()) << changed.error();
        EXPECT_NE(*changed, original);
        // Stricter than a hash has to be, since unequal values may collide; it holds for these
        // fixed inputs.
        EXPECT_NE(std::hash<ShipDesign>{}(*changed), originalHash);
        ++checked;
    }
    // Guards against a loop that skipped nearly everything and so proved nothing.
    EXPECT_GT(checked, 100u);
}

TEST(ShipDesignJsonTest, RawValuesAndIdsAreReadExactly) {
    const std::string fixture = everyFieldFixtureText();
    struct Case {
        JsonPath path;
        std::string json;
        bool reads;
    };
    // The rows that read show that editing the member does no harm by itself, so the refusals come
    // from the value. Upper and lower case count, display texts are not accepted, and the smallest
    // 64-bit integer passes as a tonnage because reading does not judge whether a number makes
    // sense.
    const std::vector<Case> cases{
        {{"primaryComputer"}, "45", false},  // no Core/45
        {{"primaryComputer"}, "0", false},
        {{"primaryComputer"}, "\"computer5\"", false},  // the raw value is a number
        {{"primaryComputer"}, "5", true},
        {{"backupComputer"}, "100", true},
        {{"configuration"}, "\"Standard\"", false},
        {{"configuration"}, "\"dispersed Structure\"", false},
        {{"configuration"}, "\"dispersedStructure\"", true},
        {{"highGuard", "batteryTier"}, "\"tl11\"", false},
        {{"highGuard", "escapePodType"}, "\"reentryPod\"", true},
        {{"highGuard", "solarTier"}, "\"Basic\"", false},
        {{"highGuard", "sensorArrayEnhancement"}, "\"Rapid-Deployment Extended Array\"", false},
        // A barbette weapon's raw value is no turret weapon's, and the other way round.
        {{"weaponMounts", "0", "turretWeapon"}, "\"torpedo\"", false},
        {{"weaponMounts", "0", "barbetteWeapon"}, "\"sandcaster\"", false},
        {{"weaponMounts", "0", "barbetteWeapon"}, "\"pulseLaser\"", true},
        {{"weaponMounts", "0", "id"}, "\"not-a-uuid\"", false},
        {{"weaponMounts", "0", "id"}, "\"3f2504e0-4f89-41d3-9a0c-0305e82c3301\"", true},
        {{"tonnage"}, "9223372036854775808", false},  // beyond Int
        {{"tonnage"}, "-9223372036854775808", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pathText(c.path) + " = " + c.json);
        auto read = decodeShipDesign(editedJson(fixture, c.path, c.json));
        EXPECT_EQ(read.ok(), c.reads) << read.error();
        if (!read.ok()) {
            EXPECT_NE(read.error().find("\"" + c.path.back() + "\""), std::string::npos) << read.error();
        }
    }
    // That a value is accepted doesn't prove that it became the right one, so two of them are
    // checked down to the enumerator.
    auto read = decodeShipDesign(editedJson(fixture, {"primaryComputer"}, std::string("5")));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->primaryComputer, ComputerModel::computer5);
    read = decodeShipDesign(
        editedJson(fixture, {"highGuard", "escapePodType"}, std::string("\"reentryCapsule\"")));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->highGuard.escapePodType, EscapePodType::reentryCapsule);
}

// Tries an unknown key at each level: the design, both nested objects and a mount in the list. Its
// value is an object with a list inside, which the reader has to pass over whole.
TEST(ShipDesignJsonTest, UnknownKeysAreIgnoredAndGoneAfterTheNextWrite) {
    const std::string fixture = everyFieldFixtureText();
    for (const JsonPath& path : std::vector<JsonPath>{{"schemaVersion"},
                                                      {"highGuard", "hasForceField"},
                                                      {"software", "intellectRating"},
                                                      {"weaponMounts", "1", "arc"}}) {
        SCOPED_TRACE(pathText(path));
        const std::string text = editedJson(fixture, path, std::string("{\"later\": [1, 2]}"));
        // Makes sure the edit really put the key into the text; without it the test would pass for
        // nothing.
        ASSERT_NE(text.find(path.back()), std::string::npos);
        auto read = decodeShipDesign(text);
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(*read, everyFieldDesign());
        EXPECT_EQ(encoded(*read).find(path.back()), std::string::npos);
    }
}

// No list and an empty list are two different values. They must stay apart in the JSON, or a round
// trip would turn one into the other.
TEST(ShipDesignJsonTest, AbsentAndEmptyMountListsAreWrittenApartAndDiffer) {
    ShipDesign absent;
    ShipDesign empty;
    empty.weaponMounts.emplace();
    EXPECT_NE(absent, empty);
    EXPECT_EQ(encoded(absent).find("weaponMounts"), std::string::npos);
    EXPECT_NE(encoded(empty).find("\"weaponMounts\": []"), std::string::npos);
    expectRoundTrip(absent);
    expectRoundTrip(empty);

    // The optional members are left out when absent, never written as null.
    EXPECT_EQ(encoded(absent).find("null"), std::string::npos);
    // The shared beginning of the three craft keys covers all of them in one search.
    EXPECT_EQ(encoded(absent).find("carriedCraft"), std::string::npos);

    ShipDesign one = absent;
    WeaponMount mount;
    mount.mountType = WeaponMountType::barbette;
    one.weaponMounts = std::vector<WeaponMount>{mount};
    ShipDesign other = one;
    other.weaponMounts->front().id = Uuid::random();
    EXPECT_NE(one, other);  // the same content under another id
    // Giving back the id restores equality, which shows that the id was the sole difference.
    other.weaponMounts->front().id = mount.id;
    EXPECT_EQ(one, other);
}

TEST(ShipDesignJsonTest, TheDefaultHighGuardRecordWritesAll76Keys) {
    JsonWriter w(JsonWriter::KeyOrder::Sorted);
    writeJson(w, HighGuardOptions{});
    auto text = w.finish();
    ASSERT_TRUE(text.ok());
    auto document = JsonDocument::parse(*text);
    ASSERT_TRUE(document.ok());
    std::size_t zeros = 0, falses = 0, nones = 0, others = 0;
    for (auto [key, value] : document->root().asObject()) {
        // Sorts the defaults into the three forms an unset option may take: 0, false or "none".
        // The totals 45 + 18 + 13 make 76, and a new field with another default would land in
        // others.
        if (value.isInt() && value.asInt() == 0)
            ++zeros;
        else if (value.isBool() && !value.asBool())
            ++falses;
        else if (value.isString() && value.asStringView() == "none")
            ++nones;
        else
            ++others;
    }
    EXPECT_EQ(zeros, 45u);
    EXPECT_EQ(falses, 18u);
    EXPECT_EQ(nones, 13u);
    EXPECT_EQ(others, 0u);

    HighGuardOptions wetBar;
    wetBar.hasWetBar = true;
    EXPECT_NE(wetBar, HighGuardOptions{});
}

// JSON has no notation for NaN or infinity, so such a price must stop the writing.
// encodeShipDesign() answers with a sentence about the price; writeJson() returns nothing to check
// here, and the failure surfaces in finish().
TEST(ShipDesignJsonTest, APriceThatIsNoFiniteNumberIsNotWritten) {
    for (double price : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(price);
        ShipDesign design;
        design.carriedCraftPrice = price;
        auto text = encodeShipDesign(design);
        ASSERT_FALSE(text.ok());
        EXPECT_EQ(text.error(),
                  "The carried craft's price isn't a finite number, so the design can't be written.");
        // Inside a larger document the writer refuses it too: nothing is produced.
        JsonWriter w(JsonWriter::KeyOrder::Sorted);
        w.beginObject();
        w.key("design");
        writeJson(w, design);
        w.endObject();
        EXPECT_FALSE(w.finish().ok());
    }
    ShipDesign whole;
    // A whole number must come back as the same double, and -0.1, which has no exact binary form,
    // needs enough digits to be restored bit for bit.
    whole.carriedCraftPrice = 2'500'000;
    expectRoundTrip(whole);
    whole.carriedCraftPrice = -0.1;
    expectRoundTrip(whole);
}

TEST(ShipDesignJsonTest, ANonObjectOrBrokenTextFailsWithASentence) {
    // The texts fail at different stages: some are no complete JSON, [] and 5 are valid but no
    // object, and {} is an object without the required keys.
    for (std::string_view text : {"", "[]", "5", "{", "{}", "{\"tonnage\": 100"}) {
        SCOPED_TRACE(std::string(text));
        auto read = decodeShipDesign(text);
        ASSERT_FALSE(read.ok());
        EXPECT_FALSE(read.error().empty());
    }
}

}  // namespace
}  // namespace orv
